#pragma once

#include "editor/rows/AudioItemComp.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{

/** The row of a modulation source: its icon and name, to be dragged onto a slider. It takes no part in the list's
    selection. Message thread.
*/
class ModulationSourceGUI final : public AudioItemComp
{
public:
    explicit ModulationSourceGUI (ModulationSource& sourceToShow);
    ~ModulationSourceGUI() override;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { highlight (true); }
    void mouseExit (const juce::MouseEvent&) override { highlight (false); }
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent& event) override;

private:
    void highlight (bool shouldBeHighlighted);
    void removeSource();

    juce::WeakReference<ModulationSource> source;
    IconButton iconButton;
};

} // namespace kerv
