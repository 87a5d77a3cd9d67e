/*
 * Declares the object behind one insert of the effect, which owns its processor and, while open,
 * the view around the editor. The static count is shared by all instances and tells whether one
 * still exists.
 */
#pragma once

#include "plugin/FrameworkReference.h"
#include "plugin/aax/AaxInterface.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kerv
{

/** Turns the calls of an AAX host into calls on one processor, as JUCE's wrappers do for the other formats. */
class AaxInstance final : public aax::Instance
{
public:
    explicit AaxInstance (int numChannels);
    ~AaxInstance();

    [[nodiscard]] static bool isAnyAlive() { return numAlive > 0; }

    void release() override;

    void prepare (double sampleRate, int maxBlockSize) override;
    void process (const float* const* inputs, float* const* outputs, int numSamples) override;
    [[nodiscard]] int getLatency() const override;
    void setMasterBypass (bool shouldBypass) override;

    void getChunk (aax::ChunkReceiver& receiver) override;
    void setChunk (std::span<const std::byte> chunk) override;

    void openEditor (aax::ViewContainer& container) override;
    void closeEditor() override;

private:
    class View;

    static inline std::atomic<int> numAlive { 0 };

    // Members are destroyed in reverse order, so this reference outlives both the processor and
    // the view.
    FrameworkReference framework;
    const std::unique_ptr<juce::AudioProcessor> processor;
    std::unique_ptr<View> view;
    juce::MidiBuffer noMidi;
    // Atomic because the host may switch the bypass on one thread while process() reads it on
    // another.
    std::atomic<bool> isBypassed { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AaxInstance)
};

} // namespace kerv
