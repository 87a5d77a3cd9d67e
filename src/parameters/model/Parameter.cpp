/*
 * Takes a new value through a fixed order: setValue() limits and stores it, lets the recalculator
 * catch up, tells the connections, records the undo item and then calls the listeners. With a
 * history, a call is a gesture of its own; without one, the caller begins and ends the gesture
 * around its calls. Options are matched by value or by object, and supply the menu, the text and
 * the icon. XML is either read from the parameter's own element or searched for by name in a
 * larger one.
 */
#include "parameters/model/Parameter.h"

#include "foundation/model/KERVHistory.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"
#include "foundation/ui/SVGIcon.h"
#include "parameters/controls/ParameterSlider.h"
#include "parameters/model/ParameterChangeHistoryItem.h"
#include "parameters/model/ParameterList.h"
#include "parameters/model/UndoableParameterChange.h"

namespace kerv
{
namespace
{

constexpr auto lockedKey = "locked";

} // namespace

Parameter::Parameter (const juce::String& name)
{
    setName (name);
}

//======================================================================================================================
void Parameter::setValue (double newValue, KERVHistory* history, const juce::String& transactionName,
                          bool notifyConnections)
{
    // NaN would pass through limit(), since its comparisons are all false. The new value is
    // compared before it is limited, so asking for 2 at a maximum of 1 still notifies everyone.
    if (std::isnan (newValue) || newValue == getValue())
        return;

    if (history != nullptr)
        beginChangeGesture();

    storeValue (limit (newValue));

    if (recalculator != nullptr)
        recalculator->recalculate (*this);

    if (notifyConnections)
        tellConnectionsOfNewValue();

    endChangeGesture (history, transactionName);
    // Change listeners hear of this later, from the message loop, whereas the listeners below are
    // called before setValue() returns.
    sendChangeMessage();

    // Counted afresh each time round, because a listener may add or remove one.
    for (int i = 0; i < listeners.size(); ++i)
        listeners.getUnchecked (i)->parameterChanged (*this);
}

void Parameter::setNormalisedValue (double newValue, KERVHistory* history, bool notifyConnections)
{
    // With a minimum of -1 and a range of 2, 0.75 becomes -1 + 2 * 0.75 = 0.5.
    if (newValue != getNormalisedValue())
        setValue (getMinimum() + getRange() * newValue, history, {}, notifyConnections);
}

void Parameter::storeValue (double newValue)
{
    value = newValue;
    setFloatValue (static_cast<float> (newValue));
}

// Stores the value again although it is the same, which setValue() would refuse to do. No listener
// is told.
void Parameter::reapplyValue()
{
    storeValue (getValue());

    if (recalculator != nullptr)
        recalculator->recalculate (*this);
}

double Parameter::limit (double newValue) const
{
    if (! clamps)
        return newValue;

    return newValue < getMinimum() ? getMinimum() : std::min (newValue, getMaximum());
}

double Parameter::normalise (double plainValue) const
{
    return getRange() == 0.0 ? getMaximum() : (plainValue - getMinimum()) / getRange();
}

//======================================================================================================================
void Parameter::endChangeGesture (KERVHistory* history, const juce::String& transactionName)
{
    // A drag that comes back to where it began leaves no undo item.
    if (! undoable || history == nullptr || getNormalisedValue() == gestureStart)
        return;

    // Without a name the item joins the transaction that is open, so several parameters can share
    // one undo step.
    if (transactionName.isNotEmpty())
        history->beginNewTransaction (describeChange (transactionName));

    history->perform (std::make_unique<ParameterChangeHistoryItem> (*this));
}

void Parameter::changeBySteps (double steps, double stepSize)
{
    // The steps count from the start of the gesture, not from the last call. From 0.5 with a step
    // size of 0.01, 3 steps give 0.53 and a following call with 4 gives 0.54.
    setNormalisedValue (gestureStart + steps * stepSize);
}

//======================================================================================================================
bool Parameter::isCurrent (const ParameterOption& option) const
{
    // Options without an object match by value alone, so that two null pointers don't count as a
    // match.
    return option.getValue() == getValue() || (option.getObject() != nullptr && option.getObject() == selectedObject);
}

ParameterOption* Parameter::getCurrentOption() const
{
    for (auto* option : options)
        if (isCurrent (*option))
            return option;

    return nullptr;
}

int Parameter::addOptionItems (juce::PopupMenu& menu, int idOffset) const
{
    // Ids begin one above the offset because a menu returns 0 when it is dismissed. With an offset
    // of 10, three options get 11 to 13, and 14 is returned as the next free id.
    auto id = idOffset + 1;

    for (const auto* option : options)
        menu.addItem (makeMenuItem (id++, option->getName(), option->getIconName(), option == getCurrentOption()));

    return id;
}

void Parameter::applyOptionMenuResult (int result, int idOffset)
{
    // Undoes the numbering of addOptionItems(): 12 with an offset of 10 is index 1. A dismissed
    // menu gives a negative index, for which the array returns null.
    auto* option = options[result - idOffset - 1];

    if (option == nullptr || option->offerToHandler (*this))
        return;

    setValue (option->getValue());
    selectedObject = option->getObject();
}

std::unique_ptr<juce::Component> Parameter::createUI()
{
    return std::make_unique<ParameterSlider> (*this);
}

void Parameter::showOptionsMenuAlone()
{
    if (options.isEmpty())
        return;

    juce::PopupMenu menu;
    addOptionItems (menu, 0);
    applyOptionMenuResult (Dialogs::showMenuAndWait (menu), 0);
}

//======================================================================================================================
const ParameterOption* Parameter::findShownOption() const
{
    // A switch has no state in between: whatever is not its first option is its second.
    if (options.size() == 2)
        return isCurrent (*options.getFirst()) ? options.getFirst() : options.getLast();

    // If several options match, the last one is shown, whereas getCurrentOption() takes the first.
    for (const auto* option : lastFirst (options))
        if (isCurrent (*option))
            return option;

    return nullptr;
}

juce::String Parameter::getValueText() const
{
    if (const auto* option = showsNumber ? nullptr : findShownOption())
        return option->getName();

    return textConverter != nullptr ? textConverter->valueToText (*this) : juce::String (getValue(), 3);
}

juce::String Parameter::getDisplayName() const
{
    return description.isNotEmpty() ? description : getName();
}

juce::String Parameter::getIconName() const
{
    const auto* option = getCurrentOption();
    return iconName.isEmpty() && option != nullptr ? option->getIconName() : iconName;
}

void Parameter::setDescription (const juce::String& newDescription)
{
    description = newDescription;
    sendChangeMessage();
}

void Parameter::setIconName (const juce::String& newName)
{
    iconName = newName;
    sendChangeMessage();
}

void Parameter::setTextConverter (ParameterTextConverter* converter)
{
    if (textConverter == converter)
        return;

    textConverter = converter;
    sendChangeMessage();
}

void Parameter::setOrigin (double newOrigin)
{
    if (std::exchange (origin, newOrigin) != newOrigin)
        sendChangeMessage();
}

void Parameter::setReadOnly (bool shouldBeReadOnly)
{
    readOnly = shouldBeReadOnly;
    sendChangeMessage();
}

void Parameter::setLocked (bool shouldBeLocked)
{
    locked = shouldBeLocked;
    sendChangeMessage();
}

//======================================================================================================================
std::unique_ptr<juce::XmlElement> Parameter::createParameterXml (const juce::String& suffix, XmlMode mode) const
{
    auto xml = std::make_unique<juce::XmlElement> (getStaticTypeName());
    Parameter::writeXmlAttributes (*xml, mode);
    // This has to follow writeXmlAttributes(), which sets the name without the suffix.
    xml->setAttribute (xmlKey::name, getName() + suffix);
    return xml;
}

void Parameter::appendXml (juce::XmlElement& parent, XmlMode mode, const juce::String& suffix) const
{
    parent.addChildElement (createParameterXml (suffix, mode).release());
}

// Accepts the parameter's own element, a parameter list that holds it, or a parent with such
// elements as children, in that order.
const juce::XmlElement* Parameter::findParameterXml (const juce::XmlElement& where, const juce::String& suffix) const
{
    const auto key = getName() + suffix;

    if (where.getTagName() == getStaticTypeName() && where.getStringAttribute (xmlKey::name).equalsIgnoreCase (key))
        return &where;

    if (where.getTagName().equalsIgnoreCase (ParameterList::xmlTag))
        return where.getChildByAttribute (xmlKey::name, key);

    for (const auto* child : findChildren (where, getStaticTypeName()))
        if (child->getStringAttribute (xmlKey::name) == key)
            return child;

    return nullptr;
}

void Parameter::loadXml (const juce::XmlElement& where, XmlMode mode, KERVHistory* history, const juce::String& suffix)
{
    const auto* xml = locked ? nullptr : findParameterXml (where, suffix);

    if (xml == nullptr)
        return;

    // An attribute called after the parameter takes precedence over the general one; if both are
    // absent, the value is 0.
    const auto stored = xml->getDoubleAttribute (getName() + suffix, xml->getDoubleAttribute (xmlKey::value));
    performUndoably (history, std::make_unique<UndoableParameterChange> (*this, stored));
    readModulationsXml (*xml, mode, history);
}

void Parameter::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    xml.setAttribute (xmlKey::name, getName());
    setDoubleAttribute (xml, xmlKey::value, getValue());
    writeModulationsXml (xml, mode);
}

void Parameter::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    // A locked parameter gives way only when a whole state is restored.
    if (locked && mode != XmlMode::state)
        return;

    locked = xml.getBoolAttribute (lockedKey, locked);
    setValue (xml.getDoubleAttribute (xmlKey::value, getValue()), history);
    setName (xml.getStringAttribute (xmlKey::name));
    readModulationsXml (xml, mode, history);
}

} // namespace kerv
