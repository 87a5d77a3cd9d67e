#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** What a drag says about itself. */
namespace dragDescription
{
/** The drag singleton holds what is dragged; true of every drag that we start. */
inline constexpr auto internal = "kervdndsource";
inline constexpr auto treeItem = "lumettreeitem";
inline constexpr auto chainElement = "pluginchainelement";
inline constexpr auto object = "kervdndobject";
inline constexpr auto browserFiles = "browserfiles";
} // namespace dragDescription

[[nodiscard]] inline bool isDescribedAs (const juce::DragAndDropTarget::SourceDetails& drag, const char* description)
{
    return drag.description.toString().equalsIgnoreCase (description);
}

} // namespace kerv
