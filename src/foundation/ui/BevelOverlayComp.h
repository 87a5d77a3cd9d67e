#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A transparent component that draws the raised bevel over whatever it covers or contains, and takes no clicks.
    Message thread.
*/
class BevelOverlayComp : public juce::Component
{
public:
    BevelOverlayComp();

    void paintOverChildren (juce::Graphics& g) override;
};

} // namespace kerv
