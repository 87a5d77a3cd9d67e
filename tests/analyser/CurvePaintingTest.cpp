/*
 * Compares the fast painting of a curve, given as one height per column, with the same shape drawn
 * as an ordinary path. Both pictures are kept for looking at, and then compared pixel by pixel and
 * column by column.
 */
#include "analyser/engine/CurvePainting.h"

#include "support/JuceTest.h"
#include "support/Pictures.h"

namespace kerv::test
{
namespace
{

using CurvePaintingTest = JuceTest;

TEST_F (CurvePaintingTest, LooksLikeAFilledAndStrokedPath)
{
    constexpr int width = 400, height = 200;
    const auto fill = juce::Colours::blue.withAlpha (0.2f), outline = juce::Colours::blue.withAlpha (0.3f);

    // A wave that leaves the graph at both ends, and grows ever noisier.
    std::vector<float> heights;
    // The fixed seed gives the same noise on every run.
    juce::Random dice (1);
    juce::Path path;
    path.startNewSubPath (0.0f, height);

    for (auto x = 0.0f; x < width; ++x)
    {
        // The sine alone runs from -10 to 210 in a graph 200 high. From column 200 on noise is
        // added, up to nearly 50 at the right end.
        heights.push_back (100.0f + 110.0f * std::sin (x / 30.0f)
                           + dice.nextFloat() * std::max (x - 200.0f, 0.0f) / 4.0f);
        // The path is clamped to the graph, while the curve functions get the raw heights and must
        // deal with those outside.
        path.lineTo (x, std::clamp<float> (heights.back(), 0.0f, height));
    }

    path.lineTo (width, height);

    const auto paint = [] (const juce::String& name, const std::function<void (juce::Graphics&)>& draw)
    {
        // Both pictures use JUCE's software renderer, so that a difference comes from the way of
        // drawing and not from the platform.
        juce::Image picture (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
        juce::Graphics g (picture);
        g.fillAll (juce::Colours::white);
        draw (g);
        keepPicture (picture, name);
        return picture;
    };

    const auto expected = paint ("curve-as-path",
                                 [&] (auto& g)
                                 {
                                     g.setColour (outline);
                                     g.strokePath (path, juce::PathStrokeType (0.5f));
                                     g.setColour (fill);
                                     g.fillPath (path);
                                 });

    const auto actual = paint ("curve",
                               [&] (auto& g)
                               {
                                   strokeCurve (g, heights, height, outline, 0.5f);
                                   fillBelowCurve (g, heights, height, fill);
                               });

    // Each column is judged with its neighbours from x - 1 to x + 2, so the last one checked is
    // 397, whose neighbours end at 399.
    for (size_t x = 1; x + 2 < width; ++x)
    {
        const auto [top, bottom] = std::ranges::minmax (std::span (heights).subspan (x - 1, 4));
        auto extraInk = 0;

        for (int y = 0; y < height; ++y)
        {
            const auto column = static_cast<int> (x);
            // Blue ink on white lowers the red, so a positive error means that the curve has more
            // ink than the path.
            const auto error = expected.getPixelAt (column, y).getRed() - actual.getPixelAt (column, y).getRed();
            extraInk += error;

            // Where the curve passes, the same ink may be spread differently.
            const auto isCrossed = y > std::min (top, height - 1.0f) - 2.0f && y < std::max (bottom, 0.0f) + 1.0f;
            ASSERT_LE (std::abs (error), isCrossed ? 50 : 2) << x << ", " << y;
        }

        // Spread differently or not, the ink of a column must add up to nearly the same: less than
        // 400 in sum, or 2 per pixel on average.
        EXPECT_LT (std::abs (extraInk), height * 2) << x;
    }
}

} // namespace
} // namespace kerv::test
