/*
 * A click and a keyboard command take the same path here: perform() triggers the matching button,
 * the button's handler calls runLocked(), and that changes the history while holding the lock. The
 * buttons never update themselves after a step; the history's change message leads to refresh(),
 * which sets their texts and enabled states.
 */
#include "editor/shell/MiniHistoryGUI.h"

#include "foundation/services/Dialogs.h"

namespace kerv
{

MiniHistoryGUI::MiniHistoryGUI (KERVHistory& historyToShow)
    : KERVCommandTarget (*this, { undoCommand, redoCommand }),
      history (historyToShow)
{
    undo.onClick = [this] { runLocked (&KERVHistory::undo); };
    redo.onClick = [this] { runLocked (&KERVHistory::redo); };

    clear.onClick = [this]
    {
        Dialogs::confirm ("clear history", "after this you can not undo or redo anything! procceed?", this,
                          [this] { runLocked (&KERVHistory::clear); });
    };

    undo.setTooltip ("undo the last action");

    for (auto* button : { &undo, &redo, &clear })
    {
        // A focused button that becomes disabled would take the focus away from the whole editor.
        button->setWantsKeyboardFocus (false);
        addAndMakeVisible (button);
    }

    history.addChangeListener (this);
    refresh();
}

MiniHistoryGUI::~MiniHistoryGUI()
{
    // The history is held by reference and must outlive this component, which has to leave its
    // listener list before going.
    history.removeChangeListener (this);
}

void MiniHistoryGUI::runLocked (const std::function<void (KERVHistory&)>& step)
{
    // The lock is looked up from this component on each call, so a step works with whichever lock
    // applies where the component sits at that moment.
    const juce::ScopedLock lock (LockSource::findLock (this));
    step (history);
}

void MiniHistoryGUI::refresh()
{
    undo.setEnabled (history.canUndo());
    undo.setButtonText ("undo: " + history.getUndoDescription());
    redo.setEnabled (history.canRedo());
    redo.setButtonText ("redo: " + history.getRedoDescription());
}

void MiniHistoryGUI::resized()
{
    auto area = getLocalBounds();

    // A wide area puts undo left of redo, while a square or tall one stacks them with redo on top.
    // Halves round down: a width of 101 gives each button 50.
    if (getHeight() < getWidth())
    {
        undo.setBounds (area.removeFromLeft (getWidth() / 2));
        redo.setBounds (area.removeFromLeft (getWidth() / 2));
    }
    else
    {
        redo.setBounds (area.removeFromTop (getHeight() / 2));
        undo.setBounds (area.removeFromTop (getHeight() / 2));
    }
}

void MiniHistoryGUI::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    if (id == undoCommand)
    {
        info.setInfo ("undo", "undo last action", "edit", 0);
        info.addDefaultKeypress ('z', juce::ModifierKeys::ctrlModifier);
    }
    else if (id == redoCommand)
    {
        info.setInfo ("redo", "redo last action", "edit", 0);
        info.addDefaultKeypress ('y', juce::ModifierKeys::ctrlModifier);
    }
}

bool MiniHistoryGUI::perform (const InvocationInfo& info)
{
    // Returning false leaves a command that is not ours unhandled. triggerClick() acts
    // asynchronously, so true means that the click was requested, not that the step is done.
    if (info.commandID != undoCommand && info.commandID != redoCommand)
        return false;

    (info.commandID == undoCommand ? undo : redo).triggerClick();
    return true;
}

} // namespace kerv
