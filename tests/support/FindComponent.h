/*
 * Lets tests reach controls through the component tree rather than through members. findAll()
 * gathers the matches, find() takes the first that fits, and the named helpers only supply the
 * condition.
 */
#pragma once

#include "foundation/ui/IconButton.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv::test
{

/** The visible components of one class below the parent, in the order of the tree. */
template <typename Type>
[[nodiscard]] std::vector<Type*> findAll (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        // Skips everything below a hidden child too, even if it is marked visible itself. The
        // parent passed in is not checked.
        if (! child->isVisible())
            continue;

        // A match comes before its own descendants, which are searched as well, so nested matches
        // are all found.
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** The first of them that fits; without one, the test ends. */
template <typename Type>
[[nodiscard]] Type& find (const juce::Component& parent, const std::function<bool (Type&)>& fits = nullptr)
{
    for (auto* candidate : findAll<Type> (parent))
        if (fits == nullptr || fits (*candidate))
            return *candidate;

    // A reference cannot be empty, so a missing component has to throw; GoogleTest reports that as
    // a failure.
    throw std::runtime_error (std::string ("no such ") + typeid (Type).name());
}

[[nodiscard]] inline IconButton& findIconButton (const juce::Component& parent, const juce::String& icon)
{
    return find<IconButton> (parent, [&] (auto& button) { return button.getIcon() == icon; });
}

[[nodiscard]] inline juce::TextButton& findTextButton (const juce::Component& parent, const juce::String& start)
{
    return find<juce::TextButton> (parent, [&] (auto& button) { return button.getButtonText().startsWith (start); });
}

[[nodiscard]] inline ParameterSlider& findSlider (const juce::Component& parent, const Parameter& parameter)
{
    // Compares addresses: the slider must show this very parameter, not an equal one.
    return find<ParameterSlider> (parent, [&] (auto& slider) { return slider.getMainParameter() == &parameter; });
}

} // namespace kerv::test
