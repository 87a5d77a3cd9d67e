#include "foundation/ui/CompPopup.h"

#include "foundation/ui/Palette.h"

namespace kerv
{
namespace
{

constexpr float shownAlpha = 0.7f;
constexpr int fadeMs = 500;

juce::ComponentAnimator& getAnimator()
{
    return juce::Desktop::getInstance().getAnimator();
}

} // namespace

CompPopup::CompPopup()
{
    setAlpha (0.0f);
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (true);
}

CompPopup::~CompPopup()
{
    // At shutdown the desktop may have gone first, and must not be made anew; a hidden popup has left it already.
    if (isOnDesktop())
        disappear();

    setAnchor (nullptr);
    content.reset();
}

void CompPopup::show (std::unique_ptr<juce::Component> newContent, juce::Component* newAnchor)
{
    auto& popup = *getInstance();

    if (newContent != nullptr)
        popup.setContent (std::move (newContent));

    if (newAnchor != nullptr)
        popup.setAnchor (newAnchor);

    popup.appearBelowAnchor();
}

void CompPopup::hide (int delayMs)
{
    if (auto* popup = getInstanceWithoutCreating())
    {
        if (delayMs > 0)
            popup->startTimer (delayMs);
        else
            popup->fadeOut();
    }
}

void CompPopup::stopHideTimer()
{
    if (auto* popup = getInstanceWithoutCreating())
        popup->stopTimer();
}

juce::Component* CompPopup::getContent()
{
    const auto* popup = getInstanceWithoutCreating();
    return popup != nullptr ? popup->content.get() : nullptr;
}

void CompPopup::paint (juce::Graphics& g)
{
    g.fillAll (palette::black);
}

void CompPopup::setContent (std::unique_ptr<juce::Component> newContent)
{
    content = std::move (newContent);
    content->addComponentListener (this);
    content->addMouseListener (this, true);
    addAndMakeVisible (*content);
}

void CompPopup::setAnchor (juce::Component* newAnchor)
{
    if (anchor != nullptr)
        anchor->removeComponentListener (this);

    anchor = newAnchor;

    if (anchor != nullptr)
        anchor->addComponentListener (this);
}

void CompPopup::appearBelowAnchor()
{
    if (content == nullptr || anchor == nullptr)
        return;

    const auto above = anchor->getScreenBounds();
    const auto target = content->getLocalBounds().withPosition (
        above.getX() + (above.getWidth() - content->getWidth()) / 2, above.getBottom());

    if (getAlpha() <= 0.0f)
        setBounds (target);

    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setInterceptsMouseClicks (true, true);
    addToDesktop (juce::ComponentPeer::windowIsTemporary);
    setVisible (true);
    stopTimer();

    if (! std::exchange (isShown, true) || target != getAnimator().getComponentDestination (this))
        getAnimator().animateComponent (this, target, shownAlpha, fadeMs, false, 1.0, 1.0);
}

void CompPopup::fadeOut()
{
    stopTimer();
    setFocusContainerType (FocusContainerType::none);
    setInterceptsMouseClicks (false, false);

    if (std::exchange (isShown, false))
    {
        getAnimator().animateComponent (this, getBounds(), 0.0f, fadeMs, false, 1.0, 1.0);
        getAnimator().addChangeListener (this);
    }
}

void CompPopup::disappear()
{
    getAnimator().removeChangeListener (this);
    getAnimator().cancelAnimation (this, false);

    isShown = false;
    setAlpha (0.0f);
    setVisible (false);
    removeFromDesktop();
}

void CompPopup::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (! isShown && ! getAnimator().isAnimating (this))
        disappear();
}

void CompPopup::componentMovedOrResized (juce::Component& component, bool wasMoved, bool wasResized)
{
    if (&component == content.get() && wasResized)
    {
        setSize (content->getWidth(), content->getHeight());

        if (isShown)
            appearBelowAnchor();
    }
    else if (&component == anchor && wasMoved && isShown)
    {
        appearBelowAnchor();
    }
}

// Left behind, the popup would float over the host and write to the model without the editor's lock.
void CompPopup::componentBeingDeleted (juce::Component& component)
{
    if (&component != anchor)
        return;

    disappear();
    setAnchor (nullptr);
    content.reset();
}

} // namespace kerv
