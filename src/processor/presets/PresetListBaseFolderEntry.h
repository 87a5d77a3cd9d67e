#pragma once

#include "processor/presets/PresetListBase.h"

namespace kerv
{

/** A preset file, or a folder with at least one below it, as the preset menu shows it. Message thread. */
struct PresetListBase::FolderEntry
{
    juce::String name;
    juce::File file;
    std::vector<FolderEntry> children;
};

} // namespace kerv
