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

    /** At most how many host blocks after the one that completes a block of 2^order samples its spectra reach the
        clients: the completing one takes the first of the analysis' three steps, and each after it one more. */
    static constexpr int hostBlocksOfDelay = 2;

    explicit StereoAnalyzer (AnalyserSettings& instanceSettings);
    ~StereoAnalyzer() override;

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
    void resizeBuffers();
    [[nodiscard]] std::unique_ptr<StereoSpectra> createSpectraIfNeeded();

    ChannelSwitches switches { "analyzer", true, false };

    /** Exists while there are clients, with the size of the block that it gathers, which may lag behind the order
        parameter. Replaced only under the client lock, and built and freed outside it; the analysis under way goes
        with it. */
    std::unique_ptr<StereoSpectra> spectra;
};

} // namespace kerv
