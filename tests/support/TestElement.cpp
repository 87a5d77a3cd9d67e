/*
 * Implements a small effect with a predictable result: a delay, then gain and offset read for each
 * sample, then an optional tap on the whole block.
 */
#include "support/TestElement.h"

namespace kerv::test
{
namespace
{

/** The modulated value at one of a block's samples, or the plain one where no modulation has been rendered. */
double getValueAt (const Parameter& parameter, int index, int numSamples)
{
    const auto& modulated = parameter.getBuffer();

    if (modulated.size() == 0)
        return parameter.getFloatValue();

    // The buffer may be shorter than the block: with 8 values for 32 samples, index 13 reads value
    // 13 * 8 / 32 = 3. Dividing first would give 0.
    return modulated.getSamples()[static_cast<size_t> (index * modulated.size() / numSamples)];
}

} // namespace

std::unique_ptr<XmlAbleFactoryProduct> TestElement::Factory::create (const juce::XmlElement*)
{
    return std::make_unique<TestElement> (numSpareParameters);
}

TestElement::TestElement (int numSpareParameters) : MultiFXChainElement (0)
{
    gain.setIconName ("volume");
    addParameter (gain);
    addParameter (offset);

    for (int i = 1; i <= numSpareParameters; ++i)
        addParameter (*spareParameters.add (std::make_unique<SimpleParameter> ("p" + juce::String (i), 0.0, 8.0, i)));
}

void TestElement::processOversampled (DoublePairArray& pairs, std::span<DoublePair> state)
{
    for (int n = 0; n < pairs.size(); ++n)
    {
        // Each swap stores the newer sample and hands on the older one. With two state pairs, a
        // sample comes out two steps later; with none, it passes straight through.
        for (auto& delayed : state)
            std::swap (pairs[n], delayed);

        const auto added = getValueAt (offset, n, pairs.size());
        pairs[n] = pairs[n] * getValueAt (gain, n, pairs.size()) + DoublePair { added, added };
    }

    if (tap != nullptr)
        tap (pairs);
}

} // namespace kerv::test
