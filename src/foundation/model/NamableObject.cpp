/*
 * Sets the rename flag before broadcasting, so listeners already see it.
 */
#include "foundation/model/NamableObject.h"

namespace kerv
{

void NamableObject::requestNameEdit()
{
    nameEditRequested = true;
    sendChangeMessage();
}

} // namespace kerv
