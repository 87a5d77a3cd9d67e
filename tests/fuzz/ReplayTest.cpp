#include "fuzz/Readers.h"

#include "foundation/services/Files.h"

#include "support/HangGuard.h"
#include "support/JuceTest.h"

#include <map>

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

using Document = std::function<std::string (size_t size)>;

Document repeated (std::string head, std::string row, std::string tail)
{
    return [=] (size_t size)
    {
        auto document = head;

        while (document.size() + row.size() + tail.size() <= size)
            document += row;

        return document + tail;
    };
}

/** How long each step of a replay took, in milliseconds. */
std::map<std::string, double> timeSteps (const std::string& document)
{
    std::map<std::string, double> times;
    auto start = juce::Time::getMillisecondCounterHiRes();

    feedReader (document, true,
                [&] (std::string_view step)
                {
                    const auto now = juce::Time::getMillisecondCounterHiRes();
                    times[std::string (step)] = now - start;
                    start = now;
                });

    return times;
}

// Each row joins a list, a set or a table as many times as it stands there, and each step is one that a user takes
// alone. A busy machine may slow a step down, but not make four times the rows take much more than four times as long:
// a cost that grows as the square of the size takes sixteen.
TEST_F (ReplayTest, EachStepWithAMegabyteOfRepeatedRowsEndsWithinASecondAndGrowsNoFasterThanTheRows)
{
    // Unoptimised and sanitised builds take many times as long, and show the growth as well with less than a megabyte.
#if JUCE_DEBUG
    constexpr size_t megabyte = 1 << 16;
    constexpr auto limitMs = 10000.0;
#else
    constexpr size_t megabyte = 1 << 20;
    constexpr auto limitMs = 1000.0;
#endif
    constexpr auto roomForABusyMachine = 2.5;

    // The comps stand in the skin's corner, which its view shows at any scale. Where there is a screen, a skin without
    // bounds takes the largest scale, which moved comps that stood further in out of the view, and out of the timing.
    const std::map<std::string, Document> documents {
        { "skin components", repeated (R"(s<skin name="a"><comps>)",
                                       R"(<comp id="knob" type="1" graphicarea="0,0,8,8"/>)", "</comps></skin>") },
        { "channel rows",
          repeated (R"(p<preset type="vantoril"><vantoril id="2"><analyser id="3">)",
                    R"(<analyserchannelanalyserchannel name="left"/>)", "</analyser></vantoril></preset>") },
        { "references", repeated (R"(p<preset type="vantoril"><vantoril id="2"><analyserreferences>)",
                                  R"(<ref id="3" master="1"/>)", "</analyserreferences></vantoril></preset>") },
        { "selected items", repeated (R"(p<preset type="vantoril"><vantoril id="2"><analyser id="3"><selecteditems>)",
                                      R"(<i value="0"/>)", "</selecteditems></analyser></vantoril></preset>") },
        { "parameters",
          repeated (R"(p<preset type="vantoril" name="a">)", R"(<parameter name="order" value="8"/>)", "</preset>") },
        { "key mappings",
          repeated (R"(c<vantoril><KEYMAPPINGS basedOnDefaults="1">)",
                    R"(<MAPPING commandId="1" description="x" key="ctrl + z"/>)", "</KEYMAPPINGS></vantoril>") },
        { "presets in the state", repeated (R"(c<vantoril><presetlistbase type="vantoril" id="1">)",
                                            R"(<preset type="vantoril" name="n"/>)", "</presetlistbase></vantoril>") },
        { "frequency marks", repeated ("m<frequencys>", R"(<frequency freq="440"/>)", "</frequencys>") },
        { "text table list", repeated (R"(t{"a": [)", R"("x", )", R"("x"]})") },
        { "text table keys",
          [] (size_t size)
          {
              std::string document = "t{";

              for (int key = 0; document.size() < size; ++key)
                  document += "\"k" + std::to_string (key) + "\": \"v\", ";

              return document + R"("end": "v"})";
          } },
    };

    const HangGuard guard ("replaying the documents", std::chrono::minutes (5));

    for (const auto& [shape, document] : documents)
    {
        const auto once = timeSteps (document (megabyte));

        for (const auto& [step, ms] : once)
            EXPECT_LT (ms, roomForABusyMachine * limitMs) << shape << ", " << step;

        for (const auto& [step, ms] : timeSteps (document (4 * megabyte)))
            EXPECT_LT (ms, std::max (limitMs, 8.0 * once.at (step))) << shape << ", " << step << ", four times";
    }
}

} // namespace
} // namespace kerv::test
