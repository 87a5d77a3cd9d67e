/*
 * Carries out and takes back the opening of a preset, working from a parsed preset and a snapshot
 * of the list that the constructor makes.
 */
#include "processor/presets/UndoablePresetChange.h"

namespace kerv
{

PresetListBase::UndoablePresetChange::UndoablePresetChange (PresetListBase& listToChange, const juce::File& file)
    : list (&listToChange),
      preset (listToChange.readPreset (file)),
      listBefore (listToChange.createXml())
{
    listToChange.writeXmlAttributes (*listBefore, XmlMode::preset);
}

bool PresetListBase::UndoablePresetChange::perform()
{
    if (preset == nullptr)
        return false;

    if (list != nullptr)
    {
        // The list takes ownership of what it is given, so it gets a copy and the original stays
        // here for a redo.
        auto copy = list->createPresetFromXml (*preset);
        copy->setFile (preset->getFile());
        list->setCurrentPreset (std::move (copy), nullptr);
    }

    return true;
}

bool PresetListBase::UndoablePresetChange::undo()
{
    if (list != nullptr)
        list->readXmlAttributes (*listBefore, XmlMode::preset, nullptr);

    return true;
}

} // namespace kerv
