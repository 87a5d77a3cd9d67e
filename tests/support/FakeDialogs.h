#pragma once

#include "foundation/services/Dialogs.h"

namespace kerv::test
{

/** Takes the user's place: questions stay open until the test answers them. */
class FakeDialogs final : public Dialogs::Presenter
{
public:
    FakeDialogs();
    ~FakeDialogs() override;

    [[nodiscard]] bool isMenuOpen() const { return menuAnswer != nullptr; }
    [[nodiscard]] bool isChooserOpen() const { return fileAnswer != nullptr; }

    /** The texts of the last menu's top level, without separators. */
    [[nodiscard]] std::vector<std::string> getMenuTexts() const;

    /** Searches the last menu and its sub-menus; fails the test when the item is missing. */
    [[nodiscard]] juce::PopupMenu::Item getMenuItem (const juce::String& text) const;

    void pick (const juce::String& itemText) { pickId (getMenuItem (itemText).itemID); }
    void pickId (int itemId);
    void choose (const juce::File& file);
    void answerBox (bool confirmed);

    juce::PopupMenu lastMenu;
    std::optional<Dialogs::FileRequest> lastFileRequest;
    std::vector<std::string> boxMessages;

    /** The blocking forms cannot stay open, so their answers are set beforehand. Empty cancels. */
    juce::String blockingMenuChoice;
    juce::File blockingFileChoice;

private:
    void showMenu (const juce::PopupMenu& menu, juce::Component*, Dialogs::MenuContinuation answer) override;
    void chooseFile (const Dialogs::FileRequest& request, juce::Component*, Dialogs::FileContinuation answer) override;
    void showBox (const juce::MessageBoxOptions& box, std::function<void (bool)> answer) override;
    int showMenuAndWait (const juce::PopupMenu& menu) override;
    juce::File chooseFileAndWait (const Dialogs::FileRequest& request) override;

    Dialogs::MenuContinuation menuAnswer;
    Dialogs::FileContinuation fileAnswer;
    std::function<void (bool)> boxAnswer;
};

} // namespace kerv::test
