#include "fuzz/Readers.h"

#include "foundation/services/Files.h"

#include "support/HangGuard.h"
#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

using ReplayTest = JuceTest;

// A fault shows as a crash, a hang, a JUCE assertion or a sanitizer's report.
TEST_F (ReplayTest, TheFuzzersSeedsAndFindingsAreHarmless)
{
    const auto inputs =
        juce::File (VANTORIL_SOURCE_DIR "/tests/fuzz/inputs").findChildFiles (juce::File::findFiles, false);
    ASSERT_FALSE (inputs.isEmpty());

    for (const auto& input : inputs)
    {
        const HangGuard guard (input.getFileName().toStdString(), std::chrono::seconds (30));
        feedReader (readDocument (input), true);
    }
}

} // namespace
} // namespace kerv::test
