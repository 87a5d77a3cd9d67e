/*
 * Checks how the analyser's settings get their frequency marks from a file: defaults are written
 * if there is none, and an existing file is read but left as it is. A file that cannot be used
 * gives the defaults, and a failed write is reported later through the message loop.
 */
#include "analyser/model/AnalyserSettings.h"

#include "foundation/services/Files.h"

#include "support/FoundInputs.h"
#include "support/HangGuard.h"
#include "support/JuceTest.h"
#include "support/TestInstance.h"

namespace kerv::test
{
namespace
{

struct FrequencyMarksTest : JuceTest
{
    // New settings are made for each call, so the file is read afresh.
    static std::vector<float> readMarks() { return AnalyserSettings (0.0).getMarks(); }

    const juce::File file = FreqPane::getMarkFile();
    const std::vector<float> defaults { 40, 60, 80, 120, 320, 520, 720, 1200, 3200, 6000, 12000, 15000, 18000 };
};

TEST_F (FrequencyMarksTest, TheFirstStartWritesTheDefaultsHighestFirst)
{
    EXPECT_EQ (readMarks(), defaults);

    EXPECT_TRUE (file.getFullPathName().endsWith ("KERV/frequency lists/default.xml"));
    EXPECT_THAT (file.loadFileAsString().toStdString(), testing::HasSubstr ("<frequency freq=\"18000\"/>"));
    // The second reading takes the marks in the order of the file, so the defaults come back
    // reversed, from 18000 down to 40.
    EXPECT_EQ (readMarks(), std::vector (defaults.rbegin(), defaults.rend()));
}

TEST_F (FrequencyMarksTest, AFileThatExistsIsNeverWrittenWhetherItParsesOrNot)
{
    // Any child of the list counts, whatever its tag, and one without a frequency reads as 0. The
    // list may lie deeper in the document. An empty list means no marks, while broken XML or a
    // missing list means the defaults.
    for (const auto& [text, marks] : std::initializer_list<std::pair<const char*, std::vector<float>>> {
             { "<frequencys><a freq='440.5'/><b/><frequency freq='50'/></frequencys>", { 440.5f, 0.0f, 50.0f } },
             { "<mine><frequencys><frequency freq='99'/></frequencys></mine>", { 99.0f } },
             { "<frequencys/>", {} },
             { "<frequencys><frequency freq='99></frequencys>", defaults },
             { "<other/>", defaults },
         })
    {
        writeFile (file, text);
        EXPECT_EQ (readMarks(), marks) << text;
        EXPECT_EQ (file.loadFileAsString(), text);
    }
}

TEST_F (FrequencyMarksTest, AFileThatHungTheReaderGivesTheDefaultsAtOnce)
{
    for (const auto* found : foundHangs)
    {
        const auto document = readFoundDocument (found);
        ASSERT_TRUE (writeDocument (document, file));

        {
            // The guard covers the making of a whole instance, since its settings read the file.
            const HangGuard guard ("making an instance", std::chrono::seconds (10));
            TestInstance instance;
            EXPECT_EQ (instance.getSettings().getMarks(), defaults) << found;
        }

        EXPECT_EQ (readDocument (file), document) << found;
    }
}

TEST_F (FrequencyMarksTest, AFailedWriteIsReportedWithoutWaitingForTheUser)
{
    // With a file where the folder should be, the mark file cannot be created.
    writeFile (file.getParentDirectory(), "a file in the folder's place");

    EXPECT_EQ (readMarks(), defaults);
    // The message box appears only now, after the settings have been made and read.
    deliverMessages();
    EXPECT_THAT (dialogs.boxMessages, testing::ElementsAre ("could not write:" + file.getFullPathName().toStdString()));
}

} // namespace
} // namespace kerv::test
