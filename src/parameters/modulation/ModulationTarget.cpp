/*
 * Connects a target to modulation sources, from code, a popup menu or saved XML, and renders the
 * running connections into the target's buffer. New connections all pass through addConnection(),
 * which asks the source for one and hands it to the list from findListFor(). Menu choices travel
 * as numeric ids that addModulationMenuSection() encodes and handleModulationMenuResult() decodes,
 * so the two must agree. The menu handlers open a transaction before they change anything, and
 * connectFromMenu() undoes it when no connection results. Rendering works on mainConnections alone
 * and holds runningLock meanwhile.
 */
#include "parameters/modulation/ModulationTarget.h"

#include "foundation/model/Xml.h"
#include "foundation/services/HistorySource.h"
#include "foundation/ui/SVGIcon.h"
#include "parameters/modulation/ModulationConnection.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{
namespace
{

constexpr auto modulationsTag = "modulations";

// Item i of list or creator k has the id span * (k + 1) + i.
constexpr int idsPerList = 100;
constexpr int idsPerCreator = 1000;
// Comes to 9: the lists at k = 0 to 8 take the ids 100 to 999, and a tenth would start at 1000,
// which belongs to the first creator.
constexpr int maxListsInMenu = idsPerCreator / idsPerList - 1;

} // namespace

ModulationTarget::~ModulationTarget()
{
    const StateLock lock;
    // Weak references to the target turn null here, before the connections update, so none of them
    // can reach the half-destroyed object through one.
    masterReference.clear();

    for (auto* connection : lastFirst (getConnections()))
        connection->update();
}

//======================================================================================================================
List* ModulationTarget::findListFor (const ModulationSource& source) const
{
    return getConnectionSource() != nullptr ? getConnectionSource()->findListFor (source, *this) : nullptr;
}

ModulationConnection* ModulationTarget::connect (ModulationSource& source, int targetIndex, KERVHistory* history)
{
    auto refused = false;
    auto* connection = addConnection (source, targetIndex, history, refused);

    // Only a refusal by the source is undone here. A missing list or an existing connection leaves
    // the caller's transaction alone.
    if (refused && history != nullptr)
        history->undoCurrentTransactionOnly();

    return connection;
}

std::vector<ModulationConnection*> ModulationTarget::connectAll (const std::vector<ModulationSource*>& sources,
                                                                 int targetIndex, KERVHistory* history)
{
    std::vector<ModulationConnection*> made;
    auto anyRefused = false;

    for (auto* source : lastFirst (sources))
    {
        auto refused = false;

        if (auto* connection = addConnection (*source, targetIndex, history, refused))
            made.push_back (connection);

        anyRefused = anyRefused || refused;
    }

    // Undoing the transaction would take the others' connections too, so only a drop that made none leaves no trace.
    if (made.empty() && anyRefused && history != nullptr)
        history->undoCurrentTransactionOnly();

    return made;
}

// Leaves sourceRefused untouched when no list fits or the connection exists, so callers start it
// at false and can tell these cases from a refusal.
ModulationConnection* ModulationTarget::addConnection (ModulationSource& source, int targetIndex, KERVHistory* history,
                                                       bool& sourceRefused)
{
    auto* list = findListFor (source);

    if (list == nullptr || isConnectedTo (source, targetIndex))
        return nullptr;

    auto connection = source.createConnection (*this, targetIndex, history);
    // Has to be read before the move below, which empties the pointer in any case.
    sourceRefused = connection == nullptr;
    return list->adopt (std::move (connection), history != nullptr, history);
}

bool ModulationTarget::canConnect (const ModulationSource& source) const
{
    // Asks for a list only, so a source that is already connected still counts as connectable.
    return findListFor (source) != nullptr;
}

bool ModulationTarget::canConnectAll (const std::vector<ModulationSource*>& sources, bool all) const
{
    const auto fits = [this] (const auto* source) { return canConnect (*source); };
    // With no sources, all_of gives true and any_of false.
    return all ? std::ranges::all_of (sources, fits) : std::ranges::any_of (sources, fits);
}

ModulationConnection* ModulationTarget::findConnection (const ModulationSource& source, int targetIndex) const
{
    // Sources are compared by address. With anyIndex, the match nearest the end of the list wins.
    for (auto* connection : lastFirst (getConnections()))
        if (connection->getSource() == &source
            && (targetIndex == anyIndex || connection->getTargetIndex() == targetIndex))
            return connection;

    return nullptr;
}

bool ModulationTarget::isConnectedTo (const ModulationSource& source, int targetIndex) const
{
    return findConnection (source, targetIndex) != nullptr;
}

// Counts index itself down, so at a match it already holds the position. Without a match it ends
// at -1, or keeps the caller's value if there are no lists, so test the returned list first.
ModulationSourceList* ModulationTarget::findSourceList (const juce::String& sourceId, int& index) const
{
    for (auto* list : lastFirst (getSourceLists()))
        for (index = list->getNumSources() - 1; index >= 0; --index)
            if (list->getSource (index)->hasId (sourceId))
                return list;

    return nullptr;
}

void ModulationTarget::showOwnConnections()
{
    if (auto* source = getConnectionSource())
        source->showConnectionsOfTarget (this);
}

bool ModulationTarget::isListRegistered (const ModulationConnectionSource& list) const
{
    return registeredLists.contains (&list);
}

//======================================================================================================================
void ModulationTarget::addModulationMenuSection (juce::PopupMenu& menu, int targetIndex) const
{
    const auto lists = getSourceLists();

    // Without a list to connect from, the creators are left out as well.
    if (getConnectionSource() == nullptr || lists.isEmpty())
        return;

    if (lists.size() == 1)
    {
        menu.addSectionHeader (lists[0]->getName());
        addSourceItems (menu, 0, targetIndex);
    }
    else
    {
        menu.addSectionHeader ("modulation");

        for (int k = 0; k < std::min (lists.size(), maxListsInMenu); ++k)
        {
            auto item = makeMenuItem (0, lists[k]->getName(), lists[k]->getIconName());
            item.subMenu = std::make_unique<juce::PopupMenu>();
            addSourceItems (*item.subMenu, k, targetIndex);
            menu.addItem (std::move (item));
        }
    }

    const auto creators = getSourceCreators();

    if (! creators.isEmpty())
        menu.addSectionHeader ("create new source");

    for (int k = 0; k < creators.size(); ++k)
    {
        const auto types = creators[k]->getSourceTypes();
        // Starts one past the last id and counts down with the reversed loop, so type i still gets
        // 1000 * (k + 1) + i. For the first creator with three types, the last type gets 1002 and
        // the first 1000.
        auto id = idsPerCreator * (k + 1) + static_cast<int> (types.size());

        for (const auto& type : lastFirst (types))
            menu.addItem (makeMenuItem (--id, type.name, type.iconName));
    }
}

void ModulationTarget::addSourceItems (juce::PopupMenu& menu, int listIndex, int targetIndex) const
{
    const auto& list = *getSourceLists()[listIndex];

    // Stops at 100 sources, as item 100 of list 0 would get the id 200, which is item 0 of list 1.
    for (int i = 0; i < std::min (list.getNumSources(), idsPerList); ++i)
    {
        const auto& source = *list.getSource (i);
        menu.addItem (makeMenuItem (idsPerList * (listIndex + 1) + i, source.getNodeName(), source.getIconName(),
                                    isConnectedTo (source, targetIndex)));
    }
}

// Reverses the ids of the menu: 1002 is type 2 of creator 0, and 305 is source 5 of list 2. A
// result below 100, such as the 0 of a dismissed menu, gives the list index -1, for which JUCE's
// array returns null, so nothing happens.
void ModulationTarget::handleModulationMenuResult (int result, juce::Component* from, int targetIndex)
{
    if (result >= idsPerCreator)
    {
        auto* creator = getSourceCreators()[result / idsPerCreator - 1];

        if (creator == nullptr || getConnectionSource() == nullptr)
            return;

        // Opened before the source is created, so that the new source and its connection fall into
        // one transaction.
        beginTransaction (HistorySource::findHistory (from), addTransaction);
        auto* source = creator->addSource (result % idsPerCreator, *this, from);

        if (source != nullptr)
            source->setOwned (true);

        connectFromMenu (source, from, targetIndex);
    }
    else if (const auto* list = getSourceLists()[result / idsPerList - 1])
    {
        if (auto* source = list->getSource (result % idsPerList))
            toggleConnection (*source, from, targetIndex);
    }
}

void ModulationTarget::toggleConnection (ModulationSource& source, juce::Component* from, int targetIndex)
{
    if (auto* existing = findConnection (source, anyIndex))
    {
        const juce::ScopedLock lock (LockSource::findLock (from));
        existing->disconnect (beginTransaction (HistorySource::findHistory (from), removeTransaction));
        return;
    }

    beginTransaction (HistorySource::findHistory (from), addTransaction);
    connectFromMenu (&source, from, targetIndex);
}

// Expects the caller to have opened a transaction. A null source is treated like a failed connect,
// and the transaction is undone.
void ModulationTarget::connectFromMenu (ModulationSource* source, juce::Component* from, int targetIndex)
{
    const juce::ScopedLock lock (LockSource::findLock (from));
    auto* history = HistorySource::findHistory (from);

    if (source != nullptr && connect (*source, targetIndex, history) != nullptr)
    {
        showOwnConnections();
        sendChangeMessage();
    }
    else if (history != nullptr)
    {
        history->undoCurrentTransactionOnly();
    }
}

//======================================================================================================================
void ModulationTarget::renderModulation (float baseValue, int numSamples)
{
    getBuffer().assign (numSamples, baseValue);
    // Taken after assign(), which may have to grow the buffer and so move its samples.
    const auto values = getBuffer().getSamples();

    // From here on the message thread cannot swap the array of running connections under the loop.
    const juce::ScopedLock lock (runningLock);

    for (auto i = mainConnections.size(); --i >= 0;)
    {
        auto& connection = *mainConnections.getUnchecked (i);
        const auto samples = connection.render (numSamples);
        const auto depth = connection.depth.getFloatValue();
        // Used for scaling only: the part of the value that passes unmodulated. With a maximum of
        // 1, a depth of 0.25 leaves 0.75, so a value of 0.8 and a sample of 0.5 give 0.8 * 0.5 *
        // 0.25 + 0.75 * 0.8 = 0.7. The maximum must not be 0.
        const auto unmodulatedShare = 1.0f - depth / depthRange.maximum;

        // An empty result leaves the values alone, and a result must not be longer than the
        // buffer. When adding, 0.5 with a depth of 0.4 and a sample of 1 becomes 0.9.
        for (size_t k = 0; k < samples.size(); ++k)
            values[k] = additive ? values[k] + depth * samples[k]
                                 : values[k] * samples[k] * depth + unmodulatedShare * values[k];
    }
}

// renderModulation() picks its formula by the first flag. It takes its starting value from the
// caller and does not look at the second.
void ModulationTarget::setModulationModes (bool connectionsAdd, bool baseAdds)
{
    additive = connectionsAdd;
    additiveBase = baseAdds;
}

void ModulationTarget::setVoiceFlags (bool allowVoiceConstant, bool allowVoiceVarying)
{
    voiceConstantAllowed = allowVoiceConstant;
    voiceVaryingAllowed = allowVoiceVarying;
}

void ModulationTarget::tellConnectionsOfNewValue()
{
    for (auto* connection : lastFirst (getConnections()))
        connection->targetValueChanged();
}

//======================================================================================================================
void ModulationTarget::writeModulationsXml (juce::XmlElement& xml, XmlMode mode) const
{
    auto& modulations = *xml.createNewChildElement (modulationsTag);

    // Stored last first, and readModulationsXml() reads the children from the end, so A, B, C is
    // written as C, B, A and comes back as A, B, C.
    for (const auto* connection : lastFirst (getConnections()))
        modulations.addChildElement (connection->createXml (mode).release());
}

void ModulationTarget::readModulationsXml (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    // Comes before the checks, so XML without the element leaves the target with no connections.
    removeAllConnections (history);
    const auto* modulations = findChild (xml, modulationsTag);

    // Without a connection source, findOrAddSource() could still add sources for which connect()
    // would then find no list.
    if (modulations == nullptr || getConnectionSource() == nullptr)
        return;

    for (auto i = modulations->getNumChildElements(); --i >= 0;)
    {
        const auto& stored = *modulations->getChildElement (i);
        const auto targetIndex = stored.getIntAttribute (ModulationConnection::targetIndexKey);

        if (auto* source = findOrAddSource (stored, mode, history))
            if (auto* connection = connect (*source, targetIndex, history))
                connection->readXml (stored, mode, history);
    }
}

// Outside state mode, a source saved inside the connection is added anew by the first list that
// accepts it. Otherwise the source is looked up by its saved id, and null means that none of the
// lists holds it.
ModulationSource* ModulationTarget::findOrAddSource (const juce::XmlElement& connectionXml, XmlMode mode,
                                                     KERVHistory* history)
{
    const auto* wrapper = findChild (connectionXml, ModulationConnection::sourceTag);

    if (mode != XmlMode::state && wrapper != nullptr && wrapper->getFirstChildElement() != nullptr)
    {
        for (auto* list : lastFirst (getSourceLists()))
        {
            if (auto* source = list->addSourceFromXml (*wrapper->getFirstChildElement(), history))
            {
                // A fresh id keeps the copy apart from the source it was saved from, which may
                // still be in a list.
                source->createNewId();
                source->setOwned (true);
                return source;
            }
        }
    }

    int index = 0;
    const auto* list = findSourceList (connectionXml.getStringAttribute (ModulationConnection::sourceIdKey), index);
    return list != nullptr ? list->getSource (index) : nullptr;
}

void ModulationTarget::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    writeModulationsXml (xml, mode);
}

void ModulationTarget::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    readModulationsXml (xml, mode, history);
}

} // namespace kerv
