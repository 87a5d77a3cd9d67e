#include "HostTest.h"

#include "editor/shell/OpenGLSupport.h"
#include "host/PluginLibrary.h"
#include "host/SavedState.h"
#include "processor/frame/HostChangeNotice.h"
#include "support/HostWindow.h"

#include "support/HangGuard.h"

#include <thread>

namespace kerv::test
{
namespace
{

using namespace host;
using EditorOnScreen = FormatTest;
using TogetherOnScreen = HostTest;

/** Plays the host's main loop until the condition holds. */
[[nodiscard]] bool idleUntil (HostedPlugin& plugin, const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 30000.0;

    do
    {
        plugin.idle();
        juce::Thread::sleep (2);

        if (condition())
            return true;
    } while (juce::Time::getMillisecondCounterHiRes() < deadline);

    return false;
}

int countPixels (const juce::Image& picture, const std::function<bool (juce::Colour)>& matches)
{
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
    int count = 0;

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += matches (pixels.getPixelColour (x, y)) ? 1 : 0;

    return count;
}

bool isGrey (juce::Colour colour)
{
    return colour.getRed() > 20 && std::abs (colour.getRed() - colour.getBlue()) < 10;
}

/** An empty window is black, and the editor mostly grey. */
[[nodiscard]] bool waitForPaint (HostedPlugin& plugin, const EditorWindow& window)
{
    return idleUntil (plugin,
                      [&]
                      {
                          const auto picture = window.takeScreenshot();
                          return countPixels (picture, isGrey) > picture.getWidth() * picture.getHeight() / 2;
                      });
}

bool hasRenderingThread()
{
    return std::ranges::any_of (getThreadNames(), [] (const auto& name) { return name.startsWith ("OpenGL"); });
}

/** Lets editors paint through the virtual server's OpenGL, which is only a software rasteriser, so that the tests of
    the rendering thread have one. */
class ScopedSoftwareOpenGL
{
public:
    ScopedSoftwareOpenGL() { setenv (softwareOpenGLVariable, "1", 1); }
    ~ScopedSoftwareOpenGL() { unsetenv (softwareOpenGLVariable); }

    ScopedSoftwareOpenGL (const ScopedSoftwareOpenGL&) = delete;
    ScopedSoftwareOpenGL& operator= (const ScopedSoftwareOpenGL&) = delete;
};

std::unique_ptr<HostedPlugin> createSmall (Format format)
{
    auto plugin = HostedPlugin::create (format);
    SavedState state (*plugin);
    state.setEditorSize (400, 200);
    state.restoreInto (*plugin);
    return plugin;
}

TEST_P (EditorOnScreen, OpensAndCloses100Times)
{
    const ScopedSoftwareOpenGL openGL;
    EditorWindow window ("editor");
    const auto plugin = createSmall (GetParam());
    auto block = makeNoise (2, HostedPlugin::blockSize);

    for (int i = 0; i < 100; ++i)
    {
        plugin->openEditor (window);
        plugin->process (block, block);

        // Most close at once or a moment later, while the rendering thread is still setting itself up.
        if (i % 10 == 0)
            ASSERT_TRUE (waitForPaint (*plugin, window)) << "round " << i;
        else
            ASSERT_TRUE (idleUntil (*plugin, [turns = i % 10]() mutable { return --turns == 0; }));

        plugin->closeEditor();
    }
}

TEST_P (EditorOnScreen, PaintsThroughOpenGLOnlyWhereItIsRealUnlessAskedTo)
{
    const auto serverHasGlx =
        ! juce::SystemStats::getEnvironmentVariable ("XVFB_OPTIONS", {}).contains ("-extension GLX");

    for (const bool isAskedTo : { false, true })
    {
        SCOPED_TRACE (isAskedTo ? "asked to" : "by itself");
        std::optional<ScopedSoftwareOpenGL> openGL;

        if (isAskedTo)
            openGL.emplace();

        EditorWindow window ("editor");
        const auto plugin = createSmall (GetParam());

        plugin->openEditor (window);
        ASSERT_TRUE (waitForPaint (*plugin, window));
        EXPECT_EQ (hasRenderingThread(), isAskedTo && serverHasGlx);
    }
}

TEST_P (EditorOnScreen, TheLibraryUnloadsAndLeavesNoThreadBehind)
{
    const ScopedSoftwareOpenGL openGL;
    EditorWindow window ("editor");
    const auto threadsBefore = getThreadNames();

    for (int i = 0; i < 5; ++i)
    {
        {
            const auto plugin = createSmall (GetParam());
            plugin->openEditor (window);
            ASSERT_TRUE (waitForPaint (*plugin, window));
        }

        ASSERT_FALSE (isLibraryLoaded());
        ASSERT_EQ (getThreadNames(), threadsBefore);
    }
}

/** Plays the host's main loop until as many notices as expected have arrived, or its deadline, and then for as long
    as one more would take to arrive; answers how many have. A slow build on a busy machine may tell late, so that a
    fixed time from the change would miss a notice. */
[[nodiscard]] int countNotices (HostedPlugin& plugin, int expected)
{
    // Whether they came before the deadline, the count says.
    static_cast<void> (idleUntil (plugin, [&] { return plugin.getStateChangesTold() >= expected; }));

    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 2 * HostChangeNotice::defaultRestMs;
    EXPECT_TRUE (idleUntil (plugin, [&] { return juce::Time::getMillisecondCounterHiRes() > deadline; }));
    return plugin.getStateChangesTold();
}

/** Plays the host's main loop until the editor has done what the pointer asked. Meanwhile the pointer trembles by a
    pixel, as a hand does: a connection to the server that read an event while it painted shows it only with the next.
*/
[[nodiscard]] bool waitForTheEditor (HostedPlugin& plugin, juce::Point<int> pointer,
                                     const std::function<bool()>& isDone)
{
    int turn = 0;
    return idleUntil (plugin,
                      [&]
                      {
                          moveTheRealPointer (pointer + juce::Point { ++turn % 2, 0 });
                          return isDone();
                      });
}

/** Whether no pixel of the area differs between two pictures of one window by more than the levels in a colour. */
bool isAlikeIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int levels)
{
    const auto [x, y, width, height] = std::tuple (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    const juce::Image::BitmapData first (a, x, y, width, height), second (b, x, y, width, height);
    jassert (first.pixelFormat == second.pixelFormat);
    const auto bytesInRow = static_cast<size_t> (width * first.pixelStride);
    const auto isWithin = [levels] (juce::uint8 one, juce::uint8 other) { return std::abs (one - other) <= levels; };

    // By the bytes of each row, which are the levels of the colours, as a sanitizer's build compares a picture
    // pixel by pixel more slowly than the host's loop turns.
    for (int row = 0; row < height; ++row)
    {
        const auto* one = first.getLinePointer (row);
        const auto* other = second.getLinePointer (row);

        if (levels == 0 ? std::memcmp (one, other, bytesInRow) != 0
                        : ! std::equal (one, one + bytesInRow, other, isWithin))
            return false;
    }

    return true;
}

bool isSameIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    return isAlikeIn (a, b, area, 0);
}

/** Plays the host's main loop until the window's picture has stayed the same for a second, over a few pictures at
    least, as an editor's does once only the window system would have it paint again; answers the last picture, or
    none. Stillness is a time rather than a count of pictures, as a turn of the loop with a picture takes many times
    longer in a sanitizer's build on a busy machine than in a release build on a quiet one. */
[[nodiscard]] std::optional<juce::Image> waitForStillness (HostedPlugin& plugin, const EditorWindow& window)
{
    constexpr double stillMs = 1000.0;
    constexpr int stillPictures = 5;

    auto last = window.takeScreenshot();
    auto stillSince = juce::Time::getMillisecondCounterHiRes();
    int samePictures = 0;

    const auto isStill = idleUntil (plugin,
                                    [&]
                                    {
                                        auto picture = window.takeScreenshot();
                                        const auto now = juce::Time::getMillisecondCounterHiRes();

                                        if (isSameIn (picture, last, last.getBounds()))
                                        {
                                            ++samePictures;
                                        }
                                        else
                                        {
                                            samePictures = 0;
                                            stillSince = now;
                                        }

                                        last = std::move (picture);
                                        return samePictures >= stillPictures && now - stillSince >= stillMs;
                                    });

    return isStill ? std::optional (last) : std::nullopt;
}

TEST_P (EditorOnScreen, WhatCoveredTheIdleEditorIsPaintedAgain)
{
    for (const bool throughOpenGL : { false, true })
        for (const bool hasHadAudio : { false, true })
        {
            SCOPED_TRACE (throughOpenGL ? "through OpenGL" : "in software");
            SCOPED_TRACE (hasHadAudio ? "curves, then no audio" : "no audio ever");
            std::optional<ScopedSoftwareOpenGL> openGL;

            if (throughOpenGL)
                openGL.emplace();

            // Curves that follow the spectra at once, so that they stand still as soon as the audio stops.
            EditorWindow window ("editor");
            const auto plugin = create();
            SavedState state (*plugin);
            state.setSetting ("release", 0.0);
            state.restoreInto (*plugin);

            plugin->openEditor (window);
            ASSERT_TRUE (waitForPaint (*plugin, window));

            // Then nothing but the window system asks for the editor again, as when a host stops its audio.
            if (hasHadAudio)
            {
                auto block = makeNoise (2, HostedPlugin::blockSize);

                for (int i = 0; i < 100; ++i)
                    plugin->process (block, block);
            }

            const auto still = waitForStillness (*plugin, window);
            ASSERT_TRUE (still.has_value());
            const auto& before = *still;
            const auto whole = before.getBounds();

            {
                // Black, where the editor has no black, over the toolbars, which only the window system repaints,
                // and the top of the graph.
                EditorWindow cover ("cover");
                cover.setSize (window.getBounds().getWidth(), window.getBounds().getHeight() / 2);
                const auto covered = whole.withHeight (cover.getBounds().getHeight());
                ASSERT_TRUE (
                    idleUntil (*plugin, [&] { return ! isSameIn (window.takeScreenshot(), before, covered); }));
            }

            // JUCE's renderer may round the smoothed edge of a drawing a level or two apart as the area that it paints
            // differs. What an uncovered part misses differs by far more.
            EXPECT_TRUE (idleUntil (*plugin, [&] { return isAlikeIn (window.takeScreenshot(), before, whole, 8); }));
        }
}

TEST_P (EditorOnScreen, AHostThatSizesAndScalesTheEditorAsItOpensHearsOfNoChange)
{
    if (GetParam() == Format::aax)
        GTEST_SKIP() << "the stand-in for AAX has no way to be told";

    EditorWindow window ("editor");
    const auto plugin = createSmall (GetParam());
    plugin->openEditor (window);
    ASSERT_TRUE (waitForPaint (*plugin, window));

    // As Ardour opens a VST 3 editor: its own size again, the screen's scale, and a size offered and taken back.
    plugin->resizeEditor (400, 200);
    plugin->scaleEditor (1.0f);
    plugin->resizeEditor (1, 1);
    plugin->resizeEditor (400, 200);
    plugin->scaleEditor (2.0f);
    plugin->scaleEditor (1.0f);
    EXPECT_EQ (countNotices (*plugin, 0), 0);

    // The editor follows a scale that stays, which changes nothing that the host saves. A VST 2.4 host has no way to
    // size an editor, so that row sees the opening and the scale alone.
    const auto hasWidth = [&] (int width)
    { return [&window, width] { return window.getBounds().getWidth() == width; }; };
    plugin->scaleEditor (2.0f);
    ASSERT_TRUE (idleUntil (*plugin, hasWidth (800))) << "the editor takes the scale";
    EXPECT_EQ (countNotices (*plugin, 0), 0);
    plugin->scaleEditor (1.0f);
    ASSERT_TRUE (idleUntil (*plugin, hasWidth (400)));

    if (GetParam() == Format::vst3)
    {
        // A size that stays is the host's to save.
        plugin->resizeEditor (500, 300);
        EXPECT_EQ (countNotices (*plugin, 1), 1);
        EXPECT_EQ (SavedState (*plugin).getRoot().getIntAttribute ("guiw"), 500);
    }
}

// Where the parts of the editor are at its first size, 900 by 500.
constexpr juce::Point<int> rangeSlider { 110, 27 }, nextPresetButton { 267, 8 }, graphBottom { 450, 479 };

TEST_P (EditorOnScreen, TellsTheHostOnceOfEachChangeTheUserMakes)
{
    if (GetParam() == Format::aax)
        GTEST_SKIP() << "the stand-in for AAX has no way to be told";

    // The real pointer is worked through this process's own JUCE, which must be shut down again.
    const juce::ScopedJuceInitialiser_GUI juceForThePointer;

    // Two presets of the settings that the instance has, the first of them loaded.
    EditorWindow window ("editor");
    const auto plugin = create();
    const auto presets = folders.root.getChildFile ("user/KERV/vantoril/presets");
    SavedState state (*plugin);

    // The graph paints seldom, so that even a slow build reads the pointer on its turns.
    state.setSetting ("refreshRate", 1.0);

    for (const auto* name : { "first.xml", "second.xml" })
        writeFile (presets.getChildFile (name), state.getPreset().toString());

    state.getRoot()
        .getChildByName ("presetlistbase")
        ->setAttribute ("lastfile", presets.getChildFile ("first.xml").getFullPathName());
    state.restoreInto (*plugin);

    plugin->openEditor (window);
    ASSERT_TRUE (waitForPaint (*plugin, window));
    const auto at = [&] (juce::Point<int> place) { return window.getBounds().getPosition() + place; };

    auto block = makeNoise (2, HostedPlugin::blockSize);

    for (int i = 0; i < 200; ++i)
        plugin->process (block, block);

    EXPECT_EQ (countNotices (*plugin, 0), 0) << "the restore, the editor and the audio";

    // The first notch of a turn is told at once, while the wheel still turns back and forth, a notch a turn of the
    // host's loop: each notch would put off a telling at rest. Those notches and four that follow, which come together
    // and so as fast in a slow build as in a quick one, are told once more when they have come to rest. The frame's
    // own test has the edits come a moment apart.
    moveTheRealPointer (at (rangeSlider));
    turnTheRealWheel (true);
    ASSERT_TRUE (waitForTheEditor (*plugin, at (rangeSlider),
                                   [&, away = false]() mutable
                                   {
                                       turnTheRealWheel (std::exchange (away, ! away));
                                       return plugin->getStateChangesTold() == 1;
                                   }));
    const auto rangeBefore = SavedState (*plugin).getSetting ("range");

    for (int notch = 0; notch < 4; ++notch)
        turnTheRealWheel (true);

    ASSERT_TRUE (waitForTheEditor (*plugin, at (rangeSlider),
                                   [&] { return SavedState (*plugin).getSetting ("range") != rangeBefore; }));
    EXPECT_EQ (countNotices (*plugin, 2), 2) << "a turn of the wheel";

    moveTheRealPointer (at (graphBottom));
    pressTheRealPointer (true);

    for (int step = 1; step <= 10; ++step)
        moveTheRealPointer (at (graphBottom - juce::Point { 0, 8 * step }));

    pressTheRealPointer (false);
    ASSERT_TRUE (waitForTheEditor (*plugin, at (graphBottom - juce::Point { 0, 80 }),
                                   [&] { return SavedState (*plugin).getRoot().getIntAttribute ("guih") == 420; }));
    EXPECT_EQ (countNotices (*plugin, 3), 3) << "a resize in ten steps";

    const auto second = presets.getChildFile ("second.xml").getFullPathName();
    const auto lastFile = [&]
    { return SavedState (*plugin).getRoot().getChildByName ("presetlistbase")->getStringAttribute ("lastfile"); };

    moveTheRealPointer (at (nextPresetButton));
    clickTheRealPointer();
    ASSERT_TRUE (waitForTheEditor (*plugin, at (nextPresetButton), [&] { return lastFile() == second; }));
    EXPECT_EQ (countNotices (*plugin, 4), 4) << "a click on a preset that changes no setting";

    plugin->closeEditor();
}

KERV_TEST_ALL_FORMATS (EditorOnScreen);

TEST_F (TogetherOnScreen, AnEditorGoesOnWhenOneOfAnotherFormatCloses)
{
    const ScopedSoftwareOpenGL openGL;
    for (const auto staying : allFormats)
    {
        for (const auto leaving : allFormats)
        {
            SCOPED_TRACE (testing::PrintToString (std::pair (staying, leaving)));

            EditorWindow stayingWindow ("stays");
            const auto first = createSmall (staying);
            first->openEditor (stayingWindow);

            {
                EditorWindow leavingWindow ("leaves");
                const auto second = createSmall (leaving);
                second->openEditor (leavingWindow);
                ASSERT_TRUE (idleUntil (*first, [turns = 10]() mutable { return --turns == 0; }));
            }

            ASSERT_TRUE (waitForPaint (*first, stayingWindow));

            // Had two threads been delivering messages, closing would wait ten seconds for one of them to start.
            const auto start = juce::Time::getMillisecondCounterHiRes();
            first->closeEditor();
            EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 9000.0);
        }
    }
}

TEST_F (TogetherOnScreen, TheHostQuitsAfterItsEditorThreadHasGone)
{
    for (const auto closeFirst : { Format::vst3, Format::vst2 })
    {
        for (const auto keepVst3Editor : { true, false })
        {
            SCOPED_TRACE (testing::PrintToString (std::pair (closeFirst, keepVst3Editor)));

            EditorWindow vst3Window ("VST 3"), vst2Window ("VST 2.4");
            std::map<Format, std::unique_ptr<HostedPlugin>> plugins;
            plugins[Format::vst3] = createSmall (Format::vst3);
            plugins[Format::vst2] = createSmall (Format::vst2);

            plugins[Format::vst3]->openEditor (vst3Window);
            ASSERT_TRUE (waitForPaint (*plugins[Format::vst3], vst3Window));

            // A host may open, idle and close its VST 2.4 editors on a thread of their own, while its main thread
            // serves the run loop of the VST 3 ones and deletes the instances.
            std::thread (
                [&]
                {
                    plugins[Format::vst2]->openEditor (vst2Window);
                    EXPECT_TRUE (waitForPaint (*plugins[Format::vst2], vst2Window));
                    plugins[Format::vst2]->closeEditor();
                })
                .join();

            if (! keepVst3Editor)
                plugins[Format::vst3]->closeEditor();

            const HangGuard guard ("deleting the instances", std::chrono::seconds (20));
            plugins.erase (closeFirst);
            plugins.clear();
        }
    }
}

TEST_F (TogetherOnScreen, TheHostDeletesAnInstanceThatItsLoadingThreadMade)
{
    for (const auto shown : { Format::vst3, Format::vst2 })
    {
        for (const auto loaded : { Format::vst3, Format::vst2 })
        {
            SCOPED_TRACE (testing::PrintToString (std::pair (shown, loaded)));

            EditorWindow window ("shown");
            const auto editorHolder = createSmall (shown);
            editorHolder->openEditor (window);
            ASSERT_TRUE (waitForPaint (*editorHolder, window));

            // Whether the loading thread ends as the message thread depends on whether the main loop dispatched
            // anything after it called in, so a few rounds are needed for the fault to show.
            for (int round = 0; round < 12; ++round)
            {
                SCOPED_TRACE (round);
                std::unique_ptr<HostedPlugin> plugin;
                std::atomic<bool> isLoaded = false;

                {
                    const HangGuard guard ("making an instance on a loading thread", std::chrono::seconds (20));

                    // The main loop goes on meanwhile, as a host's does, and delivers what the loading thread waits
                    // for.
                    std::thread loading (
                        [&]
                        {
                            plugin = HostedPlugin::create (loaded);
                            isLoaded = true;
                        });
                    EXPECT_TRUE (idleUntil (*editorHolder, [&] { return isLoaded.load(); }));
                    loading.join();
                }

                const HangGuard guard ("deleting an instance made on a loading thread, round " + std::to_string (round)
                                           + " of " + testing::PrintToString (std::pair (shown, loaded)),
                                       std::chrono::seconds (20));
                plugin.reset();
            }
        }
    }
}

} // namespace
} // namespace kerv::test
