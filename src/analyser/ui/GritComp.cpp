/*
 * Draws a frequency and level grid from what the pane reports, and converts between pixels and Hz
 * for others. Both conversions go through the pane's own mapping, so they follow whatever scale it
 * uses. A change of the pane or of its gain range triggers a repaint, which also renews the cached
 * image. Once the pane is gone, conversions return 0 and no lines are drawn.
 */
#include "analyser/ui/GritComp.h"

#include "analyser/ui/GritCompInfoBar.h"
#include "foundation/ui/Palette.h"

namespace kerv
{
namespace
{

// Must stay even, as the line at half of it stands for zero.
constexpr int numBands = 6;
constexpr int labelHeight = 15;
constexpr int labelMargin = 5;
constexpr float fontScale = 0.75f;

} // namespace

GritComp::GritComp (FreqPane& paneToShow) : pane (&paneToShow)
{
    setBufferedToImage (true);
    pane->addChangeListener (this);
    // The gain range has a broadcaster of its own, so listening to the pane alone would miss it.
    pane->getGainRangeBroadcaster().addChangeListener (this);
}

GritComp::~GritComp()
{
    if (pane == nullptr)
        return;

    pane->removeChangeListener (this);
    pane->getGainRangeBroadcaster().removeChangeListener (this);
}

double GritComp::getXOfFrequency (double frequency) const
{
    // The mapping works on fractions of the top frequency and of the width. Fraction 1 falls on
    // the last pixel, hence the width less one.
    return pane != nullptr ? pane->frequencyToPosition (frequency / FreqPane::topFrequency) * (getWidth() - 1) : 0.0;
}

double GritComp::getFrequencyAt (double x) const
{
    // The lower limit of 1 avoids a division by zero while the grid is at most one pixel wide.
    return pane != nullptr ? pane->positionToFrequency (x / std::max (getWidth() - 1, 1)) * FreqPane::topFrequency
                           : 0.0;
}

juce::String GritComp::getLevelLabel (int line) const
{
    const auto range = pane != nullptr ? pane->getGainRange() : 0.0;
    return juce::String (range * (numBands / 2 - line) / numBands, 1) + "db";
}

void GritComp::paint (juce::Graphics& g)
{
    // An opaque component must fill its whole area, even without a pane, as JUCE draws nothing
    // behind it.
    if (isOpaque())
        g.fillAll (palette::light);

    if (pane == nullptr)
        return;

    g.setColour (palette::dark);
    g.setFont (g.getCurrentFont().getHeight() * fontScale);
    paintMarks (g);
    paintLevels (g);
}

void GritComp::paintMarks (juce::Graphics& g) const
{
    for (const auto mark : pane->getMarks())
    {
        // Also leaves out what is not a number at all.
        const auto x = std::round (getXOfFrequency (mark));

        if (! (x >= 0.0 && x < getWidth()))
            continue;

        g.drawVerticalLine (static_cast<int> (x), 0.0f, static_cast<float> (getHeight()));

        // Restores the transform after each mark, or the rotations would add up.
        const juce::Graphics::ScopedSaveState state (g);
        // A quarter turn clockwise: the text runs downwards from the top margin, on the left of
        // its line.
        g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi)
                            .translated (static_cast<float> (x), labelMargin));
        g.drawText (juce::String (mark) + "hz", 0, 0, getWidth(), labelHeight, juce::Justification::left, true);
    }
}

void GritComp::paintLevels (juce::Graphics& g) const
{
    for (int line = 0; line <= numBands; ++line)
    {
        // Multiplying first keeps rounding from adding up: at a height of 100 the middle line is
        // at 50, not 48.
        const auto y = getHeight() * line / numBands;
        g.drawHorizontalLine (y, 0.0f, static_cast<float> (getWidth()));

        // Each label is on the side of its line that faces the middle one, which has none.
        if (line != numBands / 2)
            g.drawText (getLevelLabel (line), labelMargin, line < numBands / 2 ? y : y - labelHeight, getWidth(),
                        labelHeight, juce::Justification::left, true);
    }
}

std::unique_ptr<juce::Component> GritComp::createHelp()
{
    return std::make_unique<InfoBar> (*this);
}

} // namespace kerv
