/*
 * Feeds sine tones through a renderer and its oversampler and checks level, rejection of images
 * and aliases, delay, and the factor that follows from ratio, filter type, minimum rate and host
 * rate. Settings are changed on the oversampler, and the renderer bound to it follows them at its
 * next upsample call, which also sizes the oversampled buffer. That buffer then goes to
 * downsample, which writes back at the host's rate. Levels are read at the end of a signal, once
 * the filters have settled.
 */
#include "processor/dsp/MultiOverSamplerRenderer.h"

#include "support/AllocationGuard.h"
#include "support/JuceTest.h"

#include <complex>
#include <numeric>

namespace kerv::test
{
namespace
{

using enum MultiOverSampler::FilterType;
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

/** The second lane is the first one halved. */
DoublePairArray makeTone (double frequency, double rate, double seconds = 0.2)
{
    DoublePairArray tone (juce::roundToInt (rate * seconds));

    for (int n = 0; n < tone.size(); ++n)
        tone[n] = DoublePair { 1.0, 0.5 } * std::sin (twoPi * frequency * n / rate);

    return tone;
}

/** Measures in whole periods of a tone and of all its images, which share their greatest common divisor with the host
    rate, so that none of them leaks into the measurement of another. */
struct Window
{
    Window (double frequency, double rate)
    {
        // Both values must be whole numbers of Hz, as the divisor is taken from integers. 19000
        // and 44100 Hz share 100 Hz, so a single period of 10 ms exceeds the 5 ms minimum; 19000
        // and 48000 Hz share 1000 Hz, and five periods of 1 ms are taken.
        const auto period = 1.0 / std::gcd (juce::roundToInt (frequency), juce::roundToInt (rate));
        seconds = period * std::ceil (0.005 / period);
    }

    /** After the filters have settled: the polyphase ones ring for several milliseconds. */
    [[nodiscard]] double getSignalLength() const { return 0.025 + seconds; }

    /** In dB, from the end of the signal. */
    [[nodiscard]] double measure (const DoublePairArray& signal, double frequency, double rate) const
    {
        const auto numSamples = juce::roundToInt (rate * seconds);
        std::complex<double> sum;

        // Correlates the end of the first lane with the frequency. The signal must hold at least
        // numSamples samples, or n would start below zero.
        for (auto n = signal.size() - numSamples; n < signal.size(); ++n)
            sum += signal[n].lane0 * std::polar (1.0, twoPi * frequency * n / rate);

        // A sine of amplitude 1 sums to numSamples / 2 in magnitude, so it reads as 0 dB, and -80
        // dB is an amplitude of 0.0001. Silence gives minus infinity, which still passes an upper
        // limit.
        return 20.0 * std::log10 (std::abs (sum) * 2.0 / numSamples);
    }

    double seconds;
};

/** The frequencies below the oversampled rate's Nyquist frequency that fold onto this one at the host's. */
std::vector<double> getImages (double frequency, double rate, int factor)
{
    // For 19000 Hz at 44100 Hz, factor 4 puts the limit at 88200 Hz and keeps 25100, 63100 and
    // 69200 Hz; factor 2 keeps just 25100 Hz.
    std::vector<double> images;

    for (int k = 1; k < factor; ++k)
        for (const auto image : { k * rate - frequency, k * rate + frequency })
            if (image <= factor * rate / 2)
                images.push_back (image);

    return images;
}

struct MultiOverSamplerTest : JuceTest, MultiOverSampler::Listener
{
    MultiOverSamplerTest() { oversampler.setSampleRate (44100.0); }

    void oversampledRateChanged (double rate) override { announcedRate = rate; }

    // The block size must be positive, or the loop would not end. The result is as long as the
    // signal, so a delay pushes the signal's last samples out of it.
    DoublePairArray roundTrip (const DoublePairArray& signal, int blockSize)
    {
        DoublePairArray result (signal.size()), block, oversampled;
        // Callers compare runs sample for sample, so a run must not start with filter state left
        // by the previous one; between runs with equal settings, this is the one call made.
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

/** Below 88.2 kHz the linear-phase filter's taps leave room for an audio band up to 19 kHz only. */
TEST_F (MultiOverSamplerTest, BothFiltersPassTheAudioBandAndStopImagesAndAliasesAtEveryHostRate)
{
    struct HostRate
    {
        double rate, top;
    };

    for (const auto type : { polyphase, linearPhase })
    {
        for (const auto ratio : { 1, 2 })
        {
            for (const auto& [rate, top] : { HostRate { 44100.0, 19000.0 },
                                             { 48000.0, 19000.0 },
                                             { 88200.0, 20000.0 },
                                             { 96000.0, 20000.0 },
                                             { 192000.0, 20000.0 } })
            {
                oversampler.setType (type);
                oversampler.setRatio (ratio);
                oversampler.setSampleRate (rate);
                // The ratio is an exponent: 1 gives factor 2, and 2 gives factor 4.
                const auto factor = 1 << ratio;
                const auto highRate = rate * factor;

                for (const auto frequency : { 20.0, top })
                {
                    SCOPED_TRACE (testing::PrintToString (std::tuple (type == polyphase, factor, rate, frequency)));
                    const Window window (frequency, rate);
                    const auto input = makeTone (frequency, rate, window.getSignalLength());

                    auto low = input;
                    DoublePairArray high;
                    renderer.upsample (low, high);
                    EXPECT_NEAR (window.measure (high, frequency, highRate), 0.0, 0.1);

                    for (const auto image : getImages (frequency, rate, factor))
                        EXPECT_LT (window.measure (high, image, highRate), -80.0) << image;

                    low.resize (input.size());
                    renderer.downsample (high, low);
                    EXPECT_NEAR (window.measure (low, frequency, rate), 0.0, 0.1);

                    if (type == linearPhase)
                    {
                        auto error = 0.0;

                        // Starting in the second half skips the filter's onset and keeps n - 48
                        // from going negative. Comparing samples works here because linear phase
                        // delays every frequency by the same time.
                        for (auto n = input.size() / 2; n < input.size(); ++n)
                            error = std::max (error, std::abs (low[n].lane0 - input[n - 48].lane0));

                        EXPECT_LT (error, 1.0e-4) << "not the input 48 samples later";
                    }

                    for (const auto image : getImages (frequency, rate, factor))
                    {
                        // The length comes from the input's sample count, so that rounding cannot
                        // make it differ from factor times the host-rate length. At 44100 Hz, a
                        // 25100 Hz tone folds onto 19000 Hz, where its remains are measured.
                        auto alias = makeTone (image, highRate, input.size() / rate);
                        renderer.downsample (alias, low);
                        EXPECT_LT (window.measure (low, frequency, rate), -80.0) << image;
                    }
                }
            }
        }
    }
}

TEST_F (MultiOverSamplerTest, TheLinearPhaseFilterDelaysByExactlyItsReportedLatency)
{
    const auto tone = makeTone (1000.0, 44100.0);
    EXPECT_EQ (oversampler.getLatency(), 0);
    EXPECT_TRUE (std::ranges::equal (roundTrip (tone, 100), tone));

    // From 44100 Hz, a minimum of 50000 Hz needs factor 2 and one of 96000 Hz needs factor 3. The
    // delay counts in host samples and stays 48 for both.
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

// The tone has 882 samples, so blocks of 37 leave a last one of 31. Equality is exact: the filters
// must carry their state across block borders without even a rounding difference.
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

        // Both buffers get their storage before the guard exists: with ratio 3 the factor is 8, so
        // 64 samples become 512.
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

    // Twice 44100 Hz stays below the 96000 Hz asked for. The linear-phase filter can take factor 3
    // and reach 132300 Hz, whereas the polyphase one goes on to factor 4 and 176400 Hz.
    for (const auto& [type, factor] : { std::pair { linearPhase, 3 }, { polyphase, 4 } })
    {
        oversampler.setType (type);
        DoublePairArray block (10), oversampled;
        renderer.upsample (block, oversampled);

        EXPECT_EQ (oversampled.size(), 10 * factor);
        EXPECT_EQ (announcedRate, 44100.0 * factor);
    }

    // A host that changes its rate changes the factor both ways.
    for (const auto& [rate, factor] : { std::pair { 192000.0, 1 }, { 44100.0, 4 } })
    {
        // 192000 Hz exceeds the minimum by itself, so factor 1 is enough; back at 44100 Hz, the
        // polyphase type left by the loop above leads to factor 4 again.
        oversampler.setSampleRate (rate);
        EXPECT_EQ (oversampler.getFactor(), factor);
        EXPECT_EQ (announcedRate, rate * factor);
    }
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
    // The link alone changes nothing: until sync is on, the offline oversampler keeps factor 1
    // despite the other's ratio.
    expectRendering (1, 0);
    offline.sync.setOn (true);
    expectRendering (2, 48);
    oversampler.setRatio (2);
    oversampler.setType (polyphase);
    expectRendering (4, 0);
    EXPECT_EQ (offline.sync.getDisplayName(), "same as: Oversampler");
}

TEST_F (MultiOverSamplerTest, ARendererGivenAnOversamplerAlreadySetUpRendersItsSettings)
{
    oversampler.setSampleRate (48000.0);
    oversampler.setRatio (2);
    const auto tone = makeTone (1000.0, 48000.0, 0.1);

    for (const auto type : { polyphase, linearPhase })
    {
        oversampler.setType (type);
        auto input = tone;
        DoublePairArray expected;
        // This renderer was there when the settings changed and gives the reference. The two below
        // meet finished settings, one in its constructor and one by being redirected from another
        // oversampler.
        renderer.upsample (input, expected);
        ASSERT_EQ (expected.size(), 4 * tone.size());

        MultiOverSampler other (48);
        MultiOverSampler::Renderer madeLate (oversampler), pointedLate (other);
        pointedLate.setOversampler (&oversampler);

        for (auto* late : { &madeLate, &pointedLate })
        {
            input = tone;
            DoublePairArray oversampled;
            late->upsample (input, oversampled);
            EXPECT_TRUE (std::ranges::equal (oversampled, expected)) << (type == polyphase ? "polyphase" : "FIR");
        }
    }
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
    // Missing attributes must set the defaults, not leave what was just loaded, so the three
    // loaded values all differ from the defaults.
    copy.readXmlAttributes (juce::XmlElement ("empty"), XmlMode::state, nullptr);
    EXPECT_EQ (describe(), std::tuple (2, linearPhase, 20000.0));
}

} // namespace
} // namespace kerv::test
