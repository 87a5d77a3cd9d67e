#pragma once

#include "foundation/model/NamedObject.h"
#include "foundation/ui/IconButton.h"

namespace kerv
{

/** The panel of a LayoutSlotSource: its name, a button that hides the panel, and its content. The source owns it.
    Message thread.
*/
class OverLayComponent final : public juce::Component, private juce::ChangeListener
{
public:
    OverLayComponent (NamedObject& owningSource, std::unique_ptr<juce::Component> contentToShow);
    ~OverLayComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    NamedObject& source;
    juce::Label title;
    IconButton closeButton { "x" };
    std::unique_ptr<juce::Component> content;
};

} // namespace kerv
