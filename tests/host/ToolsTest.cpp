#include "HostTest.h"

#include "host/PluginLibrary.h"

namespace kerv::test
{
namespace
{

using DevelopmentHost = HostTest;
using Installation = HostTest;

TEST_F (DevelopmentHost, ReportsWhatItCannotUseInOneLine)
{
    const auto missing = folders.root.getChildFile ("missing.wav").getFullPathName();
    const auto unreadable = writeFile (folders.root.getChildFile ("notes.wav"), "no audio").getFullPathName();

    for (const auto& argument : { missing, unreadable, juce::String ("--loud") })
    {
        const auto result = runCommand ({ VANTORIL_HOST, argument });

        EXPECT_NE (result.exitCode, 0u);
        ASSERT_EQ (result.lines.size(), 1) << result.lines.joinIntoString ("\n");
        EXPECT_TRUE (result.lines[0].contains (argument)) << result.lines[0];
    }
}

TEST_F (Installation, GivesOneLibraryUnderBothNamesAndTheTexts)
{
    const auto prefix = folders.root.getChildFile ("usr");
    ASSERT_EQ (
        runCommand ({ CMAKE_COMMAND, "--install", VANTORIL_BINARY_DIR, "--prefix", prefix.getFullPathName() }).exitCode,
        0u);

    const auto bundled = prefix.getChildFile ("lib/vst3")
                             .getChildFile (host::PluginLibrary::getBundledFile().getRelativePathFrom (
                                 juce::File (VANTORIL_BINARY_DIR)));

    EXPECT_TRUE (bundled.existsAsFile());
    EXPECT_EQ (prefix.getChildFile ("lib/vst/vantoril.so").getFileIdentifier(), bundled.getFileIdentifier());
    EXPECT_TRUE (prefix.getChildFile ("share/KERV/vantoril/texts.json").existsAsFile());
}

} // namespace
} // namespace kerv::test
