#include "foundation/ui/IconButton.h"

#include "foundation/ui/LumetLook.h"
#include "foundation/ui/SVGIcon.h"

namespace kerv
{

IconButton::IconButton (const juce::String& icon, const juce::String& buttonName)
    : ShapeButton (buttonName.isEmpty() ? icon : buttonName, palette::text, palette::over, palette::black)
{
    setOnColours (palette::highlight, palette::over, palette::black);
    shouldUseOnColours (true);
    setIcon (icon);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // With the focus, it would take the return key from the host.
    setWantsKeyboardFocus (false);
    setBufferedToImage (true);
}

void IconButton::setIcon (const juce::String& icon)
{
    if (icon == iconName)
        return;

    setPath (SVGIcon::getInstance()->getIconPath (icon));
    iconName = icon;
}

void IconButton::setPath (const juce::Path& path)
{
    iconName.clear();
    setShape (path, false, true, true);
}

void IconButton::setToggled (bool shouldBeOn)
{
    setToggleState (shouldBeOn, juce::dontSendNotification);
}

void IconButton::setActive (bool isActive)
{
    setEnabled (isActive);
    setMouseCursor (isActive ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    setAlpha (isActive ? 1.0f : 0.3f);
}

void IconButton::paint (juce::Graphics& g)
{
    LumetLook::fillBackgroundBox (g, getLocalBounds().toFloat());
    ShapeButton::paint (g);
}

void IconButton::paintOverChildren (juce::Graphics& g)
{
    LumetLook::drawBevel (g, getLocalBounds().toFloat(), isDown() ? LumetLook::sunken : LumetLook::raised);
}

} // namespace kerv
