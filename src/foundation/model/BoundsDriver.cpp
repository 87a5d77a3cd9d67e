/*
 * Stores a rectangle and announces each setting of it; the undo action goes through the same
 * setter, so listeners hear of undo and redo too.
 */
#include "foundation/model/BoundsDriver.h"

namespace kerv
{

void BoundsDriver::setRectangle (juce::Rectangle<int> rectangle)
{
    Rectangle::operator= (rectangle);
    sendChangeMessage();
}

BoundsDriver::UndoableBoundChange::UndoableBoundChange (BoundsDriver& driverToChange,
                                                        juce::Rectangle<int> boundsToReturnTo,
                                                        juce::Rectangle<int> boundsToApply)
    : driver (&driverToChange),
      before (boundsToReturnTo),
      after (boundsToApply)
{
}

bool BoundsDriver::UndoableBoundChange::apply (juce::Rectangle<int> bounds)
{
    // The weak reference turns null when the driver dies, so a late undo touches nothing.
    if (driver == nullptr)
        return false;

    driver->setRectangle (bounds);
    return true;
}

} // namespace kerv
