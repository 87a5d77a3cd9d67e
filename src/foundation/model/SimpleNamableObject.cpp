/*
 * Both setters end in nameChanged(), which a subclass can override to act on a rename.
 */
#include "foundation/model/SimpleNamableObject.h"

namespace kerv
{

void SimpleNamableObject::setName (const juce::String& newName)
{
    setName (newName, false);
}

void SimpleNamableObject::setName (const juce::String& newName, bool alwaysNotify)
{
    // An equal name stops here without a message, unless alwaysNotify is true.
    if (storedName == newName && ! alwaysNotify)
        return;

    storedName = newName;
    nameChanged();
}

void SimpleNamableObject::setNameLocked (bool shouldBeLocked)
{
    nameLocked = shouldBeLocked;
    sendChangeMessage();
}

void SimpleNamableObject::nameChanged()
{
    sendChangeMessage();
}

} // namespace kerv
