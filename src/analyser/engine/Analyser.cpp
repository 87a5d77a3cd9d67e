/*
 * Manages what surrounds an analysis: the display clients, the instance's name and id, and the
 * channel items. Client changes build a new array and exchange it under the client lock, then
 * notify the subclass. Channel items that come or go are reported to a linked channel list. Saved
 * state carries the identity, which is read back except from presets.
 */
#include "analyser/engine/Analyser.h"

#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"

namespace kerv
{

Analyser::Analyser (AnalyserSettings& instanceSettings) : TypedAudioItemList (nullptr), settings (instanceSettings)
{
    setXmlName (getStaticTypeName());
}

Analyser::~Analyser()
{
    // The channel list hears of the remaining items here, while they still exist. The qualified
    // call makes plain that no override runs during destruction.
    for (auto* channel : getTypedItems())
        Analyser::itemRemoved (*channel);
}

void Analyser::cutWeakReferences()
{
    // Once this is done, weak references to the analyser read as null. A thread that holds the
    // state lock finishes first.
    const StateLock lock;
    masterReference.clear();
}

void Analyser::setInstanceNameObject (SimpleNamableObject* object)
{
    instanceName = object;
}

juce::String Analyser::getInstanceName() const
{
    return instanceName != nullptr ? instanceName->getName() : getName();
}

juce::String Analyser::getDisplayName() const
{
    return instanceName != nullptr ? instanceName->getName() + "-" + getName() : getName();
}

//======================================================================================================================
void Analyser::addClient (AnalyzerClient& client)
{
    // Working on a copy leaves the current array intact for the audio thread while this one
    // allocates. Adding a client twice keeps one entry.
    auto replacement = displayClients;
    replacement.addIfNotAlreadyThere (&client);
    exchangeClients (replacement);
}

void Analyser::removeClient (AnalyzerClient& client)
{
    auto replacement = displayClients;
    replacement.removeAllInstancesOf (&client);
    exchangeClients (replacement);
}

void Analyser::exchangeClients (juce::Array<AnalyzerClient*>& replacement)
{
    // Clients change only with the message manager locked, which is why reading them needs no client lock here. The
    // audio thread waits for nothing but the exchange: the memory of either array is taken and given back outside.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;

    {
        const juce::ScopedLock lock (clientLock);
        displayClients.swapWith (replacement);
    }

    // The lock is already released, so an override may take its time without holding up the audio
    // thread.
    clientsChanged();
}

//======================================================================================================================
std::unique_ptr<AnalyserChannel> Analyser::createChannelItem()
{
    return std::make_unique<AnalyserChannel> (*this, juce::Colours::black);
}

void Analyser::clearChannelBuffers()
{
    for (auto* channel : getTypedItems())
        channel->clearBuffer();
}

void Analyser::showChannelMenu()
{
    // The offset keeps item ids clear of 0, which JUCE menus use for a dismissal. Picking the
    // third channel gives 102, hence index 2; a dismissal gives -100, for which there must be no
    // item.
    constexpr int firstId = 100;
    juce::PopupMenu menu;

    for (int i = 0; i < getNumListItems(); ++i)
        menu.addItem (firstId + i, getTypedItem (i)->getName(), true, getTypedItem (i)->isShown());

    if (auto* channel = getTypedItem (Dialogs::showMenuAndWait (menu) - firstId))
        channel->setMuted (! channel->isMuted(), true);
}

void Analyser::itemAdded (AnalyserChannel& channel)
{
    if (channelList != nullptr)
        channelList->add (channel);
}

void Analyser::itemRemoved (AnalyserChannel& channel)
{
    if (channelList != nullptr)
        channelList->remove (channel);
}

//======================================================================================================================
void Analyser::loadIdentity (const juce::XmlElement& parent)
{
    if (const auto* xml = getChildXml (parent))
    {
        // Where the attribute is missing, the present id is the default and so stays.
        setId (juce::Uuid (xml->getStringAttribute (xmlKey::id, getId().toString())));
        readInstanceName (*xml);
    }
}

void Analyser::readInstanceName (const juce::XmlElement& xml)
{
    // The name goes to the linked object if there is one, otherwise to the analyser itself. A
    // missing attribute keeps the present name.
    getInstanceNameObject().setName (xml.getStringAttribute (xmlKey::instanceName, getInstanceName()));
}

void Analyser::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    // Presets get the name too; it is the reading that leaves it out.
    xml.setAttribute (xmlKey::instanceName, getInstanceName());
    TypedAudioItemList::writeXmlAttributes (xml, mode);
}

void Analyser::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    if (mode != XmlMode::preset)
        readInstanceName (xml);

    TypedAudioItemList::readXmlAttributes (xml, mode, history);
}

} // namespace kerv
