#include "analyser/ui/AnalyzerReferencesGraph.h"

#include "analyser/Tones.h"
#include "foundation/ui/OnScreen.h"
#include "support/FindComponent.h"
#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

/** Counts the frames of the graph that it lies in. */
struct FrameCounter final : juce::Component
{
    void paint (juce::Graphics&) override { ++count; }

    int count = 0;
};

/** The editor in a window of a host's own, which the host hides and shows again without telling the plug-in. */
struct GraphOnScreenTest : JuceTest
{
    GraphOnScreenTest()
    {
        // Software painting, as under Xvfb, and no graphics driver loaded: Mesa's leaks as it is unloaded.
        setenv ("LIBGL_ALWAYS_INDIRECT", "1", 1);

        // The tone's peak in the upper quarter of the graph.
        auto& settings = instance.getSettings();
        settings.slope.setValue (0.0);
        settings.center.setValue (settings.getRange() / 4.0 - getLevelOf (Tone().left, settings));
        instance.prepare();
        host.setSize (editor->getWidth(), editor->getHeight());
        host.addToDesktop (0);
        host.setVisible (true);
        editor->addToDesktop (0, host.getWindowHandle());
        editor->setVisible (true);

        frames.setSize (10, 10);
        graph.addAndMakeVisible (frames);
    }

    void SetUp() override { KERV_SKIP_WITHOUT_A_DISPLAY ("the editor lies in a window on the screen"); }

    /** Runs the message loop until the graph has painted this many frames more, however slow the window manager is. */
    [[nodiscard]] bool waitForFrames (int number)
    {
        return deliverMessagesUntil ([this, end = frames.count + number] { return frames.count >= end; });
    }

    /** Runs the message loop for a while, and returns the frames painted meanwhile. */
    int countFrames (double milliseconds)
    {
        const auto before = frames.count;
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
        (void) deliverMessagesUntil ([end] { return juce::Time::getMillisecondCounterHiRes() > end; });
        return frames.count - before;
    }

    /** The topmost row that a curve reaches, in a frame of its own. */
    int findTopOfCurves()
    {
        const auto picture = graph.createComponentSnapshot (graph.getLocalBounds());

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() > 0)
                    return y;

        return picture.getHeight();
    }

    juce::Component host;
    TestInstance instance;
    const std::unique_ptr<juce::AudioProcessorEditor> editor = instance.openEditor();
    AnalyzerReferencesGraph& graph = find<AnalyzerReferencesGraph> (*editor);
    FrameCounter frames;
};

TEST_F (GraphOnScreenTest, AHiddenWindowPaintsNothingAndShowsTheCurvesAsTheyAreWhenItComesBack)
{
    // A window manager may map the window late, and the graph waits for it; more than one frame once it is there is the
    // graph's timer at work.
    ASSERT_TRUE (deliverMessagesUntil ([&] { return isOnScreen (graph); }));
    ASSERT_TRUE (waitForFrames (2));
    EXPECT_EQ (graph.getTimerInterval(), 25);

    // A frame asked for before the window went may still come.
    host.setVisible (false);
    ASSERT_TRUE (deliverMessagesUntil ([&] { return ! graph.isTimerRunning(); }));
    (void) countFrames (100.0);
    EXPECT_EQ (countFrames (300.0), 0);
    EXPECT_FALSE (graph.isTimerRunning());

    instance.getSettings().refreshRate.setValue (30.0);
    deliverMessages();
    EXPECT_FALSE (graph.isTimerRunning());

    // One frame while hidden, such as a host's picture of the window, leaves the catching up to the first one shown.
    (void) findTopOfCurves();

    // The audio goes on meanwhile, and the averages with it.
    for (int block = 0; block < 20; ++block)
        play (instance, {});

    host.setVisible (true);
    ASSERT_TRUE (waitForFrames (1));

    const auto shown = findTopOfCurves();

    for (int frame = 0; frame < 40; ++frame)
        (void) findTopOfCurves();

    EXPECT_NEAR (shown, findTopOfCurves(), 1);
    EXPECT_LT (shown, graph.getHeight() / 2);

    // Not a single frame that the window system asked for, but the graph's own pace again, as it stands now.
    EXPECT_TRUE (waitForFrames (2));
    EXPECT_EQ (graph.getTimerInterval(), 33);
}

} // namespace
} // namespace kerv::test
