#include "processor/presets/Preset.h"

#include "foundation/model/TaggedItemBase.h"
#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

constexpr std::array idKeys { xmlKey::id, xmlKey::referenceId };

bool isIdentity (const juce::String& key)
{
    return key == xmlKey::id || key == xmlKey::referenceId || key == xmlKey::instanceName;
}

bool valuesEquivalent (const juce::String& first, const juce::String& second)
{
    const auto inBillionths = [] (const juce::String& text) { return std::nearbyint (text.getDoubleValue() * 1.0e9); };

    return first.containsOnly ("0123456789+-.") ? inBillionths (first) == inBillionths (second) : first == second;
}

bool attributesEquivalent (const juce::XmlElement& first, const juce::XmlElement& second)
{
    for (int i = 0; i < first.getNumAttributes(); ++i)
    {
        const auto& key = first.getAttributeName (i);

        if (isIdentity (key))
            continue;

        if (! second.hasAttribute (key)
            || ! valuesEquivalent (first.getAttributeValue (i), second.getStringAttribute (key)))
            return false;
    }

    return first.getNumAttributes() == second.getNumAttributes();
}

} // namespace

Preset::Preset (const juce::String& presetType, double version) : XmlElement ("preset"), type (presetType)
{
    setAttribute (xmlKey::type, type);
    setDoubleAttribute (*this, versionKey, version);
}

Preset::Preset (const juce::File& presetFile) : XmlElement ("tmp"), file (presetFile)
{
    loadFromFile();
}

Preset::Preset (const TaggedItemBase& item) : XmlElement (item.getTag()), file (item.getFile())
{
    if (! loadFromFile())
        file = juce::File();
}

Preset::Preset (const juce::XmlElement& xml) : XmlElement (xml)
{
}

Preset::Preset (const Preset& other) : ChangeBroadcaster(), NamedObject(), XmlElement (other), NamableObject()
{
}

bool Preset::loadFromFile()
{
    const auto xml = readXmlFile (file);

    if (xml == nullptr)
        return false;

    XmlElement::operator= (std::move (*xml));
    type = getStringAttribute (xmlKey::type);
    return true;
}

void Preset::setName (const juce::String& newName)
{
    setAttribute (xmlKey::name, newName);
}

juce::String Preset::getName() const
{
    return getStringAttribute (xmlKey::name);
}

bool Preset::isEquivalent (const Preset& other) const
{
    juce::XmlElement theirs (other), ours (*this);
    theirs.removeAttribute (xmlKey::name);
    ours.removeAttribute (xmlKey::name);

    return presetsEquivalent (theirs, ours);
}

bool presetsEquivalent (const juce::XmlElement& first, const juce::XmlElement& second)
{
    if (first.isTextElement() && second.isTextElement())
        return true;

    const auto *a = first.getFirstChildElement(), *b = second.getFirstChildElement();

    for (; a != nullptr && b != nullptr; a = a->getNextElement(), b = b->getNextElement())
        if (! presetsEquivalent (*a, *b))
            return false;

    return a == nullptr && b == nullptr && attributesEquivalent (first, second);
}

void renewPresetIds (juce::XmlElement& xml)
{
    const auto ids = collectPresetIds (xml);
    replacePresetIds (xml, ids, remapPresetIds (ids));
}

juce::StringArray collectPresetIds (const juce::XmlElement& xml)
{
    juce::StringArray ids;

    for (const auto* key : idKeys)
        if (xml.hasAttribute (key))
            ids.addIfNotAlreadyThere (xml.getStringAttribute (key));

    for (const auto* child : xml.getChildIterator())
        ids.mergeArray (collectPresetIds (*child));

    return ids;
}

juce::StringArray remapPresetIds (const juce::StringArray& ids)
{
    auto fresh = ids;

    for (auto& id : fresh)
        id = juce::Uuid().toString();

    return fresh;
}

void replacePresetIds (juce::XmlElement& xml, const juce::StringArray& oldIds, const juce::StringArray& newIds)
{
    for (const auto* key : idKeys)
        if (const auto index = oldIds.indexOf (xml.getStringAttribute (key)); index >= 0 && xml.hasAttribute (key))
            xml.setAttribute (key, newIds[index]);

    for (auto* child : xml.getChildIterator())
        replacePresetIds (*child, oldIds, newIds);
}

} // namespace kerv
