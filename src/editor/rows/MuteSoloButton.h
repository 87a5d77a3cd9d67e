#pragma once

#include "foundation/ui/IconButton.h"
#include "processor/items/MuteSoloItem.h"

namespace kerv
{

/** A button for one switch of a MuteSoloItem, which it may outlive. Message thread.

    A click flips the switch before it is delivered, both under the model lock, so listeners see the new state. A
    press that is released off the button is no click and changes nothing.
*/
class MuteSoloButton : public IconButton, private juce::ChangeListener
{
public:
    ~MuteSoloButton() override;

    void mouseUp (const juce::MouseEvent& event) override;
    void clicked() override;

protected:
    MuteSoloButton (const juce::String& icon, MuteSoloItem& itemToSwitch);

    [[nodiscard]] virtual bool isLit (const MuteSoloItem& switched) const = 0;
    virtual void flip (MuteSoloItem& switched) = 0;
    void refresh();

    juce::WeakReference<MuteSoloItem> item;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
};

/** Lit while the item is not muted, and veiled while a solo overrides its mute. */
class MuteButton final : public MuteSoloButton
{
public:
    explicit MuteButton (MuteSoloItem& itemToMute);

    void paintOverChildren (juce::Graphics& g) override;

private:
    [[nodiscard]] bool isLit (const MuteSoloItem& switched) const override { return ! switched.isMuted(); }
    void flip (MuteSoloItem& switched) override { switched.setMuted (! switched.isMuted(), false); }
};

/** Lit while the item is soloed. */
class SoloButton final : public MuteSoloButton
{
public:
    explicit SoloButton (MuteSoloItem& itemToSolo);

private:
    [[nodiscard]] bool isLit (const MuteSoloItem& switched) const override { return switched.isSoloed(); }
    void flip (MuteSoloItem& switched) override { switched.setSoloed (! switched.isSoloed(), false); }
};

} // namespace kerv
