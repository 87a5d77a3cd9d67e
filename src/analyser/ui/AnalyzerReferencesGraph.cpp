#include "analyser/ui/AnalyzerReferencesGraph.h"

#include "foundation/ui/OnScreen.h"

namespace kerv
{

AnalyzerReferencesGraph::AnalyzerReferencesGraph (AnalyserReferences& referencesToShow) : references (&referencesToShow)
{
    setInterceptsMouseClicks (false, false);
    references->addChangeListener (this);

    if (auto* own = references->getOwnAnalyser())
    {
        settings = &own->getSettings();
        settings->refreshRate.addChangeListener (this);
        followRefreshRate();
    }

    rebuildClients();
}

AnalyzerReferencesGraph::~AnalyzerReferencesGraph()
{
    if (references != nullptr)
        references->removeChangeListener (this);

    if (settings != nullptr)
        settings->refreshRate.removeChangeListener (this);
}

void AnalyzerReferencesGraph::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == references.get())
        rebuildClients();
    else
        followRefreshRate();
}

void AnalyzerReferencesGraph::followRefreshRate()
{
    if (! watch.has_value())
        startTimer (static_cast<int> (1000.0 / settings->refreshRate.getValue()));
}

void AnalyzerReferencesGraph::rebuildClients()
{
    clients.clear();

    if (settings == nullptr)
        return;

    auto inPaintingOrder = lastFirst (references->getItems());
    std::ranges::stable_partition (inPaintingOrder, &AnalyserReference::isOwn);

    for (auto* reference : inPaintingOrder)
        for (auto& client : reference->createClients())
            clients.emplace_back (std::move (client))->attachSettings (*settings);
}

void AnalyzerReferencesGraph::timerCallback()
{
    if (isOnScreen (*this))
    {
        repaint();
        return;
    }

    // JUCE hears of no host hiding its window, and of none showing it again through OpenGL, so a slower watch asks.
    stopTimer();
    isCatchingUp = true;
    watch.emplace (*this, [this] { resume(); });
}

void AnalyzerReferencesGraph::resume()
{
    watch.reset();
    followRefreshRate();
    repaint();
}

void AnalyzerReferencesGraph::paint (juce::Graphics& g)
{
    // A frame that a window system asks for while paused, or one left over from before, must not use up the catching up
    // that the first frame after the pause needs.
    if (watch.has_value() || std::exchange (isCatchingUp, false))
        for (const auto& client : clients)
            client->catchUp();

    for (const auto& client : clients)
        client->paintCurve (g, getWidth(), getHeight());
}

void AnalyzerReferencesGraph::resized()
{
    for (const auto& client : clients)
        client->reset();
}

} // namespace kerv
