/*
 * Answers which files the registered audio formats take, by name, by list or through a file
 * dialog. The checks rest on findFormat(), which asks the formats in turn, so with none registered
 * each file is refused.
 */
#include "processor/dsp/AudioFormatManagerEx.h"

#include "foundation/services/Dialogs.h"
#include "foundation/services/Files.h"

namespace kerv
{

juce::String AudioFormatManagerEx::getFormatNameForFile (const juce::File& file) const
{
    const auto* format = findFormat (file);
    return format != nullptr ? format->getFormatName() : juce::String();
}

bool AudioFormatManagerEx::isAudioFile (const juce::File& file) const
{
    return getFormatNameForFile (file).isNotEmpty();
}

bool AudioFormatManagerEx::canHandleFile (const juce::File& file) const
{
    return findFormat (file) != nullptr;
}

juce::String AudioFormatManagerEx::getAudioFileWildcard() const
{
    juce::StringArray extensions;

    for (const auto* format : *this)
        extensions.addArray (format->getFileExtensions());

    // Extensions bring their own dot: ".wav" and ".aiff" give "*.wav;*.aiff;", while an empty list
    // gives "*;".
    return "*" + extensions.joinIntoString (";*") + ";";
}

juce::StringArray AudioFormatManagerEx::filterAudioFiles (const juce::StringArray& paths) const
{
    juce::StringArray accepted;

    for (const auto& path : paths)
        if (canHandleFile (fileFromStoredPath (path)))
            accepted.add (path);

    return accepted;
}

juce::File AudioFormatManagerEx::chooseAudioFile() const
{
    const auto file = Dialogs::chooseFileAndWait ({ Dialogs::FileRequest::Purpose::open, "open audio file",
                                                    juce::File::getSpecialLocation (juce::File::userHomeDirectory),
                                                    getAudioFileWildcard() });

    // The wildcard is a filter in the dialog, so the choice is checked again here.
    return canHandleFile (file) ? file : juce::File();
}

juce::AudioFormat* AudioFormatManagerEx::findFormat (const juce::File& file) const
{
    // When several formats take a file, the one registered first wins.
    for (auto* format : *this)
        if (format->canHandleFile (file))
            return format;

    return nullptr;
}

} // namespace kerv
