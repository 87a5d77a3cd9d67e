/*
 * Turns mouse, wheel, menu and typed input into changes of one main parameter and of others added
 * to it, and paints the main one's state. Input handlers open an undo step or continue a wheel
 * run, begin a gesture, write and end the gesture; for a drag, the gesture begins in mouseDown and
 * ends in mouseUp. Changes of the main parameter come back through refresh, which updates text,
 * cursor and enablement and starts the timer that ends the temporary value display. The parameters
 * may die first, so they are looked up and tested for null before use.
 */
#include "parameters/controls/ParameterSlider.h"

#include "foundation/services/Dialogs.h"
#include "foundation/services/HelpRenderer.h"
#include "foundation/services/Keyboard.h"
#include "foundation/ui/CompPopup.h"
#include "foundation/ui/LumetLook.h"
#include "foundation/ui/SVGIcon.h"
#include "parameters/controls/ParameterAnalyzer.h"
#include "parameters/controls/ParameterGroup.h"
#include "parameters/controls/ParameterPopup.h"
#include "parameters/controls/ParameterSliderGesture.h"
#include "parameters/model/ParameterChangeHistoryItem.h"

namespace kerv
{
namespace
{

/** How long a new value stays on show, and how long a pause of the wheel may be within one undo step. */
constexpr int settleMs = 500;

// Exactly two options make a switch, which a click flips instead of opening the menu.
bool isSwitch (const Parameter& parameter)
{
    return parameter.hasOptionsMenu() && parameter.getNumOptions() == 2;
}

/** Whether drag and wheel apply. Under a skin's knob, which is an invisible slider, they always do. */
bool movesInSteps (const Parameter& parameter, bool sliderIsInvisible)
{
    return sliderIsInvisible || parameter.getNumOptions() == 0 || parameter.isShowingNumber();
}

void flip (Parameter& parameter)
{
    if (const auto& options = parameter.getOptions(); ! options.isEmpty())
    {
        const auto first = options.getFirst()->getValue();
        parameter.setValue (parameter.getValue() != first ? first : options.getLast()->getValue());
    }
}

} // namespace

//======================================================================================================================
ParameterSlider::ParameterSlider (Parameter& mainParameter, const juce::String& captionText, bool alwaysShowValue)
    : parameters { &mainParameter },
      caption (captionText),
      showText (alwaysShowValue)
{
    // The second flag allows editing by double click, and the last one keeps a typed text when the
    // focus is lost.
    setEditable (false, true, false);
    setRepaintsOnMouseActivity (true);
    addAndMakeVisible (bevel);

    // Only the main parameter is listened to; those from addParameter are driven but do not
    // trigger a refresh.
    mainParameter.addChangeListener (this);
    refresh();
}

ParameterSlider::~ParameterSlider()
{
    if (auto* main = getMainParameter())
        main->removeChangeListener (this);
}

void ParameterSlider::addParameter (Parameter& parameter)
{
    // A duplicate would also make the slider count as driving several parameters, which dims its
    // text.
    if (std::ranges::none_of (parameters, [&] (const auto& driven) { return driven.get() == &parameter; }))
        parameters.emplace_back (&parameter);
}

void ParameterSlider::setValueAll (double value)
{
    Gesture (*this).writeAll ([value] (Parameter& parameter) { parameter.setValue (value); });
}

void ParameterSlider::stepAll (bool down)
{
    // The keys are read once, before writing, so the parameters share the same modifiers. Each
    // takes its own step size, on the normalised scale: 0.5 with a step of 0.1 goes down to 0.4.
    Gesture (*this).writeAll (
        [down, keys = Keyboard::getModifiersOfLastEvent()] (Parameter& parameter)
        {
            const auto step = parameter.getStepSize (keys, true);
            parameter.setNormalisedValue (parameter.getNormalisedValue() + (down ? -step : step));
        });
}

void ParameterSlider::beginGestureAll()
{
    Gesture (*this).begin();
}

void ParameterSlider::endGestureAll()
{
    Gesture (*this).end();
}

void ParameterSlider::chooseOption (Parameter& owner, ParameterOption& option)
{
    const Gesture gesture (*this);

    // The step is opened and the gesture begun before the selection changes, so that whatever the
    // option's handler does falls within them. A handler that accepts the option replaces the
    // plain write, but the gesture ends either way.
    gesture.openStep (getDisplayText());
    gesture.begin();
    owner.setSelectedObject (option.getObject());

    if (! option.offerToHandler (owner))
        gesture.writeAll ([value = option.getValue()] (Parameter& parameter) { parameter.setValue (value); });

    gesture.end();
}

void ParameterSlider::showOptionsMenu()
{
    auto* main = getMainParameter();

    if (main == nullptr)
        return;

    juce::PopupMenu menu;
    main->addOptionItems (menu, 0);
    menu.addSeparator();

    if (parameters.size() > 1)
        menu.addSectionHeader (main->getName() + ":");

    main->addModulationMenuSection (menu, getModulationTargetIndex());

    // Separators do not count as items, so a menu with nothing to choose is not shown.
    if (menu.getNumItems() == 0)
        return;

    Dialogs::showMenu (menu, this,
                       [this, owner = juce::WeakReference<Parameter> (main)] (int result)
                       {
                           // The answer comes later, when the parameter may be gone.
                           if (owner == nullptr)
                               return;

                           // Option items are numbered from 1: with three options, result 3 is the
                           // last option, while 4 finds none and goes to the modulation menu. A
                           // dismissed menu gives 0, which looks up index -1 and finds none
                           // either.
                           if (auto* option = owner->getOptions()[result - 1])
                               chooseOption (*owner, *option);
                           else
                               owner->handleModulationMenuResult (result, this, getModulationTargetIndex());
                       });
}

juce::String ParameterSlider::getDisplayText() const
{
    const auto* main = getMainParameter();

    // A fixed caption wins over the parameter's own label; without a converter the empty caption
    // is returned.
    if (caption.isNotEmpty() || main == nullptr || main->getTextConverter() == nullptr)
        return caption;

    return main->getTextConverter()->getLabelText (*main);
}

void ParameterSlider::setIconName (const juce::String& name)
{
    if (std::exchange (iconName, name) == name)
        return;

    // A name that the icon set lacks gives an empty path, for which paint falls back to text.
    iconPath = SVGIcon::getInstance()->getIconPath (name);
    repaint();
}

bool ParameterSlider::showsReadout() const
{
    return readoutEnabled && ! iconPath.isEmpty() && ParameterGroup::findParameterGroup (this).showsReadouts();
}

std::unique_ptr<juce::Component> ParameterSlider::createHelp()
{
    auto* main = getMainParameter();
    return main != nullptr ? std::make_unique<ParameterAnalyzer> (*main) : nullptr;
}

//======================================================================================================================
void ParameterSlider::paint (juce::Graphics& g)
{
    const auto* main = getMainParameter();

    if (main == nullptr || isInvisible())
        return;

    const auto area = getLocalBounds().toFloat();

    if (isOpaque())
        g.fillAll (palette::base);
    else
        LumetLook::fillBackgroundBox (g, area);

    // A switch has no bar; its text turns blue for a value other than 0.
    if (! isSwitch (*main))
        paintBar (g, *main);

    // Several driven parameters dim the text, and this takes precedence over the blue of a switch.
    const auto colour = parameters.size() > 1                         ? palette::text.withAlpha (0.5f)
                        : isSwitch (*main) && main->getValue() != 0.0 ? palette::highlight
                                                                      : palette::text;

    if (showText || iconPath.isEmpty())
    {
        LumetLook::drawFittedLabelText (g, getShownText (*main), area, juce::Justification::centred, colour);
    }
    else
    {
        // A tenth is taken off each side, so an area of 40 by 20 leaves 32 by 16 for the icon.
        const auto iconArea = area.reduced (0.1f * area.getWidth(), 0.1f * area.getHeight());
        g.setColour (colour.withAlpha (0.8f));
        g.fillPath (iconPath, iconPath.getTransformToScaleToFit (iconArea, true));
    }

    paintOverlay (g);

    if (main->hasHighlightedConnection())
        LumetLook::fillRoundedBox (g, area, palette::highlight.withAlpha (0.3f));

    if (isMouseOverOrDragging())
        LumetLook::fillRoundedBox (g, area, palette::highlightTranslucent);
}

void ParameterSlider::paintBar (juce::Graphics& g, const Parameter& main) const
{
    // An empty range would be divided by below.
    if (main.getRange() == 0.0)
        return;

    const auto track = getLocalBounds().toFloat().reduced (0.0f, 2.0f);
    const auto toX = [&] (double share)
    { return track.getWidth() * static_cast<float> (std::clamp (share, 0.0, 1.0)); };
    // The bar starts at the origin if there is one: a range from -12 to 12 with origin 0 gives 12
    // / 24 = 0.5, the middle of the track. Without an origin it starts at the left edge.
    const auto origin = main.hasOrigin() ? (main.getOrigin() - main.getMinimum()) / main.getRange() : 0.0;

    g.setColour (palette::highlight);
    // The rectangle sorts its two corners, so a value below the origin fills the stretch to the
    // left of it.
    g.fillRect (juce::Rectangle<float> ({ toX (origin), track.getY() },
                                        { toX (main.getNormalisedValue()), track.getBottom() }));
}

juce::String ParameterSlider::getShownText (const Parameter& main) const
{
    const auto agrees = [&] (const auto& other) { return other == nullptr || other->getValue() == main.getValue(); };
    const auto wantsValue = showText || recentlyChanged || isMouseOverOrDragging();

    // The value is shown only if it holds for the driven parameters that are still alive; at 3 and
    // 5 the label appears instead.
    return wantsValue && std::ranges::all_of (parameters, agrees) ? main.getValueText() : getDisplayText();
}

void ParameterSlider::resized()
{
    // The base class fits an open text editor to the new size.
    Label::resized();
    bevel.setBounds (getLocalBounds());
}

//======================================================================================================================
void ParameterSlider::mouseEnter (const juce::MouseEvent&)
{
    refresh();

    if (auto* main = getMainParameter())
    {
        HelpRenderer::showHelpSource (this, this, true);
        main->setConnectionsHighlighted (true);
    }
}

void ParameterSlider::mouseExit (const juce::MouseEvent&)
{
    HelpRenderer::showHelpSource (nullptr, this, true);

    if (auto* main = getMainParameter())
        main->setConnectionsHighlighted (false);
}

// Begins the gesture that mouseUp ends. A press on a disabled slider leaves isPressed unset, so
// the drag and release that follow are ignored too.
void ParameterSlider::mouseDown (const juce::MouseEvent& event)
{
    auto* main = getEditableParameter();

    if (main == nullptr)
        return;

    isPressed = true;
    // Distances count from this press, so nothing of the previous drag may remain.
    stretches = {};

    HelpRenderer::showHelpSource (this, this, false);
    const Gesture gesture (*this);
    gesture.openStep (getDisplayText());

    if (showsReadout() && event.mods.isLeftButtonDown())
        showParameterPopup (*main, *this, false);

    gesture.tellObservers (&Parameter::MouseObserver::parameterMouseDown, event);
    gesture.begin();

    if (clickToSet)
    {
        // The jump is recorded by itself, because a drag that follows has to count from where it landed.
        const auto share = static_cast<double> (event.x) / getWidth();
        gesture.write (*main, [share] (Parameter& parameter) { parameter.setNormalisedValue (share); });
        gesture.end();
        gesture.begin();
    }
}

void ParameterSlider::mouseDrag (const juce::MouseEvent& event)
{
    // Screen coordinates grow downwards, so moving up by 20 pixels gives +20.
    const auto distance = -event.getDistanceFromDragStartY();

    // Until the press has left the click distance it may still be a click, which must not have moved anything.
    if (! isPressed || getEditableParameter() == nullptr || ! event.mouseWasDraggedSinceMouseDown()
        || ! stretches.moveTo (distance, event.mods))
        return;

    // The travel is the whole distance since the gesture began, not the latest move, and is passed
    // as the size of one single step. Each parameter works it out from its own step sizes.
    Gesture (*this).writeAll (
        [drag = stretches, invisible = isInvisible()] (Parameter& parameter)
        {
            if (movesInSteps (parameter, invisible))
                parameter.changeBySteps (1.0, drag.getTravel (parameter));
        });
}

// Decides what the press was. Ctrl with a click resets the main parameter, a switch flips unless a
// drag has moved it, and another click opens the menu if it was a right click or the parameter has
// options.
void ParameterSlider::mouseUp (const juce::MouseEvent& event)
{
    CompPopup::hide (CompPopup::lingerMs);
    auto* main = getEditableParameter();

    // Clearing the flag here makes a release without an accepted press do nothing.
    if (! std::exchange (isPressed, false) || main == nullptr)
        return;

    // A hand that trembles still clicks, while a fine drag that ends with ctrl held must keep its result.
    const auto isClick = ! event.source.hasMovedSignificantlySincePressed();
    // mouseDrag records nothing before the click distance is left, so recorded stretches mean a
    // real drag. They count only if the parameter follows drags at all.
    const auto wasNudged = ! stretches.isEmpty() && movesInSteps (*main, isInvisible());

    // The writes and the menu run foreign code that may delete this slider, so it is checked
    // before the observers are told.
    const SafePointer<ParameterSlider> self (this);
    const Gesture gesture (*this);

    if (isClick && event.mods.isCtrlDown())
        gesture.write (*main, [] (Parameter& parameter) { parameter.setValue (parameter.getDefault()); });
    else if (isSwitch (*main) && ! wasNudged)
        gesture.writeAll (flip);
    else if (isClick && ! wasNudged && (event.mods.isRightButtonDown() || main->getNumOptions() > 0))
        showOptionsMenu();

    gesture.end();

    if (self != nullptr)
        gesture.tellObservers (&Parameter::MouseObserver::parameterMouseUp, event);
}

void ParameterSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    auto* main = getEditableParameter();

    if (main == nullptr)
        return;

    // With a readout the text is typed in the popup; otherwise the slider opens its own editor,
    // except for a parameter with an options menu.
    if (showsReadout())
    {
        showParameterPopup (*main, *this, true);
    }
    else if (isInvisible())
    {
        HelpRenderer::hideHelp (this);
    }
    else if (! event.mods.isShiftDown() && ! main->hasOptionsMenu())
    {
        // The editor starts from the label's text, which has to be the present value.
        refresh();
        showEditor();
    }
}

void ParameterSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    auto* main = getEditableParameter();
    // Turns that reach this slider from a child component are left out, as are sideways ones.
    const auto isVerticalTurn = wheel.deltaX == 0.0f && wheel.deltaY != 0.0f && event.originalComponent == this;

    // During a drag, a notch would move the start that the drag counts from and that its undo returns to.
    if (main == nullptr || ! isVerticalTurn || ! movesInSteps (*main, isInvisible()) || isPressed)
        return;

    // Notches less than 500 ms apart share one undo step. With notches at 0, 300 and 700 ms the
    // timer fires at 1200 ms and resets the run, so the next notch starts a new one.
    if (auto* history = HistorySource::findHistory (this))
        wheelRun = history->continueRun (wheelRun, describeChange (getDisplayText()));

    isWheelTurning = true;
    showValueForAWhile();

    if (showsReadout())
        showParameterPopup (*main, *this, false);

    const Gesture gesture (*this);
    const auto direction = wheel.deltaY < 0.0f ? -1.0 : 1.0;

    gesture.begin();
    // The direction is the number of steps, 1 or -1, and each parameter supplies its own step size
    // for the keys held.
    gesture.writeAll ([&] (Parameter& parameter)
                      { parameter.changeBySteps (direction, parameter.getStepSize (event.mods, true)); });
    gesture.end();
}

void ParameterSlider::sliderDragEnded (juce::Slider*)
{
    // Ends the change on the main parameter alone, against the history found from this component.
    if (auto* main = getMainParameter())
        main->endChangeGesture (HistorySource::findHistory (this));
}

juce::TextEditor* ParameterSlider::createEditorComponent()
{
    auto* textEditor = Label::createEditorComponent();
    textEditor->setJustification (juce::Justification::centred);
    // Without indents the text has the whole width of a narrow slider.
    textEditor->setIndents (0, 0);
    return textEditor;
}

// Not called for a text that was left as it was, which would otherwise round the value to the digits shown.
void ParameterSlider::textWasEdited()
{
    auto* main = getMainParameter();

    if (main == nullptr || main->getTextReader() == nullptr || main->isReadOnly())
        return;

    // The typed text has to be read before refresh replaces it with the parameter's present value.
    const auto typed = main->getTextReader()->textToValue (*main, getText());
    const Gesture gesture (*this);

    // Takes the typed text away again, in case it changes nothing.
    refresh();

    gesture.openStep (getDisplayText());
    gesture.begin();
    gesture.write (*main, [typed] (Parameter& parameter) { parameter.setValue (typed); });
    gesture.end();
}

//======================================================================================================================
Parameter* ParameterSlider::getEditableParameter() const
{
    // refresh disables the slider when the range is 0, so the mouse handlers that ask here then do
    // nothing.
    return isEnabled() ? getMainParameter() : nullptr;
}

void ParameterSlider::showValueForAWhile()
{
    recentlyChanged = true;
    // Starting a running timer restarts its interval, so the value stays until 500 ms after the
    // latest change.
    startTimer (settleMs);
    repaint();
}

void ParameterSlider::refresh()
{
    if (const auto* main = getMainParameter())
    {
        // A parameter without an icon leaves the one from setIconName in place.
        if (const auto icon = main->getIconName(); icon.isNotEmpty())
            setIconName (icon);

        const auto isWritable = ! main->isReadOnly();
        // A read-only parameter lets clicks through to what lies behind, so the mouse handlers
        // here are not reached.
        setInterceptsMouseClicks (isWritable, isWritable);
        setMouseCursor (isWritable ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
        setEnabled (main->getRange() != 0.0);

        // Setting the text would close the editor under the user's fingers.
        if (! isBeingEdited())
            setText (main->getValueText(), juce::dontSendNotification);
    }

    showValueForAWhile();
}

void ParameterSlider::timerCallback()
{
    // A pause ends the wheel's run as well.
    wheelRun = 0;

    // Only a turn of the wheel leaves the popup for this timer to hide; after a press, mouseUp
    // does it.
    if (std::exchange (isWheelTurning, false))
        CompPopup::hide (CompPopup::lingerMs);

    recentlyChanged = false;
    // The timer would repeat otherwise; the next change starts it again.
    stopTimer();
    repaint();
}

} // namespace kerv
