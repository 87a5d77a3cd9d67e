#include "parameters/model/DeZipper.h"

namespace kerv
{

DeZipper::DeZipper()
{
    speed.setIconName ("clock");
    speed.setRecalculator (this);
}

void DeZipper::setSampleRate (double newRate)
{
    if (newRate > 0.0)
        sampleRate = newRate;

    recalculate (speed);
}

double DeZipper::computeCoefficients (double speedToUse)
{
    inputCoefficient = referenceRate / sampleRate * speedToUse * speedToUse;
    return getFeedbackCoefficient();
}

void DeZipper::process (std::span<const double> input, std::span<double> output)
{
    // Below the reference rate the coefficient can exceed 1, where the filter would ring or blow up.
    const auto coefficient = getInputCoefficient();
    const auto a = coefficient == 0.0 ? 1.0 : std::min (coefficient, 1.0);

    std::ranges::transform (input, output.begin(), [&] (double x) { return state = a * x + (1.0 - a) * state; });
}

} // namespace kerv
