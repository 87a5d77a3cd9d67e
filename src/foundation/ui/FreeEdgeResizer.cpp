#include "foundation/ui/FreeEdgeResizer.h"

namespace kerv
{

FreeEdgeResizer::FreeEdgeResizer (juce::Component& componentToResize,
                                  std::initializer_list<const juce::Component*> surfacesToResizeFrom)
    : ResizableBorderComponent (&componentToResize, nullptr),
      surfaces (surfacesToResizeFrom)
{
}

bool FreeEdgeResizer::hitTest (int x, int y)
{
    if (! ResizableBorderComponent::hitTest (x, y))
        return false;

    auto* parent = getParentComponent();

    if (parent == nullptr)
        return true;

    const auto point = getPosition() + juce::Point (x, y);

    for (auto* sibling : parent->getChildren())
    {
        if (sibling == this || std::ranges::find (surfaces, sibling) != surfaces.end())
            continue;

        if (sibling->getComponentAt (sibling->getLocalPoint (parent, point)) != nullptr)
            return false;
    }

    return true;
}

} // namespace kerv
