#pragma once

#include "foundation/ui/LayoutSlotProvider.h"

namespace kerv
{

/** Dims a slot and swallows its clicks while modal content is shown. It hides when the content is deleted.
    Message thread.
*/
class LayoutSlotProvider::ModalBackdrop final : public juce::Component,
                                                private juce::ChangeListener,
                                                private juce::ComponentListener
{
public:
    ModalBackdrop();
    ~ModalBackdrop() override;

    /** The content is not owned. Without a border, one that has a size keeps it and is centred. */
    void show (juce::Component& content, juce::BorderSize<int> contentBorder);
    void fadeOut();
    void cover (juce::Rectangle<int> area);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void fadeTo (float alpha);
    void componentBeingDeleted (juce::Component&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::BorderSize<int> border;
    bool centresContent = false;
    bool isFadingOut = false;
};

} // namespace kerv
