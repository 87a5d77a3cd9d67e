/*
 * Builds a product through the subclass's create(), passes a null straight back, and otherwise
 * links the product to this factory before naming it.
 */
#include "foundation/model/XmlAbleFactory.h"

namespace kerv
{

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactory::createNew (const juce::XmlElement* xml)
{
    auto product = create (xml);

    if (product == nullptr)
        return nullptr;

    product->setFactory (this);

    if (xml == nullptr && product->getName().isEmpty())
        product->setName (getTypeName());

    return product;
}

} // namespace kerv
