#pragma once

#include "analyser/model/AnalyserSettings.h"

namespace kerv
{

/** Maps averaged spectra onto the pixels of a graph, and moves a curve towards them frame by frame. Painting thread. */
class SpectrumCurve
{
public:
    /** The powers are squared magnitudes from 0 Hz to the Nyquist frequency. Mapping them is skipped while neither
        they nor the view have changed. */
    void advance (std::span<const float> powers, bool arePowersNew, const AnalyserSettings& settings, int width,
                  int height);

    /** The next frame goes all the way to the spectrum, as if every frame since the last had been painted. */
    void catchUp() { isCatchingUp = true; }

    /** One for each pixel, counted down from the top. They may lie outside the graph. */
    [[nodiscard]] std::span<const float> getHeights() const { return display; }

private:
    /** What decides which bins a pixel shows. */
    struct Axis
    {
        bool operator== (const Axis&) const = default;

        size_t numPixels = 0, numBins = 0;
        double nyquist = 0.0;
    };

    /** What turns a level into a height. */
    struct Scale
    {
        bool operator== (const Scale&) const = default;

        float center = 0.0f, range = 0.0f, slope = 0.0f, height = 0.0f;
    };

    /** The bins behind one pixel. */
    class Pixel
    {
    public:
        /** Its left edge, middle and right edge, counted in bins. */
        Pixel (double from, double middle, double to, size_t numBins);

        [[nodiscard]] float getLevel (std::span<const float> powers) const;

        float octavesBelowNyquist = 0.0f;

    private:
        enum class Kind
        {
            aboveNyquist,
            severalBins,
            oneBin,
            betweenBins
        };

        Kind kind = Kind::aboveNyquist;
        size_t firstBin = 0, lastBin = 0, binBelow = 0;
        float weightOfBinAbove = 0.0f;
    };

    void layOutPixels (const FreqPane& pane);
    void mapToPixels (std::span<const float> powers);
    void smoothInTime (double releaseCoefficient);

    Axis axis;
    Scale scale;
    std::vector<Pixel> pixels;
    std::vector<float> targets, display;
    bool isCatchingUp = false;
};

} // namespace kerv
