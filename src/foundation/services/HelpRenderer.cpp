/*
 * Finds the nearest renderer above a component and either shows help at once or holds the request
 * until a timer fires. There is one pending request, a source or a component, and both links are
 * weak, so a target deleted during the wait is not rendered.
 */
#include "foundation/services/HelpRenderer.h"

#include "foundation/services/ParentLookup.h"

namespace kerv
{

void HelpRenderer::showHelpSource (HelpCompSource* source, const juce::Component* from, bool delayed)
{
    if (auto* renderer = findInParents<HelpRenderer> (from))
    {
        // An immediate null does nothing, and an immediate request leaves a pending one waiting.
        if (delayed)
            renderer->setPendingHelpSource (source);
        else if (source != nullptr)
            renderer->renderHelpSource (*source);
    }
}

void HelpRenderer::showHelpComponent (juce::Component* component, const juce::Component* from, bool delayed)
{
    if (auto* renderer = findInParents<HelpRenderer> (from))
    {
        if (delayed)
            renderer->setPendingHelpComponent (component);
        else if (component != nullptr)
            renderer->renderHelpComponent (*component);
    }
}

void HelpRenderer::hideHelp (const juce::Component* from)
{
    if (auto* renderer = findInParents<HelpRenderer> (from))
        renderer->clearHelp();
}

void HelpRenderer::setPendingHelpSource (HelpCompSource* source)
{
    setPending (source, nullptr);
}

void HelpRenderer::setPendingHelpComponent (juce::Component* component)
{
    setPending (nullptr, component);
}

void HelpRenderer::setPending (HelpCompSource* source, juce::Component* component)
{
    // Both are assigned, so a request of one kind displaces a waiting one of the other.
    pendingSource = source;
    pendingComponent = component;

    if (source != nullptr || component != nullptr)
        startTimer (getHelpDelay());
    else
        stopTimer();
}

void HelpRenderer::timerCallback()
{
    if (pendingSource != nullptr)
        renderHelpSource (*pendingSource);
    else if (pendingComponent != nullptr)
        renderHelpComponent (*pendingComponent);

    // A juce::Timer repeats until stopped; this stops it and forgets the request.
    setPending (nullptr, nullptr);
}

} // namespace kerv
