/*
 * Gives the benchmarks a callable baseline that only executes two real-to-complex FFTW transforms.
 * Allocation, planning and filling happen in the constructor, so none of them is timed.
 */
#pragma once

#include <fftw3.h>
#include <juce_core/juce_core.h>

namespace kerv::bench
{

/** The least that analysing a stereo block can cost: two real transforms with nothing around them. */
class BareFftwPair
{
public:
    explicit BareFftwPair (int log2Length) : left (1 << log2Length), right (1 << log2Length) {}

    void operator()() const
    {
        fftw_execute (left.plan.get());
        fftw_execute (right.plan.get());
    }

private:
    struct Channel
    {
        // A real transform of n samples has n / 2 + 1 distinct bins, 5 for 8 samples. The plan
        // keeps the addresses of both arrays, so it is declared after them and destroyed before
        // them.
        explicit Channel (int length)
            : samples (fftw_alloc_real (static_cast<size_t> (length)), fftw_free),
              bins (fftw_alloc_complex (static_cast<size_t> (length / 2 + 1)), fftw_free),
              plan (fftw_plan_dft_r2c_1d (length, samples.get(), bins.get(), FFTW_ESTIMATE), fftw_destroy_plan)
        {
            std::generate_n (samples.get(), length, [] { return juce::Random::getSystemRandom().nextDouble(); });
        }

        std::unique_ptr<double, decltype (&fftw_free)> samples;
        std::unique_ptr<fftw_complex, decltype (&fftw_free)> bins;
        std::unique_ptr<fftw_plan_s, decltype (&fftw_destroy_plan)> plan;
    };

    Channel left, right;
};

} // namespace kerv::bench
