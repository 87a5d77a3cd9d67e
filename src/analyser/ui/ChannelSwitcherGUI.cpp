/*
 * Places one slider per channel switch in equal shares of the width, leaving out "all" while it is
 * hidden.
 */
#include "analyser/ui/ChannelSwitcherGUI.h"

namespace kerv
{

ChannelSwitcherGUI::ChannelSwitcherGUI (ChannelSwitches& switches)
    : all (switches.all),
      mid (switches.mid),
      side (switches.side),
      left (switches.left),
      right (switches.right)
{
    for (auto* slider : { &all, &mid, &side, &left, &right })
        addAndMakeVisible (slider);
}

void ChannelSwitcherGUI::resized()
{
    // In order from left to right.
    std::vector shown { &left, &right, &side, &mid };

    if (all.isVisible())
        shown.push_back (&all);

    auto area = getLocalBounds();
    const auto width = getWidth() / static_cast<int> (shown.size());

    // The last one takes what rounding leaves: at 102 pixels, four get 20 and the fifth 22.
    for (auto* slider : shown)
        slider->setBounds (slider == shown.back() ? area : area.removeFromLeft (width));
}

} // namespace kerv
