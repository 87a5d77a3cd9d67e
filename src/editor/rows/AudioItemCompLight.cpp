/*
 * Connects a list item with its row on screen. Changes of the item, its list or the selection all
 * end in refresh, while clicks go to the selection of the list that holds the item. A press and
 * its release belong together: mouseDown stores an answer that mouseUp hands back. Item and list
 * are held weakly and apart from each other, because either may go first.
 */
#include "editor/rows/AudioItemCompLight.h"

#include "foundation/services/HistorySource.h"
#include "foundation/ui/LumetLook.h"
#include "foundation/ui/Units.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

AudioItemCompLight::AudioItemCompLight (ListItem& itemToShow)
    : label (itemToShow),
      listItem (&itemToShow),
      watchedList (itemToShow.getOwnerList())
{
    label.setJustificationType (juce::Justification::centred);
    // Without this the label would keep its clicks, and pressing the name would not select the
    // item.
    label.addMouseListener (this, false);
    addAndMakeVisible (label);

    deleteButton.onClick = [this] { deleteClicked(); };
    addAndMakeVisible (deleteButton);

    setWantsKeyboardFocus (true);
    itemToShow.addChangeListener (this);

    if (watchedList != nullptr)
    {
        watchedList->addChangeListener (this);
        // The selection reports its changes separately from the list that owns it.
        watchedList->getSelection().addChangeListener (this);
    }
}

AudioItemCompLight::~AudioItemCompLight()
{
    if (listItem != nullptr)
        listItem->removeChangeListener (this);

    if (watchedList != nullptr)
    {
        watchedList->removeChangeListener (this);
        watchedList->getSelection().removeChangeListener (this);
    }
}

void AudioItemCompLight::paint (juce::Graphics& g)
{
    LumetLook::fillBackgroundBox (g, getLocalBounds().toFloat());

    // Painted behind the label only, so the delete button stays unmarked.
    if (const auto* selection = getSelection(); selection != nullptr && selection->isSelected (listItem))
        LumetLook::fillRoundedBox (g, label.getBounds().toFloat(), palette::highlight);
}

void AudioItemCompLight::paintOverChildren (juce::Graphics& g)
{
    // Drawn last, so that the veil covers the label and the button too.
    if (listItem != nullptr && listItem->isHighlighted())
        g.fillAll (juce::Colours::grey.withAlpha (0.3f));
}

void AudioItemCompLight::resized()
{
    auto area = getLocalBounds().withHeight (units::row);

    deleteButton.setBounds (area.removeFromRight (units::row));
    label.setBounds (area);
}

void AudioItemCompLight::mouseDown (const juce::MouseEvent& event)
{
    // A press on a slider counts as having no selection, which also clears the flag left by an
    // earlier press.
    auto* selection = isOnSlider (event) ? nullptr : getSelection();
    // Selecting may have to wait for the release, so that a press on one of several selected items
    // can start a drag of them all.
    selectsOnMouseUp = selection != nullptr && selection->addToSelectionOnMouseDown (listItem, event.mods);
}

void AudioItemCompLight::mouseUp (const juce::MouseEvent& event)
{
    // Looked up again, as the item may have left its list since the press. A result that is not
    // null also shows that the item still exists.
    auto* selection = getSelection();

    if (selection == nullptr)
        return;

    selection->addToSelectionOnMouseUp (listItem, event.mods, event.mouseWasDraggedSinceMouseDown(), selectsOnMouseUp);

    if (listItem->canRemove() && isMenuClick (event))
        listItem->showContextMenu (*this);
}

void AudioItemCompLight::deleteClicked()
{
    // An item that refuses removal ignores the click.
    if (listItem != nullptr && listItem->canRemove())
        listItem->remove (true, beginTransaction (HistorySource::findHistory (this), "remove " + listItem->getName()));
}

bool AudioItemCompLight::isOnSlider (const juce::MouseEvent& event)
{
    // The original component is the one under the mouse. The event component may be a parent that
    // merely listens.
    return dynamic_cast<const ParameterSlider*> (event.originalComponent) != nullptr;
}

bool AudioItemCompLight::isMenuClick (const juce::MouseEvent& event)
{
    // On release, JUCE still reports the button that was held.
    return event.mods.isRightButtonDown() && ! event.mouseWasDraggedSinceMouseDown();
}

List::Selection* AudioItemCompLight::getSelection() const
{
    // Asks for the current list instead of the watched one, so an item taken out of its list has
    // no selection.
    auto* list = listItem != nullptr ? listItem->getOwnerList() : nullptr;
    return list != nullptr ? &list->getSelection() : nullptr;
}

} // namespace kerv
