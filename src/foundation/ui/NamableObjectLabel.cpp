#include "foundation/ui/NamableObjectLabel.h"

namespace kerv
{

NamableObjectLabel::NamableObjectLabel (NamableObject& objectToShow, juce::ChangeBroadcaster* changeSource)
    : Label ("name"),
      object (&objectToShow),
      separateSource (changeSource)
{
    (separateSource != nullptr ? separateSource : &objectToShow)->addChangeListener (this);
    refresh();
}

NamableObjectLabel::~NamableObjectLabel()
{
    if (auto* source = separateSource != nullptr ? separateSource : object.get())
        source->removeChangeListener (this);
}

void NamableObjectLabel::setEditsOnSingleClick (bool shouldEdit)
{
    editsOnSingleClick = shouldEdit;
    refresh();
}

void NamableObjectLabel::visibilityChanged()
{
    Label::visibilityChanged();

    if (object == nullptr || ! object->isNameEditRequested())
        return;

    object->clearNameEditRequest();
    showEditor();
}

// The object is told here rather than as a Label::Listener, which the label would go on calling after its death.
void NamableObjectLabel::textWasEdited()
{
    if (object != nullptr)
        object->setName (getText());
}

void NamableObjectLabel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refresh();
}

void NamableObjectLabel::refresh()
{
    if (object == nullptr)
        return;

    const auto canEdit = ! object->isNameLocked();
    setEditable (canEdit && editsOnSingleClick, canEdit && ! editsOnSingleClick, false);

    // Setting the text closes the editor, which must survive unrelated changes of the object.
    if (getText() != object->getName())
        setText (object->getName(), juce::dontSendNotification);
}

} // namespace kerv
