#pragma once

#include "foundation/model/Saved.h"
#include "processor/effects/MultiFXChainElementFactory.h"
#include "processor/frame/MultiFxFrame.h"

namespace kerv
{

class KERVSkin;

/** A product that is one effect element, with presets and a skin. Message thread, unless the host says otherwise.

    Its reader takes the frame lock around the element, and reads a skin file outside it.
*/
class MultiFxProduct final : public SimpleProduct<Preset>,
                             private MultiOverSampler::Listener,
                             private MultiFXChainElement::Listener,
                             private juce::ChangeListener
{
public:
    KERV_XML_TYPE (MultiFxProduct)

    /** Takes its name from the factory, and starts from the user's default state if there is one. */
    MultiFxProduct (MultiFxFrame& owningFrame, std::unique_ptr<XmlAbleFactory> elementFactory);
    ~MultiFxProduct() override;

    /** Null only when the factory made nothing. */
    [[nodiscard]] MultiFXChainElement* getMainElement() const { return element.get(); }

    /** A skin that is not there is remembered, but the one that is loaded stays. */
    void selectSkin (const juce::String& name);
    void useSkinFile (const juce::File& file);
    void loadSkin();
    [[nodiscard]] KERVSkin& getSkin() const { return *skin; }

    /** Tell the host about an edit of one of its parameters. */
    void beginHostGesture (Parameter& parameter);
    void endHostGesture (Parameter& parameter);
    void notifyHost (Parameter& parameter) { multiFxFrame.notifyHost (parameter); }

    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;

    /** The skin's view when a skin is loaded, else the element's own editor. */
    [[nodiscard]] std::unique_ptr<juce::Component> createEditor() override;
    [[nodiscard]] std::unique_ptr<FrameToolbar> createToolbar() override;

    [[nodiscard]] Components getPropertyComponents() override;
    void addPropertySections (juce::PropertyPanel& panel) override;

    [[nodiscard]] std::unique_ptr<Preset> createPreset() const override;
    void presetChanged (PresetListBase* list, const juce::XmlElement* preset, KERVHistory* history) override;
    void readIdentity (const juce::XmlElement& preset) override;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    void connectElement();
    [[nodiscard]] juce::File getSkinsFolder() const;
    void addSkinSection (juce::PropertyPanel& panel);
    void readSkinSettings (const juce::XmlElement& xml);

    void elementLatencyChanged() override;
    void oversampledRateChanged (double) override { elementLatencyChanged(); }
    void elementChangedOutsideHistory() override { multiFxFrame.changedOutsideHistory(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    MultiFxFrame& multiFxFrame;
    Saved<juce::File> skinFile;
    std::unique_ptr<KERVSkin> skin;
    std::unique_ptr<XmlAbleFactory> factory;
    std::unique_ptr<MultiFXChainElement> element;
    std::unique_ptr<SimpleParameter> skinChoice;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiFxProduct)
};

} // namespace kerv
