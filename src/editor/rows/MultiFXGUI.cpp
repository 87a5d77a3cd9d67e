#include "editor/rows/MultiFXGUI.h"

#include "foundation/model/WhileAlive.h"
#include "foundation/ui/Units.h"

namespace kerv
{

MultiFXGUI::MultiFXGUI (MultiFXChainElement& elementToEdit, bool isHorizontal)
    : MultiFXSliderPanel (elementToEdit),
      horizontal (isHorizontal)
{
    elementToEdit.showInSlot();

    moreButton.onClick = whileAlive (elementToEdit, [this] (auto& edited) { edited.toggleInSlot (*this); });
    addChildComponent (moreButton);
    rebuildSliders();
}

MultiFXGUI::~MultiFXGUI()
{
    if (element != nullptr)
        element->hideFromSlot();
}

void MultiFXGUI::rebuildSliders()
{
    const auto mainParameters = element->getMainParameters();

    moreButton.setVisible (element->getParameters().size() > mainParameters.size());
    showParameters (mainParameters);
}

void MultiFXGUI::resized()
{
    if (horizontal)
        layOutRow();
    else
        layOutColumn();
}

void MultiFXGUI::layOutRow()
{
    const auto numCells = sliders.size() + (moreButton.isVisible() ? 1 : 0);
    const auto cellWidth = getWidth() / std::max (1, numCells);
    auto area = getLocalBounds();

    for (auto* slider : sliders)
        slider->setBounds (area.removeFromLeft (cellWidth));

    moreButton.setBounds (area.removeFromRight (cellWidth));
}

void MultiFXGUI::layOutColumn()
{
    for (int i = 0; i < sliders.size(); ++i)
        sliders[i]->setBounds (0, (i + 1) * units::row, getWidth(), units::row);
}

} // namespace kerv
