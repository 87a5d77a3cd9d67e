#pragma once

#include "analyser/model/FreqPane.h"
#include "parameters/model/DBParameter.h"

#include <span>

namespace kerv
{

/** How one instance analyses, and how it draws every curve in its editor, also those of other instances.

    The values and the sample rate can be read on any thread.
*/
class AnalyserSettings final : public virtual XmlAble, public FreqPane
{
public:
    KERV_XML_TYPE (AnalyserSettings)

    static constexpr int maxOrder = 15;

    explicit AnalyserSettings (double initialSampleRate);

    /** 0 until the host has prepared the instance. */
    [[nodiscard]] double getSampleRate() const { return sampleRate; }
    void setSampleRate (double newRate) { sampleRate = newRate; }

    [[nodiscard]] int getOrder() const { return static_cast<int> (order.getValue()); }
    [[nodiscard]] int getBlockSize() const { return 1 << getOrder(); }

    /** In dB; the slope is per octave. */
    [[nodiscard]] double getCenter() const { return center.getValue(); }
    [[nodiscard]] double getRange() const { return range.getValue(); }
    [[nodiscard]] double getSlope() const { return slope.getValue(); }

    [[nodiscard]] double getReleaseCoefficient() const;
    [[nodiscard]] double getSmoothCoefficient() const;

    /** Spreads peaks sideways. The heights count down from the top, and none of them ever falls. */
    void smoothAcrossFrequency (std::span<float> heights) const;

    [[nodiscard]] double getNyquist() const override { return getSampleRate() * 0.5; }
    [[nodiscard]] double getLogBase() const override { return 2205.0; }
    [[nodiscard]] double getGainRange() const override { return getRange(); }
    [[nodiscard]] juce::ChangeBroadcaster& getGainRangeBroadcaster() override { return range; }

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    SimpleParameter release { "release", 0.0, 1.0, 0.5 };
    DBParameter center { "center", -150.0, 150.0, 0.0 };
    DBParameter range { "range", 0.1, 140.0, 30.0 };
    DBParameter slope { "slope", -20.0, 20.0, 4.5 };
    SimpleParameter smooth { "smooth", 0.0, 1.0, 0.0 };
    SimpleParameter order { "order", 1.0, maxOrder, 13.0 };
    SimpleParameter refreshRate { "refreshRate", 1.0, 100.0, 40.0 };

private:
    const std::array<Parameter*, 7> savedParameters {
        &release, &center, &range, &slope, &smooth, &order, &refreshRate
    };
    std::atomic<double> sampleRate;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AnalyserSettings)
};

} // namespace kerv
