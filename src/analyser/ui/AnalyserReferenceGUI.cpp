/*
 * Shows the name of one reference along the top of a row, leaving any height below it to
 * subclasses.
 */
#include "analyser/ui/AnalyserReferenceGUI.h"

#include "foundation/ui/Units.h"

namespace kerv
{

AnalyserReferenceGUI::AnalyserReferenceGUI (AnalyserReference& referenceToShow)
    : reference (&referenceToShow),
      label (referenceToShow)
{
    // Read once, so the look stays as it was when the row was made.
    const auto isLive = reference->getAnalyser() != nullptr;

    label.setEditsOnSingleClick (true);
    label.setEnabled (isLive);
    label.setAlpha (isLive ? 1.0f : 0.5f);
    addAndMakeVisible (label);
}

void AnalyserReferenceGUI::resized()
{
    label.setBounds (0, 0, getWidth(), units::row);
}

} // namespace kerv
