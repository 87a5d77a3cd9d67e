#pragma once

#include "editor/rows/MultiFXSliderPanel.h"

namespace kerv
{

/** The compact editor of an effect element: its main parameters, and a button for the full editor when there are more.
    The full editor is shown along with this one, once the element knows where. Message thread.
*/
class MultiFXGUI final : public MultiFXSliderPanel
{
public:
    MultiFXGUI (MultiFXChainElement& elementToEdit, bool isHorizontal);
    ~MultiFXGUI() override;

    void resized() override;

private:
    void rebuildSliders() override;
    void layOutRow();
    void layOutColumn();

    const bool horizontal;
    juce::TextButton moreButton { "..." };
};

} // namespace kerv
