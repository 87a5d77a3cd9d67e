/*
 * Registers itself as the presenter of all dialogs and keeps each question with its continuation
 * until the test answers it. The blocking forms return at once with the answer set beforehand.
 */
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

namespace kerv::test
{
namespace
{

void deliver (auto& continuation, const auto& answer)
{
    ASSERT_TRUE (continuation != nullptr) << "nothing is waiting for this answer";
    // Emptied before the call, so that an answer which opens the next dialog can store a new
    // continuation without losing it.
    std::exchange (continuation, nullptr) (answer);
}

} // namespace

FakeDialogs::FakeDialogs()
{
    Dialogs::setPresenter (this);
}

FakeDialogs::~FakeDialogs()
{
    // The presenter is set as a bare pointer, so it must be cleared before this object is gone.
    Dialogs::setPresenter (nullptr);
}

std::vector<std::string> FakeDialogs::getMenuTexts() const
{
    std::vector<std::string> texts;

    for (juce::PopupMenu::MenuItemIterator items (lastMenu); items.next();)
        if (! items.getItem().isSeparator)
            texts.push_back (items.getItem().text.toStdString());

    return texts;
}

juce::PopupMenu::Item FakeDialogs::getMenuItem (const juce::String& text) const
{
    // The flag makes the iterator enter sub-menus. Of several items with the same text, the first
    // wins.
    for (juce::PopupMenu::MenuItemIterator items (lastMenu, true); items.next();)
        if (items.getItem().text == text)
            return items.getItem();

    ADD_FAILURE() << "the menu has no item " << text;
    return {};
}

void FakeDialogs::pickId (int itemId)
{
    deliver (menuAnswer, itemId);
}

void FakeDialogs::choose (const juce::File& file)
{
    deliver (fileAnswer, file);
}

void FakeDialogs::answerBox (bool confirmed)
{
    deliver (boxAnswer, confirmed);
}

void FakeDialogs::showMenu (const juce::PopupMenu& menu, juce::Component*, Dialogs::MenuContinuation answer)
{
    lastMenu = menu;
    // Replaces a menu that is still unanswered, whose continuation is then never called.
    menuAnswer = std::move (answer);
}

void FakeDialogs::chooseFile (const Dialogs::FileRequest& request, juce::Component*, Dialogs::FileContinuation answer)
{
    lastFileRequest = request;
    fileAnswer = std::move (answer);
}

void FakeDialogs::showBox (const juce::MessageBoxOptions& box, std::function<void (bool)> answer)
{
    boxMessages.push_back (box.getMessage().toStdString());
    boxAnswer = std::move (answer);
}

int FakeDialogs::showMenuAndWait (const juce::PopupMenu& menu)
{
    lastMenu = menu;
    // 0 is what JUCE reports for a menu dismissed without a choice.
    return blockingMenuChoice.isEmpty() ? 0 : getMenuItem (blockingMenuChoice).itemID;
}

juce::File FakeDialogs::chooseFileAndWait (const Dialogs::FileRequest& request)
{
    lastFileRequest = request;
    return blockingFileChoice;
}

} // namespace kerv::test
