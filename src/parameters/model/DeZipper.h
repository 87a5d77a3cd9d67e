#pragma once

#include "parameters/model/PercentageParameter.h"

#include <span>

namespace kerv
{

/** A one-pole smoother, y[n] = a x[n] + b y[n - 1], whose coefficients follow a "speed" parameter.

    process() runs on the audio thread while the speed changes on the message thread.
*/
class DeZipper final : public ParamaterRecalculator
{
public:
    DeZipper();

    /** A rate of 0, as before the first prepare, is ignored. */
    void setSampleRate (double newRate);

    /** Returns b. */
    double computeCoefficients (double speedToUse);
    [[nodiscard]] double getInputCoefficient() const { return inputCoefficient; }
    [[nodiscard]] double getFeedbackCoefficient() const { return 1.0 - inputCoefficient; }

    /** At speed 0 the smoother is off and copies its input. */
    void process (std::span<const double> input, std::span<double> output);

    void recalculate (Parameter&) override { computeCoefficients (speed.getValue()); }

    PercentageParameter speed { "speed", 0.0, 0.0, 1.0 };

private:
    static constexpr double referenceRate = 44100.0;

    std::atomic<double> sampleRate { referenceRate }, inputCoefficient { 0.0 };
    double state = 0.0;
};

} // namespace kerv
