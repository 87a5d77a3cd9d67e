/*
 * Fills an option in one of two forms: a value with an icon, or a value with a handler and an
 * object. The icon form leaves the handler null, so offerToHandler() answers false.
 */
#include "parameters/model/ParameterOption.h"

namespace kerv
{

ParameterOption::ParameterOption (const juce::String& name, double optionValue, const juce::String& optionIconName)
    : value (optionValue),
      iconName (optionIconName)
{
    setName (name);
}

ParameterOption::ParameterOption (const juce::String& name, double optionValue, Handler* optionHandler,
                                  void* optionObject)
    : value (optionValue),
      handler (optionHandler),
      object (optionObject)
{
    setName (name);
}

} // namespace kerv
