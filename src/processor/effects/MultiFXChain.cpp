/*
 * Ties effect elements into an ordered chain and adds up what they offer. An element gets the
 * chain's modulation bookkeeping and a pointer to the chain when it is created and again when it
 * joins the list, and its change messages then reach listeners through the shared transporter.
 * Parameters and connections are gathered anew on each request, so an index holds only until the
 * elements change.
 */
#include "processor/effects/MultiFXChain.h"

#include "processor/effects/MultiFXChainElemtentManager.h"

namespace kerv
{

MultiFXChain::MultiFXChain (KERVHistory* history, bool isRestricted)
    : TypedAudioItemList (history),
      restricted (isRestricted)
{
    setName ("bus");
}

MultiFXChain::~MultiFXChain()
{
    // The elements outlive the transporter.
    for (auto* element : getTypedItems())
        element->removeChangeListener (&transporter);
}

void MultiFXChain::prepare (double newSampleRate, int newBlockSize)
{
    AudioItemList::prepare (newSampleRate, newBlockSize);
}

void MultiFXChain::release()
{
    AudioItemList::release();

    // This frees the state pairs, so an element has to be prepared again before it renders.
    for (auto* element : getTypedItems())
        element->releaseModulation();
}

int MultiFXChain::getLatency() const
{
    int total = 0;
    // The elements run one after another, so their delays add up: two at 48 samples give 96.
    forEachRunningItem ([&total] (const MultiFXChainElement& element) { total += element.getLatency(); });
    return total;
}

int MultiFXChain::getTotalChannelHint() const
{
    int total = 0;

    for (const auto* element : getTypedItems())
        total += element->getChannelHint();

    return total;
}

std::unique_ptr<AudioItem> MultiFXChain::createItem (const juce::XmlElement* xml)
{
    auto& manager = *MultiFXChainElemtentManager::getInstance();
    auto element = xml != nullptr ? manager.createFromXml (*xml) : manager.createFromMenu (restricted);

    // Before it reads its element, which needs somewhere to put the connections.
    if (element != nullptr)
    {
        element->takeOver (*this);
        element->setChain (this);
    }

    return element;
}

// Attaching to the chain is repeated here for elements that did not come through createItem(). It
// must precede prepare(), which asks the chain whether the parameters are to be polyphonic, and
// the change message goes last so that listeners find a finished element.
void MultiFXChain::itemAdded (MultiFXChainElement& element)
{
    element.transportParameterChanges();
    element.addChangeListener (&transporter);
    element.takeOver (*this);
    element.setChain (this);
    element.prepare (getSampleRate(), 0);
    transporter.sendChangeMessage();
}

void MultiFXChain::itemRemoved (MultiFXChainElement& element)
{
    element.removeChangeListener (&transporter);
    transporter.sendChangeMessage();
}

void MultiFXChain::infoChanged()
{
    for (auto* element : getTypedItems())
        element->takeOver (*this);
}

std::vector<Parameter*> MultiFXChain::collectParameters() const
{
    std::vector<Parameter*> parameters;

    for (const auto* element : getTypedItems())
        std::ranges::copy (element->getParameters(), std::back_inserter (parameters));

    return parameters;
}

int MultiFXChain::getNumParameters() const
{
    return static_cast<int> (collectParameters().size());
}

Parameter* MultiFXChain::getParameter (int index) const
{
    const auto parameters = collectParameters();
    // With elements of 3 and 2 parameters, index 3 is the first one of the second element and
    // index 5 yields null. The whole list is built for each call, so a loop over the indices costs
    // more than it seems to.
    return juce::isPositiveAndBelow (index, parameters.size()) ? parameters[static_cast<size_t> (index)] : nullptr;
}

juce::Array<ModulationConnection*> MultiFXChain::getConnections() const
{
    juce::Array<ModulationConnection*> connections;

    // From the last element to the first, the reverse of the order in collectParameters().
    for (const auto* element : lastFirst (getTypedItems()))
        connections.addArray (element->getConnections());

    return connections;
}

void MultiFXChain::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    AudioItemList::writeXmlAttributes (xml, mode);
    AudioItem::writeXmlAttributes (xml, mode);
}

void MultiFXChain::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    AudioItemList::readXmlAttributes (xml, mode, history);
    AudioItem::readXmlAttributes (xml, mode, history);
}

bool MultiFXChain::isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag)
{
    return TypedAudioItemList::isInterestedInDrag (drag);
}

void MultiFXChain::itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag)
{
    TypedAudioItemList::itemDropped (x, y, drag);
}

} // namespace kerv
