#pragma once

#include "host/HostedPlugin.h"
#include "host/PluginLibrary.h"
#include "plugin/aax/AaxInterface.h"

/** Looks an AAX entry up by its name, with the type that the interface declares for it. */
#define KERV_AAX_ENTRY(library, name) (library).getEntry<decltype (kerv::aax::name)> (#name)

namespace kerv::host
{

/** An instance made through the plug-in's stand-in for AAX. */
class AaxPlugin final : public HostedPlugin, private aax::ViewContainer
{
public:
    explicit AaxPlugin (int numChannels, double sampleRate = defaultSampleRate);
    ~AaxPlugin() override;

    void process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output) override;
    void setBypassed (bool shouldBypass) override;
    [[nodiscard]] int getLatency() override;
    [[nodiscard]] juce::MemoryBlock getChunk() override;
    void setChunk (const juce::MemoryBlock& chunk) override;
    void openEditor (EditorWindow& window) override;
    void closeEditor() override;

private:
    [[nodiscard]] void* getNativeWindow() const override;
    void setViewSize (int width, int height) override;

    PluginLibrary library { PluginLibrary::getBundledFile() };
    aax::Instance* instance = nullptr;
    EditorWindow* editorWindow = nullptr;
};

} // namespace kerv::host
