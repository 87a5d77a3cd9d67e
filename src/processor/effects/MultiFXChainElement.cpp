/*
 * Runs an effect on pairs of channels at the oversampled rate. Samples go from floats to a slot's
 * double pairs, up through the selected renderer, through processOversampled(), down again and
 * back into the caller's channels. process() handles a whole buffer and mixes in the dry signal,
 * while the other entry points render a single pair through the first slot. Slots, effect state
 * and dry delay are changed under RenderLock and rendered with under it. prepare() has to come
 * first, as it sizes the state and adds the slots that the channel counts call for.
 */
#include "processor/effects/MultiFXChainElement.h"

#include "editor/rows/MultiFXChainElemtGUI.h"
#include "editor/rows/MultiFXEditor.h"
#include "editor/rows/MultiFXGUI.h"
#include "foundation/model/XmlAbleFactory.h"
#include "foundation/services/Translate.h"
#include "foundation/ui/Units.h"
#include "parameters/controls/ParameterPropertyComp.h"
#include "processor/effects/MultiFXChain.h"

namespace kerv
{
namespace
{

constexpr int latencyPerPhase = 48;
constexpr size_t numMainParameters = 5;
constexpr auto compactEditorHeight = static_cast<int> (1.2 * units::row);

std::span<float> getChannel (juce::AudioSampleBuffer& buffer, int channel)
{
    return { buffer.getWritePointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}

} // namespace

/** Keeps the renderers' filters and the slots as they are. Always the realtime oversampler's lock first. */
class MultiFXChainElement::RenderLock
{
public:
    explicit RenderLock (const MultiFXChainElement& element)
        : realtime (element.realtimeOversampler.getLock()),
          offline (element.offlineOversampler.getLock())
    {
    }

private:
    // Members are initialised in the order of this declaration, which is what keeps the lock order
    // fixed. Two threads that took the locks in opposite orders could wait for each other forever.
    const juce::ScopedLock realtime, offline;
};

MultiFXChainElement::MultiFXChainElement (int numStatePairs)
    : realtimeOversampler (latencyPerPhase),
      offlineOversampler (latencyPerPhase),
      channelHint (numStatePairs)
{
    const auto& texts = *Translate::getInstance();

    dry.setDescription ("dry through");
    dry.setHelpText (texts.lookup ("shared", "dryThrough"));
    dry.setIconName ("dry");

    mono.setDescription ("signal is mono");
    mono.setHelpText (texts.lookup ("shared", "signalIsMono"));

    realtimeOversampler.setName ("realtime oversampling");
    realtimeOversampler.addListener (*this);

    offlineOversampler.setName ("offline oversampling");
    // Both oversamplers are saved into the same element, where the name tells them apart.
    offlineOversampler.setXmlName ("offline");
    // Needs the realtime oversampler's name to be set, as it goes into the description of "sync".
    offlineOversampler.linkSameAs (&realtimeOversampler);

    // Both renderers of a slot stay ready, so a change of either may change the latency that is reported.
    offlineOversampler.addListener (*this);

    addSlots();
}

MultiFXChainElement::~MultiFXChainElement()
{
    // The subclass's parameters are gone by now.
    parameters.clearQuick();
}

//======================================================================================================================
void MultiFXChainElement::prepare (double newSampleRate, int)
{
    sampleRate = newSampleRate;
    prepareModulation();

    {
        // A new stream must not begin with the end of the last one.
        const RenderLock lock (*this);
        dryDelay.clear();
        dryDelayPosition = 0;
    }

    for (auto* parameter : lastFirst (parameters.getParameters()))
        parameter->setPolyphonic (chain != nullptr && chain->getKind());

    rebuild();
}

void MultiFXChainElement::prepareModulation()
{
    const RenderLock lock (*this);
    statePairs.resize (channelHint);
    // Clearing is what makes a new stream start from a silent state when the size has not changed.
    clearState (statePairs);
}

// Leaves an empty state, which process() would then hand to the effect, so rendering has to wait
// for prepareModulation().
void MultiFXChainElement::releaseModulation()
{
    const RenderLock lock (*this);
    statePairs = {};
}

void MultiFXChainElement::clearState (std::span<DoublePair> state)
{
    // Cut to the shorter of the two lengths, since a view must not reach past its source: with a
    // hint of 4 and 2 pairs given, 2 are cleared. Pairs beyond the hint stay as they are.
    std::ranges::fill (state.first (std::min (state.size(), static_cast<size_t> (channelHint))), DoublePair {});
}

void MultiFXChainElement::rebuild()
{
    addSlots();

    // The new slots get their filters here.
    realtimeOversampler.setSampleRate (sampleRate);
    offlineOversampler.setSampleRate (sampleRate);
}

// Adds slots until there is one per channel, which is enough even without pairing: 2 inputs and 6
// outputs ask for 6. Existing slots stay, so the number never shrinks here. Renderers build their
// filters on construction, so that is done before taking the lock, which covers just the handing
// over.
void MultiFXChainElement::addSlots()
{
    std::vector<std::unique_ptr<Slot>> added;

    for (auto n = slots.size(); n < std::max (numInputs, numOutputs); ++n)
        added.emplace_back (std::make_unique<Slot> (realtimeOversampler, offlineOversampler))->select (nonRealtime);

    const RenderLock lock (*this);

    for (auto& slot : added)
        slots.add (std::move (slot));
}

// Stores the counts only. The slots follow at the next rebuild(), and until then process() passes
// over inputs for which there is no slot.
void MultiFXChainElement::setNumChannels (int inputs, int outputs)
{
    numInputs = inputs;
    numOutputs = outputs;
}

void MultiFXChainElement::selectOversampler (bool shouldBeNonRealtime)
{
    // Some hosts repeat this before every block.
    if (nonRealtime == shouldBeNonRealtime)
        return;

    {
        // One lock around the whole switch keeps a block from being rendered partly with one
        // oversampler and partly with the other.
        const RenderLock lock (*this);
        nonRealtime = shouldBeNonRealtime;

        for (auto* slot : slots)
            slot->select (nonRealtime);
    }

    // The two oversamplers may differ in latency. Told after the lock is released, since listeners
    // may take locks of their own.
    samplerChanged();
}

int MultiFXChainElement::getLatency() const
{
    return oversamples() ? (nonRealtime ? offlineOversampler : realtimeOversampler).getLatency() : 0;
}

void MultiFXChainElement::samplerChanged()
{
    // The switch to offline rendering calls this on the audio thread, so the listeners cannot be copied first.
    for (auto i = listeners.size(); --i >= 0;)
        if (auto* listener = listeners[i])
            listener->elementLatencyChanged();
}

void MultiFXChainElement::reportChangeOutsideHistory()
{
    // Counting down leaves the indices still to come valid if a listener removes itself.
    for (auto i = listeners.size(); --i >= 0;)
        if (auto* listener = listeners[i])
            listener->elementChangedOutsideHistory();
}

//======================================================================================================================
void MultiFXChainElement::Slot::upsample (std::span<const float> first, std::span<const float> second)
{
    atHostRate.resize (static_cast<int> (first.size()));
    std::ranges::transform (second, first, atHostRate.begin(), [] (float b, float a) { return DoublePair { b, a }; });
    renderer->upsample (atHostRate, oversampled);
}

void MultiFXChainElement::Slot::downsample (std::span<float> first, std::span<float> second)
{
    // At 1x, upsample() has exchanged this buffer with the oversampled one, so its size has to be
    // set anew.
    atHostRate.resize (static_cast<int> (first.size()));
    renderer->downsample (oversampled, atHostRate);

    std::ranges::transform (atHostRate, first.begin(), [] (DoublePair p) { return static_cast<float> (p.lane1); });
    // For an unpaired channel both spans are the same memory, so lane 0, written last, is what
    // remains.
    std::ranges::transform (atHostRate, second.begin(), [] (DoublePair p) { return static_cast<float> (p.lane0); });
}

void MultiFXChainElement::process (juce::AudioSampleBuffer& buffer)
{
    const RenderLock lock (*this);

    // A channel that is not one of a pair fills both lanes with itself.
    const auto inputWidth = inputIsStereoPairs() ? 2 : 1;
    const auto outputWidth = outputIsStereoPairs() ? 2 : 1;
    // Dividing drops an incomplete pair: 5 inputs and a buffer of 4 channels give 2 stereo slots,
    // and a buffer of 3 gives 1.
    const auto numInputSlots = std::min (std::min (numInputs, buffer.getNumChannels()) / inputWidth, slots.size());
    const auto numOutputSlots = std::min (numOutputs, buffer.getNumChannels()) / outputWidth;

    // Slot 1 reads channels 2 and 3 in pairs, or channel 1 twice without. The inputs are read
    // before any output is written, because both share the buffer: with unpaired inputs and paired
    // outputs, slot 0 writes over channel 1, which is the input of slot 1.
    for (int i = 0; i < numInputSlots; ++i)
        slots[i]->upsample (getChannel (buffer, i * inputWidth), getChannel (buffer, (i + 1) * inputWidth - 1));

    if (numInputSlots > 0)
        processWithDry (slots[0]->oversampled);

    for (int i = 0; i < std::min (numInputSlots, numOutputSlots); ++i)
        slots[i]->downsample (getChannel (buffer, i * outputWidth), getChannel (buffer, (i + 1) * outputWidth - 1));

    // Outputs with no input slot would otherwise keep what the buffer held. With one stereo slot
    // in and three out, channels 2 to 5 are cleared.
    for (auto channel = numInputSlots * outputWidth; channel < numOutputSlots * outputWidth; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

void MultiFXChainElement::processWithDry (DoublePairArray& pairs)
{
    const auto dryGain = dry.getValue();

    if (dryGain == 0.0)
        return processOversampled (pairs, statePairs);

    // The copy has to be taken first, as processOversampled() works in place.
    dryCopy.resize (pairs.size());
    std::ranges::transform (pairs, dryCopy.begin(), [dryGain] (DoublePair pair) { return pair * dryGain; });

    processOversampled (pairs, statePairs);

    // The dry signal waits for the effect's own latency, so that the two line up when added. The
    // delay counts pairs at the oversampled rate.
    delayDryCopy (getWetLatency());
    std::ranges::transform (pairs, dryCopy, pairs.begin(), std::plus());
}

void MultiFXChainElement::delayDryCopy (int delay)
{
    // A new length would scramble the order of the stored pairs, so the line starts again with
    // silence.
    if (delay != dryDelay.size())
    {
        dryDelay.resize (delay);
        dryDelay.clear();
        dryDelayPosition = 0;
    }

    // Nothing to delay, and the remainder below needs a divisor above 0.
    if (delay <= 0)
        return;

    for (auto& pair : dryCopy)
    {
        // The swap stores the new pair and returns the one stored a full turn ago. With a delay of
        // 3, the pairs 1, 2, 3, 4 come out as 0, 0, 0, 1, and the position carries over to the
        // next block.
        std::swap (pair, dryDelay[dryDelayPosition]);
        dryDelayPosition = (dryDelayPosition + 1) % delay;
    }
}

// Renders one pair in place with a state that the caller provides, without the dry signal and
// without rendering modulation. There must be at least one slot.
void MultiFXChainElement::processPair (std::span<float> first, std::span<float> second, std::span<DoublePair> state)
{
    const RenderLock lock (*this);
    auto& slot = *slots[0];

    slot.upsample (first, second);
    processOversampled (slot.oversampled, state);
    slot.downsample (first, second);
}

void MultiFXChainElement::processModulatedPair (std::span<float> first, std::span<float> second)
{
    // processPair() takes the lock again, which the same thread may do. Holding it here keeps the
    // modulation and the audio of a block together.
    const RenderLock lock (*this);
    renderModulation (static_cast<int> (first.size()), false);
    processPair (first, second, statePairs);
}

void MultiFXChainElement::processPairBuffer (DoublePairArray& pairs)
{
    const RenderLock lock (*this);
    // Read before upsample(), which uses up the pairs and at 1x leaves another buffer in their
    // place.
    const auto numSamples = pairs.size();
    auto& slot = *slots[0];

    // Here the parameters' own values are the base of the modulation, whereas
    // processModulatedPair() starts from neutral ones.
    renderModulation (numSamples, true);
    slot.renderer->upsample (pairs, slot.oversampled);
    processOversampled (slot.oversampled, statePairs);
    pairs.resize (numSamples);
    slot.renderer->downsample (slot.oversampled, pairs);
}

void MultiFXChainElement::renderModulation (int numSamples, bool includeValues)
{
    for (auto i = parameters.size(); --i >= 0;)
    {
        auto& parameter = *parameters.getParameter (i);
        // The number that changes nothing when combined later: adding 0 or multiplying by 1.
        const auto neutral = parameter.hasAdditiveBase() ? 0.0f : 1.0f;
        parameter.renderModulation (includeValues ? parameter.getFloatValue() : neutral, numSamples);
    }
}

//======================================================================================================================
void MultiFXChainElement::addParameter (Parameter& parameter)
{
    // transportParameterChanges() covers the parameters that were added before it is called.
    parameters.add (parameter);
    parameter.takeOver (*this);
}

std::vector<Parameter*> MultiFXChainElement::getMainParameters() const
{
    auto main = getParameters();
    // An effect with 3 parameters gives 3, one with 8 gives the first 5.
    main.resize (std::min (main.size(), numMainParameters));
    return main;
}

std::vector<MultiFXChainElement::ParameterSection> MultiFXChainElement::getParameterGroups() const
{
    return { { {}, getParameters() } };
}

void MultiFXChainElement::transportParameterChanges()
{
    for (auto* parameter : getParameters())
        parameter->addChangeListener (&transporter);
}

void MultiFXChainElement::infoChanged()
{
    for (auto* parameter : lastFirst (parameters.getParameters()))
        parameter->replace (*this);
}

juce::Array<ModulationConnection*> MultiFXChainElement::getConnections() const
{
    juce::Array<ModulationConnection*> connections;

    // Both loops run backwards: two parameters with the connections 1, 2 and 3, 4 give 4, 3, 2, 1.
    for (const auto* parameter : lastFirst (parameters.getParameters()))
        for (auto* connection : lastFirst (parameter->getConnections()))
            connections.add (connection);

    return connections;
}

//======================================================================================================================
void MultiFXChainElement::ownerListChanged (List* newList)
{
    AudioItem::ownerListChanged (newList);
    // Null for a list of another kind or for none. The element then prepares its parameters as not
    // polyphonic and takes no drops on behalf of a chain.
    chain = dynamic_cast<MultiFXChain*> (newList);
}

void MultiFXChainElement::aboutToBeTrashed (KERVHistory* history)
{
    AudioItem::aboutToBeTrashed (history);

    // The connections are removed with the element's own history if the caller passes none.
    for (auto* parameter : lastFirst (parameters.getParameters()))
        parameter->removeAllConnections (history != nullptr ? history : getHistory());
}

bool MultiFXChainElement::isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag)
{
    return AudioItem::isInterestedInDrag (drag) || (chain != nullptr && chain->isInterestedInDrag (drag));
}

void MultiFXChainElement::itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag)
{
    // What the element itself can take comes first. Otherwise the first dragged audio item moves
    // to this element's place in the chain, and further ones are not moved here.
    if (AudioItem::isInterestedInDrag (drag))
        AudioItem::itemDropped (x, y, drag);
    else if (auto* dragged = getFirstAudioItem (drag); dragged != nullptr && chain != nullptr)
        dragged->moveTo (chain, chain->indexOfListItem (this), false, nullptr);
}

juce::String MultiFXChainElement::getPropertySectionName() const
{
    return getFactory() != nullptr ? getFactory()->getName() : getName();
}

PropertySource::Components MultiFXChainElement::getPropertyComponents()
{
    return createPropertyRows ({ &mono, &dry });
}

std::unique_ptr<juce::Component> MultiFXChainElement::createComponent()
{
    return std::make_unique<MultiFXChainElemtGUI> (*this);
}

std::unique_ptr<juce::Component> MultiFXChainElement::createGUI()
{
    auto editor = std::make_unique<MultiFXGUI> (*this, true);
    editor->setSize (editor->getWidth(), compactEditorHeight);
    return editor;
}

std::unique_ptr<juce::Component> MultiFXChainElement::createLayoutComponent()
{
    return std::make_unique<MultiFXEditor> (*this);
}

//======================================================================================================================
void MultiFXChainElement::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    if (getFactory() != nullptr)
        xml.setAttribute (factoryNameKey, getFactory()->getName());

    mono.appendXml (xml, mode);
    dry.appendXml (xml, mode);
    AudioItem::writeXmlAttributes (xml, mode);
    realtimeOversampler.saveToXml (xml, mode);
    offlineOversampler.saveToXml (xml, mode);
    parameters.writeXml (xml, mode);

    for (const auto* part : lastFirst (persistentParts))
        part->saveToXml (xml, mode);
}

void MultiFXChainElement::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    AudioItem::readXmlAttributes (xml, mode, history);
    // Read before the offline one, whose renderers may take their settings from it.
    realtimeOversampler.loadFromXml (xml, mode, history);
    offlineOversampler.loadFromXml (xml, mode, history);
    mono.loadXml (xml, mode, history);
    dry.loadXml (xml, mode, history);
    parameters.readXml (xml, mode, history);

    for (auto* part : lastFirst (persistentParts))
        part->loadFromXml (xml, mode, history);
}

} // namespace kerv
