#pragma once

#include "foundation/model/PropertySource.h"
#include "parameters/model/ParameterList.h"
#include "parameters/model/PercentageParameter.h"
#include "processor/dsp/MultiOverSamplerRenderer.h"
#include "processor/effects/ChangeTransporter.h"
#include "processor/items/AudioItem.h"

namespace kerv
{

class MultiFXChain;

/** An effect: processes stereo pairs, oversampled if asked to, and mixes the dry signal back in.

    A subclass adds its parameters and overrides processOversampled(). The process functions run on the audio thread
    and allocate only while a buffer grows. In a pair, lane 1 is the first channel and lane 0 the second.
*/
class MultiFXChainElement : public AudioItem,
                            public ModulationInfo,
                            public MultiOverSampler::Listener,
                            public PropertySource,
                            public LayoutSlotSource,
                            public ModulationConnectionSource
{
public:
    KERV_XML_TYPE (MultiFXChainElement)

    static constexpr auto factoryNameKey = "typename";

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void elementLatencyChanged() = 0;

        /** A change that the saved state carries and the history does not record. Message thread. */
        virtual void elementChangedOutsideHistory() = 0;
    };

    struct ParameterSection
    {
        juce::String name;
        std::vector<Parameter*> parameters;
    };

    /** The channel hint is the number of state pairs that processOversampled() gets. */
    explicit MultiFXChainElement (int numStatePairs);
    ~MultiFXChainElement() override;

    //==================================================================================================================
    void prepare (double newSampleRate, int blockSize) override;
    void release() override {}

    /** Sizes and clears the state pairs, and frees them. */
    void prepareModulation();
    void releaseModulation();

    /** Grows renderers and buffers to the channel counts, and gives the oversamplers the sample rate. */
    virtual void rebuild();

    virtual void setNumChannels (int inputs, int outputs);
    [[nodiscard]] virtual int getNumInputs() const { return numInputs; }
    [[nodiscard]] virtual int getNumOutputs() const { return numOutputs; }
    [[nodiscard]] virtual bool inputIsStereoPairs() const { return numInputs % 2 == 0 && mono.getValue() == 0.0; }
    [[nodiscard]] virtual bool outputIsStereoPairs() const { return numOutputs % 2 == 0; }

    [[nodiscard]] double getSampleRate() const { return sampleRate; }
    void setChannelHint (int numStatePairs) { channelHint = numStatePairs; }
    [[nodiscard]] int getChannelHint() const { return channelHint; }

    /** Switches between the realtime and the offline oversampler. */
    void selectOversampler (bool shouldBeNonRealtime);
    [[nodiscard]] bool isNonRealtime() const { return nonRealtime; }

    /** False for an element that replaces process() with something that needs no oversampler. */
    [[nodiscard]] virtual bool oversamples() const { return true; }

    /** What the host is told, in samples at its own rate. */
    [[nodiscard]] virtual int getLatency() const;

    /** The latency of processOversampled(), in oversampled samples. The dry signal is delayed by as much. */
    [[nodiscard]] virtual int getWetLatency() const { return 0; }

    //==================================================================================================================
    /** Processes the first pair of channels; the others only pass through the oversampler. */
    virtual void process (juce::AudioSampleBuffer& buffer);

    /** One pair with the caller's state and no dry signal. */
    virtual void processPair (std::span<float> first, std::span<float> second, std::span<DoublePair> state);

    /** Renders each parameter's modulation alone, leaving its value out, and then processes the pair. */
    virtual void processModulatedPair (std::span<float> first, std::span<float> second);

    /** Renders each parameter's modulated value, and then processes the pairs. */
    virtual void processPairBuffer (DoublePairArray& pairs);

    virtual void clearState (std::span<DoublePair> state);

    //==================================================================================================================
    [[nodiscard]] virtual std::vector<Parameter*> getParameters() const { return parameters.getParameters(); }

    /** The ones that a compact editor has room for. */
    [[nodiscard]] virtual std::vector<Parameter*> getMainParameters() const;
    [[nodiscard]] virtual std::vector<ParameterSection> getParameterGroups() const;

    /** From now on, the transporter passes on the changes of all parameters. */
    void transportParameterChanges();

    [[nodiscard]] virtual std::unique_ptr<juce::Component> createGUI();

    void setChain (MultiFXChain* newChain) { chain = newChain; }
    [[nodiscard]] MultiFXChain* getChain() const { return chain; }

    void addListener (Listener& listener) { listeners.addIfNotAlreadyThere (&listener); }
    void removeListener (Listener& listener) { listeners.removeAllInstancesOf (&listener); }

    /** Called with the preset of a project that is being reloaded, just before it is applied. A preset carries only
        settings; this is where an element takes back what makes it this one instance. */
    virtual void readIdentity (const juce::XmlElement& /*preset*/) {}

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    //==================================================================================================================
    [[nodiscard]] bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag) override;
    void itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;

    [[nodiscard]] juce::String getIconName() const override { return XmlAbleFactoryProduct::getIconName(); }
    [[nodiscard]] juce::String getPropertySectionName() const override;
    [[nodiscard]] Components getPropertyComponents() override;
    [[nodiscard]] std::unique_ptr<juce::Component> createComponent() override;
    [[nodiscard]] std::unique_ptr<juce::Component> createLayoutComponent() override;
    [[nodiscard]] juce::StringArray getLayoutSlotNames() const override { return { ModulationNode::waveViewSlot }; }
    [[nodiscard]] juce::Array<ModulationConnection*> getConnections() const override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendChangeMessage(); }
    void oversampledRateChanged (double) override {}
    void samplerChanged() override;

    ChangeTransporter transporter;
    PercentageParameter dry { "dry", 0.0, 0.0, 1.0 };
    OnOffParameter mono { "mono", false };
    MultiOverSampler realtimeOversampler, offlineOversampler;

protected:
    /** The effect itself, in place and at the oversampled rate. */
    virtual void processOversampled (DoublePairArray& /*pairs*/, std::span<DoublePair> /*state*/) {}

    /** Lists a parameter of the subclass, to be saved, shown and modulated. */
    void addParameter (Parameter& parameter);

    /** Has another member of the subclass saved along with the element. */
    void addPersistentPart (XmlAble& part) { persistentParts.add (&part); }

    /** For a change of what the subclass saves that no step of the history records, such as a rename. */
    void reportChangeOutsideHistory();

    void ownerListChanged (List* newList) override;
    void aboutToBeTrashed (KERVHistory* history) override;
    void infoChanged() override;

private:
    /** All that one channel, or one pair of channels, needs on its way up and down. */
    struct Slot
    {
        Slot (MultiOverSampler& realtime, MultiOverSampler& offline)
            : realtimeRenderer (realtime),
              offlineRenderer (offline)
        {
        }

        void select (bool offline) { renderer = offline ? &offlineRenderer : &realtimeRenderer; }
        void upsample (std::span<const float> first, std::span<const float> second);
        void downsample (std::span<float> first, std::span<float> second);

        /** Both stay bound and built, since hosts switch between them on the audio thread. */
        MultiOverSampler::Renderer realtimeRenderer, offlineRenderer;
        MultiOverSampler::Renderer* renderer = &realtimeRenderer;
        DoublePairArray atHostRate, oversampled;
    };

    class RenderLock;

    void addSlots();
    void processWithDry (DoublePairArray& pairs);
    void delayDryCopy (int delay);
    void renderModulation (int numSamples, bool includeValues);

    ParameterList parameters { ParameterList::xmlTag };
    juce::Array<XmlAble*> persistentParts;
    juce::Array<Listener*> listeners;
    MultiFXChain* chain = nullptr;

    juce::OwnedArray<Slot> slots;
    DoublePairArray statePairs, dryCopy, dryDelay;
    int dryDelayPosition = 0;

    double sampleRate = 0.0;
    int channelHint, numInputs = 2, numOutputs = 2;
    std::atomic<bool> nonRealtime { false };

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiFXChainElement)
};

} // namespace kerv
