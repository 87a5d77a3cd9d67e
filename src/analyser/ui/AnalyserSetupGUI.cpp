/*
 * Ties one slider to each of five analyser settings and lines them up in equal cells.
 */
#include "analyser/ui/AnalyserSetupGUI.h"

#include "foundation/ui/Units.h"

namespace kerv
{

AnalyserSetupGUI::AnalyserSetupGUI (AnalyserSettings& settings)
    : range (settings.range),
      center (settings.center),
      release (settings.release),
      slope (settings.slope),
      smooth (settings.smooth)
{
    for (auto* slider : { &range, &center, &release, &slope, &smooth })
        addAndMakeVisible (slider);
}

void AnalyserSetupGUI::resized()
{
    const auto isRow = getWidth() > getHeight();
    // At 500 pixels wide each of the five gets 100. A square counts as a column, whose cells have
    // the full width.
    juce::Rectangle cell (isRow ? getWidth() / getNumChildComponents() : getWidth(), units::row);

    for (auto* slider : getChildren())
    {
        slider->setBounds (cell);
        // The next cell starts where this one ends, so they touch without overlapping.
        cell.setPosition (isRow ? cell.getTopRight() : cell.getBottomLeft());
    }
}

} // namespace kerv
