/*
 * Passes a comp's value through to its bound parameter, and falls back on the comp's own value
 * while there is none. Changes made elsewhere come back through the listener, which broadcasts
 * them as the comp's.
 */
#include "editor/skin/KERVSkinComp.h"

#include "editor/skin/KERVSkinCompParameterSlider.h"

namespace kerv
{

KERVSkinComp::~KERVSkinComp()
{
    bindParameter (nullptr);
}

void KERVSkinComp::bindParameter (Parameter* newParameter)
{
    // Leaves the old parameter first, so that a comp listens to one at most.
    if (parameter != nullptr)
        parameter->removeListener (*this);

    parameter = newParameter;

    if (parameter == nullptr)
        return;

    parameter->addListener (*this);
    parameter->setHelpText (getHelp());
    parameter->setDescription (getTitle());
}

void KERVSkinComp::setValue (double newValue)
{
    if (parameter != nullptr)
        parameter->setNormalisedValue (newValue);

    // Stores the value in the comp as well, and broadcasts the change.
    SkinComp::setValue (newValue);
}

double KERVSkinComp::getValue() const
{
    return parameter != nullptr ? parameter->getNormalisedValue() : SkinComp::getValue();
}

double KERVSkinComp::getDefaultValue() const
{
    return parameter != nullptr ? parameter->getNormalisedDefault() : SkinComp::getDefaultValue();
}

std::unique_ptr<juce::Component> KERVSkinComp::createControl()
{
    return parameter != nullptr ? std::make_unique<KERVSkinCompParameterSlider> (*this, *parameter) : nullptr;
}

} // namespace kerv
