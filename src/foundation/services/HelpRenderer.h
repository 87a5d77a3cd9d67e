#pragma once

#include "foundation/services/HelpCompSource.h"

namespace kerv
{

/** A component that shows help for the components inside it, once the pointer has rested. Message thread. */
class HelpRenderer : private juce::Timer
{
public:
    /** These three ask the nearest HelpRenderer parent of `from`. A delayed null cancels the pending request. */
    static void showHelpSource (HelpCompSource* source, const juce::Component* from, bool delayed);
    static void showHelpComponent (juce::Component* component, const juce::Component* from, bool delayed);
    static void hideHelp (const juce::Component* from);

    /** Each replaces the pending request and restarts the wait. */
    void setPendingHelpSource (HelpCompSource* source);
    void setPendingHelpComponent (juce::Component* component);

    virtual void renderHelpSource (HelpCompSource&) {}
    virtual void renderHelpComponent (juce::Component&) {}
    virtual void clearHelp() {}

    /** In milliseconds. */
    [[nodiscard]] virtual int getHelpDelay() const { return 500; }

private:
    void setPending (HelpCompSource* source, juce::Component* component);
    void timerCallback() override;

    juce::WeakReference<HelpCompSource> pendingSource;
    juce::Component::SafePointer<juce::Component> pendingComponent;
};

} // namespace kerv
