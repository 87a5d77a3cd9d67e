#pragma once

#include "foundation/model/XmlAbleFactory.h"
#include "processor/effects/MultiFXChainElement.h"

namespace kerv
{

/** Makes one class of effect element, and recognises its saved elements by their "typename". */
class MultiFXChainElementFactory : public XmlAbleFactoryT<MultiFXChainElement>
{
public:
    [[nodiscard]] bool canCreate (const juce::XmlElement& xml) const override
    {
        return xml.compareAttribute (MultiFXChainElement::factoryNameKey, getName(), true);
    }

    /** The kind is the chain's: 0 takes every element, any other only those that say they fit. */
    [[nodiscard]] bool isAvailable (int kind) const override { return kind == 0 || isAvailableRestricted(); }
    [[nodiscard]] virtual bool isAvailableRestricted() const { return false; }

    [[nodiscard]] juce::String getIconName() const override { return "fx"; }
};

} // namespace kerv
