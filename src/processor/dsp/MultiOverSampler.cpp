/*
 * Works out the oversampling factor and the filter type, and tells the listeners when either may
 * have changed. A new host rate or parameter value ends in applyFactorRule(), which stores both
 * results and calls notifyListeners(). While "sync" is on, listeners are given the linked
 * oversampler's rate, and its notifications are relayed through linkListener; this one's own
 * factor is still kept up to date meanwhile.
 */
#include "processor/dsp/MultiOverSampler.h"

#include "foundation/model/Xml.h"
#include "foundation/services/Translate.h"
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{
namespace
{

constexpr auto minRateKey = "minRate";
constexpr auto ratioKey = "ratio";
constexpr auto modeKey = "mode";

int toNearestInteger (const Parameter& parameter)
{
    return static_cast<int> (std::nearbyint (parameter.getValue()));
}

} // namespace

MultiOverSampler::MultiOverSampler (int latencyPerPhase) : tapsPerPhase (latencyPerPhase)
{
    setName ("Oversampler");

    for (int exponent = 0; exponent <= ratio.getMaximum(); ++exponent)
        ratio.addOption (std::make_unique<ParameterOption> ("x" + juce::String (1 << exponent), exponent));

    type.addOption (std::make_unique<ParameterOption> ("polyphase", static_cast<int> (FilterType::polyphase)));
    type.addOption (std::make_unique<ParameterOption> ("linearphase", static_cast<int> (FilterType::linearPhase)));

    ratio.setDescription ("oversampling ratio");
    type.setDescription ("oversampling filter type");
    minRate.setDescription ("minimum sample rate");

    int helpIndex = 0;

    // The order fixes which help text each parameter gets: minRate takes index 0, sync index 3.
    for (auto* parameter : std::initializer_list<Parameter*> { &minRate, &ratio, &type, &sync })
    {
        parameter->setHelpText (Translate::getInstance()->lookupIndexed ("OverSampler", helpIndex++));
        parameter->addListener (*this);
    }

    setType (FilterType::linearPhase);
}

MultiOverSampler::~MultiOverSampler()
{
    // linkListener is a member, so the linked oversampler must drop its pointer before this one
    // goes.
    linkSameAs (nullptr);
}

void MultiOverSampler::setSampleRate (double newRate)
{
    hostRate = newRate;
    applyFactorRule();
}

int MultiOverSampler::getRatio() const
{
    return toNearestInteger (ratio);
}

int MultiOverSampler::getStageCount() const
{
    // Exact for powers of two, which the polyphase type guarantees: a factor of 8 gives 3 stages,
    // and 1 gives none.
    return std::ilogb (getFactor());
}

int MultiOverSampler::getLatency() const
{
    const auto& settings = getSettingsInUse();
    // Each pass through a filter of tapsPerPhase * factor + 1 taps delays by half its length. With
    // 48 taps per phase at factor 4 that is 96 oversampled samples up and 96 down, or 48 at the
    // host's rate.
    return settings.getFactor() > 1 && settings.getType() == FilterType::linearPhase ? settings.tapsPerPhase : 0;
}

void MultiOverSampler::linkSameAs (MultiOverSampler* other)
{
    if (linked != nullptr)
        linked->removeListener (linkListener);

    linked = other;

    if (other != nullptr)
    {
        other->addListener (linkListener);
        sync.setDescription ("same as: " + other->getName());
    }
}

void MultiOverSampler::LinkListener::oversampledRateChanged (double)
{
    // The rate passed in is not needed, since notifyListeners() reads the linked settings afresh.
    if (owner.isSynced())
        owner.notifyListeners();
}

void MultiOverSampler::addListener (Listener& listener)
{
    const juce::ScopedLock scopedLock (listenersLock);
    listeners.addIfNotAlreadyThere (&listener);
}

void MultiOverSampler::removeListener (Listener& listener)
{
    const juce::ScopedLock scopedLock (listenersLock);
    listeners.removeAllInstancesOf (&listener);
}

MultiOverSampler::Listener* MultiOverSampler::getListener (int index) const
{
    const juce::ScopedLock scopedLock (listenersLock);
    // An index past the end yields null, which ends the loop in notifyListeners().
    return listeners[index];
}

void MultiOverSampler::notifyListeners()
{
    const auto& settings = getSettingsInUse();
    const auto rate = settings.getFactor() * settings.getSampleRate();

    // With no lock held: renderers build their filters here, and the owner of an element may take its own lock.
    for (int i = 0; auto* listener = getListener (i); ++i)
        listener->oversampledRateChanged (rate);
}

void MultiOverSampler::parameterChanged (Parameter&)
{
    // A change of "sync" also comes here: it leaves the factor alone but changes whose settings
    // are in use, so listeners must still hear of it.
    applyFactorRule();
}

void MultiOverSampler::applyFactorRule()
{
    auto wanted = 1 << getRatio();

    // Before the host rate is known there is nothing to divide by. With minRate at 100000 and a
    // host at 44100, the quotient 2.27 is cut to 2 and raised to 3.
    if (hostRate > 0.0 && minRate.getValue() > hostRate)
        wanted = std::max (wanted, static_cast<int> (minRate.getValue() / hostRate) + 1);

    // A cascade of half-band stages can only double.
    filterType = static_cast<FilterType> (toNearestInteger (type));
    // A wanted factor of 3 becomes 4 for the cascade and stays 3 for the FIR.
    factor = filterType == FilterType::polyphase ? juce::nextPowerOfTwo (wanted) : wanted;
    notifyListeners();
}

PropertySource::Components MultiOverSampler::getPropertyComponents()
{
    return linked != nullptr ? createPropertyRows ({ &sync, &ratio, &type, &minRate })
                             : createPropertyRows ({ &ratio, &type, &minRate });
}

void MultiOverSampler::writeXmlAttributes (juce::XmlElement& xml, XmlMode) const
{
    setDoubleAttribute (xml, minRateKey, minRate.getValue());
    xml.setAttribute (ratioKey, getRatio());
    xml.setAttribute (modeKey, static_cast<int> (getType()));
}

void MultiOverSampler::readXmlAttributes (const juce::XmlElement& xml, XmlMode, KERVHistory*)
{
    // The stored number is the exponent, so a missing attribute means x2, not the parameter's own
    // default of x1.
    ratio.setValue (xml.getIntAttribute (ratioKey, 1));
    type.setValue (xml.getIntAttribute (modeKey, static_cast<int> (FilterType::linearPhase)));
    minRate.setValue (xml.getDoubleAttribute (minRateKey));
}

} // namespace kerv
