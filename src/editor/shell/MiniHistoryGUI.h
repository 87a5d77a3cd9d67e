#pragma once

#include "foundation/model/KERVHistory.h"
#include "foundation/services/KERVCommandTarget.h"

namespace kerv
{

/** The undo and redo buttons, which say what they would do and do it under the model lock. Message thread. */
class MiniHistoryGUI final : public juce::Component, public KERVCommandTarget, private juce::ChangeListener
{
public:
    static constexpr juce::CommandID undoCommand = 200, redoCommand = 201;

    explicit MiniHistoryGUI (KERVHistory& historyToShow);
    ~MiniHistoryGUI() override;

    void resized() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& info) override;

private:
    void runLocked (const std::function<void (KERVHistory&)>& step);
    void refresh();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    KERVHistory& history;
    juce::TextButton undo, redo, clear { "clear" };
};

} // namespace kerv
