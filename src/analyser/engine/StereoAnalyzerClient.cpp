/*
 * Links one spectrum of the analyser to a drawn curve. The client is registered from construction
 * to destruction, and the powers it receives meanwhile go into the average. Each paint fetches
 * that average, moves the curve on by one frame and draws the heights.
 */
#include "analyser/engine/StereoAnalyzerClient.h"

#include "analyser/engine/CurvePainting.h"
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

    // The curve advances even when nothing new has arrived, and is told which of the two it is.
    const auto isNew = average.fetch();
    curve.advance (average.getPowers(), isNew, *getSettings(), width, height);
    return curve.getHeights();
}

void StereoAnalyzer::Client::paintCurve (juce::Graphics& g, int width, int height)
{
    const auto heights = advanceCurve (width, height);

    // Covers a missing analyser too, so the dereference below needs no check.
    if (heights.empty())
        return;

    const auto colour = getAnalyser()->getChannelColour (getSpectrumIndex());

    if (getReference() != nullptr && getReference()->isOwn())
        strokeCurve (g, heights, height, colour.withAlpha (outlineAlpha), outlineThickness);

    fillBelowCurve (g, heights, height, colour.withAlpha (fillAlpha));
}

} // namespace kerv
