#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A bevelled button that shows an icon of the embedded set, highlighted while it is toggled on. Message thread. */
class IconButton : public juce::ShapeButton
{
public:
    /** Without a name of its own, the button is named after its icon. */
    explicit IconButton (const juce::String& icon, const juce::String& buttonName = {});

    void setIcon (const juce::String& icon);
    [[nodiscard]] juce::String getIcon() const { return iconName; }
    void setPath (const juce::Path& path);

    /** Tells no listener. */
    void setToggled (bool shouldBeOn);

    /** An inactive button is faint and takes no clicks. */
    void setActive (bool isActive);

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;

private:
    juce::String iconName;
};

} // namespace kerv
