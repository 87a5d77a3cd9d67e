/*
 * Answers the host's calls for state, channel layout and parameters. State travels as XML text
 * behind a small binary header: createStateXml() supplies the tree that is written, and
 * setStateFromXml() gets the tree only once the header and the text have been accepted. Parameter
 * calls go to pluginParameters by the host's index, and an index without a parameter reads as zero
 * or empty text.
 */
#include "processor/frame/AudioProcessorLight.h"

#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

// A chunk is the magic and the length of the text, both little-endian, then the text and a zero.
constexpr int chunkMagic = 0x21324356;
constexpr int chunkHeaderSize = 8;

juce::String describeChannel (const juce::String& direction, int index)
{
    // Channels are numbered in pairs from 1: index 0 of "In" gives "In 1 L", index 3 gives "In 2
    // R".
    return direction + " " + juce::String (index / 2 + 1) + (index % 2 == 0 ? " L" : " R");
}

} // namespace

AudioProcessorLight::AudioProcessorLight()
    : AudioPluginInstance (BusesProperties()
                               .withInput ("Input", juce::AudioChannelSet::stereo())
                               .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

void AudioProcessorLight::getStateInformation (juce::MemoryBlock& chunk)
{
    const auto xml = createStateXml();

    if (xml == nullptr)
        return;

    const auto text = xml->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // The false makes the stream replace what the block held instead of appending to it.
    juce::MemoryOutputStream stream (chunk, false);
    stream.writeInt (chunkMagic);
    // The length leaves out the closing zero that writeString() adds, so 100 bytes of text make a
    // chunk of 109.
    stream.writeInt (static_cast<int> (text.getNumBytesAsUTF8()));
    stream.writeString (text);
}

void AudioProcessorLight::setStateInformation (const void* data, int size)
{
    if (size <= chunkHeaderSize)
        return;

    juce::MemoryInputStream stream (data, static_cast<size_t> (size), false);
    const auto magic = stream.readInt();
    // The stored length is capped at the bytes that really follow the header, so a chunk cut short
    // is never read past its end. A negative length must be turned away below, before the cast to
    // size_t would make it huge.
    const auto length = std::min (stream.readInt(), size - chunkHeaderSize);

    if (magic != chunkMagic || length <= 0)
        return;

    // Text that does not parse gives null, and the current state stays.
    if (const auto xml =
            readXmlText ({ static_cast<const char*> (data) + chunkHeaderSize, static_cast<size_t> (length) }))
        setStateFromXml (*xml);
}

bool AudioProcessorLight::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();

    // Comparing input with output first means that one check of the input covers both. A disabled
    // main bus is neither mono nor stereo, so it is refused.
    return input == layout.getMainOutputChannelSet()
           && (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

const juce::String AudioProcessorLight::getInputChannelName (int index) const
{
    return describeChannel ("In", index);
}

const juce::String AudioProcessorLight::getOutputChannelName (int index) const
{
    return describeChannel ("Out", index);
}

float AudioProcessorLight::getParameter (int index)
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr ? static_cast<float> (parameter->getNormalisedValue()) : 0.0f;
}

void AudioProcessorLight::setParameter (int index, float normalisedValue)
{
    // A write to an index without a parameter is ignored.
    if (auto* parameter = pluginParameters.getParameter (index))
        parameter->setNormalisedValue (normalisedValue);
}

const juce::String AudioProcessorLight::getParameterName (int index)
{
    return pluginParameters.getParameterName (index);
}

const juce::String AudioProcessorLight::getParameterText (int index)
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr ? parameter->getValueText() : juce::String();
}

juce::String AudioProcessorLight::getParameterName (int index, int maxLength)
{
    // Text shorter than maxLength comes back whole.
    return getParameterName (index).substring (0, maxLength);
}

juce::String AudioProcessorLight::getParameterText (int index, int maxLength)
{
    return getParameterText (index).substring (0, maxLength);
}

const juce::String AudioProcessorLight::getProgramName (int index)
{
    return "getProgramName(" + juce::String (index) + ")";
}

} // namespace kerv
