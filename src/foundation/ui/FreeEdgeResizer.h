#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A resizable border over a whole component, which leaves each press on a control along the edges to that control.
    Message thread.

    It resizes where the point lies on one of the surfaces that it is given, or where no sibling takes the press.
*/
class FreeEdgeResizer final : public juce::ResizableBorderComponent
{
public:
    FreeEdgeResizer (juce::Component& componentToResize, std::initializer_list<const juce::Component*> surfaces);

    bool hitTest (int x, int y) override;

private:
    std::vector<const juce::Component*> surfaces;
};

} // namespace kerv
