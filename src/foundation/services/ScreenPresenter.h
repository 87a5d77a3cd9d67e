#pragma once

#include "foundation/services/Dialogs.h"
#include "foundation/services/Singleton.h"

namespace kerv
{

/** Shows the questions of Dialogs on the screen, and takes each down again when its owner goes. Message thread. */
class ScreenPresenter final : public Dialogs::Presenter, public Singleton<ScreenPresenter>
{
public:
    void showMenu (const juce::PopupMenu& menu, juce::Component* owner, Dialogs::MenuContinuation answer) override;
    void chooseFile (const Dialogs::FileRequest&, juce::Component* owner, Dialogs::FileContinuation answer) override;
    void showBox (const juce::MessageBoxOptions& box, std::function<void (bool)> answer) override;
    int showMenuAndWait (const juce::PopupMenu& menu) override;
    juce::File chooseFileAndWait (const Dialogs::FileRequest& request) override;

private:
    class OpenDialog;

    friend Singleton;
    ScreenPresenter();
    ~ScreenPresenter() override;

    juce::OwnedArray<OpenDialog> openDialogs;
};

} // namespace kerv
