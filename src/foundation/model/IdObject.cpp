/*
 * Replaces an object's id and notifies listeners only when the value differs.
 */
#include "foundation/model/IdObject.h"

namespace kerv
{

void IdObject::setId (const juce::Uuid& newId)
{
    if (uuid == newId)
        return;

    uuid = newId;
    sendChangeMessage();
}

void IdObject::createNewId()
{
    setId (juce::Uuid());
}

} // namespace kerv
