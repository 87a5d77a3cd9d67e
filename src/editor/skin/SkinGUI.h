#pragma once

#include "editor/skin/SkinCompControll.h"
#include "editor/skin/SkinCompGUI.h"
#include "parameters/controls/ParameterGroup.h"

namespace kerv
{

/** The product's editor when it has a skin: as large as the skin at its scale, which dragging the border changes.
    Message thread.

    An editor that has a larger minimum may give it more room. The skin then stays at its scale in the top left corner,
    so that its comps stay on their places in the background.
*/
class SkinGUI : public SkinViewComp,
                public ParameterGroup,
                public juce::ComponentBoundsConstrainer,
                private juce::FilenameComponentListener,
                private juce::Value::Listener
{
public:
    /** With the unset scale, the skin keeps the one it has. */
    explicit SkinGUI (Skin& skin, double uiScale = Skin::unsetScale);
    ~SkinGUI() override;

    void updateSize();

    /** These three pass on to the skin. */
    [[nodiscard]] double getFittingScale (juce::Rectangle<int> size) const;
    void setUiScale (double scale);
    void deliverCompMessages();

    [[nodiscard]] bool showsReadouts() const override;

    /** Takes a file picked in the view's chooser. Without it, the shown skin loads the file. */
    std::function<void (const juce::File&)> onFileChosen;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent& event) override;

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                      const juce::Rectangle<int>& limits, bool isTop, bool isLeft, bool isBottom,
                      bool isRight) override;

protected:
    [[nodiscard]] virtual std::unique_ptr<SkinCompGUI> createCompGUI (SkinComp& comp);

private:
    /** Where the skin's background lies at its scale, wherever the view's edges are. */
    [[nodiscard]] juce::Rectangle<int> getSkinArea() const;

    void rebuildCompViews (Skin& skin);
    void deleteCompViews();
    void followSkin();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void valueChanged (juce::Value&) override { followSkin(); }
    void filenameComponentChanged (juce::FilenameComponent*) override;

    juce::Value watchedScale;
    juce::OwnedArray<SkinCompFollower> compViews;
    juce::FilenameComponent fileChooser;
    juce::ResizableBorderComponent border { this, this };
};

} // namespace kerv
