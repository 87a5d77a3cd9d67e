#include "editor/rows/MuteSoloButton.h"

#include "foundation/services/LockSource.h"
#include "foundation/ui/Palette.h"

namespace kerv
{

MuteSoloButton::MuteSoloButton (const juce::String& icon, MuteSoloItem& itemToSwitch)
    : IconButton (icon),
      item (&itemToSwitch)
{
    itemToSwitch.addChangeListener (this);
}

MuteSoloButton::~MuteSoloButton()
{
    if (item != nullptr)
        item->removeChangeListener (this);
}

void MuteSoloButton::mouseUp (const juce::MouseEvent& event)
{
    if (item == nullptr)
        return;

    const juce::ScopedLock lock (LockSource::findLock (this));
    IconButton::mouseUp (event);
}

void MuteSoloButton::clicked()
{
    if (item == nullptr)
        return;

    const juce::ScopedLock lock (LockSource::findLock (this));
    flip (*item);
}

void MuteSoloButton::refresh()
{
    if (item != nullptr)
        setToggled (isLit (*item));

    repaint();
}

//======================================================================================================================
MuteButton::MuteButton (MuteSoloItem& itemToMute) : MuteSoloButton ("power", itemToMute)
{
    refresh();
}

void MuteButton::paintOverChildren (juce::Graphics& g)
{
    if (item != nullptr && item->isSoloed() && item->isMuted())
        g.fillAll (palette::highlight.withAlpha (0.5f));

    IconButton::paintOverChildren (g);
}

SoloButton::SoloButton (MuteSoloItem& itemToSolo) : MuteSoloButton ("solo", itemToSolo)
{
    refresh();
}

} // namespace kerv
