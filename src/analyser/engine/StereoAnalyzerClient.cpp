#include "analyser/engine/StereoAnalyzerClient.h"

#include "analyser/model/AnalyserReference.h"

namespace kerv
{
namespace
{

constexpr auto fillAlpha = 0.2f;
constexpr auto outlineAlpha = 0.3f;
constexpr auto outlineThickness = 0.5f;

} // namespace

StereoAnalyzer::Client::Client (int index, AnalyserReference& maker, StereoAnalyzer& source)
    : AnalyzerClient (index, maker, source)
{
    source.addClient (*this);
}

StereoAnalyzer::Client::~Client()
{
    if (auto* source = getAnalyser())
        source->removeClient (*this);
}

std::span<const float> StereoAnalyzer::Client::advanceCurve (int width, int height)
{
    if (getAnalyser() == nullptr || getSettings() == nullptr)
        return {};

    const auto isNew = average.fetch();
    curve.advance (average.getPowers(), isNew, *getSettings(), width, height);
    return curve.getHeights();
}

void StereoAnalyzer::Client::paintCurve (juce::Graphics& g, int width, int height)
{
    const auto heights = advanceCurve (width, height);

    if (heights.empty())
        return;

    const auto bottom = static_cast<float> (height);
    juce::Path path;
    path.startNewSubPath (static_cast<float> (width), bottom);
    path.lineTo (0.0f, bottom);

    for (size_t x = 0; x < heights.size(); ++x)
        path.lineTo (static_cast<float> (x), std::clamp (heights[x], 0.0f, bottom));

    const auto colour = getAnalyser()->getChannelColour (getSpectrumIndex());

    if (getReference() != nullptr && getReference()->isOwn())
    {
        g.setColour (colour.withAlpha (outlineAlpha));
        g.strokePath (path, juce::PathStrokeType (outlineThickness));
    }

    path.closeSubPath();
    g.setColour (colour.withAlpha (fillAlpha));
    g.fillPath (path);
}

} // namespace kerv
