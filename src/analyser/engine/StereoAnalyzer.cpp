#include "analyser/engine/StereoAnalyzer.h"

#include "analyser/engine/StereoAnalyzerChannel.h"
#include "analyser/engine/StereoAnalyzerClient.h"
#include "analyser/model/StereoAnalyzerReference.h"
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{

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

void StereoAnalyzer::prepare (double newRate, int maximumBlockSize)
{
    Analyser::prepare (newRate, maximumBlockSize);
    setSampleRate (newRate);

    // A new stream must not begin with the end of the last one.
    const juce::ScopedLock lock (clientLock);
    longestHostBlockSinceCompletion = 0;
    longestHostBlockBeforeCompletion = 0;
    hostBlockUnderWay = 0;
    hostSamplesOfLag = 0;

    if (spectra != nullptr)
        spectra->restart();
}

void StereoAnalyzer::collect (const juce::AudioSampleBuffer& input)
{
    const juce::ScopedLock lock (clientLock);

    // Some hosts flush a plug-in with a block that has a length but no channels.
    if (spectra == nullptr || input.getNumChannels() == 0)
        return;

    const auto numSamples = input.getNumSamples();
    hostBlockUnderWay = numSamples;
    longestHostBlockSinceCompletion = std::max (longestHostBlockSinceCompletion, numSamples);
    hostSamplesOfLag = std::min (hostSamplesOfLag + numSamples, hostSamplesOfDelay);

    // Each host block carries one step of the last block's analysis, so that the one completing a block stays cheap,
    // unless the spectra would come too late.
    if (isLastHostBlockOfDelay())
        spectra->finishAnalysis();
    else
        spectra->advanceAnalysis();

    for (int readPosition = 0; readPosition < numSamples;)
        readPosition += spectra->gather (input, readPosition);

    // A host block too long for the steps to be spread finishes the analysis of a block that it completes.
    if (isLastHostBlockOfDelay())
        spectra->finishAnalysis();
}

bool StereoAnalyzer::isLastHostBlockOfDelay() const
{
    // The next host block may be as long as the longest of the recent ones, and only a longer one need come late.
    const auto nextHostBlock = std::max (longestHostBlockSinceCompletion, longestHostBlockBeforeCompletion);
    return hostSamplesOfLag + nextHostBlock > hostSamplesOfDelay;
}

StereoSpectra::Selection StereoAnalyzer::blockCompleted()
{
    // The delay of this block's spectra runs from the end of the current host block. The host blocks from before the
    // previous block was complete are forgotten, so that a bounce or a loop point does not end the spreading for good;
    // but the current one is recent for each block that it completes, the second of them too.
    hostSamplesOfLag = 0;
    longestHostBlockBeforeCompletion = std::max (std::exchange (longestHostBlockSinceCompletion, 0), hostBlockUnderWay);
    StereoSpectra::Selection shown;

    for (const auto* client : displayClients)
        if (client->wantsData())
            shown.set (static_cast<size_t> (client->getSpectrumIndex()));

    return shown;
}

void StereoAnalyzer::spectraComputed (const StereoSpectra& computed)
{
    // A client that came while the analysis waited takes this block, as one that comes in the middle of a block does.
    for (auto* client : displayClients)
        if (computed.getComputed()[static_cast<size_t> (client->getSpectrumIndex())] && client->wantsData())
            client->receive (computed.getPowers (client->getSpectrumIndex()));
}

std::unique_ptr<StereoSpectra> StereoAnalyzer::createSpectraIfNeeded()
{
    // Clients change only with the message manager locked, which is why reading them needs no client lock here.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;
    return displayClients.isEmpty() ? nullptr
                                    : std::make_unique<StereoSpectra> (getOrder(), static_cast<Receiver&> (*this));
}

void StereoAnalyzer::clientsChanged()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;

    if (displayClients.isEmpty() != (spectra == nullptr))
        resizeBuffers();
}

void StereoAnalyzer::resizeBuffers()
{
    auto replacement = createSpectraIfNeeded();

    const juce::ScopedLock lock (clientLock);
    std::swap (spectra, replacement);
}

juce::AudioSampleBuffer StereoAnalyzer::toMidSide (const juce::AudioSampleBuffer& block)
{
    juce::AudioSampleBuffer result (2, block.getNumSamples());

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
