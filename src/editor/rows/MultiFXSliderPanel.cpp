#include "editor/rows/MultiFXSliderPanel.h"

namespace kerv
{

MultiFXSliderPanel::MultiFXSliderPanel (MultiFXChainElement& elementToEdit) : element (&elementToEdit)
{
    elementToEdit.addChangeListener (this);
}

MultiFXSliderPanel::~MultiFXSliderPanel()
{
    if (element != nullptr)
        element->removeChangeListener (this);
}

void MultiFXSliderPanel::showParameters (const std::vector<Parameter*>& parameters)
{
    // Any connection in the chain makes the element change, and that must not end a drag or orphan an open menu.
    if (! std::ranges::equal (sliders, parameters, {}, &ToolbarSlider::getMainParameter))
    {
        sliders.clear();

        for (auto* parameter : parameters)
            addAndMakeVisible (sliders.add (std::make_unique<ToolbarSlider> (*parameter)));
    }

    resized();
}

} // namespace kerv
