#pragma once

#include "foundation/model/PropertySource.h"
#include "foundation/services/Translate.h"
#include "parameters/model/ParameterSource.h"
#include "parameters/model/SimpleParameter.h"
#include "processor/presets/PresetListBase.h"

namespace kerv
{

class FrameToolbar;
class KERVFrame;

/** The model that a frame owns: it knows the product's name and version, makes the parts of the editor, and keeps the
    user's default state. Building one loads the text table. Message thread, unless the host says otherwise.
*/
class Product : public virtual XmlAble,
                public virtual SimpleNamableObject,
                public ParameterSource,
                public PresetSource,
                public PropertySource
{
public:
    class SafeDefaultButton;

    Product (KERVFrame& owningFrame, const juce::String& name);

    [[nodiscard]] virtual juce::String getProductName() const { return getName(); }
    [[nodiscard]] virtual float getVersion() const;
    [[nodiscard]] KERVFrame& getFrame() const { return frame; }

    /** Where the text table, the skins and the factory presets are installed. */
    [[nodiscard]] juce::File getDataFolder() const;

    /** On the host's thread, under the frame lock. */
    virtual void prepareToPlay (double sampleRate, int blockSize) = 0;
    virtual void releaseResources() = 0;
    virtual void resetState() {}

    [[nodiscard]] virtual std::unique_ptr<juce::Component> createEditor();
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createStatusBar();
    [[nodiscard]] virtual std::unique_ptr<FrameToolbar> createToolbar();

    [[nodiscard]] virtual PresetListBase* getPresetList() { return nullptr; }
    [[nodiscard]] std::unique_ptr<Preset> createPreset() const override;
    void presetChanged (PresetListBase* list, const juce::XmlElement* preset, KERVHistory* history) override;

    /** Called with the preset of a project that is being reloaded, just before it is applied. */
    virtual void readIdentity (const juce::XmlElement& /*preset*/) {}

    /** The state that new instances start from. Saving asks before it overwrites. */
    virtual void saveAsDefault (juce::Component* owner);
    virtual void loadDefault();

    [[nodiscard]] juce::String getPropertySectionName() const override { return "global settings"; }
    [[nodiscard]] Components getPropertyComponents() override;

    [[nodiscard]] int getNumParameters() const override { return 0; }
    [[nodiscard]] Parameter* getParameter (int) const override { return nullptr; }

    /** How long the pointer rests before help is shown, in seconds. */
    SimpleParameter helpDelay { "helpDelay", 0.0, 2.0, 0.2 };

private:
    [[nodiscard]] juce::File getDefaultFile() const;
    void writeDefault() const;

    KERVFrame& frame;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Product)
};

/** A product with a preset list. */
template <typename PresetType>
class SimpleProduct : public Product
{
public:
    SimpleProduct (KERVFrame& owningFrame, const juce::String& name) : Product (owningFrame, name) {}

    [[nodiscard]] PresetListBase* getPresetList() override { return &presets; }

private:
    PresetList<PresetType> presets { *this };
};

/** A numbered text from the section that the source names, or from the default section without one. */
[[nodiscard]] juce::String translateIndexed (int index, const Translate::Replacements& replacements = {},
                                             const NamedObject* source = nullptr);

} // namespace kerv
