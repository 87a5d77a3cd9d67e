#include "editor/rows/ModulationSourceGUI.h"

#include "editor/rows/ModulationHighlight.h"
#include "foundation/services/Dialogs.h"

namespace kerv
{

ModulationSourceGUI::ModulationSourceGUI (ModulationSource& sourceToShow)
    : AudioItemComp (sourceToShow),
      source (&sourceToShow),
      iconButton (sourceToShow.getIconName())
{
    iconButton.onClick = [this]
    {
        if (source != nullptr)
            source->toggleInSlot (*this);
    };

    addAndMakeVisible (iconButton);
    label.setRepaintsOnMouseActivity (true);
    label.setMouseCursor (juce::MouseCursor::ParentCursor);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);

    sourceToShow.showInSlot();
}

ModulationSourceGUI::~ModulationSourceGUI()
{
    // A row that goes while it is under the mouse gets no exit.
    highlight (false);

    if (source != nullptr)
        source->hideFromSlot();
}

void ModulationSourceGUI::paint (juce::Graphics& g)
{
    LumetLook::fillBackgroundBox (g, getLocalBounds().toFloat());
}

void ModulationSourceGUI::paintOverChildren (juce::Graphics& g)
{
    if (source != nullptr && source->hasHighlightedConnection())
        paintModulationHighlight (g, *this);
}

void ModulationSourceGUI::resized()
{
    auto area = getLocalBounds();

    iconButton.setBounds (area.removeFromLeft (getHeight()));
    label.setBounds (area);
}

void ModulationSourceGUI::mouseUp (const juce::MouseEvent& event)
{
    if (source == nullptr || ! isMenuClick (event))
        return;

    juce::PopupMenu menu;
    menu.addItem (1, "remove", source->canRemove());
    Dialogs::showMenu (menu, this, [this] (int) { removeSource(); });
}

void ModulationSourceGUI::highlight (bool shouldBeHighlighted)
{
    if (source != nullptr)
        source->setConnectionsHighlighted (shouldBeHighlighted);
}

void ModulationSourceGUI::removeSource()
{
    // The source takes its connections along.
    if (auto* history = source != nullptr ? source->getHistory() : nullptr)
        source->remove (true, beginTransaction (history, "remove modulation source"));
}

} // namespace kerv
