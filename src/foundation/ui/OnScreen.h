#pragma once

namespace juce
{
class Component;
}

namespace kerv
{

/** Whether any of a component can be seen: it is showing, lies on a display, and its window and every window around it
    are mapped. A host may hide the window that it has given the plug-in without telling JUCE, which then still counts
    the component as showing. Message thread.
*/
[[nodiscard]] bool isOnScreen (const juce::Component& component);

} // namespace kerv
