#include "foundation/model/NamableObject.h"

namespace kerv
{

void NamableObject::requestNameEdit()
{
    nameEditRequested = true;
    sendChangeMessage();
}

void NamableObject::labelTextChanged (juce::Label* label)
{
    setName (label->getText());
}

} // namespace kerv
