/*
 * Connects parameters to the skin's comps by name or by position. Skin::readXml() makes its comps
 * through createComp(), which here returns comps that can be bound. A load deletes the comps along
 * with their bindings, so binding has to follow it.
 */
#include "editor/skin/KERVSkin.h"

#include "editor/skin/KERVSkinComp.h"

namespace kerv
{
namespace
{

void bindIfPossible (SkinComp* comp, Parameter* parameter)
{
    // The cast of a null comp is null too, so a parameter that no comp is named after is passed
    // over.
    if (auto* bindable = dynamic_cast<KERVSkinComp*> (comp))
        bindable->bindParameter (parameter);
}

} // namespace

KERVSkin::KERVSkin()
{
    getShowReadoutsValue() = false;
}

void KERVSkin::bindParameters (const std::vector<Parameter*>& parameters)
{
    // Of parameters that share a name, the first is bound last and keeps the comp.
    for (auto* parameter : lastFirst (parameters))
        bindIfPossible (findComp (parameter->getName()), parameter);
}

void KERVSkin::bindParameter (Parameter& parameter, const juce::String& name)
{
    const auto wanted = name.isEmpty() ? parameter.getName() : name;

    for (auto* comp : lastFirst (getComps().getItems()))
        if (comp->getName() == wanted)
            bindIfPossible (comp, &parameter);
}

void KERVSkin::bindParametersByIndex (const std::vector<Parameter*>& parameters)
{
    for (int index = 0; auto* parameter : parameters)
        bindIfPossible (getComps().getItem (index++), parameter);
}

void KERVSkin::setParameterIndexFor (int index, const juce::String& name)
{
    for (auto* comp : getComps().getItems())
        if (comp->getName() == name)
            comp->setParameterIndex (index);
}

std::unique_ptr<SkinComp> KERVSkin::createComp()
{
    return std::make_unique<KERVSkinComp> (*this);
}

} // namespace kerv
