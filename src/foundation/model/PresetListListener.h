#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

class KERVHistory;
class PresetListBase;

/** An object that takes its settings from the presets of a preset list. */
class PresetListListener
{
public:
    virtual ~PresetListListener() = default;

    /** The element is null when the list has no current preset. With a history, the changes are undoable. */
    virtual void presetChanged (PresetListBase* list, const juce::XmlElement* preset, KERVHistory* history) = 0;

    [[nodiscard]] virtual bool wantsPresetChanges() const { return true; }
};

} // namespace kerv
