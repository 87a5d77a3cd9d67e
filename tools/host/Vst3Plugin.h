/*
 * Declares a hosted plug-in that owns its module's library and the objects made from it.
 * Construction leaves it ready to process, so callers need no separate start. Code that knows only
 * the base class works through the overrides, while the state functions and the two getters serve
 * callers that need the VST 3 side itself.
 */
#pragma once

#include "host/HostedPlugin.h"
#include "host/PluginLibrary.h"
#include "host/Vst3ComponentHandler.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <public.sdk/source/vst/hosting/hostclasses.h>

namespace kerv::host
{

class Vst3Frame;

/** An instance as a VST 3 host holds it: a component and its edit controller. */
class Vst3Plugin final : public HostedPlugin
{
public:
    explicit Vst3Plugin (int numChannels, double sampleRate = defaultSampleRate);
    // Defined in the source file, because destroying the frame needs the complete Vst3Frame type,
    // which is only declared here.
    ~Vst3Plugin() override;

    // The reference stays owned by this instance and must not be used after it.
    [[nodiscard]] Steinberg::IPluginFactory& getFactory() const { return *factory; }
    [[nodiscard]] Steinberg::Vst::IEditController& getController() const { return *controller; }

    /** The state as a project holds it, with the wrapper's header and trailer. */
    [[nodiscard]] juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock& state);

    void process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output) override;
    void setBypassed (bool shouldBypass) override;
    [[nodiscard]] int getLatency() override;
    [[nodiscard]] juce::MemoryBlock getChunk() override;
    void setChunk (const juce::MemoryBlock& chunk) override;
    void openEditor (EditorWindow& window) override;
    void closeEditor() override;
    void resizeEditor (int width, int height) override;
    void scaleEditor (float factor) override;
    void idle() override;
    [[nodiscard]] int getStateChangesTold() const override { return handler.getTimesMarkedDirty(); }

private:
    template <typename Interface>
    [[nodiscard]] Steinberg::IPtr<Interface> createPart (const Steinberg::TUID classId);

    void tearDown();

    // Members are destroyed in reverse order, so the library outlives the pointers below, whose
    // release runs the module's code. This matters when the constructor throws halfway.
    PluginLibrary library { PluginLibrary::getBundledFile() };
    Steinberg::Vst::HostApplication application; // counts no references
    Vst3ComponentHandler handler;
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    // A second interface of the component, not a separate part.
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    // Null while no editor is open.
    std::unique_ptr<Vst3Frame> frame;
};

} // namespace kerv::host
