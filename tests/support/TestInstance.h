#pragma once

#include "analyser/model/vantorilFX.h"
#include "processor/frame/MultiFxProduct.h"

namespace kerv::test
{

/** A whole plug-in instance, as a host holds it, with short cuts to its insides. */
class TestInstance final : public MultiFxFrame
{
public:
    explicit TestInstance (std::unique_ptr<XmlAbleFactory> factory = std::make_unique<vantorilFX::Factory>());

    void prepare (double sampleRate = 48000.0, int maxBlockSize = 512);
    void process (juce::AudioSampleBuffer& buffer);

    [[nodiscard]] juce::MemoryBlock saveChunk();
    void restoreChunk (const juce::MemoryBlock& chunk);

    [[nodiscard]] std::unique_ptr<juce::AudioProcessorEditor> openEditor();

    [[nodiscard]] MultiFxProduct& getMultiFxProduct() { return dynamic_cast<MultiFxProduct&> (getProduct()); }
    [[nodiscard]] PresetListBase& getPresets() { return *getProduct().getPresetList(); }
    [[nodiscard]] MultiFXChainElement& getElement() { return *getMultiFxProduct().getMainElement(); }

    /** Only for the analyser. */
    [[nodiscard]] vantoril& getModel() { return dynamic_cast<vantorilFX&> (getElement()).getModel(); }
    [[nodiscard]] AnalyserSettings& getSettings() { return getModel().getSettings(); }

private:
    /** Not made in process(): JUCE's leak detector may allocate for the first of its kind. */
    juce::MidiBuffer noMidi;
};

} // namespace kerv::test
