/*
 * Checks the Fourier transform that handles two real signals at once, one in each lane of a pair.
 * The reference is a direct sum over cosines and sines. The spectrum of a signal of a given length
 * holds the cosine sums of bins 0 to half the length, followed by the sine sums of the bins
 * between those two. Other tests cover the complex bins in the scratch, the separation of the
 * lanes and use from several threads.
 */
#include "analyser/engine/FFTWrapper.h"

#include "support/AllocationGuard.h"
#include "support/JuceTest.h"

#include <thread>

namespace kerv::test
{
namespace
{

DoublePairArray makeNoise (int length, int seed)
{
    juce::Random random (seed);
    DoublePairArray noise (length);

    for (auto& pair : noise)
        pair = { random.nextDouble() - 0.5, random.nextDouble() - 0.5 };

    return noise;
}

DoublePair correlate (const DoublePairArray& signal, int bin, double (*wave) (double))
{
    DoublePair sum {};

    for (int n = 0; n < signal.size(); ++n)
    {
        // Whole turns are dropped before the division, which keeps the angle small and exact. With
        // 8 samples, bin 3 and n 5 give 15, which leaves 7, or 7/8 of a turn.
        const auto turns = static_cast<double> (juce::int64 { bin } * n % signal.size()) / signal.size();
        sum += signal[n] * wave (juce::MathConstants<double>::twoPi * turns);
    }

    return sum;
}

double distance (DoublePair a, DoublePair b)
{
    return std::hypot (a.lane0 - b.lane0, a.lane1 - b.lane1);
}

struct FFTWrapperTest : JuceTest
{
    const FFTWrapper& fft = *FFTWrapper::getInstance();
    // Made for the longest transform, and used for the shorter ones too.
    FFTScratch scratch { FFTWrapper::maxLog2Length };
};

TEST_F (FFTWrapperTest, AgreesWithTheDirectTransformAndRoundTripsWithoutAllocating)
{
    for (int order = 1; order <= FFTWrapper::maxLog2Length; ++order)
    {
        SCOPED_TRACE (order);
        const auto length = 1 << order, half = length / 2;
        const auto signal = makeNoise (length, order);
        DoublePairArray spectrum (length), restored (length);

        {
            // The arrays and the scratch are made before the guard, so that it watches the
            // transforms alone.
            const AllocationGuard guard;
            fft.doFft (spectrum, signal, order, scratch);
            fft.doIfft (spectrum, restored, order, scratch);
            fft.rescale (restored, order);
        }

        for (const auto bin : { 0, 1, half / 3, half - 1, half })
        {
            EXPECT_LT (distance (spectrum[bin], correlate (signal, bin, std::cos)), 1.0e-9);

            // Bins 0 and half have no sine slot. half + 0 is where the cosine sum of bin half
            // lies, and half + half is past the end of the array.
            if (bin % half != 0)
            {
                EXPECT_LT (distance (spectrum[half + bin], correlate (signal, bin, std::sin)), 1.0e-9);
            }
        }

        // The forward and inverse transforms give back the signal only after rescale has followed
        // them.
        EXPECT_TRUE (std::ranges::equal (signal, restored, [] (auto a, auto b) { return distance (a, b) < 1.0e-13; }));
    }
}

TEST_F (FFTWrapperTest, TheBinsLeftInTheScratchAreExactlyThoseOfTheLayout)
{
    for (const int order : { 1, 2, 8, 13 })
    {
        SCOPED_TRACE (order);
        const auto length = 1 << order, half = length / 2;
        const auto signal = makeNoise (length, order);
        DoublePairArray spectrum (length);
        // This call is given the same scratch, so it must come before the samples are put there.
        fft.doFft (spectrum, signal, order, scratch);

        for (int n = 0; n < length; ++n)
        {
            scratch.getSamples (0)[n] = signal[n].lane0;
            scratch.getSamples (1)[n] = signal[n].lane1;
        }

        {
            const AllocationGuard guard;
            // Both lanes are filled before either is transformed, so the first transform must
            // leave the samples of the second alone.
            for (const auto lane : { 0, 1 })
                fft.doFftInScratch (order, scratch, lane);
        }

        for (int k = 0; k <= half; ++k)
        {
            // The layout stores plain sine sums, while a complex bin has them with a minus sign.
            // At bins 0 and half the imaginary part is zero.
            const auto imaginary = [&] (double DoublePair::*lane)
            { return k % half == 0 ? 0.0 : -(spectrum[half + k].*lane); };

            // Compared without a tolerance: both ways must give the same values to the last bit.
            EXPECT_EQ (scratch.getBins (0)[k], std::complex (spectrum[k].lane0, imaginary (&DoublePair::lane0))) << k;
            EXPECT_EQ (scratch.getBins (1)[k], std::complex (spectrum[k].lane1, imaginary (&DoublePair::lane1))) << k;
        }
    }
}

TEST_F (FFTWrapperTest, ASilentLaneStaysExactlySilent)
{
    auto signal = makeNoise (1024, 1);
    DoublePairArray spectrum (1024);

    for (auto& pair : signal)
        pair = { pair.lane0 * 1.0e30, 0.0 };

    // A NaN spreads through every sum that it enters, so a single step that mixed the lanes would
    // show in the silent one.
    signal[5].lane0 = std::numeric_limits<double>::quiet_NaN();
    fft.doFft (spectrum, signal, 10, scratch);

    EXPECT_THAT (std::span (spectrum), testing::Each (testing::Field (&DoublePair::lane1, 0.0)));
}

TEST_F (FFTWrapperTest, ThreadsSharingALengthGetTheResultsOfSerialCalls)
{
    constexpr int order = 13;
    // These threads join when the vector is destroyed at the end of the test, while the fixture
    // and its transform still exist.
    std::vector<std::jthread> threads;

    for (int seed = 0; seed < 4; ++seed)
    {
        const auto signal = makeNoise (1 << order, seed);
        DoublePairArray expected (1 << order);
        fft.doFft (expected, signal, order, scratch);

        threads.emplace_back (
            [this, signal, expected]
            {
                // The transform object is shared, but each thread needs working memory of its own.
                FFTScratch ownScratch (order);
                DoublePairArray spectrum (1 << order);

                for (int i = 0; i < 100; ++i)
                {
                    fft.doFft (spectrum, signal, order, ownScratch);
                    // Serial and parallel results must be equal exactly, and a failure ends just
                    // this thread's function.
                    ASSERT_TRUE (std::ranges::equal (spectrum, expected));
                }
            });
    }
}

} // namespace
} // namespace kerv::test
