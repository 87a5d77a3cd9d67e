/*
 * Computes the taps of ideal filters and the windows that taper them. The low-pass tap is the base
 * of the three responses: a band-pass is the difference of two, and a half-band has its cutoff at
 * half the Nyquist frequency. designLowpassFir() combines it with the Kaiser window.
 */
#include "processor/dsp/FirDesign.h"

#include <cmath>
#include <numbers>

namespace kerv
{
namespace
{

using std::numbers::pi;

/** The tap at this distance from the centre of an ideal low-pass; the cutoff is relative to the Nyquist frequency. */
double idealLowpassTap (double cutoff, double distance)
{
    // At distance 0 the quotient would be 0/0; its limit is the cutoff. A cutoff of 0.5 gives 0.5
    // at the centre and about 0.318 at distance 1.
    return distance == 0.0 ? cutoff : std::sin (pi * distance * cutoff) / (pi * distance);
}

double besselI0 (double x)
{
    constexpr auto precision = 1.0e-6;
    auto term = 1.0, sum = 1.0;

    for (auto k = 1.0; term > precision * sum; ++k)
    {
        // Each term of the power series follows from the one before: for x = 2 they are 1, 1,
        // 0.25.
        term *= x * x / (4.0 * k * k);
        sum += term;
    }

    return sum;
}

void cosineWindow (std::span<double> values, double a0, double a1, double a2, double a3)
{
    if (values.size() < 2)
        return;

    for (size_t i = 0; i < values.size(); ++i)
    {
        // Dividing by the size less one puts both ends on the window's edge, and a single value
        // would divide by zero.
        const auto t = 2.0 * pi * static_cast<double> (i) / static_cast<double> (values.size() - 1);
        values[i] *= a0 - a1 * std::cos (t) + a2 * std::cos (2.0 * t) - a3 * std::cos (3.0 * t);
    }
}

} // namespace

std::vector<double> designLowpassFir (int numTaps, double bandwidth, double sampleRate, double beta)
{
    const auto centre = (numTaps - 1) / 2;
    std::vector<double> taps;

    for (int i = 0; i < numTaps; ++i)
        taps.push_back (idealLowpassTap (bandwidth / sampleRate, std::abs (i - centre)));

    kaiserWindow (taps, beta);
    return taps;
}

void idealBandpass (std::span<double> response, double lowEdge, double highEdge, double sampleRate)
{
    // Edges in Hz become fractions of Nyquist: 6000 to 12000 at 48000 gives 0.5 - 0.25 = 0.25 at
    // the centre.
    for (size_t j = 0; j < response.size(); ++j)
        response[j] = idealLowpassTap (2.0 * highEdge / sampleRate, static_cast<double> (j))
                      - idealLowpassTap (2.0 * lowEdge / sampleRate, static_cast<double> (j));
}

void idealHalfband (std::span<double> response)
{
    for (size_t j = 0; j < response.size(); ++j)
        response[j] = idealLowpassTap (0.5, static_cast<double> (j));
}

void kaiserWindow (std::span<double> values, double beta)
{
    // Below three values the centre is 0, and the division by it would fail.
    if (values.size() < 3)
        return;

    const auto centre = static_cast<double> ((values.size() - 1) / 2);
    const auto peak = besselI0 (beta);

    for (size_t i = 0; i < values.size(); ++i)
    {
        // With an even length the last value lies beyond the window's edge.
        const auto r = (static_cast<double> (i) - centre) / centre;
        values[i] *= besselI0 (beta * std::sqrt (std::fmax (0.0, 1.0 - r * r))) / peak;
    }
}

void blackmanNuttallWindow (std::span<double> values)
{
    cosineWindow (values, 0.3636819, 0.4891775, 0.1365995, 0.0106411);
}

void blackmanHarrisWindow (std::span<double> values)
{
    cosineWindow (values, 0.35875, 0.48829, 0.14128, 0.01168);
}

} // namespace kerv
