#pragma once

#include "foundation/model/DynamicCast.h"
#include "foundation/model/XmlAbleFactory.h"

namespace kerv
{

/** A registry of factories, grouped by category and held weakly. Message thread.

    Menus and indices number the factories with the newest group first, and within a group in the order added.
*/
class XmlAbleFactoryManager
{
public:
    void addFactory (XmlAbleFactory& factory, const juce::String& category);

    /** An empty category keeps each factory's own. */
    void addAll (const XmlAbleFactoryManager& other, const juce::String& category);

    [[nodiscard]] int getNumCategories() const { return static_cast<int> (groups.size()); }

    /** Shows the factories that are available for the kind. Every factory takes up an id; returns the next free one. */
    int buildMenu (juce::PopupMenu& menu, int firstId, int kind) const;

protected:
    [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> createProductByIndex (int index) const;
    [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> createProductFromMenu (int kind) const;
    [[nodiscard]] std::unique_ptr<XmlAbleFactoryProduct> createProductFromXml (const juce::XmlElement& xml) const;

private:
    struct Group
    {
        juce::String category;
        juce::Array<juce::WeakReference<XmlAbleFactory>> factories;
    };

    [[nodiscard]] juce::Array<XmlAbleFactory*> getNumberedFactories() const;

    std::vector<Group> groups;
};

/** A factory manager whose products are all of one class. Each function gives null when nothing fits. */
template <typename ProductType>
class XmlAbleFactoryManagerT : public XmlAbleFactoryManager
{
public:
    [[nodiscard]] std::unique_ptr<ProductType> createByIndex (int index) const
    {
        return dynamicCast<ProductType> (createProductByIndex (index));
    }

    /** Blocks until the user has picked. */
    [[nodiscard]] std::unique_ptr<ProductType> createFromMenu (int kind) const
    {
        return dynamicCast<ProductType> (createProductFromMenu (kind));
    }

    /** The product has not read the element yet. */
    [[nodiscard]] std::unique_ptr<ProductType> createFromXml (const juce::XmlElement& xml) const
    {
        return dynamicCast<ProductType> (createProductFromXml (xml));
    }
};

} // namespace kerv
