#pragma once

#include "host/HostedPlugin.h"
#include "host/PluginLibrary.h"

namespace Vst2
{
#include <pluginterfaces/vst2.x/aeffect.h>
}

namespace kerv::host
{

/** An instance as a VST 2.4 host holds it: of the built library, or of another plug-in to compare it with. */
class Vst2Plugin final : public HostedPlugin
{
public:
    explicit Vst2Plugin (int numChannels, const juce::File& file = PluginLibrary::getLinkFile(),
                         double sampleRate = defaultSampleRate);
    ~Vst2Plugin() override;

    [[nodiscard]] const Vst2::AEffect& getEffect() const { return *effect; }
    Vst2::VstIntPtr dispatch (int opcode, int index = 0, Vst2::VstIntPtr value = 0, void* data = nullptr,
                              float option = 0.0f);

    void process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output) override;
    void setBypassed (bool shouldBypass) override;
    [[nodiscard]] int getLatency() override;
    [[nodiscard]] juce::MemoryBlock getChunk() override;
    void setChunk (const juce::MemoryBlock& chunk) override;
    void openEditor (EditorWindow& window) override;
    void closeEditor() override;

    /** Through the vendor call that hosts on Windows and Linux send with the screen's scale. A VST 2.4 host has no way
        to give an editor a size. */
    void scaleEditor (float factor) override;
    void idle() override;
    [[nodiscard]] int getStateChangesTold() const override { return displayUpdates; }

private:
    struct EffectCloser
    {
        void operator() (Vst2::AEffect* toClose) const;
    };

    static Vst2::VstIntPtr answerPlugin (Vst2::AEffect*, int opcode, int index, Vst2::VstIntPtr value, void* data,
                                         float);

    PluginLibrary library;
    const std::unique_ptr<Vst2::AEffect, EffectCloser> effect;
    EditorWindow* editorWindow = nullptr;
    std::atomic<int> displayUpdates { 0 };
};

} // namespace kerv::host
