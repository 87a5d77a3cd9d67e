#include "analyser/engine/SpectrumCurve.h"

namespace kerv
{
namespace
{

constexpr auto floorPower = 1.0e-30f;

float toDecibels (float power)
{
    constexpr auto decibelsPerDoubling = 3.01029996f;
    return decibelsPerDoubling * std::log2 (std::max (power, floorPower));
}

bool isPeak (std::span<const float> powers, size_t bin)
{
    return bin > 0 && bin + 1 < powers.size() && powers[bin] > std::max (powers[bin - 1], powers[bin + 1]);
}

} // namespace

SpectrumCurve::Pixel::Pixel (double from, double middle, double to, size_t numBins)
{
    const auto nyquistBin = static_cast<double> (numBins - 1);

    if (middle > nyquistBin)
        return;

    firstBin = static_cast<size_t> (std::ceil (from));
    lastBin = static_cast<size_t> (std::min (to, nyquistBin));
    binBelow = static_cast<size_t> (std::min (middle, nyquistBin - 1.0));

    const auto fraction = middle - static_cast<double> (binBelow);
    weightOfBinAbove = static_cast<float> (0.5 - 0.5 * std::cos (fraction * juce::MathConstants<double>::pi));

    if (firstBin > lastBin)
        kind = Kind::betweenBins;
    else
        kind = to - from > 1.0 ? Kind::severalBins : Kind::oneBin;
}

float SpectrumCurve::Pixel::getLevel (std::span<const float> powers) const
{
    if (kind == Kind::aboveNyquist)
        return toDecibels (0.0f);

    if (kind == Kind::severalBins)
        return toDecibels (std::ranges::max (powers.subspan (firstBin, lastBin - firstBin + 1)));

    // A pure tone towers over the next bin, and even a small share of that one would take tens of dB off it.
    if (kind == Kind::oneBin && isPeak (powers, firstBin))
        return toDecibels (powers[firstBin]);

    return std::lerp (toDecibels (powers[binBelow]), toDecibels (powers[binBelow + 1]), weightOfBinAbove);
}

void SpectrumCurve::advance (std::span<const float> powers, bool arePowersNew, const AnalyserSettings& settings,
                             int width, int height)
{
    const Axis newAxis { static_cast<size_t> (std::max (width, 0)), powers.size(), settings.getNyquist() };
    const Scale newScale { static_cast<float> (settings.getCenter()), static_cast<float> (settings.getRange()),
                           static_cast<float> (settings.getSlope()), static_cast<float> (height) };

    if (newAxis.numPixels != axis.numPixels || newScale.height != scale.height)
    {
        targets.assign (newAxis.numPixels, newScale.height);
        display = targets;
    }

    // The grid follows the view at once, so the curve has to as well, even when the host has stopped sending audio.
    const auto axisChanged = std::exchange (axis, newAxis) != newAxis;
    const auto scaleChanged = std::exchange (scale, newScale) != newScale;

    if (axisChanged)
        layOutPixels (settings);

    if (arePowersNew || axisChanged || scaleChanged)
        mapToPixels (powers);

    if (std::exchange (isCatchingUp, false))
        display = targets;
    else
        smoothInTime (settings.getReleaseCoefficient());

    settings.smoothAcrossFrequency (display);
}

void SpectrumCurve::layOutPixels (const FreqPane& pane)
{
    pixels.clear();

    if (axis.numBins < 2 || ! (axis.nyquist > 0.0))
        return;

    const auto lastPixel = std::max (static_cast<double> (axis.numPixels) - 1.0, 1.0);
    const auto nyquistBin = static_cast<double> (axis.numBins - 1);
    const auto binAt = [&] (double x)
    { return pane.positionToFrequency (x / lastPixel) * FreqPane::topFrequency / axis.nyquist * nyquistBin; };

    for (auto x = 0.0; pixels.size() < axis.numPixels; ++x)
    {
        auto& pixel = pixels.emplace_back (binAt (x - 0.5), binAt (x), binAt (x + 0.5), axis.numBins);
        pixel.octavesBelowNyquist = static_cast<float> (-std::log2 (binAt (x) / nyquistBin));
    }
}

void SpectrumCurve::mapToPixels (std::span<const float> powers)
{
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        const auto level = pixels[i].getLevel (powers) + scale.center - scale.slope * pixels[i].octavesBelowNyquist;
        targets[i] = (0.5f - level / scale.range) * scale.height;
    }
}

void SpectrumCurve::smoothInTime (double releaseCoefficient)
{
    // At full release the averages hold their peaks. Holding the heights too would keep them through a change of
    // scale, and would let the smoothing across frequency spread the highest one over the whole graph.
    const auto kept = releaseCoefficient == 1.0 ? 0.0f : static_cast<float> (std::pow (releaseCoefficient, 0.33));

    for (size_t i = 0; i < display.size(); ++i)
        display[i] = kept * display[i] + (1.0f - kept) * targets[i];
}

} // namespace kerv
