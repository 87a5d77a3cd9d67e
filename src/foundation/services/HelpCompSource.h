#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** Something that explains itself with a component of its own rather than with a tooltip. */
class HelpCompSource
{
public:
    virtual ~HelpCompSource() = default;

    [[nodiscard]] virtual std::unique_ptr<juce::Component> createHelp() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (HelpCompSource)
};

} // namespace kerv
