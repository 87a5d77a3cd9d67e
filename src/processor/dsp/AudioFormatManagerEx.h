#pragma once

#include "foundation/services/Singleton.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kerv
{

/** The process-wide audio formats, and which files they take. It starts without any format. Message thread. */
class AudioFormatManagerEx final : public juce::AudioFormatManager, public Singleton<AudioFormatManagerEx>
{
public:
    /** The name of the first format that takes the file; empty when none does. */
    [[nodiscard]] juce::String getFormatNameForFile (const juce::File& file) const;
    [[nodiscard]] bool isAudioFile (const juce::File& file) const;
    [[nodiscard]] bool canHandleFile (const juce::File& file) const;

    /** For example "*.wav;*.aiff;". */
    [[nodiscard]] juce::String getAudioFileWildcard() const;
    [[nodiscard]] juce::StringArray filterAudioFiles (const juce::StringArray& paths) const;

    /** Blocks until the user has chosen; no file when cancelled or when no format takes it. */
    [[nodiscard]] juce::File chooseAudioFile() const;

private:
    friend Singleton;
    AudioFormatManagerEx() = default;

    [[nodiscard]] juce::AudioFormat* findFormat (const juce::File& file) const;
};

} // namespace kerv
