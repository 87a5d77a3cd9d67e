#include "processor/items/MuteSoloItem.h"

#include "processor/items/MuteSoloSet.h"

namespace kerv
{
namespace
{

constexpr auto mutedKey = "muted";
constexpr auto soloedKey = "soloed";

} // namespace

MuteSoloItem::MuteSoloItem (MuteSoloSet* setToJoin)
{
    setMuteSoloSet (setToJoin, false);
}

MuteSoloItem::~MuteSoloItem()
{
    setMuteSoloSet (nullptr, false);
}

void MuteSoloItem::setMuteSoloSet (MuteSoloSet* newSet, bool synchronous)
{
    if (set != nullptr)
    {
        set->leave (*this);
        requestUpdate (true);
    }

    set = newSet;

    if (set != nullptr)
    {
        set->members.add (this);
        requestUpdate (synchronous);
    }
}

void MuteSoloItem::setMuted (bool shouldBeMuted, bool synchronous)
{
    if (muted.exchange (shouldBeMuted) != shouldBeMuted)
        requestUpdate (synchronous);
}

void MuteSoloItem::setSoloed (bool shouldBeSoloed, bool synchronous)
{
    if (soloed.exchange (shouldBeSoloed) != shouldBeSoloed)
        requestUpdate (synchronous);
}

void MuteSoloItem::requestUpdate (bool synchronous)
{
    if (set != nullptr && synchronous)
        set->update();
    else if (set != nullptr)
        set->triggerAsyncUpdate();

    sendChangeMessage();
}

void MuteSoloItem::writeXmlAttributes (juce::XmlElement& xml, XmlMode) const
{
    xml.setAttribute (mutedKey, isMuted());
    xml.setAttribute (soloedKey, isSoloed());
}

void MuteSoloItem::readXmlAttributes (const juce::XmlElement& xml, XmlMode, KERVHistory*)
{
    setSoloed (xml.getBoolAttribute (soloedKey), false);
    setMuted (xml.getBoolAttribute (mutedKey), false);
}

} // namespace kerv
