#pragma once

#include "analyser/engine/Analyser.h"
#include "analyser/engine/StereoSpectra.h"
#include "analyser/model/ChannelSwitches.h"
#include "foundation/model/PropertySource.h"

namespace kerv
{

/** The analyser of a stereo signal: left, right, mid and side spectra, from one transform per block.

    Without a client it neither gathers its input nor holds memory for it, and with clients it computes only the
    spectra that they show. collect() runs on the audio thread; clients and the order may change meanwhile, with the
    message manager locked.
*/
class StereoAnalyzer final : public Analyser,
                             public PropertySource,
                             private Parameter::Listener,
                             private StereoSpectra::Receiver
{
public:
    class Client;
    class Reference;

    /** At most how many host samples pass from the end of the host block that completes a block of 2^order samples
        to the end of the one in which its spectra reach the clients, while no host block is longer than the recent
        ones. The analysis takes a step in each host block and finishes in the last one that keeps within this, taking
        the next host block to be as long as the longest since the block before the last was completed, one that
        completed both included: above 1024 samples, that is the completing one, for each block that it completes. A
        host block longer than those may find the analysis still under way; it finishes it, and the spectra come at its
        end. The announced maximum decides nothing, as many hosts announce their largest or offline block and play in
        smaller ones. */
    static constexpr int hostSamplesOfDelay = 1024;

    /** At most how many host blocks pass between the same two, since the completing one takes the first of the
        analysis' three steps. */
    static constexpr int hostBlocksOfDelay = 2;

    explicit StereoAnalyzer (AnalyserSettings& instanceSettings);
    ~StereoAnalyzer() override;

    /** Starts a new stream: nothing that was gathered before reaches a client. */
    void prepare (double newRate, int maximumBlockSize) override;

    /** Takes a host block of any size, and feeds the clients for each block of 2^order samples that it completes. */
    void collect (const juce::AudioSampleBuffer& input);

    /** Half the sum of the two channels, and twice their difference. */
    [[nodiscard]] static juce::AudioSampleBuffer toMidSide (const juce::AudioSampleBuffer& block);

    /** These only colour the spectra and say which channel items are shown. Each reference has its own. */
    [[nodiscard]] ChannelSwitches& getChannelSwitches() { return switches; }

    [[nodiscard]] int getNumSpectra() const override { return StereoSpectra::count; }
    [[nodiscard]] juce::Colour getChannelColour (int index) const override { return switches.getColour (index); }
    [[nodiscard]] std::unique_ptr<AnalyserReference> createReference() override;
    [[nodiscard]] std::unique_ptr<AnalyzerClient> createClient (int index, AnalyserReference& reference) override;
    [[nodiscard]] std::unique_ptr<AnalyserChannel> createChannelItem() override;

    [[nodiscard]] juce::String getPropertySectionName() const override { return "Analyzer"; }
    [[nodiscard]] Components getPropertyComponents() override;

private:
    void parameterChanged (Parameter&) override { resizeBuffers(); }
    void clientsChanged() override;
    [[nodiscard]] StereoSpectra::Selection blockCompleted() override;
    void spectraComputed (const StereoSpectra& computed) override;

    /** Whether the analysis under way must finish in this host block, for its spectra to keep within the delay. */
    [[nodiscard]] bool isLastHostBlockOfDelay() const;
    void resizeBuffers();
    [[nodiscard]] std::unique_ptr<StereoSpectra> createSpectraIfNeeded();

    ChannelSwitches switches { "analyzer", true, false };

    /** Exists while there are clients, with the size of the block that it gathers, which may lag behind the order
        parameter. Replaced only under the client lock, and built and freed outside it; the analysis under way goes
        with it. */
    std::unique_ptr<StereoSpectra> spectra;

    /** Of the stream, under the client lock: the longest host block since the last block was completed, the longest
        between that and the completion of the block before (the one that completed both counts too), the length of
        the current one, and the host samples from the end of the host block that completed the block under analysis
        to the end of the current one, at most the delay. */
    int longestHostBlockSinceCompletion = 0;
    int longestHostBlockBeforeCompletion = 0;
    int hostBlockUnderWay = 0;
    int hostSamplesOfLag = 0;
};

} // namespace kerv
