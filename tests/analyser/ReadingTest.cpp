#include "analyser/engine/StereoAnalyzerClient.h"
#include "analyser/model/StereoAnalyzerReference.h"

#include "analyser/Tones.h"
#include "support/AllocationGuard.h"
#include "support/Buffers.h"
#include "support/JuceTest.h"

#include <numeric>
#include <thread>

namespace kerv::test
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Le;
using testing::Lt;

constexpr int width = 900, height = 500;

double toPixel (double frequency)
{
    return (width - 1) * (1.0 + std::log (frequency / 22000.0) / std::log (2205.0));
}

double toFrequency (double pixel)
{
    return 22000.0 * std::pow (2205.0, pixel / (width - 1) - 1.0);
}

/** Noise whose power falls by 3 dB an octave, within a tenth of a dB from 10 Hz up. */
juce::AudioSampleBuffer makePinkNoise (int numSamples)
{
    auto white = makeNoise (1, numSamples);
    juce::AudioSampleBuffer pink (2, numSamples);
    std::array<float, 7> state {};

    for (int n = 0; n < numSamples; ++n)
    {
        const auto x = white.getSample (0, n);
        state[0] = 0.99886f * state[0] + x * 0.0555179f;
        state[1] = 0.99332f * state[1] + x * 0.0750759f;
        state[2] = 0.96900f * state[2] + x * 0.1538520f;
        state[3] = 0.86650f * state[3] + x * 0.3104856f;
        state[4] = 0.55000f * state[4] + x * 0.5329522f;
        state[5] = -0.7616f * state[5] - x * 0.0168980f;
        const auto sample = std::accumulate (state.begin(), state.end(), x * 0.5362f);
        state[6] = x * 0.115926f;
        pink.setSample (0, n, sample);
        pink.setSample (1, n, sample);
    }

    return pink;
}

/** One curve of the source as the viewer's editor would show it, read back in dB. */
struct Curve
{
    struct Peak
    {
        double pixel, level;
    };

    Curve (TestInstance& source, TestInstance& viewer, int index = StereoSpectra::left)
        : client (index, reference, source.getModel().getAnalyser())
    {
        client.attachSettings (viewer.getSettings());
    }

    std::vector<double> getLevels()
    {
        const auto& settings = *client.getSettings();
        std::vector<double> levels;

        for (const auto y : client.advanceCurve (width, height))
            levels.push_back ((0.5 - y / height) * settings.getRange() - settings.getCenter());

        return levels;
    }

    Peak getPeak()
    {
        const auto levels = getLevels();
        const auto highest = std::ranges::max_element (levels);
        return { static_cast<double> (highest - levels.begin()), *highest };
    }

    StereoAnalyzer::Reference reference;
    StereoAnalyzer::Client client;
};

/** Hands each spectrum that is computed to the curves of its index, as an analyser does. */
struct CurveFeed final : StereoSpectra::Receiver
{
    explicit CurveFeed (std::list<Curve>& fedCurves) : curves (fedCurves) {}

    StereoSpectra::Selection blockCompleted() override { return StereoSpectra::Selection().set(); }

    void spectraComputed (const StereoSpectra& spectra) override
    {
        for (auto& curve : curves)
            curve.client.receive (spectra.getPowers (curve.client.getSpectrumIndex()));
    }

    std::list<Curve>& curves;
};

/** Counts the mid spectra that reach it, and keeps the highest power of any. */
struct SpectrumCounter final : AnalyzerClient
{
    SpectrumCounter (AnalyserReference& maker, TestInstance& source)
        : AnalyzerClient (StereoSpectra::mid, maker, source.getModel().getAnalyser())
    {
        getAnalyser()->addClient (*this);
    }

    ~SpectrumCounter() override { getAnalyser()->removeClient (*this); }

    void reset() override {}
    void catchUp() override {}
    [[nodiscard]] bool wantsData() const override { return true; }
    void paintCurve (juce::Graphics&, int, int) override {}

    void receive (std::span<const float> powers) override
    {
        ++received;
        loudest = std::max (loudest, std::ranges::max (powers));
    }

    std::ptrdiff_t received = 0;
    float loudest = 0.0f;
};

/** When the curve of a block came: in a host block of what length, after one of what length, and how many host
    samples after the end of the host block that completed the block. */
struct Arrival
{
    int lag, hostBlock, hostBlockBefore;
};

struct ReadingTest : JuceTest
{
    ReadingTest()
    {
        instance.prepare();
        settings.release.setValue (0.0);
        settings.slope.setValue (0.0);
        deliverMessages();
    }

    void expectTonesInPlace (TestInstance& source, Curve& curve)
    {
        const auto bin = getBinWidth (source.getSettings());

        for (const auto frequency : { 50.0, 100.0, 440.0, 1000.0, 1500.0, 4321.0, 10000.0, 15001.0, 18000.0 })
        {
            for (const auto phase : { 0.0, 0.9, juce::MathConstants<double>::halfPi })
            {
                SCOPED_TRACE (testing::Message() << frequency << " Hz, phase " << phase << ", bins of " << bin);
                play (source, { .frequency = frequency, .phase = phase });

                const auto peak = curve.getPeak();
                const auto place = toPixel (frequency);
                EXPECT_NEAR (peak.pixel, place, std::max (1.0, place - toPixel (frequency - bin)));

                // Without a window, a tone half way between two bins loses 4 dB, and a little more near 0 Hz.
                EXPECT_NEAR (peak.level, getLevelOf (0.5, source.getSettings()) - 2.0, 3.0);
            }
        }
    }

    /** Plays noise in host blocks of these lengths, after a prepare with the announced maximum, and expects each
        block's curve to come once, in order, and not before the block is complete. The curves of the blocks that the
        last host blocks complete are timed in more host blocks of the last length, as a host would play them. */
    std::vector<Arrival> timeCurves (int announcedMaximum, const std::vector<int>& hostBlocks)
    {
        instance.prepare (48000.0, announcedMaximum);
        SpectrumCounter counter (reference, instance);
        const auto blockSize = settings.getBlockSize();
        auto noise = makeNoise (2, std::ranges::max (hostBlocks));

        // Where the host block that completed each block ends, in samples from the first.
        std::vector<int> completions;
        std::vector<Arrival> arrivals;
        int played = 0, hostBlockBefore = 0;

        const auto playHostBlock = [&] (int length, bool timesItsBlocks)
        {
            juce::AudioSampleBuffer hostBlock (noise.getArrayOfWritePointers(), 2, 0, length);
            instance.process (hostBlock);
            played += length;

            if (timesItsBlocks)
                completions.resize (static_cast<size_t> (played / blockSize), played);

            EXPECT_LE (counter.received, played / blockSize);

            while (std::ssize (arrivals) < std::min (counter.received, std::ssize (completions)))
                arrivals.push_back ({ played - completions[arrivals.size()], length, hostBlockBefore });

            hostBlockBefore = length;
        };

        for (const auto length : hostBlocks)
            playHostBlock (length, true);

        for (int more = 0; more < StereoAnalyzer::hostBlocksOfDelay && counter.received < std::ssize (completions);
             ++more)
            playHostBlock (hostBlocks.back(), false);

        EXPECT_EQ (std::ssize (arrivals), std::ssize (completions));
        return arrivals;
    }

    TestInstance instance;
    AnalyserSettings& settings = instance.getSettings();
    StereoAnalyzer::Reference reference;
};

TEST_F (ReadingTest, TonesPeakAtTheirPlaceAtAnyRateAndPhase)
{
    Curve curve (instance, instance);

    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        instance.prepare (rate);
        expectTonesInPlace (instance, curve);
    }
}

TEST_F (ReadingTest, ACurveFollowsTheOrderOfTheAnalyserThatItShows)
{
    TestInstance other;
    other.prepare();
    Curve foreign (other, instance), own (instance, instance);

    for (const auto order : { 12, 15 })
    {
        other.getSettings().order.setValue (order);
        expectTonesInPlace (other, foreign);
    }

    play (instance, {});
    settings.order.setValue (14);
    expectTonesInPlace (instance, own);
}

TEST_F (ReadingTest, AToneOnABinReadsItsLevelAtAnyPhaseAndSixDecibelsMoreWhenDoubled)
{
    Curve curve (instance, instance);

    // From many pixels to a bin, through about one, to many bins to a pixel.
    for (const auto bin : { 9, 60, 110, 125, 256, 1707, 1712, 3000 })
    {
        for (const auto& [amplitude, phase] : { std::pair { 0.25, 0.0 }, { 0.25, 1.0 }, { 0.5, 1.5708 } })
        {
            play (instance, { bin * getBinWidth (settings), amplitude, 0.0, phase });
            EXPECT_NEAR (curve.getPeak().level, getLevelOf (amplitude, settings), 0.01) << bin << ", " << phase;
        }
    }
}

TEST_F (ReadingTest, LeftRightMidAndSideSeparate)
{
    std::list<Curve> curves;

    for (int index = 0; index < StereoSpectra::count; ++index)
        curves.emplace_back (instance, instance, index);

    const auto expectAmplitudes = [&] (std::array<double, 4> amplitudes)
    {
        for (auto& curve : curves)
        {
            const auto index = static_cast<size_t> (curve.client.getSpectrumIndex());
            const auto gain = std::pow (10.0, (curve.getPeak().level - getLevelOf (1.0, settings)) / 20.0);
            EXPECT_NEAR (gain, amplitudes[index], 1.0e-4) << index;
        }
    };

    for (const auto& [left, right] : { std::pair { 0.5, 0.0 }, { 0.0, 0.5 }, { 0.5, 0.5 }, { 0.5, -0.25 } })
    {
        play (instance, { 1500.0, left, right });
        expectAmplitudes ({ left, std::abs (right), left + right, std::abs (left - right) });
    }

    juce::AudioSampleBuffer mono (1, settings.getBlockSize());

    for (int n = 0; n < mono.getNumSamples(); ++n)
        mono.setSample (0, n, n % 4 == 0 ? 1.0f : n % 4 == 2 ? -1.0f : 0.0f);

    instance.process (mono);
    finishAnalysis (instance);
    expectAmplitudes ({ 1.0, 1.0, 2.0, 0.0 });
}

TEST_F (ReadingTest, CenterRangeAndSlopePlaceTheCurveEvenWhileNoAudioComes)
{
    Curve curve (instance, instance);
    play (instance, { 6000.0, 2.0 / settings.getBlockSize() });
    const auto getTop = [&] { return std::ranges::min (curve.client.advanceCurve (width, height)); };

    EXPECT_NEAR (getTop(), height / 2, 0.1);

    settings.center.setValue (15.0);
    EXPECT_NEAR (getTop(), 0.0, 0.1);

    settings.range.setValue (60.0);
    EXPECT_NEAR (getTop(), height / 4, 0.1);

    // The tone is two octaves below the Nyquist frequency.
    settings.slope.setValue (7.5);
    EXPECT_NEAR (getTop(), height / 2, 0.5);
}

TEST_F (ReadingTest, EveryPixelIsTiltedByTheSlopeOfItsOwnFrequency)
{
    Curve curve (instance, instance);
    juce::AudioSampleBuffer click (2, settings.getBlockSize());
    click.clear();
    click.setSample (0, 0, 1.0f);
    instance.process (click);
    finishAnalysis (instance);

    // A click has the same power in every bin, so all that bends its curve is the slope.
    for (const auto slope : { 4.5, -3.0 })
    {
        settings.slope.setValue (slope);
        const auto levels = curve.getLevels();

        for (const auto pixel : { 0, 1, 2, 300, width - 1 })
            EXPECT_NEAR (levels[static_cast<size_t> (pixel)],
                         slope * std::log2 (toFrequency (pixel) / settings.getNyquist()), 0.01)
                << pixel << " at " << slope;
    }
}

TEST_F (ReadingTest, PinkNoiseAtSlopeThreeReadsLevelOnceTheReleaseIsLong)
{
    instance.prepare (48000.0);
    settings.slope.setValue (3.0);
    const auto noise = makePinkNoise (settings.getBlockSize() * 600);

    // The mean level of each octave from 20 Hz up, in dB: single pixels scatter too much to compare.
    const auto readOctaves = [&] (double release)
    {
        settings.release.setValue (release);
        Curve curve (instance, instance);
        auto block = noise;
        instance.process (block);

        for (int frame = 0; frame < 5000; ++frame)
            curve.client.advanceCurve (width, height);

        const auto levels = curve.getLevels();
        std::vector<double> octaves;

        for (auto low = 20.0; low < 20000.0; low *= 2.0)
        {
            const auto from = levels.begin() + std::lround (toPixel (low));
            const auto to = levels.begin() + std::lround (toPixel (std::min (2.0 * low, 20000.0)));
            octaves.push_back (std::accumulate (from, to, 0.0) / static_cast<double> (to - from));
        }

        return octaves;
    };

    const auto longRelease = readOctaves (0.99);
    EXPECT_LT (std::ranges::max (longRelease) - std::ranges::min (longRelease), 1.0);

    // A pixel shows the loudest of the bins that it spans, so noise that varies more reads higher where they are many.
    const auto shortRelease = readOctaves (0.5);
    EXPECT_GT (shortRelease.back() - shortRelease.front(), 3.0);
}

TEST_F (ReadingTest, ReleaseAveragesThePowerAndAtItsMaximumHoldsPeaks)
{
    Curve curve (instance, instance);
    const auto full = getLevelOf (0.5, settings);

    const auto settle = [&]
    {
        for (int frame = 0; frame < 50; ++frame)
            curve.getPeak();

        return curve.getPeak().level;
    };

    play (instance, { 1500.0 });
    settings.release.setValue (0.25);
    play (instance, { 1500.0, 0.0, 0.0 });
    EXPECT_NEAR (settle(), full + 10.0 * std::log10 (0.125), 0.01);

    settings.release.setValue (1.0);

    for (const auto amplitude : { -0.5, 0.1, 0.0 })
        play (instance, { 1500.0, amplitude });

    EXPECT_NEAR (settle(), full, 0.01);

    curve.client.reset();
    play (instance, { 1500.0, 0.25 });
    EXPECT_NEAR (settle(), getLevelOf (0.25, settings), 0.01);
}

TEST_F (ReadingTest, SmoothingSpreadsPeaksAndLowersNothing)
{
    settings.smooth.setValue (0.25);
    std::array heights { 100.0f, 0.0f, 100.0f, 100.0f };

    settings.smoothAcrossFrequency (heights);
    EXPECT_THAT (heights, ElementsAre (50.0f, 0.0f, 50.0f, 75.0f));
}

TEST_F (ReadingTest, PixelsAboveTheNyquistFrequencyShowTheFloor)
{
    instance.prepare (22050.0);
    Curve curve (instance, instance);
    auto noise = makeNoise (2, settings.getBlockSize());
    instance.process (noise);
    finishAnalysis (instance);

    const auto levels = curve.getLevels();
    const auto lastBelow = static_cast<size_t> (toPixel (11025.0));
    EXPECT_GT (levels[lastBelow], 0.0);
    EXPECT_THAT (std::vector (levels.begin() + static_cast<int> (lastBelow) + 1, levels.end()), Each (Lt (-299.0)));
}

TEST_F (ReadingTest, ABlockThatIsNotFiniteNeverReachesTheAverage)
{
    settings.release.setValue (1.0);
    Curve curve (instance, instance);
    play (instance, { 1500.0 });
    const auto before = curve.getLevels();

    for (const auto bad : { NAN, INFINITY, -INFINITY, FLT_MAX })
    {
        auto block = makeNoise (2, settings.getBlockSize());
        block.setSample (0, 100, bad);
        instance.process (block);
        finishAnalysis (instance);
        EXPECT_EQ (curve.getLevels(), before) << bad;
    }

    play (instance, { 1500.0, 1.0 });
    EXPECT_NEAR (curve.getPeak().level, getLevelOf (1.0, settings), 0.01);
}

TEST_F (ReadingTest, TinyGraphsTinyOrdersAndAnUnpreparedViewerGiveFiniteHeights)
{
    TestInstance unprepared;
    Curve curve (instance, instance), waiting (instance, unprepared);
    juce::Image picture (juce::Image::ARGB, 4, 4, true);
    juce::Graphics g (picture);

    for (const auto order : { 1, 2, 13 })
    {
        for (const auto size : { 0, 1, 2, width })
        {
            settings.order.setValue (order);
            play (instance, {});
            curve.client.paintCurve (g, size, size);

            const auto heights = curve.client.advanceCurve (size, size);
            EXPECT_EQ (std::ranges::count_if (heights, [] (float y) { return std::isfinite (y); }), size);
        }
    }

    const auto heights = waiting.client.advanceCurve (width, height);
    EXPECT_THAT (std::vector (heights.begin(), heights.end()), Each (FloatNear (height, 0.01f)));
}

TEST_F (ReadingTest, EveryWayOfCuttingTheAudioIntoHostBlocksGivesTheCurvesOfItsBlocksAnalysedOneByOne)
{
    constexpr int order = 10, blockSize = 1 << order;
    auto noise = makeNoise (2, 7 * blockSize + 300);

    // Every block stays in the average, so one that is dropped, doubled or taken out of turn shows.
    settings.release.setValue (0.75);

    const auto makeCurves = [&] (TestInstance& source)
    {
        std::list<Curve> curves;

        for (int index = 0; index < StereoSpectra::count; ++index)
            curves.emplace_back (source, instance, index);

        return curves;
    };

    const auto readLevels = [] (std::list<Curve>& curves)
    {
        std::vector<std::vector<double>> levels;

        for (auto& curve : curves)
        {
            for (int frame = 0; frame < 200; ++frame)
                curve.client.advanceCurve (width, height);

            levels.push_back (curve.getLevels());
        }

        return levels;
    };

    const auto getLevelsAfterPlaying = [&] (std::vector<int> cuts)
    {
        TestInstance source;
        source.prepare();
        source.getSettings().order.setValue (order);
        auto curves = makeCurves (source);

        for (int from = 0, cut = 0; from < noise.getNumSamples(); ++cut)
        {
            const auto length = std::min (cuts[static_cast<size_t> (cut) % cuts.size()], noise.getNumSamples() - from);
            juce::AudioSampleBuffer part (2, length);

            for (const auto channel : { 0, 1 })
                part.copyFrom (channel, 0, noise, channel, from, length);

            source.process (part);
            from += length;
        }

        finishAnalysis (source);
        return readLevels (curves);
    };

    // Each block transformed on its own and handed straight to the curves, which belong to an analyser that hears
    // nothing.
    const auto expected = [&]
    {
        TestInstance silent;
        silent.prepare();
        auto curves = makeCurves (silent);
        CurveFeed feed (curves);
        StereoSpectra spectra (order, feed);

        for (int from = 0; from + blockSize <= noise.getNumSamples(); from += blockSize)
        {
            const juce::AudioSampleBuffer block (noise.getArrayOfWritePointers(), 2, from, blockSize);
            spectra.gather (block, 0);
            spectra.finishAnalysis();
        }

        return readLevels (curves);
    }();

    ASSERT_GT (expected[0][200], -299.0);

    // One sample at a time, blocks that end in the middle of one, or take several at once, and a mixture of them.
    for (const auto& cuts :
         std::vector<std::vector<int>> { { 1 }, { 7 }, { 512 }, { 1024 }, { 1500 }, { 8192 }, { 1, 700, 3000, 64 } })
        EXPECT_EQ (getLevelsAfterPlaying (cuts), expected) << cuts[0] << " samples first";
}

TEST_F (ReadingTest, WhatComesBeforeTheFirstClientNeverReachesItsCurve)
{
    const auto half = settings.getBlockSize() / 2;
    auto noise = makeNoise (2, half);
    instance.process (noise);

    Curve curve (instance, instance);
    juce::AudioSampleBuffer tone (2, 2 * half);

    for (int n = 0; n < tone.getNumSamples(); ++n)
        for (const auto channel : { 0, 1 })
            tone.setSample (channel, n, 0.5f * std::sin (0.1f * static_cast<float> (n)));

    juce::AudioSampleBuffer firstHalf (tone.getArrayOfWritePointers(), 2, 0, half);
    instance.process (firstHalf);
    finishAnalysis (instance);
    EXPECT_LT (curve.getPeak().level, 0.0);

    juce::AudioSampleBuffer secondHalf (tone.getArrayOfWritePointers(), 2, half, half);
    instance.process (secondHalf);
    finishAnalysis (instance);
    EXPECT_GT (curve.getPeak().level, 0.0);
}

TEST_F (ReadingTest, ACurveComesAtMostTheSetDelayAfterItsBlockWhateverTheHostBlocks)
{
    constexpr auto delay = StereoAnalyzer::hostSamplesOfDelay;
    const auto defaultOrder = settings.getOrder();

    struct Row
    {
        int order, announced, sent;
    };

    // The usual sizes, and some that fall either side of the delay or leave a block complete in the middle of them.
    std::vector<Row> rows;

    for (const auto size : { 64, 256, 333, 512, 700, 1024, 1025, 1500, 2048, 3001, 4096, 8192, 10000 })
        rows.push_back ({ defaultOrder, size, size });

    // Hosts that announce their largest block, or the one of a bounce, and play in smaller ones.
    for (const auto size : { 64, 512, 1024 })
        rows.push_back ({ defaultOrder, 20000, size });

    // Host blocks that each complete two blocks or more, lined up with them or not, and announced as larger still.
    for (const auto order : { 8, 9, 10, 11, 12 })
        for (const auto size : { 2048, 4096, 8192, 16384 })
            if (size >= 2 << order)
                rows.push_back ({ order, size, size });

    rows.push_back ({ 10, 3000, 3000 });
    rows.push_back ({ 10, 20000, 2048 });

    for (const auto& [order, announced, sent] : rows)
    {
        SCOPED_TRACE (testing::Message() << "order " << order << ", " << sent << " samples a host block, " << announced
                                         << " announced");
        settings.order.setValue (order);
        const auto blockSize = settings.getBlockSize();
        const auto arrivals =
            timeCurves (announced, std::vector (static_cast<size_t> (6 * blockSize / sent + 3), sent));

        // Where each block ends with a host block, that one takes only the first step of the block's analysis and each
        // later one the next, so the curve comes in the last host block that keeps within the delay.
        const auto spreadLag = sent * std::min (StereoAnalyzer::hostBlocksOfDelay, delay / sent);

        std::vector<int> lags;
        std::ranges::transform (arrivals, std::back_inserter (lags), &Arrival::lag);
        EXPECT_THAT (lags, Each (Le (delay)));

        if (blockSize % sent == 0 || sent > delay)
        {
            EXPECT_THAT (lags, Each (spreadLag));
        }
    }
}

TEST_F (ReadingTest, AHostBlockLongerThanTheRecentOnesBringsTheCurveAtItsEndAndTheSpreadComesBackAfterIt)
{
    constexpr auto delay = StereoAnalyzer::hostSamplesOfDelay;
    const auto blocksOf512 = settings.getBlockSize() / 512;

    // The long host blocks begin as a block is complete, and one host block later, while its analysis is under way.
    for (const auto shortOnesBefore : { blocksOf512, blocksOf512 + 1 })
    {
        SCOPED_TRACE (testing::Message() << shortOnesBefore << " host blocks of 512 samples before");
        std::vector hostBlocks (static_cast<size_t> (shortOnesBefore), 512);
        hostBlocks.insert (hostBlocks.end(), 4, 4096);
        hostBlocks.insert (hostBlocks.end(), static_cast<size_t> (4 * blocksOf512), 512);
        const auto arrivals = timeCurves (4096, hostBlocks);
        ASSERT_FALSE (arrivals.empty());

        for (size_t block = 0; block < arrivals.size(); ++block)
        {
            const auto& [lag, hostBlock, hostBlockBefore] = arrivals[block];

            if (hostBlock <= hostBlockBefore)
            {
                EXPECT_LE (lag, delay) << "block " << block;
            }

            // A longer host block may find the analysis under way, but the curve comes at its end at the latest.
            EXPECT_LT (lag - hostBlock, delay) << "block " << block;
        }

        EXPECT_EQ (arrivals.back().lag, delay) << "the analysis is spread again";
    }
}

TEST_F (ReadingTest, ItemsAddedAfterAPrepareArePreparedWithItsValues)
{
    /** Keeps what it was last prepared with. */
    struct PreparedChannel final : AnalyserChannel
    {
        using AnalyserChannel::AnalyserChannel;
        void prepare (double rate, int blockSize) override { prepared = { rate, blockSize }; }
        std::pair<double, int> prepared;
    };

    instance.prepare (44100.0, 20000);
    auto& analyser = instance.getModel().getAnalyser();
    const auto* added = analyser.adopt (std::make_unique<PreparedChannel> (analyser, juce::Colours::red));
    ASSERT_NE (added, nullptr);
    EXPECT_EQ (added->prepared, std::pair (44100.0, 20000));
}

TEST_F (ReadingTest, APrepareStartsANewStreamThatNothingOfTheOldOneReaches)
{
    const auto blockSize = settings.getBlockSize();

    // Half a block gathered, and a block complete whose analysis has only begun.
    for (const auto& [played, rate, hostBlockSize] :
         { std::tuple { blockSize / 2, 96000.0, 512 }, { blockSize, 48000.0, 1024 } })
    {
        SCOPED_TRACE (testing::Message() << played << " samples played before");
        instance.prepare (48000.0, 512);
        SpectrumCounter counter (reference, instance);
        auto noise = makeNoise (2, played);

        for (int from = 0; from < played; from += 512)
        {
            juce::AudioSampleBuffer part (noise.getArrayOfWritePointers(), 2, from, 512);
            instance.process (part);
        }

        ASSERT_EQ (counter.received, 0);
        instance.prepare (rate, hostBlockSize);

        juce::AudioSampleBuffer silence (2, blockSize);
        silence.clear();
        instance.process (silence);
        finishAnalysis (instance);

        EXPECT_EQ (counter.received, 1);
        EXPECT_EQ (counter.loudest, 0.0f);
    }
}

TEST_F (ReadingTest, ProcessingLeavesTheAudioAloneAndAllocatesNothing)
{
    const auto original = makeNoise (2, 40000);
    auto block = original;
    std::list<Curve> curves;

    for (const auto order : { 13, 8, 15 })
    {
        settings.order.setValue (order);

        {
            const AllocationGuard guard;
            instance.getElement().process (block);
        }

        EXPECT_TRUE (isBitIdentical (block, original));
        curves.emplace_back (instance, instance);
    }
}

TEST_F (ReadingTest, ClientsComeAndGoWithoutTheAudioThreadWaitingForTheirMemory)
{
    auto block = makeNoise (2, 512);

    const auto blocks = countBlocksThatWait (
        [&]
        {
            const AllocationGuard guard;
            instance.process (block);
        },
        [&]
        {
            // Enough for the clients' array to grow twice and shrink, and taken away from the middle.
            std::list<Curve> curves;

            for (int index = 0; index < 12; ++index)
                curves.emplace_back (instance, instance, index % StereoSpectra::count);

            while (! curves.empty())
                curves.erase (std::next (curves.begin(), std::ssize (curves) / 2));
        });

    EXPECT_GT (blocks.numAsked, 0);
    EXPECT_EQ (blocks.numWaited, 0);
}

TEST_F (ReadingTest, ClientsAndTheOrderChangeByEveryRouteWhileTheAudioThreadRuns)
{
    auto& history = instance.getHistory();
    settings.order.setValue (8);
    instance.getPresets().takeSnapshot();
    const auto chunk = instance.saveChunk();

    const auto original = makeNoise (2, 700);
    auto block = original;
    std::atomic numBlocks = 0;

    std::jthread audio (
        [&] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); ++numBlocks, std::this_thread::yield())
                instance.process (block);
        });

    const std::array<std::function<void()>, 6> changes {
        [&] { settings.order.setValue (10, &history, "order"); },
        [&] { history.undo(); },
        [&] { history.redo(); },
        [&] { instance.getPresets().loadSnapshot (0, &history); },
        [&] { settings.order.setValue (11); },
        [&] { instance.restoreChunk (chunk); },
    };

    juce::Image picture (juce::Image::ARGB, 100, 50, true);
    juce::Graphics g (picture);

    for (size_t round = 0; round < 60; ++round)
    {
        // The viewer goes before its curve does.
        std::optional<TestInstance> viewer (std::in_place);
        Curve own (instance, instance), foreign (instance, *viewer, StereoSpectra::side);
        changes[round % changes.size()]();
        viewer.reset();

        for (const auto enough = numBlocks + 8; numBlocks < enough;)
        {
            own.client.reset();
            own.client.paintCurve (g, picture.getWidth(), picture.getHeight());
            foreign.client.paintCurve (g, picture.getWidth(), picture.getHeight());
        }

        EXPECT_GT (own.getPeak().level, 0.0);
    }

    audio = {};
    EXPECT_TRUE (isBitIdentical (block, original));
}

} // namespace
} // namespace kerv::test
