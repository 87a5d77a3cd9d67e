#pragma once

#include "analyser/engine/AnalyzerClient.h"
#include "foundation/model/Saved.h"

namespace kerv
{

class AnalyserReferences;

/** One analyser that an instance shows: its own, or another instance's. Message thread.

    The reference follows the analyser's instance name and id, and keeps both when the analyser goes. Renaming it
    renames that instance.
*/
class AnalyserReference : public ListItem, public virtual SimpleNamableObject, protected juce::ChangeListener
{
public:
    using Clients = std::vector<std::unique_ptr<AnalyzerClient>>;

    ~AnalyserReference() override;

    virtual void setAnalyser (Analyser& newAnalyser);
    [[nodiscard]] Analyser* getAnalyser() const { return analyser.get(); }

    /** Any thread that holds the StateLock. */
    [[nodiscard]] juce::String getStoredId() const;

    /** Moving the reference sets its owner; in the trash it has none. */
    void setOwnerList (AnalyserReferences* list);
    [[nodiscard]] AnalyserReferences* getOwnerList() const { return owner.get(); }

    /** Whether it shows the analyser of the instance that holds it. */
    [[nodiscard]] bool isOwn() const;
    [[nodiscard]] bool canRemove() const override { return ! isOwn(); }

    /** One for each curve to draw; none while the analyser is gone. */
    [[nodiscard]] virtual Clients createClients() = 0;

    /** The row that shows the reference. */
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createGUI();

    /** What the user chose for this reference, as the contents of an element. */
    virtual void loadState (const juce::XmlElement&) {}
    virtual void saveState (juce::XmlElement&) const {}

protected:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void nameChanged() override;
    void ownerListChanged (List*) override;

private:
    void stopListening();

    juce::WeakReference<AnalyserReferences> owner;
    Saved<juce::WeakReference<Analyser>> analyser;
    juce::WeakReference<SimpleNamableObject> instanceName;
    Saved<juce::String> storedId;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AnalyserReference)
};

} // namespace kerv
