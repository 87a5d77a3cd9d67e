/*
 * Frames a given component as a closable panel. The title follows the source's name through its
 * change messages, and the close button only hides the panel, so the same content can be shown
 * again.
 */
#include "foundation/ui/OverLayComponent.h"

#include "foundation/ui/Palette.h"
#include "foundation/ui/Units.h"

namespace kerv
{

OverLayComponent::OverLayComponent (NamedObject& owningSource, std::unique_ptr<juce::Component> contentToShow)
    : source (owningSource),
      title ({}, owningSource.getName()),
      content (std::move (contentToShow))
{
    addAndMakeVisible (title);
    addAndMakeVisible (closeButton);
    addAndMakeVisible (*content);

    closeButton.onClick = [this] { setVisible (false); };
    source.addChangeListener (this);
}

OverLayComponent::~OverLayComponent()
{
    // The source outlives the panel, so it must not keep a listener that is gone.
    source.removeChangeListener (this);
}

void OverLayComponent::paint (juce::Graphics& g)
{
    g.fillAll (palette::dark);
}

void OverLayComponent::resized()
{
    auto area = getLocalBounds();
    auto header = area.removeFromTop (units::row);

    // At a height of 200 the header takes 18 pixels and leaves 182 for the content.
    closeButton.setBounds (header.removeFromRight (units::row));
    title.setBounds (header);
    content->setBounds (area);
}

void OverLayComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    title.setText (source.getName(), juce::dontSendNotification);
}

} // namespace kerv
