#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** Owns a component that may still delete itself, or be deleted by whoever shows it: it then lets go. Message thread.
 */
class OwnedComponent : private juce::ComponentListener
{
public:
    OwnedComponent() = default;
    OwnedComponent (std::unique_ptr<juce::Component> component);
    OwnedComponent (OwnedComponent&& other) noexcept;
    OwnedComponent& operator= (OwnedComponent&& other) noexcept;
    ~OwnedComponent() override;

    [[nodiscard]] juce::Component* get() const { return owned.get(); }
    [[nodiscard]] juce::Component& operator*() const { return *owned; }
    [[nodiscard]] bool operator== (std::nullptr_t) const { return owned == nullptr; }

private:
    void adopt (std::unique_ptr<juce::Component> component);
    [[nodiscard]] std::unique_ptr<juce::Component> release();

    void componentBeingDeleted (juce::Component&) override;

    std::unique_ptr<juce::Component> owned;
};

} // namespace kerv
