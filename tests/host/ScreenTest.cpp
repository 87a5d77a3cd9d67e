#include "HostTest.h"

#include "editor/shell/OpenGLSupport.h"
#include "host/PluginLibrary.h"
#include "host/SavedState.h"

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

} // namespace
} // namespace kerv::test
