#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A model object that can make the component that edits it. */
class UISource : public virtual juce::ChangeBroadcaster
{
public:
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createUI() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (UISource)
};

} // namespace kerv
