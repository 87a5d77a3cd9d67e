#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A component that tells the parameter controls inside it whether to show value readouts. Message thread. */
class ParameterGroup
{
public:
    virtual ~ParameterGroup() = default;

    [[nodiscard]] virtual bool showsReadouts() const { return false; }

    /** The component's nearest group; outside any, one that shows no readouts. */
    [[nodiscard]] static const ParameterGroup& findParameterGroup (const juce::Component* component);
};

} // namespace kerv
