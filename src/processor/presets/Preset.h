#pragma once

#include "foundation/model/NamableObject.h"

namespace kerv
{

class TaggedItemBase;

/** One stored state of the product: an XML element, named by its "name" attribute. */
class Preset final : public juce::XmlElement, public NamableObject
{
public:
    static constexpr auto versionKey = "version";

    /** An empty preset for a source to fill. */
    Preset (const juce::String& presetType, double version);

    /** An unreadable file leaves the preset empty. */
    explicit Preset (const juce::File& presetFile);
    explicit Preset (const TaggedItemBase& item);

    /** Both copy the element only. */
    explicit Preset (const juce::XmlElement& xml);
    Preset (const Preset& other);

    /** False, with nothing changed, when the file cannot be read. */
    bool loadFromFile();

    void setFile (const juce::File& newFile) { file = newFile; }
    [[nodiscard]] juce::File getFile() const { return file; }
    [[nodiscard]] juce::String getType() const { return type; }

    void setName (const juce::String& newName) override;
    [[nodiscard]] juce::String getName() const override;

    /** Whether the two hold the same settings, whatever they are called. */
    [[nodiscard]] bool isEquivalent (const Preset& other) const;
    [[nodiscard]] bool differsFrom (const Preset& other) const { return ! isEquivalent (other); }

private:
    juce::File file;
    juce::String type;
};

/** Compares two trees, numbers to nine decimals, leaving out what identifies an object rather than sets it. */
[[nodiscard]] bool presetsEquivalent (const juce::XmlElement& first, const juce::XmlElement& second);

/** Gives a copied tree fresh ids, so that it can be used beside the original. References within it stay intact. */
void renewPresetIds (juce::XmlElement& xml);

[[nodiscard]] juce::StringArray collectPresetIds (const juce::XmlElement& xml);
[[nodiscard]] juce::StringArray remapPresetIds (const juce::StringArray& ids);
void replacePresetIds (juce::XmlElement& xml, const juce::StringArray& oldIds, const juce::StringArray& newIds);

} // namespace kerv
