#pragma once

#include "parameters/model/ParameterList.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kerv
{

/** The thin base of the object that a host holds: plain answers to all of the host's questions, the parameters it may
    see, and the state chunk around the XML tree of a subclass. The host calls it on threads of its own choosing.
*/
class AudioProcessorLight : public juce::AudioPluginInstance
{
public:
    AudioProcessorLight();

    /** Null leaves the host's block as it is. */
    [[nodiscard]] virtual std::unique_ptr<juce::XmlElement> createStateXml() { return nullptr; }
    virtual void setStateFromXml (const juce::XmlElement&) {}

    [[nodiscard]] virtual bool isParameterWritable (int /*index*/) const { return false; }

    /** A chunk that is not ours, or is damaged, changes nothing. */
    void setStateInformation (const void* data, int size) override;
    void getStateInformation (juce::MemoryBlock& chunk) override;

    /** Mono or stereo, the same in and out. */
    [[nodiscard]] bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    [[nodiscard]] const juce::String getInputChannelName (int index) const override;
    [[nodiscard]] const juce::String getOutputChannelName (int index) const override;
    [[nodiscard]] bool isInputChannelStereoPair (int) const override { return true; }
    [[nodiscard]] bool isOutputChannelStereoPair (int) const override { return true; }

    int getNumParameters() override { return pluginParameters.size(); }
    float getParameter (int index) override;
    void setParameter (int index, float normalisedValue) override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    juce::String getParameterName (int index, int maxLength) override;
    juce::String getParameterText (int index, int maxLength) override;

    [[nodiscard]] const juce::String getName() const override { return "unnamed"; }
    void fillInPluginDescription (juce::PluginDescription&) const override {}

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioSampleBuffer&, juce::MidiBuffer&) override {}
    using AudioPluginInstance::processBlock;

    [[nodiscard]] bool silenceInProducesSilenceOut() const override { return false; }
    [[nodiscard]] double getTailLengthSeconds() const override { return 0.0; }
    [[nodiscard]] bool acceptsMidi() const override { return false; }
    [[nodiscard]] bool producesMidi() const override { return false; }

    [[nodiscard]] bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}

    /** Filled while the product is built. An index here is the host's index. */
    ParameterList pluginParameters { "pluginParameters" };
};

} // namespace kerv
