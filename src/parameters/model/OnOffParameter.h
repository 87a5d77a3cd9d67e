/*
 * A parameter with two states kept as a number: 0 is off, and anything above counts as on.
 */
#pragma once

#include "parameters/model/SimpleParameter.h"

namespace kerv
{

/** A switch. */
class OnOffParameter : public SimpleParameter
{
public:
    OnOffParameter (const juce::String& name, bool onByDefault);

    [[nodiscard]] bool isOn() const { return getValue() > 0.0; }
    void setOn (bool shouldBeOn) { setValue (shouldBeOn ? 1.0 : 0.0); }
};

} // namespace kerv
