/*
 * Compares window functions, ideal filter responses and ready-made resampling filters with known
 * numbers. Windows and responses are generated into five values each; the presets are read back as
 * taps and checked for length, symmetry, unity gain and the values around their centre.
 */
#include "processor/dsp/FirDesign.h"
#include "processor/dsp/FirResampler.h"

#include <gmock/gmock.h>

#include <numeric>

namespace kerv::test
{
namespace
{

using testing::DoubleNear;
using testing::Pointwise;

TEST (FirDesignTest, WindowsAndIdealResponsesHaveTheirTextbookValues)
{
    const auto expectFiveValues = [] (auto generate, std::vector<double> expected)
    {
        std::vector values (5, 1.0);
        generate (values);
        EXPECT_THAT (values, Pointwise (DoubleNear (1.0e-5), expected));
    };

    // At its ends a Kaiser window is 1 / I0 (beta), and I0 (10) is about 2815.7.
    expectFiveValues ([] (auto& v) { kaiserWindow (v, 10.0); }, { 1 / 2815.7, 0.282060, 1, 0.282060, 1 / 2815.7 });
    expectFiveValues (blackmanHarrisWindow, { 0.00006, 0.21747, 1, 0.21747, 0.00006 });
    expectFiveValues (blackmanNuttallWindow, { 0.000463, 0.227082, 1.0001, 0.227082, 0.000463 });
    // The windows have their centre at index 2, whereas the ideal responses start at theirs and
    // run to one side: here 1/2, 1 / pi, 0, -1 / (3 pi), 0.
    expectFiveValues (idealHalfband, { 0.5, 0.318310, 0, -0.106103, 0 });
    expectFiveValues ([] (auto& v) { idealBandpass (v, 1000, 3000, 8000); }, { 0.5, 0, -0.318310, 0, 0 });
}

TEST (FirDesignTest, PresetsAreSymmetricKernelsOfUnityGain)
{
    using enum FirResampler::Preset;

    // centre holds the middle tap and the next two before scaling, and sum is what the unscaled
    // taps add up to. For taps5x4 that is 1.0000054 + 2 * (0.4910365 + 0.0533263), about 2.08873.
    struct Case
    {
        FirResampler::Preset preset;
        size_t numTaps;
        int factor;
        double sum;
        std::vector<double> centre;
    };

    for (const auto& c : { Case { taps5x4, 5, 4, 2.088730875, { 1.0000053785, 0.4910364537, 0.0533262945 } },
                           Case { taps257x2, 257, 2, 2.10007843, { 0.9999999995, 0.6664327541, 0.0497691697 } },
                           Case { taps257x4, 257, 4, 4.412094481, { 1.0000076259, 0.9174139776, 0.6940052372 } },
                           Case { taps129x4, 129, 4, 4.201951787, { 1.0000053785, 0.9088229171, 0.6651021924 } } })
    {
        const FirResampler fir (c.preset);
        const auto taps = fir.getTaps();

        ASSERT_EQ (taps.size(), c.numTaps);
        EXPECT_EQ (fir.getFactor(), c.factor);
        EXPECT_TRUE (std::equal (taps.begin(), taps.end(), taps.rbegin()));
        EXPECT_NEAR (std::reduce (taps.begin(), taps.end()), 1.0, 1.0e-12);

        for (size_t i = 0; i < c.centre.size(); ++i)
            EXPECT_NEAR (taps[c.numTaps / 2 + i] * c.sum, c.centre[i], 5.0e-5);
    }
}

} // namespace
} // namespace kerv::test
