/*
 * Sets up the parameters that steer the analyser, derives two coefficients from them and uses one
 * to smooth a curve in place. Saving and loading both walk savedParameters, so a parameter outside
 * that array is neither written nor read back.
 */
#include "analyser/model/AnalyserSettings.h"

#include "foundation/services/Translate.h"

namespace kerv
{
namespace
{

constexpr int firstOfferedOrder = 8;
constexpr int lastOfferedOrder = 16;

} // namespace

AnalyserSettings::AnalyserSettings (double initialSampleRate) : sampleRate (initialSampleRate)
{
    const auto& texts = *Translate::getInstance();
    int helpIndex = 0;

    // The position in this list is the index of the help text: range takes text 0 and release text
    // 4. Reordering the list would swap the texts.
    for (auto* parameter : std::initializer_list<Parameter*> { &range, &center, &smooth, &slope, &release })
        parameter->setHelpText (texts.lookupIndexed ("Analyzer", helpIndex++));

    release.setIconName ("release");
    center.setIconName ("offset");
    range.setIconName ("gainRange");
    smooth.setIconName ("smooth");

    for (auto* level : { &center, &range, &slope })
        level->setStepCount ({}, level->getRange());

    order.setInteger (true);

    for (auto offered = firstOfferedOrder; offered <= lastOfferedOrder; ++offered)
        order.addOption (std::make_unique<ParameterOption> (juce::String (1 << offered), offered));

    refreshRate.setDescription ("analyser refresh rate");
    refreshRate.setHelpText (texts.lookup ("Tavrinel", "refreshRate"));
}

double AnalyserSettings::getReleaseCoefficient() const
{
    return std::pow (release.getValue(), 1.5);
}

double AnalyserSettings::getSmoothCoefficient() const
{
    return std::sqrt (smooth.getValue());
}

void AnalyserSettings::smoothAcrossFrequency (std::span<float> heights) const
{
    const auto pull = static_cast<float> (getSmoothCoefficient());

    // An empty span has to leave here, because size() - 1 below would wrap around to a huge index.
    if (pull == 0.0f || heights.empty())
        return;

    const auto liftTowards = [pull] (float& height, float neighbour)
    { height = std::min (height, (1.0f - pull) * height + pull * neighbour); };

    // The neighbour has been through this pass already, so a peak reaches further than the next
    // point. With a pull of 0.5, the heights 10, 2, 10 become 10, 2, 6 here and 6, 2, 6 on the way
    // back.
    for (size_t i = 1; i < heights.size(); ++i)
        liftTowards (heights[i], heights[i - 1]);

    for (auto i = heights.size() - 1; i > 0; --i)
        liftTowards (heights[i - 1], heights[i]);
}

void AnalyserSettings::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    for (const auto* parameter : savedParameters)
        parameter->appendXml (xml, mode);
}

void AnalyserSettings::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    for (auto* parameter : savedParameters)
        parameter->loadXml (xml, mode, history);
}

} // namespace kerv
