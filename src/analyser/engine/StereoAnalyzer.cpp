#include "analyser/engine/StereoAnalyzer.h"

#include "analyser/engine/StereoAnalyzerChannel.h"
#include "analyser/engine/StereoAnalyzerClient.h"
#include "analyser/model/StereoAnalyzerReference.h"
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{
namespace
{

constexpr int numChannels = 2;

} // namespace

StereoAnalyzer::StereoAnalyzer (AnalyserSettings& instanceSettings)
    : Analyser (instanceSettings),
      collector (numChannels, instanceSettings.getBlockSize(), 0)
{
    switches.redirectName ("all", switches.mid);
    collector.addClient (*this);
    getSettings().order.addListener (*this);
}

StereoAnalyzer::~StereoAnalyzer()
{
    cutWeakReferences();
    getSettings().order.removeListener (*this);
}

void StereoAnalyzer::collect (const juce::AudioSampleBuffer& input)
{
    const juce::ScopedLock lock (clientLock);
    collector.collect (input);
}

void StereoAnalyzer::bufferCollected (ConstantBufferSizeCollector& block)
{
    if (spectra == nullptr)
        return;

    isComputed = false;

    for (auto* client : displayClients)
    {
        if (client->wantsData())
        {
            computeSpectra (block);
            client->receive (spectra->get (client->getSpectrumIndex()));
        }
    }
}

void StereoAnalyzer::computeSpectra (const ConstantBufferSizeCollector& block)
{
    if (! std::exchange (isComputed, true))
        spectra->compute (block);
}

std::unique_ptr<StereoSpectra> StereoAnalyzer::createSpectraIfNeeded() const
{
    return displayClients.isEmpty() ? nullptr : std::make_unique<StereoSpectra> (getOrder());
}

void StereoAnalyzer::clientsChanged()
{
    if (displayClients.isEmpty() == (spectra == nullptr))
        return;

    auto replacement = createSpectraIfNeeded();

    const juce::ScopedLock lock (clientLock);
    std::swap (spectra, replacement);
}

void StereoAnalyzer::resizeBuffers()
{
    auto replacement = createSpectraIfNeeded();

    const juce::ScopedLock lock (clientLock);
    collector.setSize (numChannels, getBlockSize(), 0);
    std::swap (spectra, replacement);
}

juce::AudioSampleBuffer StereoAnalyzer::toMidSide (const juce::AudioSampleBuffer& block)
{
    juce::AudioSampleBuffer result (numChannels, block.getNumSamples());

    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        result.setSample (0, i, (block.getSample (0, i) + block.getSample (1, i)) * 0.5f);
        result.setSample (1, i, (block.getSample (0, i) - block.getSample (1, i)) * 2.0f);
    }

    return result;
}

std::unique_ptr<AnalyserReference> StereoAnalyzer::createReference()
{
    return std::make_unique<Reference>();
}

std::unique_ptr<AnalyzerClient> StereoAnalyzer::createClient (int index, AnalyserReference& reference)
{
    return std::make_unique<Client> (index, reference, *this);
}

PropertySource::Components StereoAnalyzer::getPropertyComponents()
{
    return createPropertyRows ({ &getSettings().order });
}

std::unique_ptr<AnalyserChannel> StereoAnalyzer::createChannelItem()
{
    return std::make_unique<StereoAnalyzerChannel> (*this);
}

} // namespace kerv
