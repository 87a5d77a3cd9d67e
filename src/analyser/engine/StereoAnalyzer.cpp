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

struct StereoAnalyzer::Analysis
{
    Analysis (int order, ConstantBufferSizeCollectorClient& client)
        : collector (numChannels, 1 << order, 0),
          spectra (order)
    {
        collector.addClient (client);
    }

    ConstantBufferSizeCollector collector;
    StereoSpectra spectra;
};

StereoAnalyzer::StereoAnalyzer (AnalyserSettings& instanceSettings) : Analyser (instanceSettings)
{
    switches.redirectName ("all", switches.mid);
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

    if (analysis != nullptr)
        analysis->collector.collect (input);
}

void StereoAnalyzer::bufferCollected (ConstantBufferSizeCollector& block)
{
    StereoSpectra::Selection shown;

    for (const auto* client : displayClients)
        if (client->wantsData())
            shown.set (static_cast<size_t> (client->getSpectrumIndex()));

    if (shown.none())
        return;

    auto& spectra = analysis->spectra;
    spectra.compute (block, shown);

    for (auto* client : displayClients)
        if (shown[static_cast<size_t> (client->getSpectrumIndex())] && client->wantsData())
            client->receive (spectra.getPowers (client->getSpectrumIndex()));
}

std::unique_ptr<StereoAnalyzer::Analysis> StereoAnalyzer::createAnalysisIfNeeded()
{
    // Clients change only on the message thread, which is why it may read them without the lock.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;
    return displayClients.isEmpty()
               ? nullptr
               : std::make_unique<Analysis> (getOrder(), static_cast<ConstantBufferSizeCollectorClient&> (*this));
}

void StereoAnalyzer::clientsChanged()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;

    if (displayClients.isEmpty() != (analysis == nullptr))
        resizeBuffers();
}

void StereoAnalyzer::resizeBuffers()
{
    auto replacement = createAnalysisIfNeeded();

    const juce::ScopedLock lock (clientLock);
    std::swap (analysis, replacement);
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
