/*
 * Keeps factories in named groups and makes products from them by menu, by index or from saved
 * XML. Menu ids and indices share one numbering, which getNumberedFactories() builds anew on each
 * call, so an index holds only until a factory is added or destroyed. References to destroyed
 * factories stay in their groups and are skipped.
 */
#include "processor/effects/XmlAbleFactoryManager.h"

#include "foundation/model/LastFirst.h"
#include "foundation/services/Dialogs.h"
#include "foundation/ui/SVGIcon.h"

namespace kerv
{

void XmlAbleFactoryManager::addFactory (XmlAbleFactory& factory, const juce::String& category)
{
    const auto group = std::ranges::find (groups, category, &Group::category);

    // A repeat is dropped only within its own category; a factory in two categories is numbered
    // twice.
    if (group == groups.end())
        groups.push_back ({ category, { &factory } });
    else if (std::ranges::count (group->factories, &factory, &juce::WeakReference<XmlAbleFactory>::get) == 0)
        group->factories.add (&factory);
}

void XmlAbleFactoryManager::addAll (const XmlAbleFactoryManager& other, const juce::String& category)
{
    // Going backwards reverses the order: groups A (a1, a2) and B (b1, b2) copied into one new
    // category become b2, b1, a2, a1.
    for (const auto& group : lastFirst (other.groups))
        for (const auto& factory : lastFirst (group.factories))
            if (factory != nullptr)
                addFactory (*factory, category.isNotEmpty() ? category : group.category);
}

juce::Array<XmlAbleFactory*> XmlAbleFactoryManager::getNumberedFactories() const
{
    juce::Array<XmlAbleFactory*> numbered;

    for (const auto& group : lastFirst (groups))
        for (const auto& factory : group.factories)
            if (factory != nullptr)
                numbered.add (factory.get());

    return numbered;
}

int XmlAbleFactoryManager::buildMenu (juce::PopupMenu& menu, int firstId, int kind) const
{
    auto id = firstId;

    for (const auto* factory : getNumberedFactories())
    {
        if (factory->isAvailable (kind))
            menu.addItem (makeMenuItem (id, factory->getTypeName(), factory->getIconName()));

        // Hidden factories count too, so that id minus firstId stays the index: with the second of
        // three unavailable, 1 and 3 show and 4 is returned.
        ++id;
    }

    return id;
}

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactoryManager::createProductByIndex (int index) const
{
    // A JUCE array gives null for an index out of range, so the -1 that a menu result of 0 turns
    // into makes nothing.
    auto* factory = getNumberedFactories()[index];
    return factory != nullptr ? factory->createNew (nullptr) : nullptr;
}

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactoryManager::createProductFromMenu (int kind) const
{
    juce::PopupMenu menu;
    buildMenu (menu, 1, kind);
    return createProductByIndex (Dialogs::showMenuAndWait (menu) - 1);
}

std::unique_ptr<XmlAbleFactoryProduct> XmlAbleFactoryManager::createProductFromXml (const juce::XmlElement& xml) const
{
    // The newest match wins, but one that accepts the element and then makes null lets the search
    // go on.
    for (const auto& group : lastFirst (groups))
        for (const auto& factory : lastFirst (group.factories))
            if (factory != nullptr && factory->canCreate (xml))
                if (auto product = factory->createNew (&xml))
                    return product;

    return nullptr;
}

} // namespace kerv
