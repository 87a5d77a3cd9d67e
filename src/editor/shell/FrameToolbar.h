#pragma once

#include "editor/shell/MiniHistoryGUI.h"
#include "editor/shell/PresetListGUI.h"

namespace kerv
{

class KERVFrame;

/** The strip at the top of the editor: the bypass, the settings panel, the preset bar and the history buttons.
    Message thread.
*/
class FrameToolbar : public juce::Component, private juce::ChangeListener
{
public:
    explicit FrameToolbar (KERVFrame& frameToServe);
    ~FrameToolbar() override;

    /** In a narrow editor the preset bar gets a row of its own. A width of 0 stands for the parent's. */
    [[nodiscard]] int getNumRows (int width) const;
    [[nodiscard]] virtual int getToolbarHeight (int width) const;

    void resized() override;
    void paint (juce::Graphics& g) override;
    void parentHierarchyChanged() override;

protected:
    MiniHistoryGUI history;

private:
    void toggleBypass();
    void toggleSettings();
    [[nodiscard]] std::unique_ptr<juce::Component> createSettingsPanel() const;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    KERVFrame& frame;
    IconButton power { "power" }, gear { "gear" };
    std::unique_ptr<PresetListGUI> presetBar;
};

} // namespace kerv
