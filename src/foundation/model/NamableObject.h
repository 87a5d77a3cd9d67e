#pragma once

#include "foundation/model/NamedObject.h"

namespace kerv
{

/** A named object that the user can rename in a NamableObjectLabel. Message thread. */
class NamableObject : public virtual NamedObject
{
public:
    virtual void setName (const juce::String& newName) = 0;

    /** A lock only stops the label from editing; setName() still works. */
    [[nodiscard]] virtual bool isNameLocked() const { return false; }

    /** Asks the label that next shows this object to open its editor. */
    void requestNameEdit();
    void clearNameEditRequest() { nameEditRequested = false; }
    [[nodiscard]] bool isNameEditRequested() const { return nameEditRequested; }

private:
    bool nameEditRequested = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (NamableObject)
};

} // namespace kerv
