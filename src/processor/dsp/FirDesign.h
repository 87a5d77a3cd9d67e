#pragma once

#include <span>
#include <vector>

/** Ideal responses and windows, from which FIR kernels are made. Any thread. */
namespace kerv
{

/** A Kaiser-windowed sinc with an odd number of taps, not normalised. The cutoff is at half the bandwidth. */
[[nodiscard]] std::vector<double> designLowpassFir (int numTaps, double bandwidth, double sampleRate, double beta);

/** These two write one half of a symmetric response, starting at its centre. */
void idealBandpass (std::span<double> response, double lowEdge, double highEdge, double sampleRate);
void idealHalfband (std::span<double> response);

/** The windows multiply the values in place. */
void kaiserWindow (std::span<double> values, double beta);
void blackmanNuttallWindow (std::span<double> values);
void blackmanHarrisWindow (std::span<double> values);

} // namespace kerv
