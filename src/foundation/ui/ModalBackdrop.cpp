/*
 * Fades a dimming layer and its content in and out with the desktop's shared animator. show()
 * adopts the content as a child and starts the fade; hiding waits for the animator's change
 * message, unless the content is deleted first.
 */
#include "foundation/ui/ModalBackdrop.h"

#include "foundation/ui/Palette.h"

namespace kerv
{
namespace
{

constexpr float shownAlpha = 0.8f;
constexpr int fadeMs = 10;

juce::ComponentAnimator& getAnimator()
{
    return juce::Desktop::getInstance().getAnimator();
}

} // namespace

LayoutSlotProvider::ModalBackdrop::ModalBackdrop()
{
    getAnimator().addChangeListener (this);
}

LayoutSlotProvider::ModalBackdrop::~ModalBackdrop()
{
    // The content may outlive the backdrop and must not call it afterwards.
    for (auto* content : getChildren())
        content->removeComponentListener (this);

    getAnimator().removeChangeListener (this);
}

void LayoutSlotProvider::ModalBackdrop::show (juce::Component& content, juce::BorderSize<int> contentBorder)
{
    border = contentBorder;
    // Must be decided before the layout below gives the content a size. Content of 300 by 200 in a
    // slot of 800 by 600 goes to (250, 200).
    centresContent = border.isEmpty() && ! content.getBounds().isEmpty();
    isFadingOut = false;

    content.addComponentListener (this);
    addAndMakeVisible (content);
    resized();

    setAlpha (0.0f);
    setVisible (true);
    toFront (false);
    fadeTo (shownAlpha);
}

void LayoutSlotProvider::ModalBackdrop::fadeOut()
{
    isFadingOut = true;
    fadeTo (0.0f);
}

void LayoutSlotProvider::ModalBackdrop::cover (juce::Rectangle<int> area)
{
    // A fade that ran on would end by putting back the bounds it began with.
    if (area != getBounds())
        getAnimator().cancelAnimation (this, true);

    setBounds (area);
}

void LayoutSlotProvider::ModalBackdrop::paint (juce::Graphics& g)
{
    g.fillAll (palette::dark);
}

void LayoutSlotProvider::ModalBackdrop::resized()
{
    for (auto* content : getChildren())
        content->setBounds (centresContent
                                ? getLocalBounds().withSizeKeepingCentre (content->getWidth(), content->getHeight())
                                : border.subtractedFrom (getLocalBounds()));
}

void LayoutSlotProvider::ModalBackdrop::fadeTo (float alpha)
{
    // Passing the current bounds as the target animates the alpha alone.
    getAnimator().animateComponent (this, getBounds(), alpha, fadeMs, false, 1.0, 1.0);
}

void LayoutSlotProvider::ModalBackdrop::componentBeingDeleted (juce::Component&)
{
    if (! isFadingOut)
        setVisible (false);
}

void LayoutSlotProvider::ModalBackdrop::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The animator reports for all components, so this one's own fade must be checked.
    if (isFadingOut && ! getAnimator().isAnimating (this))
        setVisible (false);
}

} // namespace kerv
