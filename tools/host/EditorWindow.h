#pragma once

#include <juce_graphics/juce_graphics.h>

struct _XDisplay;

namespace kerv::host
{

/** A bare X11 window for an editor to live in, whose size only the plug-in decides. */
class EditorWindow
{
public:
    explicit EditorWindow (const juce::String& title);
    ~EditorWindow();

    [[nodiscard]] void* getNativeHandle() const { return reinterpret_cast<void*> (window); }

    /** Shows the window too. May be called on any thread. */
    void setSize (int width, int height);

    /** Where the window's contents stand on the screen. */
    [[nodiscard]] juce::Rectangle<int> getBounds() const;

    /** Whether the user has asked to close the window since the last call. */
    [[nodiscard]] bool takeCloseRequest();

    /** What the screen shows in the window's place. */
    [[nodiscard]] juce::Image takeScreenshot() const;

private:
    _XDisplay* const display;
    unsigned long window = 0;
    unsigned long closeRequest = 0;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};

} // namespace kerv::host
