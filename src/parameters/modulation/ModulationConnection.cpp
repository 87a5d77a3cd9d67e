/*
 * Links a modulation source to a target and hands out blocks of the source's values, by way of a
 * buffer of its own when one is needed. Each end keeps a list of its connections, changed here
 * under the StateLock, and separate running arrays for rendering, swapped under that end's
 * runningLock. update() brings both in line with the current state; changes of source, voice
 * flags, owner list or sample rate and loading all end there.
 */
#include "parameters/modulation/ModulationConnection.h"

#include "editor/rows/ModulationConnectionGUI.h"
#include "foundation/model/Xml.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{
namespace
{

constexpr auto connectionTag = "modulationconnection";
constexpr auto polyKey = "poly";
constexpr auto voiceConstantKey = "voiceconstant";
constexpr auto steppingKey = "stepping";
constexpr auto activeKey = "active";
constexpr auto depthSuffix = "modedepth";

} // namespace

// Members are initialised in the order of their declaration, so source and target have to be
// declared before poly, whose initialiser reads them.
ModulationConnection::ModulationConnection (ModulationSource& from, ModulationTarget& to, int indexAtTarget)
    : depth ("mod", to.getDepthRange().initial, to.getDepthRange().minimum, to.getDepthRange().maximum),
      source (&from),
      target (&to),
      targetIndex (indexAtTarget),
      poly (areBothEndsPolyphonic()),
      voiceConstant (! to.allowsVoiceVarying())
{
    setName ("modulation");
    setHistory (from.getHistory());
    // Both report to changeListenerCallback(), which checks whether the connection still runs as
    // it should.
    depth.addChangeListener (this);
    lag.speed.addChangeListener (this);
}

ModulationConnection::~ModulationConnection()
{
    // The running arrays at the ends hold plain pointers, so this has to be out of them before it
    // is gone.
    leaveEnds();
}

void ModulationConnection::setSource (ModulationSource* newSource)
{
    // The old source has to be left while the pointer still leads to it. This leaves the target
    // too; update() enters both ends again.
    leaveEnds();
    source = newSource;
    update();
    sendChangeMessage();
}

void ModulationConnection::setPoly (bool shouldBePoly)
{
    poly = shouldBePoly;
    update();
    sendChangeMessage();
}

void ModulationConnection::setVoiceConstant (bool shouldBeConstant)
{
    voiceConstant = shouldBeConstant;
    update();
    sendChangeMessage();
}

bool ModulationConnection::areBothEndsPolyphonic() const
{
    return source != nullptr && target != nullptr && source->isPolyphonic() && target->isPolyphonic();
}

bool ModulationConnection::isEffective() const
{
    return source != nullptr && target != nullptr && source->isAudible() && isAudible() && depth.getValue() != 0.0;
}

bool ModulationConnection::isInLiveList() const
{
    return getOwnerList() != nullptr && ! isTrash (getOwnerList());
}

// A lag calls for the own buffer in any case; the source's wish counts only while the connection
// is not voice constant.
bool ModulationConnection::needsOwnBuffer() const
{
    return hasLag() || (source != nullptr && source->wantsOwnBuffer() && ! voiceConstant);
}

std::vector<ModulationNode*> ModulationConnection::getLivingEnds() const
{
    std::vector<ModulationNode*> ends { getSource(), getTarget() };
    std::erase (ends, nullptr);
    return ends;
}

//======================================================================================================================
void ModulationConnection::update()
{
    // A connection in the trash or in no list is not entered at its ends, but the steps below
    // still run for it.
    if (isInLiveList())
    {
        const StateLock lock;

        for (auto* end : getLivingEnds())
            end->connections.addIfNotAlreadyThere (this);
    }

    // The running arrays are rebuilt on each call, so a changed poly or voiceConstant moves the
    // connection to the right ones.
    setAttached (shouldRun());

    if (auto* sourceList = source != nullptr ? source->getSourceList() : nullptr)
    {
        sourceList->sourceChanged (*source);
        sourceList->connectionChanged (*this);
    }

    if (auto* connectionSource = target != nullptr ? target->getConnectionSource() : nullptr)
        connectionSource->notifyListeners();
}

// Attaching and detaching share one path: new arrays without this connection are built, it is
// added back if it should run, and the result is swapped in. When detaching, both buffer pointers
// become null.
void ModulationConnection::setAttached (bool shouldBeAttached)
{
    using Running = juce::Array<ModulationConnection*>;
    auto* to = target.get();
    auto* from = source.get();

    // Taking the connection out before adding it keeps it from being listed twice. A missing end
    // yields an empty array.
    const auto withoutThis = [this] (const Running* running)
    {
        auto copy = running != nullptr ? *running : Running();
        copy.removeAllInstancesOf (this);
        return copy;
    };

    // The audio thread waits on the ends' locks, so the new arrays are built before they are taken: it never waits on
    // the allocator. They are swapped in one go, or a block could miss a connection that never stopped running.
    auto targetMain = withoutThis (to != nullptr ? &to->mainConnections : nullptr);
    auto targetConstant = withoutThis (to != nullptr ? &to->voiceConstantConnections : nullptr);
    auto sourceMono = withoutThis (from != nullptr ? &from->monoConnections : nullptr);
    auto sourcePoly = withoutThis (from != nullptr ? &from->polyConnections : nullptr);
    auto sourceConstant = withoutThis (from != nullptr ? &from->voiceConstantConnections : nullptr);
    const ModulationBuffer *chosen = nullptr, *current = nullptr;

    if (shouldBeAttached && to != nullptr && from != nullptr)
    {
        // chosen is the source's buffer that is read from, current the one that render() hands
        // out. They differ when the own buffer stands in between.
        chosen = poly ? &from->getPolyBuffer() : &from->getBuffer();
        current = needsOwnBuffer() ? &ownBuffer : chosen;
        (poly ? sourcePoly : sourceMono).add (this);
        (voiceConstant ? targetConstant : targetMain).add (this);

        // At the source, a voice constant connection is listed here in addition to its mono or
        // poly array; at the target it is in one array only.
        if (voiceConstant)
            sourceConstant.add (this);
    }

    {
        // Both locks last to the end of this block, so the buffer pointers change together with
        // the arrays. The target is locked before the source; code that holds both has to keep
        // that order, or two threads could block each other.
        std::optional<juce::ScopedLock> targetLock, sourceLock;

        if (to != nullptr)
        {
            targetLock.emplace (to->runningLock);
            // The swap leaves the old arrays in the locals, so their storage is freed after the
            // locks are released.
            to->mainConnections.swapWith (targetMain);
            to->voiceConstantConnections.swapWith (targetConstant);
        }

        if (from != nullptr)
        {
            sourceLock.emplace (from->runningLock);
            from->monoConnections.swapWith (sourceMono);
            from->polyConnections.swapWith (sourcePoly);
            from->voiceConstantConnections.swapWith (sourceConstant);
        }

        chosenBuffer = chosen;
        currentBuffer = current;
    }

    for (auto* end : getLivingEnds())
        end->sendChangeMessage();
}

// Needs an attached connection: the source and both buffer pointers are used without a null check.
// An empty span means that the source is muted.
std::span<const double> ModulationConnection::render (int numSamples)
{
    if (source->isMuted())
        return {};

    // The shortest length wins: 512 samples asked of buffers with 512 and 256 give 256.
    const auto count = static_cast<size_t> (std::min ({ numSamples, chosenBuffer->size(), currentBuffer->size() }));

    if (usesOwnBuffer())
        lag.process (chosenBuffer->getSamples().first (count), ownBuffer.getSamples());

    return currentBuffer->getSamples().first (count);
}

void ModulationConnection::prepare (double sampleRate, int blockSize)
{
    // Detached first, so that no block is rendered from ownBuffer while assign() may move its
    // storage. update() attaches the connection again if it should run.
    detach();
    lag.setSampleRate (sampleRate);
    ownBuffer.assign (blockSize, 0.0);
    update();
}

void ModulationConnection::leaveEnds()
{
    detach();

    const StateLock lock;

    for (auto* end : getLivingEnds())
        end->connections.removeFirstMatchingValue (this);
}

void ModulationConnection::ownerListChanged (List* newList)
{
    AudioItem::ownerListChanged (newList);

    // update() adds the connection to the ends' lists but does not take it out, so leaving is done
    // here.
    if (! isInLiveList())
        leaveEnds();

    update();
}

void ModulationConnection::disconnect (KERVHistory* history)
{
    // With a history the connection is removed undoably. Without one its list deletes it, so no
    // member may be touched after that call; in no list, nothing happens.
    if (history != nullptr)
        remove (true, history);
    else if (auto* owner = getOwnerList())
        owner->deleteItem (*this);
}

void ModulationConnection::remove (bool undoable, KERVHistory* history)
{
    // An undoable removal takes the source along as it is recorded; an unrecorded one has to do so itself.
    const juce::WeakReference<ModulationSource> alone = undoable ? nullptr : findSourceLeftAlone();
    // The source had to be looked up before this call, as findSourceLeftAlone() gives null once
    // the connection is out of its live list.
    AudioItem::remove (undoable, history);

    // The source follows only if the connection did end up in the trash; the weak reference covers
    // a source that has gone in the meantime.
    if (alone != nullptr && isTrash (getOwnerList()))
        alone->remove (false, history);
}

ModulationSource* ModulationConnection::findSourceLeftAlone() const
{
    // A source that is already being trashed is skipped, so that it is not removed a second time
    // from here.
    if (source == nullptr || ! source->isOwned() || source->isBeingTrashed || ! isInLiveList())
        return nullptr;

    const auto isThis = [this] (const auto* other) { return other == this; };
    // With connections A and B at the source, removing A still finds B and gives null; removing B
    // later gives the source.
    return std::ranges::all_of (source->getConnections(), isThis) ? source.get() : nullptr;
}

void ModulationConnection::aboutToBeTrashed (KERVHistory* history)
{
    AudioItem::aboutToBeTrashed (history);

    // Passing the history on makes the source's removal undoable exactly when there is a history.
    if (auto* alone = findSourceLeftAlone())
        alone->remove (history != nullptr, history);
}

void ModulationConnection::aboutToBeDeleted()
{
    // A deletion is final, so the source is deleted from its list as well instead of being moved
    // to the trash.
    if (auto* alone = findSourceLeftAlone(); alone != nullptr && alone->getOwnerList() != nullptr)
        alone->getOwnerList()->deleteItem (*alone);
}

void ModulationConnection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Dragging the depth sends many changes. The arrays are rebuilt only when the running state or
    // the choice of buffer no longer fits.
    if (isRegistered() != shouldRun() || (isRegistered() && usesOwnBuffer() != needsOwnBuffer()))
        update();
}

//======================================================================================================================
std::unique_ptr<juce::Component> ModulationConnection::createComponent()
{
    return std::make_unique<ModulationConnectionGUI> (*this);
}

juce::String ModulationConnection::getDisplayText() const
{
    const auto nameOf = [] (const ModulationNode* end) { return end != nullptr ? end->getName() : juce::String(); };
    return nameOf (getSource()) + " : " + nameOf (getTarget());
}

void ModulationConnection::setHighlighted (bool shouldBeHighlighted)
{
    // Change messages are delivered later on the message thread, so the ends' listeners already
    // see the state that is set below.
    if (isHighlighted() != shouldBeHighlighted)
        for (auto* end : getLivingEnds())
            end->sendChangeMessage();

    AudioItem::setHighlighted (shouldBeHighlighted);
}

void ModulationConnection::hideOverlays()
{
    for (auto* end : getLivingEnds())
        end->hideFromSlot();
}

std::unique_ptr<juce::XmlElement> ModulationConnection::createXml (XmlMode mode) const
{
    auto xml = std::make_unique<juce::XmlElement> (connectionTag);

    xml->setAttribute (sourceIdKey, source != nullptr ? source->getIdString() : juce::String());
    lag.speed.appendXml (*xml, mode);
    xml->setAttribute (polyKey, poly);
    xml->setAttribute (voiceConstantKey, voiceConstant);
    depth.appendXml (*xml, mode, depthSuffix);
    setDoubleAttribute (*xml, steppingKey, stepping);
    xml->setAttribute (targetIndexKey, targetIndex);

    // A mode that does not keep identities gets the whole source inside the connection's element,
    // besides its id.
    if (source != nullptr && ! keepsIdentity (mode))
        source->saveToXml (*xml->createNewChildElement (sourceTag), mode);

    AudioItem::writeXmlAttributes (*xml, mode);
    return xml;
}

void ModulationConnection::readXml (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    AudioItem::readXmlAttributes (xml, mode, history);

    lag.speed.loadXml (xml, mode, history);
    poly = xml.getBoolAttribute (polyKey);
    voiceConstant = xml.getBoolAttribute (voiceConstantKey);
    depth.loadXml (xml, mode, history, depthSuffix);
    stepping = static_cast<float> (xml.getDoubleAttribute (steppingKey));
    targetIndex = xml.getIntAttribute (targetIndexKey);
    // XML without this attribute counts as active.
    setActive (xml.getBoolAttribute (activeKey, true));

    // Comes last, so that the ends are updated once all the loaded fields are in place.
    update();
}

} // namespace kerv
