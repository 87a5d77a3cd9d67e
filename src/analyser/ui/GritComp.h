#pragma once

#include "analyser/model/FreqPane.h"
#include "foundation/services/HelpCompSource.h"

namespace kerv
{

/** The grid behind the curves: a line for each frequency mark, and six level lines. It is painted into a cached image,
    and again only when its size or the range changes. Message thread.
*/
class GritComp final : public juce::Component, public HelpCompSource, private juce::ChangeListener
{
public:
    class InfoBar;

    explicit GritComp (FreqPane& paneToShow);
    ~GritComp() override;

    /** The axis of the curves, in pixels and Hz. */
    [[nodiscard]] double getXOfFrequency (double frequency) const;
    [[nodiscard]] double getFrequencyAt (double x) const;

    /** The label of a level line, counted from 0 at the top to 6 at the bottom. */
    [[nodiscard]] juce::String getLevelLabel (int line) const;

    void paint (juce::Graphics& g) override;
    [[nodiscard]] std::unique_ptr<juce::Component> createHelp() override;

private:
    void paintMarks (juce::Graphics& g) const;
    void paintLevels (juce::Graphics& g) const;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }

    juce::WeakReference<FreqPane> pane;
};

} // namespace kerv
