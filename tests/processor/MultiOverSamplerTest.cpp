#include "processor/dsp/MultiOverSamplerRenderer.h"

#include "support/AllocationGuard.h"
#include "support/JuceTest.h"

#include <complex>

namespace kerv::test
{
namespace
{

using enum MultiOverSampler::FilterType;
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

/** A tenth of a second holds whole periods of every tone used here. The second lane is the first one halved. */
DoublePairArray makeTone (double frequency, double rate)
{
    DoublePairArray tone (juce::roundToInt (rate * 0.2));

    for (int n = 0; n < tone.size(); ++n)
        tone[n] = DoublePair { 1.0, 0.5 } * std::sin (twoPi * frequency * n / rate);

    return tone;
}

/** The dB of one frequency in the second half, where the filters have settled. */
double measure (const DoublePairArray& signal, double frequency, double rate)
{
    std::complex<double> sum;

    for (auto n = signal.size() / 2; n < signal.size(); ++n)
        sum += signal[n].lane0 * std::polar (1.0, twoPi * frequency * n / rate);

    return 20.0 * std::log10 (std::abs (sum) * 4.0 / signal.size());
}

struct MultiOverSamplerTest : JuceTest, MultiOverSampler::Listener
{
    MultiOverSamplerTest() { oversampler.setSampleRate (44100.0); }

    void oversampledRateChanged (double rate) override { announcedRate = rate; }

    DoublePairArray roundTrip (const DoublePairArray& signal, int blockSize)
    {
        DoublePairArray result (signal.size()), block, oversampled;
        oversampler.notifyListeners();

        for (int start = 0; start < signal.size(); start += blockSize)
        {
            block.resize (std::min (blockSize, signal.size() - start));
            std::copy_n (signal.begin() + start, block.size(), block.begin());
            renderer.upsample (block, oversampled);
            renderer.downsample (oversampled, block);
            std::ranges::copy (block, result.begin() + start);
        }

        return result;
    }

    MultiOverSampler oversampler { 48 };
    MultiOverSampler::Renderer renderer { oversampler };
    double announcedRate = 0.0;
};

TEST_F (MultiOverSamplerTest, BothFiltersPassTheAudioBandAndStopImagesAndAliases)
{
    for (const auto type : { polyphase, linearPhase })
    {
        for (const auto& [ratio, rate] : { std::pair { 1, 44100.0 }, { 2, 48000.0 }, { 3, 22050.0 } })
        {
            oversampler.setType (type);
            oversampler.setRatio (ratio);
            oversampler.setSampleRate (rate);
            const auto highRate = rate * (1 << ratio);

            for (const auto frequency : { 100.0, 5000.0, std::floor (rate * 0.0375) * 10.0 })
            {
                SCOPED_TRACE (testing::PrintToString (std::tuple (type == polyphase, ratio, frequency)));
                auto low = makeTone (frequency, rate);
                EXPECT_NEAR (measure (roundTrip (low, 512), frequency, rate), 0.0, 0.01);

                DoublePairArray high;
                renderer.upsample (low, high);
                EXPECT_NEAR (measure (high, frequency, highRate), 0.0, 0.01);
                EXPECT_LT (measure (high, rate - frequency, highRate), -80.0);

                high = makeTone (rate - frequency, highRate);
                low.resize (high.size() >> ratio);
                renderer.downsample (high, low);
                EXPECT_LT (measure (low, frequency, rate), -80.0);
            }
        }
    }
}

TEST_F (MultiOverSamplerTest, TheLinearPhaseFilterDelaysByExactlyItsReportedLatency)
{
    const auto tone = makeTone (1000.0, 44100.0);
    EXPECT_EQ (oversampler.getLatency(), 0);
    EXPECT_TRUE (std::ranges::equal (roundTrip (tone, 100), tone));

    for (const auto minRate : { 50000.0, 96000.0 })
    {
        oversampler.minRate.setValue (minRate);
        ASSERT_EQ (oversampler.getLatency(), 48);
        const auto delayed = roundTrip (tone, 100);

        for (int n = 100; n < 300; ++n)
        {
            ASSERT_NEAR (delayed[n + 48].lane0, tone[n].lane0, 1.0e-4);
            ASSERT_NEAR (delayed[n + 48].lane1, tone[n].lane1, 1.0e-4);
        }
    }
}

TEST_F (MultiOverSamplerTest, BlockSizesChangeNothingAndGrownBuffersAreReused)
{
    const auto tone = makeTone (3000.0, 4410.0);
    oversampler.setRatio (3);

    for (const auto type : { polyphase, linearPhase })
    {
        oversampler.setType (type);
        const auto whole = roundTrip (tone, tone.size());
        EXPECT_TRUE (std::ranges::equal (roundTrip (tone, 1), whole));
        EXPECT_TRUE (std::ranges::equal (roundTrip (tone, 37), whole));

        DoublePairArray block (64 * 8), oversampled (64 * 8);
        block.resize (64);
        const AllocationGuard guard;
        renderer.upsample (block, oversampled);
        renderer.downsample (oversampled, block);
    }
}

TEST_F (MultiOverSamplerTest, ListenersAreToldTheRateThatIsReallyRendered)
{
    oversampler.addListener (*this);
    oversampler.minRate.setValue (96000.0);

    for (const auto& [type, factor] : { std::pair { linearPhase, 3 }, { polyphase, 4 } })
    {
        oversampler.setType (type);
        DoublePairArray block (10), oversampled;
        renderer.upsample (block, oversampled);

        EXPECT_EQ (oversampled.size(), 10 * factor);
        EXPECT_EQ (announcedRate, 44100.0 * factor);
    }

    oversampler.setSampleRate (192000.0);
    EXPECT_EQ (oversampler.getFactor(), 4);
}

TEST_F (MultiOverSamplerTest, ASyncedOversamplerRendersAndReportsTheLinkedOnesSettings)
{
    MultiOverSampler offline (48);
    offline.linkSameAs (&oversampler);
    renderer.setOversampler (&offline);

    const auto expectRendering = [&] (int factor, int latency)
    {
        DoublePairArray block (1), oversampled;
        renderer.upsample (block, oversampled);
        EXPECT_EQ (oversampled.size(), factor);
        EXPECT_EQ (offline.getLatency(), latency);
    };

    oversampler.setRatio (1);
    expectRendering (1, 0);
    offline.sync.setOn (true);
    expectRendering (2, 48);
    oversampler.setRatio (2);
    oversampler.setType (polyphase);
    expectRendering (4, 0);
    EXPECT_EQ (offline.sync.getDisplayName(), "same as: Oversampler");
}

TEST_F (MultiOverSamplerTest, RoundTripsThroughXmlAndReadsAnEmptyElementAsTwofold)
{
    oversampler.setRatio (3);
    oversampler.setType (polyphase);
    oversampler.minRate.setValue (30000.5);
    juce::XmlElement parent ("parent");
    oversampler.saveToXml (parent, XmlMode::state);

    MultiOverSampler copy (48);
    const auto describe = [&] { return std::tuple (copy.getFactor(), copy.getType(), copy.minRate.getValue()); };

    copy.loadFromXml (parent, XmlMode::state, nullptr);
    EXPECT_EQ (describe(), std::tuple (8, polyphase, 30000.5));
    copy.readXmlAttributes (juce::XmlElement ("empty"), XmlMode::state, nullptr);
    EXPECT_EQ (describe(), std::tuple (2, linearPhase, 20000.0));
}

} // namespace
} // namespace kerv::test
