#pragma once

#include "foundation/model/NamedObject.h"
#include "foundation/model/XmlAbleFactoryProduct.h"

namespace kerv
{

/** Makes persistent objects of one kind, so that an owner can rebuild them from XML. Message thread. */
class XmlAbleFactory : public virtual NamedObject
{
public:
    /** A new product that knows this factory. Loading it from the element is up to the caller; without an element, a
        nameless product is named after the factory. */
    [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> createNew (const juce::XmlElement* xml);

    [[nodiscard]] virtual bool canCreate (const juce::XmlElement& xml) const = 0;
    [[nodiscard]] virtual bool isAvailable (int /*kind*/) const { return true; }
    [[nodiscard]] virtual juce::String getTypeName() const { return getName(); }
    [[nodiscard]] virtual juce::String getIconName() const { return XmlAbleFactoryProduct::defaultIconName; }

protected:
    [[nodiscard]] virtual std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement* xml) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (XmlAbleFactory)
};

/** A factory that recognises its products by their tag. */
template <typename ProductType>
class XmlAbleFactoryT : public XmlAbleFactory
{
public:
    [[nodiscard]] bool canCreate (const juce::XmlElement& xml) const override
    {
        return xml.getTagName().equalsIgnoreCase (ProductType::getStaticTypeName());
    }
};

} // namespace kerv
