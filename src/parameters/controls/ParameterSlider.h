#pragma once

#include "foundation/model/KERVHistory.h"
#include "foundation/services/HelpCompSource.h"
#include "foundation/ui/BevelOverlayComp.h"
#include "parameters/controls/DragStretches.h"
#include "parameters/model/Parameter.h"

namespace kerv
{

/** The one control for parameters: a bar with the value or an icon on it. Message thread.

    A vertical drag or the wheel changes the value, finely while a modifier key is held. A double click takes a typed
    value and a ctrl-click restores the default. A click flips a switch or offers the options. Every write holds the
    model lock and every gesture is one undo step.

    It holds its parameters weakly, and survives being deleted by a listener of theirs.
*/
class ParameterSlider : public juce::Label,
                        public juce::Slider::Listener,
                        public HelpCompSource,
                        private juce::ChangeListener,
                        private juce::Timer
{
public:
    using Parameters = std::vector<juce::WeakReference<Parameter>>;

    /** The caption stands in for the parameter's name. With `alwaysShowValue`, neither that nor the icon is shown. */
    explicit ParameterSlider (Parameter& mainParameter, const juce::String& captionText = {},
                              bool alwaysShowValue = false);
    ~ParameterSlider() override;

    /** Drives a further parameter along with the main one, which is the one that is shown. */
    void addParameter (Parameter& parameter);
    [[nodiscard]] Parameters getParameters() const { return parameters; }
    [[nodiscard]] Parameter* getMainParameter() const { return parameters.front().get(); }

    void setValueAll (double value);
    void stepAll (bool down);

    /** What changes between the two joins the open undo transaction. */
    void beginGestureAll();
    void endGestureAll();

    /** The context menu: the main parameter's options, then its modulation sources. Returns at once. */
    void showOptionsMenu();

    /** Sets all parameters to an option of one of them, as one undo step. */
    void chooseOption (Parameter& owner, ParameterOption& option);

    [[nodiscard]] juce::String getDisplayText() const;
    void setIconName (const juce::String& name);

    /** The readout is the popup that shows the value of a slider that has no room for it. */
    [[nodiscard]] virtual bool showsReadout() const;
    void setReadoutEnabled (bool shouldBeEnabled) { readoutEnabled = shouldBeEnabled; }
    [[nodiscard]] bool isReadoutEnabled() const { return readoutEnabled; }

    /** Lets the value jump to where the bar is pressed. */
    void setClickToSet (bool shouldJump) { clickToSet = shouldJump; }
    [[nodiscard]] int getModulationTargetIndex() const { return 0; }

    [[nodiscard]] std::unique_ptr<juce::Component> createHelp() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override;

protected:
    /** Drawn over the bar and the text, and under the highlights. */
    virtual void paintOverlay (juce::Graphics&) {}

    juce::TextEditor* createEditorComponent() override;
    void textWasEdited() override;

private:
    class Gesture;

    /** The main parameter, while there is one that the mouse may change. */
    [[nodiscard]] Parameter* getEditableParameter() const;
    [[nodiscard]] bool isInvisible() const { return getAlpha() <= 0.0f; }
    [[nodiscard]] juce::String getShownText (const Parameter& main) const;

    void showValueForAWhile();
    void refresh();
    void paintBar (juce::Graphics& g, const Parameter& main) const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }
    void timerCallback() override;

    Parameters parameters;
    const juce::String caption;
    const bool showText;
    juce::String iconName;
    juce::Path iconPath;
    BevelOverlayComp bevel;

    /** Empty for a still mouse. */
    DragStretches stretches;

    /** JUCE swallows the press that closes a menu, but not the drag and the release that follow it. */
    bool isPressed = false;

    /** The notches of one movement of the wheel are one undo step, until anything else happens in the history. */
    KERVHistory::Run wheelRun = 0;

    bool recentlyChanged = false, isWheelTurning = false;
    bool readoutEnabled = true, clickToSet = false;
};

} // namespace kerv
