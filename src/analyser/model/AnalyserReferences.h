#pragma once

#include "analyser/model/AnalyserReference.h"
#include "analyser/model/AnalyzerList.h"

#include <functional>

namespace kerv
{

/** The analysers that one instance shows: always its own, the master, and at most one reference to each other one.

    A host creates a project's instances in any order, so the stored state of a reference waits until its analyser
    appears, and is saved again meanwhile. The list sends a change message whenever what it shows may have changed.
    Message thread.
*/
class AnalyserReferences final : public OwnedList<AnalyserReference>,
                                 public virtual XmlAble,
                                 public juce::ChangeListener
{
public:
    KERV_XML_TYPE (AnalyserReferences)

    AnalyserReferences (Analyser& analyser, AnalyzerList& list);
    ~AnalyserReferences() override;

    [[nodiscard]] int getNumReferences() const { return getNumListItems(); }
    [[nodiscard]] AnalyserReference* getReference (int index) const { return getItem (index); }
    [[nodiscard]] AnalyserReference* getMasterReference() const { return master.get(); }
    [[nodiscard]] AnalyserReference* findReference (const Analyser& analyser) const;

    [[nodiscard]] Analyser* getOwnAnalyser() const { return ownAnalyser.get(); }
    [[nodiscard]] AnalyzerList* getAnalyzerList() const { return registry.get(); }

    /** Appends a reference that shows nothing yet; undoably when there is a history. */
    AnalyserReference& addReference (Analyser& analyser, KERVHistory* history);

    /** Links the references to the registered analysers, and gives those that were waited for their stored states. */
    void sync();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Called when the user changes what a reference shows, which the history does not record. */
    std::function<void()> onChoiceChanged;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    void insertItem (ListItem& item, int index) override;

    void syncWith (Analyser& analyser);
    [[nodiscard]] std::unique_ptr<juce::XmlElement> takePendingState (const juce::String& id);
    AnalyserReference& bringBackOrAddReference (Analyser& analyser);
    void retire (AnalyserReference& reference);

    const juce::WeakReference<Analyser> ownAnalyser;
    const juce::WeakReference<AnalyzerList> registry;
    juce::WeakReference<AnalyserReference> master;
    std::vector<std::unique_ptr<juce::XmlElement>> pendingStates;

    /** The references that a state has replaced, the newest one for each analyser. The undo history may still hold
        moves of them, so when a state names their analyser again they come back as the same objects. */
    OwnedList<AnalyserReference> retired;
    bool isSyncing = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AnalyserReferences)
};

} // namespace kerv
