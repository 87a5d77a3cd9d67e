#include "editor/shell/StrandedEvents.h"
#include "support/HostWindow.h"
#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

struct ClickCounter final : juce::Component
{
    void mouseUp (const juce::MouseEvent&) override { ++clicks; }

    int clicks = 0;
};

/** An editor embedded into a window of the host's. */
class Embedded
{
public:
    explicit Embedded (juce::Point<int> positionOnScreen) : position (positionOnScreen), window (position, size)
    {
        editor.setSize (size, size);
        target.setBounds (0, 0, size, size);
        editor.addAndMakeVisible (target);
        editor.setVisible (true);
        editor.addToDesktop (0, window.getNativeHandle());
    }

    /** Moves the real pointer, so that the X server reports it as it would report the user's. */
    [[nodiscard]] bool pointAt() const
    {
        juce::Desktop::setMousePosition (position + juce::Point (size / 2, size / 2));
        return deliverMessagesUntil (
            [this]
            {
                // The test's own calls to the server may leave its answers in Xlib's queue, as painting does.
                deliverStrandedEvents();
                return juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse() == &target;
            },
            2000);
    }

    [[nodiscard]] bool click()
    {
        const auto clicksBefore = target.clicks;
        clickTheRealPointer();
        return deliverMessagesUntil (
            [&]
            {
                deliverStrandedEvents();
                return target.clicks > clicksBefore;
            },
            2000);
    }

    static constexpr int size = 200;

    const juce::Point<int> position;
    HostWindow window;
    juce::Component editor;
    ClickCounter target;
};

using EmbeddedWindows = JuceTest;

TEST_F (EmbeddedWindows, ThePointerOverEachGoesToItsOwnEditorWhicheverWasClickedLast)
{
    KERV_SKIP_WITHOUT_A_DISPLAY ("the editors lie in windows on the screen and follow its pointer");

    // In a corner of the screen that the windows of the other tests leave free.
    Embedded first ({ 1400, 850 }), second ({ 1680, 850 });

    for (auto* clicked : { &second, &first, &second })
    {
        auto* const other = clicked == &first ? &second : &first;
        SCOPED_TRACE (clicked == &first ? "after a click into the first" : "after a click into the second");

        ASSERT_TRUE (clicked->pointAt());
        ASSERT_TRUE (clicked->click());
        EXPECT_TRUE (other->pointAt());
        EXPECT_TRUE (other->click());
    }

    EXPECT_EQ (first.editor.getScreenPosition(), first.position);
    EXPECT_EQ (second.editor.getScreenPosition(), second.position);
}

} // namespace
} // namespace kerv::test
