#pragma once

#include "processor/presets/PresetListBase.h"

namespace kerv
{

/** Opens a preset file as one step whose undo brings back the whole state, with its preset's name and file.

    The file is read once, up front, because undo and redo run under the lock that the audio thread waits for.
*/
class PresetListBase::UndoablePresetChange final : public juce::UndoableAction
{
public:
    UndoablePresetChange (PresetListBase& listToChange, const juce::File& file);

    /** Fails, so that no step is recorded, when the file is no preset of the list. */
    bool perform() override;
    bool undo() override;

private:
    juce::WeakReference<PresetListBase> list;
    const std::unique_ptr<Preset> preset;
    const std::unique_ptr<juce::XmlElement> listBefore;
};

} // namespace kerv
