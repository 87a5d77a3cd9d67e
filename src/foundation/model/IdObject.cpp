#include "foundation/model/IdObject.h"

#include "foundation/model/StateLock.h"

namespace kerv
{

void IdObject::setId (const juce::Uuid& newId)
{
    if (uuid == newId)
        return;

    StateLock::assign (uuid, newId);
    sendChangeMessage();
}

void IdObject::createNewId()
{
    setId (juce::Uuid());
}

} // namespace kerv
