#pragma once

#include "parameters/model/OnOffParameter.h"
#include "processor/frame/KERVFrame.h"
#include "processor/frame/LatencyDelayLine.h"

namespace kerv
{

class MultiFxProduct;

/** The processor that a host holds: runs each block through the product's one element, or bypasses it without
    shifting the audio in time.
*/
class MultiFxFrame : public KERVFrame
{
public:
    /** Called by the product as it is built. */
    void setProduct (MultiFxProduct& newProduct);

    /** Tells the host, and makes the bypass just as late. */
    void setLatencySamplesAndDelay (int numSamples);

    void processBlock (juce::AudioSampleBuffer& buffer, juce::MidiBuffer&) override;
    using KERVFrame::processBlock;

    void setNonRealtime (bool isNonRealtime) noexcept override;

    /** Whether the bypass is delayed by the latency. Not saved. */
    OnOffParameter compensate { "compensate", true };

private:
    juce::WeakReference<MultiFxProduct> multiFxProduct;
    LatencyDelayLine delay;
};

} // namespace kerv
