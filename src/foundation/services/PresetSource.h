#pragma once

#include <juce_core/juce_core.h>

namespace kerv
{

class Preset;

/** Turns its current state into a preset. */
class PresetSource
{
public:
    virtual ~PresetSource() = default;

    [[nodiscard]] virtual std::unique_ptr<Preset> createPreset() const = 0;
    [[nodiscard]] virtual juce::String getPresetSourceName() const { return {}; }
};

} // namespace kerv
