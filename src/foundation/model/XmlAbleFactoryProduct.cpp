/*
 * Keeps only a weak link to the factory, so a product that outlives it falls back to the default
 * icon.
 */
#include "foundation/model/XmlAbleFactoryProduct.h"

#include "foundation/model/XmlAbleFactory.h"

namespace kerv
{

void XmlAbleFactoryProduct::setFactory (XmlAbleFactory* newFactory)
{
    factory = newFactory;
}

juce::String XmlAbleFactoryProduct::getIconName() const
{
    return factory != nullptr ? factory->getIconName() : defaultIconName;
}

} // namespace kerv
