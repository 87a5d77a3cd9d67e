#pragma once

#include "analyser/ui/GritComp.h"

namespace kerv
{

/** Shows the frequency under the mouse. Message thread. */
class GritComp::InfoBar final : public juce::Label
{
public:
    explicit InfoBar (GritComp& gridToFollow);
    ~InfoBar() override;

    void mouseMove (const juce::MouseEvent& event) override;

private:
    juce::Component::SafePointer<GritComp> grid;
};

} // namespace kerv
