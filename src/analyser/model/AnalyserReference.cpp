/*
 * Ties a reference to one analyser by listening to both the analyser and its instance name object.
 * Name and id are copied here when they change, so both can still be told once the analyser is
 * gone. Renaming goes the other way, from the reference to the instance. Changes are then passed
 * on to the owning list, if there is one.
 */
#include "analyser/model/AnalyserReference.h"

#include "analyser/model/AnalyserReferences.h"
#include "analyser/ui/AnalyserReferenceGUI.h"

namespace kerv
{

AnalyserReference::~AnalyserReference()
{
    stopListening();
}

void AnalyserReference::setAnalyser (Analyser& newAnalyser)
{
    if (analyser == &newAnalyser)
        return;

    // Must come before the two pointers change, since it unregisters from whatever they still
    // hold.
    stopListening();

    analyser = &newAnalyser;
    storedId = getStoredId();
    instanceName = &newAnalyser.getInstanceNameObject();

    analyser->addChangeListener (this);
    instanceName->addChangeListener (this);
    setName (instanceName->getName());

    if (owner != nullptr)
        owner->sendChangeMessage();
}

void AnalyserReference::stopListening()
{
    if (analyser != nullptr)
        analyser->removeChangeListener (this);

    if (instanceName != nullptr)
        instanceName->removeChangeListener (this);
}

juce::String AnalyserReference::getStoredId() const
{
    // The message about a new id may still be on its way when the host saves.
    return analyser != nullptr ? analyser->getId().toString() : storedId;
}

void AnalyserReference::setOwnerList (AnalyserReferences* list)
{
    owner = list;
}

void AnalyserReference::ownerListChanged (List*)
{
    // A list of another type, such as the plain one for retired references, gives null here, so
    // the reference has no owner there.
    setOwnerList (dynamic_cast<AnalyserReferences*> (ListItem::getOwnerList()));
}

bool AnalyserReference::isOwn() const
{
    return analyser != nullptr && owner != nullptr && owner->getOwnAnalyser() == analyser;
}

std::unique_ptr<juce::Component> AnalyserReference::createGUI()
{
    return std::make_unique<AnalyserReferenceGUI> (*this);
}

void AnalyserReference::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (analyser != nullptr)
        setName (analyser->getInstanceName());

    if (source == analyser.get())
    {
        // A message from the analyser goes on to the list only with a new id; one from the
        // instance name passes in any case.
        if (storedId == getStoredId())
            return;

        storedId = getStoredId();
    }

    if (owner != nullptr)
        owner->changeListenerCallback (source);
}

void AnalyserReference::nameChanged()
{
    if (analyser != nullptr)
        analyser->getInstanceNameObject().setName (getName());

    SimpleNamableObject::nameChanged();
}

} // namespace kerv
