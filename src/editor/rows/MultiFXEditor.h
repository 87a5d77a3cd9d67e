#pragma once

#include "editor/rows/MultiFXSliderPanel.h"

namespace kerv
{

/** The full editor of an effect element: a square slider for each parameter, in up to three rows. Message thread. */
class MultiFXEditor final : public MultiFXSliderPanel
{
public:
    explicit MultiFXEditor (MultiFXChainElement& elementToEdit);

    [[nodiscard]] static juce::Rectangle<int> getCell (int index, int numCells, int width, int height);

    void resized() override;

private:
    void rebuildSliders() override { showParameters (element->getParameters()); }
};

} // namespace kerv
