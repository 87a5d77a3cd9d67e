/*
 * Saving builds an element with tag, type and id, then lets the subclass add its attributes;
 * loading finds the child by the same tag, settles the id, then hands the element to the subclass.
 */
#include "foundation/model/XmlAble.h"

#include "foundation/model/Xml.h"

namespace kerv
{

void XmlAble::saveToXml (juce::XmlElement& parent, XmlMode mode) const
{
    parent.addChildElement (createSavedXml (mode).release());
}

std::unique_ptr<juce::XmlElement> XmlAble::createSavedXml (XmlMode mode) const
{
    auto xml = createXml();
    xml->setAttribute (xmlKey::id, getId().toString());
    writeXmlAttributes (*xml, mode);
    return xml;
}

void XmlAble::loadFromXml (const juce::XmlElement& parent, XmlMode mode, KERVHistory* history)
{
    const auto* xml = getChildXml (parent);

    if (xml == nullptr)
        return;

    // An element without an id falls back to the current one, so the object keeps it.
    if (adoptsStoredId (mode))
        setId (juce::Uuid (xml->getStringAttribute (xmlKey::id, getId().toString())));

    readXmlAttributes (*xml, mode, history);
}

std::unique_ptr<juce::XmlElement> XmlAble::createXml() const
{
    auto xml = std::make_unique<juce::XmlElement> (getTagName());
    xml->setAttribute (xmlKey::type, getTypeName());
    return xml;
}

const juce::XmlElement* XmlAble::getChildXml (const juce::XmlElement& parent) const
{
    return findChild (parent, getTagName());
}

juce::String XmlAble::getTagName() const
{
    // A prefix "Left" and a family "gain" give "leftgain".
    return xmlName.toLowerCase() + getFamilyName();
}

void XmlAble::presetChanged (PresetListBase*, const juce::XmlElement* preset, KERVHistory* history)
{
    // Goes straight to the attributes, so a preset never replaces the id here.
    if (preset != nullptr)
        readXmlAttributes (*preset, XmlMode::preset, history);
}

} // namespace kerv
