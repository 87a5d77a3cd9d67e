#pragma once

#include "processor/items/MuteSoloItem.h"

namespace kerv
{

/** Decides which of its members are heard: the soloed ones if there are any, else the unmuted ones. Message thread. */
class MuteSoloSet : public juce::AsyncUpdater
{
public:
    /** The update itself, which can also be called directly. */
    void handleAsyncUpdate() override;

    /** The update at once, or once at the end of the calling thread's UpdateBatch. */
    void update();

protected:
    /** Called after each update, with the member that joined last in front. */
    virtual void audibleItemsChanged (const juce::Array<MuteSoloItem*>& /*audibleItems*/) {}

    JUCE_DECLARE_WEAK_REFERENCEABLE (MuteSoloSet)

private:
    friend class MuteSoloItem;

    void leave (MuteSoloItem& item);

    juce::Array<MuteSoloItem*> members;
    bool isUpdateDeferred = false;
};

} // namespace kerv
