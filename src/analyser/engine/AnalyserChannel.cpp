#include "analyser/engine/AnalyserChannel.h"

#include "analyser/engine/Analyser.h"
#include "analyser/engine/StereoSpectra.h"

namespace kerv
{
namespace
{

constexpr auto colourKey = "colour";

} // namespace

AnalyserChannel::AnalyserChannel (Analyser& owner, juce::Colour initialColour)
    : AudioItem (getStaticTypeName()),
      analyser (&owner),
      buffer (1, owner.getBlockSize()),
      colour (initialColour)
{
    clearBuffer();
}

void AnalyserChannel::setColour (juce::Colour newColour)
{
    colour = newColour;
}

void AnalyserChannel::computeSpectrum (std::span<const float> samples)
{
    if (analyser == nullptr)
        return;

    const auto numSamples = static_cast<int> (samples.size());
    const auto numAnalysed = std::min (numSamples, analyser->getBlockSize());

    juce::AudioSampleBuffer block (2, analyser->getBlockSize());
    block.clear();
    block.copyFrom (0, 0, samples.data(), numAnalysed);

    StereoSpectra spectra (analyser->getOrder());
    spectra.compute (block);

    buffer.setSize (2, numSamples);
    buffer.clear();

    for (const auto channel : { 0, 1 })
        buffer.copyFrom (channel, 0, spectra.get (StereoSpectra::left).data(), numAnalysed);
}

void AnalyserChannel::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    AudioItem::writeXmlAttributes (xml, mode);
    xml.setAttribute (colourKey, colour.get().toDisplayString (true).toLowerCase());
}

void AnalyserChannel::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    AudioItem::readXmlAttributes (xml, mode, history);
    setColour (juce::Colour::fromString (xml.getStringAttribute (colourKey)));
}

} // namespace kerv
