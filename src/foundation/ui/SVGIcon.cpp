/*
 * Parses the embedded SVG once into a map from id to path, and serves it as a bare path, as a
 * drawable for menus or by filling it directly.
 */
#include "foundation/ui/SVGIcon.h"

#include "foundation/model/Xml.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

constexpr char iconDocument[] = {
#include "icons.svg.inc"
};

} // namespace

SVGIcon::SVGIcon()
{
    const auto document = readXmlText ({ iconDocument, std::size (iconDocument) });

    // The paths are looked up in the document's "g" element, which has to exist. If an id occurs
    // twice, the later path wins.
    for (const auto* icon : findChildren (*findChild (*document, "g"), "path"))
        paths[icon->getStringAttribute (xmlKey::id)] = juce::Drawable::parseSVGPath (icon->getStringAttribute ("d"));
}

juce::Path SVGIcon::getIconPath (const juce::String& name) const
{
    const auto found = paths.find (name);
    return found != paths.end() ? found->second : juce::Path();
}

std::unique_ptr<juce::Drawable> SVGIcon::createIconDrawable (const juce::String& name, bool highlighted) const
{
    if (name.isEmpty())
        return nullptr;

    auto path = getIconPath (name);

    // Proportions are kept, so a path of 36 by 18 becomes 18 by 9. An empty path has no size to
    // scale from and is left alone; an unknown name thus gives an empty drawable, not null.
    if (! path.isEmpty())
        path.scaleToFit (0.0f, 0.0f, units::row, units::row, true);

    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (std::move (path));
    drawable->setFill (highlighted ? palette::highlight : palette::text);
    return drawable;
}

void SVGIcon::drawIcon (juce::Graphics& g, const juce::String& name, juce::Rectangle<float> area) const
{
    if (const auto found = paths.find (name); found != paths.end() && ! area.isEmpty())
        g.fillPath (found->second, found->second.getTransformToScaleToFit (area, true));
}

juce::PopupMenu::Item makeMenuItem (int id, const juce::String& text, const juce::String& iconName, bool isCurrent)
{
    return juce::PopupMenu::Item (text).setID (id).setTicked (isCurrent).setImage (
        SVGIcon::getInstance()->createIconDrawable (iconName, isCurrent));
}

} // namespace kerv
