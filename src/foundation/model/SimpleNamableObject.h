#pragma once

#include "foundation/model/NamableObject.h"
#include "foundation/model/Saved.h"

namespace kerv
{

/** A namable object that stores its name and broadcasts renames. Message thread. */
class SimpleNamableObject : public virtual NamableObject
{
public:
    [[nodiscard]] juce::String getName() const override { return storedName; }
    void setName (const juce::String& newName) override;
    void setName (const juce::String& newName, bool alwaysNotify);

    [[nodiscard]] bool isNameLocked() const override { return nameLocked; }
    void setNameLocked (bool shouldBeLocked);

protected:
    /** Sends the change message. */
    virtual void nameChanged();

private:
    Saved<juce::String> storedName;
    bool nameLocked = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SimpleNamableObject)
};

} // namespace kerv
