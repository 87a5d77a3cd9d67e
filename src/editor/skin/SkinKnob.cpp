/*
 * Lets the mouse drag, click or scroll the value of a comp through an invisible slider. What the
 * user does runs through valueChanged() to the comp, whose change messages come back to
 * followComp(); that sets the slider without a notification, so the round ends there.
 */
#include "editor/skin/SkinKnob.h"

#include "editor/skin/SkinDrawing.h"

namespace kerv
{
namespace
{

constexpr float wheelSlowdown = 5.0f;

// Steps on by one frame and wraps after the last. With 4 steps there are 5 frames: frame 2 gives 3
// mod 5, so 0.75, and frame 4 gives 5 mod 5, so 0. No steps would mean a division by 0.
double findValueOfNextFrame (const SkinComp& comp)
{
    const auto numSteps = comp.getNumSteps();

    if (numSteps == 0)
        return 0.0;

    return std::fmod (findWholeFrame (comp.getValue() * numSteps) + 1.0, numSteps + 1.0) / numSteps;
}

} // namespace

SkinKnob::SkinKnob (SkinComp& compToControl) : Slider (LinearVertical, NoTextBox), comp (&compToControl)
{
    setRange (0.0, 1.0);
    setSliderSnapsToMousePosition (false);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);

    compToControl.addChangeListener (this);
    followComp();
}

SkinKnob::~SkinKnob()
{
    if (comp != nullptr)
        comp->removeChangeListener (this);
}

void SkinKnob::valueChanged()
{
    if (comp != nullptr)
        comp->setValue (getValue());
}

void SkinKnob::mouseUp (const juce::MouseEvent& event)
{
    // Ctrl comes first, so that resetting a toggle does not also step it.
    if (comp != nullptr && event.mods.isCtrlDown())
        comp->setValue (comp->getDefaultValue());
    else if (comp != nullptr && comp->getType() == SkinComp::Type::toggle)
        comp->setValue (findValueOfNextFrame (*comp));

    // The slider must see the event in every case to end its own drag.
    Slider::mouseUp (event);
}

void SkinKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    auto slowed = wheel;
    slowed.deltaX /= wheelSlowdown;
    slowed.deltaY /= wheelSlowdown;
    Slider::mouseWheelMove (event, slowed);
}

void SkinKnob::followComp()
{
    setVisible (comp->getType() == SkinComp::Type::continuous || comp->getType() == SkinComp::Type::toggle);
    setValue (comp->getValue(), juce::dontSendNotification);
    setMouseDragSensitivity (comp->getSensitivity());
}

} // namespace kerv
