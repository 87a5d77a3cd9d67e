/*
 * Holds a channel's colour and its buffer, which exists only once something asks for it. Computing
 * a spectrum runs the samples through the shared FFT wrapper and replaces the buffer's content and
 * size.
 */
#include "analyser/engine/AnalyserChannel.h"

#include "analyser/engine/Analyser.h"
#include "analyser/engine/FFTWrapper.h"

namespace kerv
{
namespace
{

constexpr auto colourKey = "colour";

} // namespace

AnalyserChannel::AnalyserChannel (Analyser& owner, juce::Colour initialColour)
    : AudioItem (getStaticTypeName()),
      analyser (&owner),
      initialLength (owner.getBlockSize()),
      colour (initialColour)
{
}

juce::AudioSampleBuffer& AnalyserChannel::getSamples() const
{
    // The first buffer has one channel and the block size from when the item was made, even if the
    // settings have changed since.
    if (! buffer.has_value())
        buffer.emplace (1, initialLength).clear();

    return *buffer;
}

void AnalyserChannel::clearBuffer()
{
    // A buffer not made yet needs no clearing, and asking for it here would allocate it.
    if (buffer.has_value())
        buffer->clear();
}

void AnalyserChannel::setColour (juce::Colour newColour)
{
    colour = newColour;
}

void AnalyserChannel::computeSpectrum (std::span<const float> samples)
{
    if (analyser == nullptr)
        return;

    const auto order = analyser->getOrder();
    const auto numSamples = static_cast<int> (samples.size());
    // Samples beyond one block are ignored: of 5000 samples and a block of 4096, the last 904
    // places of the output stay zero.
    const auto numAnalysed = std::min (numSamples, analyser->getBlockSize());

    DoublePairArray signal (analyser->getBlockSize()), spectrum (analyser->getBlockSize());
    // Clearing silences the second lane, and the first one after the last sample.
    signal.clear();

    for (int n = 0; n < numAnalysed; ++n)
        signal[n].lane0 = samples[static_cast<size_t> (n)];

    FFTScratch scratch (order);
    FFTWrapper::getInstance()->doFft (spectrum, signal, order, scratch);

    auto& samplesOut = getSamples();
    samplesOut.setSize (2, numSamples);
    // Resizing does not promise zeros, and the loop below may not fill the whole length.
    samplesOut.clear();

    for (const auto channel : { 0, 1 })
        for (int n = 0; n < numAnalysed; ++n)
            samplesOut.setSample (channel, n, static_cast<float> (spectrum[n].lane0));
}

void AnalyserChannel::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    AudioItem::writeXmlAttributes (xml, mode);
    // The text includes alpha, so opaque black becomes "ff000000", the form that reading parses.
    xml.setAttribute (colourKey, colour.get().toDisplayString (true).toLowerCase());
}

void AnalyserChannel::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    AudioItem::readXmlAttributes (xml, mode, history);
    setColour (juce::Colour::fromString (xml.getStringAttribute (colourKey)));
}

} // namespace kerv
