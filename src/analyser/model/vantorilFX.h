#pragma once

#include "analyser/model/vantoril.h"
#include "processor/effects/MultiFXChainElementFactory.h"

namespace kerv
{

/** The product's one element: it lets the audio pass untouched and has the analyser measure it.

    Its saved state is the analyser's alone. "dry", "mono" and the oversamplers have no effect here and are left out.
    The instance's name and the channels of its references change outside the history, and it reports each change.
*/
class vantorilFX final : public MultiFXChainElement
{
public:
    KERV_XML_TYPE (vantorilFX)

    class Factory final : public MultiFXChainElementFactory
    {
    public:
        [[nodiscard]] juce::String getName() const override { return "vantoril"; }

    private:
        [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override;
    };

    /** A new instance shows the mid curve of its own input. */
    vantorilFX();
    ~vantorilFX() override;

    [[nodiscard]] vantoril& getModel() { return model; }

    void prepare (double newSampleRate, int blockSize) override;
    void process (juce::AudioSampleBuffer& buffer) override { model.getAnalyser().collect (buffer); }
    [[nodiscard]] bool oversamples() const override { return false; }

    [[nodiscard]] std::unique_ptr<juce::Component> createGUI() override { return model.createUI(); }
    void addPropertySections (juce::PropertyPanel& panel) override;

    void readIdentity (const juce::XmlElement& preset) override;
    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    vantorilSettings settings;
    vantoril model { {}, settings };

    /** The name that the host already has: as made, as read from a state, or as last reported. Another instance's row
        may rename this one. */
    juce::String knownName;
};

} // namespace kerv
