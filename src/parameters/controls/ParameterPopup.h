#pragma once

#include "foundation/services/HistorySource.h"
#include "parameters/controls/ParameterSlider.h"

namespace kerv
{

/** The floating readout of a parameter: its name over a slider, and its own editor where it has one. Message thread.

    It lives outside the editor, so it hands out the lock and the history of the control that opened it.
*/
class ParameterPopup final : public juce::Component, public LockSource, public HistorySource
{
public:
    ParameterPopup (Parameter& parameter, juce::Component& openedFrom);

    [[nodiscard]] ParameterSlider& getSlider() { return slider; }
    [[nodiscard]] bool isFor (const Parameter& parameter, const juce::Component& control) const;

    /** Makes room for the present name and value. */
    void updateSize();

    [[nodiscard]] const juce::CriticalSection& getLock() const override { return findLock (anchor); }
    [[nodiscard]] KERVHistory* getHistory() const override { return findHistory (anchor); }

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    SafePointer<juce::Component> anchor;
    juce::Label title;
    ParameterSlider slider;
    juce::DrawableButton expandButton { "expand", juce::DrawableButton::ImageOnButtonBackground };
    std::unique_ptr<juce::Component> ownEditor;
    juce::ComponentDragger dragger;
};

/** Shows the parameter's readout in the CompPopup, below the control. */
void showParameterPopup (Parameter& parameter, juce::Component& control, bool withTextEntry);

} // namespace kerv
