/*
 * Checks that three calls reserved for the message thread raise a JUCE assertion when another
 * thread makes them. A new thread runs each call while stderr is captured, and the captured text
 * must name the source file that asserted. The instance is built before the capture starts, so
 * whatever it logs stays out of the result.
 */
#include "analyser/engine/StereoAnalyzerClient.h"
#include "analyser/model/AnalyzerList.h"
#include "analyser/model/StereoAnalyzerReference.h"
#include "foundation/ui/LumetLook.h"

#include "support/JuceTest.h"
#include "support/TestInstance.h"

#include <thread>

namespace kerv::test
{
namespace
{

using testing::HasSubstr;

/** What JUCE logs while the work runs on a thread that neither is the message thread nor holds its lock. */
std::string logWorkOnAnotherThread (const std::function<void()>& work)
{
    // The capture begins before the thread starts and is read after the join, so the work's whole
    // log is in the string.
    testing::internal::CaptureStderr();
    std::thread (work).join();
    return testing::internal::GetCapturedStderr();
}

using ThreadAssumptionsTest = JuceTest;

TEST_F (ThreadAssumptionsTest, WhatOnlyTheMessageManagerMayTouchAssertsElsewhere)
{
#if ! JUCE_DEBUG
    GTEST_SKIP() << "assertions are only compiled into debug builds";
#endif

    TestInstance instance;
    auto& analyser = instance.getModel().getAnalyser();
    StereoAnalyzer::Reference reference;

    const std::array<std::pair<const char*, std::function<void()>>, 3> calls {
        std::pair { "AnalyzerList.cpp", [] { [[maybe_unused]] auto& list = AnalyzerList::getList ("other"); } },
        std::pair { "LumetLook.cpp", [] { [[maybe_unused]] const auto look = LumetLook::getInstance(); } },
        std::pair { "StereoAnalyzer.cpp", [&] { const StereoAnalyzer::Client client (0, reference, analyser); } },
    };

    for (const auto& [file, call] : calls)
        EXPECT_THAT (logWorkOnAnotherThread (call), HasSubstr (std::string ("JUCE Assertion failure in ") + file));
}

} // namespace
} // namespace kerv::test
