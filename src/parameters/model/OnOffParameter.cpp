/*
 * Builds a switch with "off" as its first option, so that a value in between reads as "on".
 */
#include "parameters/model/OnOffParameter.h"

namespace kerv
{

OnOffParameter::OnOffParameter (const juce::String& name, bool onByDefault)
    : SimpleParameter (name, 0.0, 1.0, onByDefault ? 1.0 : 0.0)
{
    addOption (std::make_unique<ParameterOption> ("off", 0.0));
    addOption (std::make_unique<ParameterOption> ("on", 1.0));
}

} // namespace kerv
