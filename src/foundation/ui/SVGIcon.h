#pragma once

#include "foundation/services/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The embedded icon set, resources/icons/icons.svg, whose paths are looked up by their id.

    It never changes once it is built, so any thread may ask for a path.
*/
class SVGIcon final : public Singleton<SVGIcon>
{
public:
    /** Empty for a name that the set lacks. */
    [[nodiscard]] juce::Path getIconPath (const juce::String& name) const;

    /** The icon at the size of a row, for a menu entry; null for an empty name. */
    [[nodiscard]] std::unique_ptr<juce::Drawable> createIconDrawable (const juce::String& name, bool highlighted) const;

    /** Fills the icon in the current colour, as large as the area and its proportions allow. */
    void drawIcon (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> area) const;

private:
    friend Singleton;
    SVGIcon();

    std::map<juce::String, juce::Path> paths;
};

/** A menu entry with an icon. The current one is ticked and its icon highlighted. */
[[nodiscard]] juce::PopupMenu::Item makeMenuItem (int id, const juce::String& text, const juce::String& iconName,
                                                  bool isCurrent = false);

} // namespace kerv
