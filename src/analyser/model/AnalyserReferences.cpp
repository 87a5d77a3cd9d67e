/*
 * Matches references with the registered analysers by id. Reading a state retires the references
 * other than the master and queues the stored elements. sync() then walks the registry and gives
 * each queued element to its analyser's reference, which it finds, brings back from the retired
 * ones or creates. What finds no analyser stays queued for a later sync(), which a change in the
 * registry or an insertion sets off, and is written out again on saving.
 */
#include "analyser/model/AnalyserReferences.h"

#include "foundation/model/LastFirst.h"
#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

constexpr auto referenceTag = "ref";
constexpr auto masterKey = "master";

/** By id, which also finds a reference that has lost its analyser and waits for it to be created again. */
bool refersTo (const AnalyserReference& reference, const Analyser& analyser)
{
    return reference.getStoredId() == analyser.getId().toString();
}

AnalyserReference* findLast (const OwnedList<AnalyserReference>& list, const Analyser& analyser)
{
    // Searched from the end, so that of several references with one id the one added last is
    // found.
    for (auto* reference : lastFirst (list.getItems()))
        if (refersTo (*reference, analyser))
            return reference;

    return nullptr;
}

} // namespace

AnalyserReferences::AnalyserReferences (Analyser& analyser, AnalyzerList& list)
    : ownAnalyser (&analyser),
      registry (&list)
{
    list.addChangeListener (this);
    sync();
}

AnalyserReferences::~AnalyserReferences()
{
    if (registry != nullptr)
        registry->removeChangeListener (this);
}

AnalyserReference* AnalyserReferences::findReference (const Analyser& analyser) const
{
    // For the own analyser the master wins, even over a later reference with the same id.
    return &analyser == ownAnalyser && master != nullptr ? master.get() : findLast (*this, analyser);
}

AnalyserReference& AnalyserReferences::addReference (Analyser& analyser, KERVHistory* history)
{
    auto reference = analyser.createReference();
    // Set before the list takes the reference, so that it can already be found by id there. It has
    // no owner yet, so this sends no change message.
    reference->setAnalyser (analyser);
    return *adopt (std::move (reference), history != nullptr, history);
}

void AnalyserReferences::insertItem (ListItem& item, int index)
{
    OwnedList::insertItem (item, index);

    // While a reference was in the trash, its analyser may have been created anew or been given another reference.
    sync();
}

void AnalyserReferences::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == registry.get() || dynamic_cast<Analyser*> (source) != nullptr)
        sync();

    sendChangeMessage();
}

void AnalyserReferences::sync()
{
    // Inserting a reference further down calls sync() again through insertItem(); the nested call
    // returns here and the outer one carries on.
    if (isSyncing || ownAnalyser == nullptr)
        return;

    // A save must find each state either still pending or already in its reference.
    const StateLock lock;
    const juce::ScopedValueSetter guard (isSyncing, true);

    // Made before the walk below, so that findReference() can return it for the own analyser.
    if (master == nullptr)
        master = &addReference (*ownAnalyser, nullptr);

    if (registry != nullptr)
        for (auto* analyser : registry->getAnalysers())
            syncWith (*analyser);
}

void AnalyserReferences::syncWith (Analyser& analyser)
{
    // Taken before the lookup, because the state decides what happens to an analyser without a
    // reference: with one it gets a reference, without one it stays unshown.
    const auto state = takePendingState (analyser.getId().toString());
    auto* reference = findReference (analyser);

    if (reference == nullptr && state != nullptr)
        reference = &bringBackOrAddReference (analyser);

    if (reference == nullptr)
        return;

    // Needed for a reference that was found as well, since it may have matched by id alone after
    // its analyser was created anew.
    reference->setAnalyser (analyser);

    if (state != nullptr)
        reference->loadState (*state);

    // Leaves one reference for each analyser. If two carry the same id, findReference() has picked
    // the later one and the earlier one is retired here.
    for (auto* other : getItems())
        if (other != reference && refersTo (*other, analyser))
            retire (*other);
}

std::unique_ptr<juce::XmlElement> AnalyserReferences::takePendingState (const juce::String& id)
{
    const auto entry = std::ranges::find (pendingStates, id,
                                          [] (const auto& state) { return state->getStringAttribute (xmlKey::id); });

    if (entry == pendingStates.end())
        return nullptr;

    // Moved out first, since erasing the entry would destroy the element with it.
    auto state = std::move (*entry);
    pendingStates.erase (entry);
    return state;
}

AnalyserReference& AnalyserReferences::bringBackOrAddReference (Analyser& analyser)
{
    auto* reference = findLast (retired, analyser);

    if (reference == nullptr)
        return addReference (analyser, nullptr);

    reference->moveTo (this, -1, false, nullptr);
    return *reference;
}

void AnalyserReferences::retire (AnalyserReference& reference)
{
    // Only the newest is brought back, and every one listens to its analyser for as long as it lives.
    for (auto* parked : lastFirst (retired.getItems()))
        if (parked->getStoredId() == reference.getStoredId())
            retired.deleteItem (*parked);

    reference.moveTo (&retired, -1, false, nullptr);
}

void AnalyserReferences::writeXmlAttributes (juce::XmlElement& xml, XmlMode) const
{
    for (const auto* reference : getItems())
    {
        auto& state = *xml.createNewChildElement (referenceTag);
        state.setAttribute (xmlKey::id, reference->getStoredId());
        state.setAttribute (masterKey, reference == master ? 1 : 0);
        reference->saveState (state);
    }

    // A reference in the list takes precedence over a waiting state with the same id. With a
    // reference to a, and states waiting for a and b, only the state of b is added.
    for (auto state = pendingStates.rbegin(); state != pendingStates.rend(); ++state)
        if (xml.getChildByAttribute (xmlKey::id, (*state)->getStringAttribute (xmlKey::id)) == nullptr)
            xml.addChildElement (std::make_unique<juce::XmlElement> (**state).release());
}

void AnalyserReferences::readXmlAttributes (const juce::XmlElement& xml, XmlMode, KERVHistory*)
{
    // Held to the end, since a save in between would find references already retired and their new
    // states not yet queued.
    const StateLock lock;

    // Those that the new state names again are brought back by sync(); the others stay retired.
    // The master keeps its place and only loads a new state.
    for (auto* reference : getItems())
        if (reference != master)
            retire (*reference);

    pendingStates.clear();
    const juce::XmlElement* masterState = nullptr;

    for (const auto* state : xml.getChildIterator())
    {
        if (state->isTextElement())
            continue;

        if (! state->getBoolAttribute (masterKey))
        {
            // A later state replaces an earlier one with the same id: a, b, a leaves b and the
            // second a. So at most one waits for each id.
            std::ignore = takePendingState (state->getStringAttribute (xmlKey::id));
            pendingStates.push_back (std::make_unique<juce::XmlElement> (*state));
        }
        else if (masterState == nullptr)
        {
            // The first master state counts and later ones are ignored. It is not queued by id, so
            // it reaches this instance's master even if it was saved under another id.
            masterState = state;
        }
    }

    sync();

    // Last, because another instance's preset may name this one among its references.
    if (masterState != nullptr && master != nullptr)
        master->loadState (*masterState);

    sendChangeMessage();
}

} // namespace kerv
