#pragma once

#include "editor/rows/MuteSoloButton.h"
#include "parameters/controls/ToolbarSlider.h"
#include "parameters/modulation/ModulationConnection.h"

namespace kerv
{

/** The row of one modulation connection: its two ends, its switches, depth and lag. It may outlive the connection and
    either end. Message thread.
*/
class ModulationConnectionGUI final : public juce::Component, private juce::ChangeListener
{
public:
    explicit ModulationConnectionGUI (ModulationConnection& connectionToShow);
    ~ModulationConnectionGUI() override;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { highlight (true); }
    void mouseExit (const juce::MouseEvent&) override { highlight (false); }

private:
    void connectButtons();
    void togglePanelOf (ModulationNode* end);
    void highlight (bool shouldBeHighlighted);
    void refresh();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    juce::WeakReference<ModulationConnection> connection;

    IconButton targetIcon, sourceIcon;
    juce::TextButton sourceName, targetName;
    MuteButton muteButton;
    juce::TextButton polyButton { "P" }, voiceConstantButton { "C" };
    ToolbarSlider depthSlider, lagSlider;
    IconButton deleteButton { "delete" };
};

} // namespace kerv
