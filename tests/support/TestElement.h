#pragma once

#include "parameters/model/DBParameter.h"
#include "processor/effects/MultiFXChainElementFactory.h"

namespace kerv::test
{

/** An effect that delays its input by as many samples as it has state pairs, scales it and adds an offset. */
class TestElement final : public MultiFXChainElement
{
public:
    class Factory final : public MultiFXChainElementFactory
    {
    public:
        /** The spare parameters only give the editors something to show. */
        Factory (const juce::String& factoryName, int spareParameters)
            : name (factoryName),
              numSpareParameters (spareParameters)
        {
        }

        [[nodiscard]] juce::String getName() const override { return name; }
        [[nodiscard]] bool isAvailableRestricted() const override { return numSpareParameters == 0; }

    private:
        [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override;

        const juce::String name;
        const int numSpareParameters;
    };

    explicit TestElement (int numSpareParameters = 0);

    [[nodiscard]] int getWetLatency() const override { return getChannelHint(); }

    DBParameter gain { "gain", -60.0, 12.0, 0.0 };
    SimpleParameter offset { "offset", -1.0, 1.0, 0.0 };

    /** Runs last, to look at the oversampled signal or to replace it. */
    std::function<void (DoublePairArray&)> tap;

private:
    void processOversampled (DoublePairArray& pairs, std::span<DoublePair> state) override;

    juce::OwnedArray<Parameter> spareParameters;
};

} // namespace kerv::test
