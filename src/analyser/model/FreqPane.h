#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

/** The logarithmic frequency axis that grid and curves share, with the marks that the grid draws. Message thread. */
class FreqPane : public virtual juce::ChangeBroadcaster
{
public:
    /** Where the axis ends, in Hz, whatever the sample rate. */
    static constexpr double topFrequency = 22000.0;

    /** Reads the user's marks, and writes the default ones where there is no file yet. */
    FreqPane();

    [[nodiscard]] static juce::File getMarkFile();

    [[nodiscard]] virtual double getNyquist() const = 0;

    /** The ratio of the frequencies at the two ends of the axis. */
    [[nodiscard]] virtual double getLogBase() const = 0;

    /** The dB from the bottom of the display to its top. */
    [[nodiscard]] virtual double getGainRange() const = 0;

    /** Announces changes of the gain range. The pane's own change message would also reset the curves. */
    [[nodiscard]] virtual juce::ChangeBroadcaster& getGainRangeBroadcaster() = 0;

    /** Positions run from 0 to 1, and frequencies are fractions of the one at the top end. */
    [[nodiscard]] double frequencyToPosition (double relativeFrequency) const;
    [[nodiscard]] double positionToFrequency (double position) const;

    /** In Hz, as the user wrote them: they may lie off the axis. */
    [[nodiscard]] const std::vector<float>& getMarks() const { return marks; }

private:
    std::vector<float> marks;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FreqPane)
};

} // namespace kerv
