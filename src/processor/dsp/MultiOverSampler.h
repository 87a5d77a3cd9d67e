#pragma once

#include "foundation/model/PropertySource.h"
#include "parameters/model/OnOffParameter.h"

namespace kerv
{

/** The oversampling settings of an effect element, and the factor and filter that follow from them.

    Settings and the host rate change under the model's lock, as every write to the model does, and listeners are told
    right there. Whoever renders holds the lock, under which renderers only swap in the filters that they have built
    outside it, so a change never keeps the audio waiting. A linked oversampler's lock comes before this one's.
*/
class MultiOverSampler final : public virtual XmlAble,
                               public virtual SimpleNamableObject,
                               public PropertySource,
                               private Parameter::Listener
{
public:
    KERV_XML_TYPE (MultiOverSampler)

    class Renderer;

    enum class FilterType
    {
        polyphase = 0,
        linearPhase = 1
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void oversampledRateChanged (double oversampledRate) = 0;
        virtual void samplerChanged() {}
    };

    /** The linear-phase filter gets this many taps per phase, which is also its latency in host samples. */
    explicit MultiOverSampler (int latencyPerPhase);
    ~MultiOverSampler() override;

    void setSampleRate (double newRate);
    [[nodiscard]] double getSampleRate() const { return hostRate; }

    /** The exponent of the factor that is asked for. */
    void setRatio (int newRatio) { ratio.setValue (newRatio); }
    [[nodiscard]] int getRatio() const;

    void setType (FilterType newType) { type.setValue (static_cast<int> (newType)); }
    [[nodiscard]] FilterType getType() const { return filterType; }

    /** With the linear-phase filter, "minRate" can make this a number that is no power of two. */
    [[nodiscard]] int getFactor() const { return factor; }
    [[nodiscard]] int getStageCount() const;
    [[nodiscard]] int getLatencyPerPhase() const { return tapsPerPhase; }

    /** In host samples, for the settings that are really rendered with. The polyphase filters are not counted. */
    [[nodiscard]] int getLatency() const;

    /** Offers the other's settings through "sync". Links must not form a ring. */
    void linkSameAs (MultiOverSampler* other);
    [[nodiscard]] MultiOverSampler* getLinked() const { return linked.get(); }
    [[nodiscard]] bool isSynced() const { return linked != nullptr && sync.isOn(); }

    void addListener (Listener& listener);
    void removeListener (Listener& listener);
    void notifyListeners();

    /** Held while rendering; nobody else holds it for longer than it takes to swap a renderer's filters. */
    [[nodiscard]] const juce::CriticalSection& getLock() const { return lock; }

    [[nodiscard]] juce::String getPropertySectionName() const override { return getName(); }
    [[nodiscard]] Components getPropertyComponents() override;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    SimpleParameter ratio { "ratio", 0.0, 6.0, 0.0 };
    SimpleParameter type { "type", 0.0, 1.0, 0.0 };
    SimpleParameter minRate { "minRate", 20000.0, 1000000.0, 20000.0 };
    OnOffParameter sync { "sync", false };

private:
    /** Passes on the linked oversampler's changes while they apply here too. */
    struct LinkListener final : Listener
    {
        explicit LinkListener (MultiOverSampler& follower) : owner (follower) {}
        void oversampledRateChanged (double) override;

        MultiOverSampler& owner;
    };

    void parameterChanged (Parameter&) override;
    void applyFactorRule();
    [[nodiscard]] Listener* getListener (int index) const;
    [[nodiscard]] const MultiOverSampler& getSettingsInUse() const { return isSynced() ? *linked : *this; }

    const int tapsPerPhase;
    std::atomic<int> factor { 1 };
    std::atomic<FilterType> filterType { FilterType::polyphase };
    std::atomic<double> hostRate { 0.0 };

    juce::CriticalSection lock, listenersLock;
    juce::Array<Listener*> listeners;
    juce::WeakReference<MultiOverSampler> linked;
    LinkListener linkListener { *this };

    JUCE_DECLARE_WEAK_REFERENCEABLE (MultiOverSampler)
};

} // namespace kerv
