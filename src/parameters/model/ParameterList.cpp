/*
 * Keeps parameters and their listed names in two arrays that share their indices, plus a third
 * that owns those taken over. Insertion and removal change both arrays at the same index, which is
 * what the lookups by name and by parameter rest on.
 */
#include "parameters/model/ParameterList.h"

#include "foundation/model/Xml.h"

namespace kerv
{

ParameterList::ParameterList (const juce::String& name)
{
    setName (name);
}

void ParameterList::add (std::unique_ptr<Parameter> parameter, const juce::String& name)
{
    add (*ownedParameters.add (std::move (parameter)), name);
}

void ParameterList::insert (int index, Parameter& parameter, const juce::String& name)
{
    // A negative index, as add() passes, appends to both arrays, so they stay in step.
    parameters.insert (index, &parameter);
    names.insert (index, name.isNotEmpty() ? name : parameter.getDisplayName());
    sendChangeMessage();
}

void ParameterList::remove (const juce::String& name, bool deleteParameter)
{
    // Of several entries with the same name, the first one found goes.
    const auto index = names.indexOf (name);

    if (index < 0)
        return;

    names.remove (index);
    const auto* removed = parameters.removeAndReturn (index);

    // removeObject() ignores an object that it does not hold, so a parameter that lives elsewhere
    // is not deleted.
    if (deleteParameter)
        ownedParameters.removeObject (removed);
}

void ParameterList::clearQuick()
{
    parameters.clearQuick();
    names.clearQuick();
}

void ParameterList::writeXml (juce::XmlElement& parent, XmlMode mode) const
{
    auto& xml = *parent.createNewChildElement (xmlTag);
    xml.setAttribute (xmlKey::name, getName());

    for (const auto* parameter : lastFirst (parameters))
        parameter->appendXml (xml, mode);
}

void ParameterList::readXml (const juce::XmlElement& parent, XmlMode mode, KERVHistory* history)
{
    const auto& xml = findOwnXml (parent);

    for (auto* parameter : lastFirst (parameters))
        parameter->loadXml (xml, mode, history);
}

const juce::XmlElement& ParameterList::findOwnXml (const juce::XmlElement& parent) const
{
    // A child without a name attribute counts as this list's own, because the default is the name
    // it is compared with.
    for (const auto* child : findChildren (parent, xmlTag))
        if (child->getStringAttribute (xmlKey::name, getName()) == getName())
            return *child;

    return parent;
}

} // namespace kerv
