#pragma once

#include "host/EditorWindow.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kerv::host
{

enum class Format
{
    vst3,
    vst2,
    aax
};

inline constexpr std::array allFormats { Format::vst3, Format::vst2, Format::aax };

[[nodiscard]] const char* getFormatName (Format format);

/** One instance from the built library, driven through a format's raw interface as a host would drive it.

    process() belongs to an audio thread, the state may be moved on any thread, and the rest belongs to one main thread.
*/
class HostedPlugin
{
public:
    static constexpr double defaultSampleRate = 48000.0;

    /** Loads the library and makes an instance with as many inputs as outputs, ready to process. */
    [[nodiscard]] static std::unique_ptr<HostedPlugin> create (Format format, int numChannels = 2,
                                                               double sampleRate = defaultSampleRate);

    static constexpr int blockSize = 512;

    virtual ~HostedPlugin() = default;

    /** The two may be the same buffer. */
    virtual void process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output) = 0;

    /** The host's own bypass, not the editor's power button. */
    virtual void setBypassed (bool shouldBypass) = 0;

    [[nodiscard]] virtual int getLatency() = 0;

    /** The state chunk, without what the format wraps around it. */
    [[nodiscard]] virtual juce::MemoryBlock getChunk() = 0;
    virtual void setChunk (const juce::MemoryBlock& chunk) = 0;

    /** The window must stay until the editor is closed or the instance is gone. */
    virtual void openEditor (EditorWindow& window) = 0;
    virtual void closeEditor() = 0;

    /** What a host's frame does to an open editor of its own accord, as some do while they open it: give it a size,
        which the editor takes, or the scale of the screen. Formats in which a host cannot do so ignore these. */
    virtual void resizeEditor (int /*width*/, int /*height*/) {}
    virtual void scaleEditor (float /*factor*/) {}

    /** Gives an open editor its turn. To be called every few milliseconds. */
    virtual void idle() {}

    /** How often the plug-in has told the host that its state changed, as each format tells it that its project is no
        longer as it was saved: setDirty in VST 3, audioMasterUpdateDisplay in VST 2.4. None in AAX's stand-in.
    */
    [[nodiscard]] virtual int getStateChangesTold() const { return 0; }
};

} // namespace kerv::host
