#pragma once

#include "foundation/model/NamedObject.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A small window on top that edits one object, its owner, and is titled after it. Message thread. */
class QuickEditorWindow final : public juce::ResizableWindow,
                                private juce::ChangeListener,
                                private juce::ComponentListener
{
public:
    /** Opens inside the editor that `from` is in. The window lives until its owner's windows are closed, which
        deleting the content does too. */
    static QuickEditorWindow& open (NamedObject& owner, std::unique_ptr<juce::Component> content, juce::Component* from,
                                    const juce::String& titlePrefix = {}, const juce::String& titleSuffix = {});

    /** Raises the owner's newest window; false when it has none. */
    static bool bringToFront (const NamedObject& owner);
    static void closeWindowsOf (const NamedObject& owner);

    ~QuickEditorWindow() override;

private:
    QuickEditorWindow (NamedObject& editedObject, juce::String titlePrefix, juce::String titleSuffix);

    static void closeWindowsWithKey (const NamedObject* ownerKey);
    void updateTitle();

    void changeListenerCallback (juce::ChangeBroadcaster*) override { updateTitle(); }
    void componentBeingDeleted (juce::Component&) override;

    /** The owner's address stays its key after it has died, when a weak reference to it would no longer tell it from
        any other dead owner. */
    const NamedObject* const key;
    juce::WeakReference<NamedObject> owner;
    const juce::String prefix, suffix;
};

} // namespace kerv
