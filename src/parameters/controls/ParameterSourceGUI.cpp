/*
 * Rebuilds the whole column of sliders from the source, and leaves it empty once the source is
 * gone.
 */
#include "parameters/controls/ParameterSourceGUI.h"

namespace kerv
{

ParameterSourceGUI::ParameterSourceGUI (ParameterSource& sourceToShow) : source (&sourceToShow)
{
    rebuild();
}

void ParameterSourceGUI::rebuild()
{
    sliders.clear();

    if (source == nullptr)
        return;

    for (int i = source->getNumParameters(); --i >= 0;)
        addAndMakeVisible (sliders.add (std::make_unique<ToolbarSlider> (*source->getParameter (i))));

    resized();
}

void ParameterSourceGUI::resized()
{
    auto area = getLocalBounds();

    // Whole division: 100 pixels for 3 sliders give 33 each and leave 1 free at the bottom.
    for (auto* slider : sliders)
        slider->setBounds (area.removeFromTop (getHeight() / sliders.size()));
}

} // namespace kerv
