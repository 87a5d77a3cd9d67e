#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The ids of the editor's commands. Key mappings are stored by these numbers. */
namespace command
{
inline constexpr juce::CommandID remove = 3;
inline constexpr juce::CommandID selectAll = 4;
inline constexpr juce::CommandID save = 5;
inline constexpr juce::CommandID saveAs = 6;
inline constexpr juce::CommandID createNew = 7;
inline constexpr juce::CommandID open = 8;
inline constexpr juce::CommandID undo = 9;
inline constexpr juce::CommandID redo = 10;
inline constexpr juce::CommandID group = 11;
inline constexpr juce::CommandID quit = 12;
inline constexpr juce::CommandID preferences = 13;
inline constexpr juce::CommandID togglePlayback = 14;
inline constexpr juce::CommandID toggleFullscreen = 15;
} // namespace command

/** Fills in a command's texts and default key. Undo and redo, whose texts change, and unknown ids are left alone. */
void fillCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info);

} // namespace kerv
