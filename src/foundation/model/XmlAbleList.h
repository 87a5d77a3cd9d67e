#pragma once

#include "foundation/model/OwnedList.h"
#include "foundation/model/Xml.h"
#include "foundation/model/XmlAble.h"

namespace kerv
{

/** A list item that saves itself. */
class XmlAbleListItem : public ListItem, public virtual XmlAble
{
};

/** An owning list that saves its items as its children; how they are read back is the subclass's. Message thread. */
template <std::derived_from<XmlAbleListItem> Item>
class XmlAbleList : public OwnedList<Item>, public virtual XmlAble, private ListItemFactory
{
public:
    explicit XmlAbleList (KERVHistory* history) : OwnedList<Item> (history) { this->setItemFactory (this); }

    /** A new item in no list; the element, when there is one, says which kind. May be null. */
    [[nodiscard]] virtual std::unique_ptr<Item> createItem (const juce::XmlElement* xml) = 0;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override
    {
        std::vector<std::unique_ptr<juce::XmlElement>> children;

        for (const auto* item : this->getItems())
            children.push_back (item->createSavedXml (mode));

        appendChildren (xml, std::move (children));
    }

private:
    std::unique_ptr<ListItem> createListItem (const juce::XmlElement* xml) override { return createItem (xml); }
};

} // namespace kerv
