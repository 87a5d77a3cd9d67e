#pragma once

#include "foundation/ui/LumetLook.h"

namespace kerv
{

/** The veil over the rows of a connection, and of its source, while the mouse is over either. */
inline void paintModulationHighlight (juce::Graphics& g, const juce::Component& row)
{
    LumetLook::fillRoundedBox (g, row.getLocalBounds().toFloat(), palette::highlight.withAlpha (0.3f));
}

} // namespace kerv
