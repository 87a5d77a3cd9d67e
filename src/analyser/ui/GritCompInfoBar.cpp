/*
 * Listens to the grid's mouse moves and turns their position into a frequency text.
 */
#include "analyser/ui/GritCompInfoBar.h"

namespace kerv
{

GritComp::InfoBar::InfoBar (GritComp& gridToFollow) : grid (&gridToFollow)
{
    grid->addMouseListener (this, true);
}

GritComp::InfoBar::~InfoBar()
{
    if (grid != nullptr)
        grid->removeMouseListener (this);
}

void GritComp::InfoBar::mouseMove (const juce::MouseEvent& event)
{
    // The label's own mouse moves arrive here too and are skipped. Positions are converted because
    // the event may come from a child of the grid.
    if (grid != nullptr && event.eventComponent != this)
        setText (juce::String (grid->getFrequencyAt (event.getEventRelativeTo (grid).x)) + "hz",
                 juce::dontSendNotification);
}

} // namespace kerv
