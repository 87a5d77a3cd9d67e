#include "editor/rows/MultiFXEditor.h"

namespace kerv
{

MultiFXEditor::MultiFXEditor (MultiFXChainElement& elementToEdit) : MultiFXSliderPanel (elementToEdit)
{
    rebuildSliders();
}

juce::Rectangle<int> MultiFXEditor::getCell (int index, int numCells, int width, int height)
{
    constexpr int numRows = 3;
    const auto side = std::min (height / numRows, width / std::max (1, numCells / numRows));

    if (side <= 0)
        return {};

    const auto cellsPerRow = width / side;
    return { index % cellsPerRow * side, index / cellsPerRow * side, side, side };
}

void MultiFXEditor::resized()
{
    for (int i = 0; i < sliders.size(); ++i)
        sliders[i]->setBounds (getCell (i, sliders.size(), getWidth(), getHeight()));
}

} // namespace kerv
