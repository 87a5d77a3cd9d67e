#include "processor/frame/MultiFxFrame.h"

#include "processor/frame/MultiFxProduct.h"

namespace kerv
{

void MultiFxFrame::setProduct (MultiFxProduct& newProduct)
{
    multiFxProduct = &newProduct;

    // Not before now, because it is the product that loads the text table.
    compensate.setDescription ("compensate latency on bypass");
    compensate.setHelpText (Translate::getInstance()->lookup ("shared", "compensateLatencyBypass"));
}

void MultiFxFrame::setLatencySamplesAndDelay (int numSamples)
{
    setLatencySamples (numSamples);

    const juce::ScopedLock lock (getLock());
    delay.setLength (numSamples);
}

void MultiFxFrame::processBlock (juce::AudioSampleBuffer& buffer, juce::MidiBuffer&)
{
    const auto isCompensating = compensate.getValue() != 0.0;

    if (isBypassed())
    {
        if (isCompensating)
        {
            const juce::ScopedLock lock (getLock());
            delay.processDelayed (buffer);
        }

        return;
    }

    const juce::ScopedLock lock (getLock());

    if (isCompensating)
        delay.pushHistory (buffer);

    const juce::ScopedNoDenormals noDenormals;

    if (auto* element = multiFxProduct->getMainElement())
        element->process (buffer);
}

void MultiFxFrame::setNonRealtime (bool isNonRealtime) noexcept
{
    auto* element = multiFxProduct->getMainElement();

    if (element == nullptr || element->isNonRealtime() == isNonRealtime)
        return;

    // A change of oversampler is a write to the model, as an edit of its settings is.
    const juce::ScopedLock lock (getLock());
    element->selectOversampler (isNonRealtime);
}

} // namespace kerv
