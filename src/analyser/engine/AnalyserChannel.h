#pragma once

#include "foundation/model/Saved.h"
#include "processor/items/AudioItem.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>
#include <span>

namespace kerv
{

class Analyser;

/** One analysed channel as an item of an analyser's list, with a colour and a buffer of its own. Message thread.

    The analysis does not need these; an analyser has them only when its stored state lists some.
*/
class AnalyserChannel : public AudioItem
{
public:
    KERV_XML_TYPE (AnalyserChannel)

    AnalyserChannel (Analyser& owner, juce::Colour initialColour);

    [[nodiscard]] Analyser* getAnalyser() const { return analyser.get(); }
    [[nodiscard]] virtual bool isShown() const { return isAudible(); }

    [[nodiscard]] virtual juce::Colour getColour() const { return colour; }
    void setColour (juce::Colour newColour);

    [[nodiscard]] const juce::AudioSampleBuffer& getBuffer() const { return getSamples(); }
    [[nodiscard]] float* getWritePointer (int index) { return getSamples().getWritePointer (0, index); }
    void clearBuffer();

    /** Leaves the spectrum of the samples in both channels of the buffer. They are meant to be one block of the
        analyser's; fewer are followed by silence. */
    void computeSpectrum (std::span<const float> samples);

    void prepare (double, int) override {}
    void release() override {}

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    /** Made cleared when first asked for: a damaged state may list thousands of channels, and nothing analyses them. */
    juce::AudioSampleBuffer& getSamples() const;

    juce::WeakReference<Analyser> analyser;
    const int initialLength;
    mutable std::optional<juce::AudioSampleBuffer> buffer;
    Saved<juce::Colour> colour;
};

} // namespace kerv
