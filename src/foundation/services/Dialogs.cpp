#include "foundation/services/Dialogs.h"

#include "foundation/model/Xml.h"
#include "foundation/services/ScreenPresenter.h"

namespace kerv
{
namespace
{

// Not owned: whoever sets it keeps it alive until it is replaced or set back to null.
Dialogs::Presenter* standIn = nullptr;

Dialogs::Presenter& getPresenter()
{
    return standIn != nullptr ? *standIn : *ScreenPresenter::getInstance();
}

/** Drops a cancelled answer, and any answer that comes after the owner is gone. */
template <typename Answer>
auto guard (juce::Component* owner, std::invocable<Answer> auto continuation)
{
    return [watched = juce::WeakReference<juce::Component> (owner), continuation] (const Answer& answer)
    {
        // A default-built answer means cancelled: 0 for a menu, no file for a chooser, false for a
        // box. A reference made from a null owner never counts as deleted, so those answers pass;
        // a plain null test would drop them.
        if (answer != Answer() && ! watched.wasObjectDeleted())
            continuation (answer);
    };
}

juce::MessageBoxOptions describeBox (const juce::String& title, const juce::String& message)
{
    return juce::MessageBoxOptions()
        .withIconType (juce::MessageBoxIconType::InfoIcon)
        .withTitle (title)
        .withMessage (message)
        .withButton (TRANS ("OK"));
}

} // namespace

void Dialogs::showMenu (const juce::PopupMenu& menu, juce::Component* owner, MenuContinuation onChoice)
{
    getPresenter().showMenu (menu, owner, guard<int> (owner, std::move (onChoice)));
}

void Dialogs::chooseFile (const FileRequest& request, juce::Component* owner, FileContinuation onChoice)
{
    getPresenter().chooseFile (request, owner, guard<juce::File> (owner, std::move (onChoice)));
}

void Dialogs::confirm (const juce::String& title, const juce::String& message, juce::Component* owner,
                       std::function<void()> onOk)
{
    // OK is already the first button, so Cancel becomes the second. The bool can be ignored
    // because guard() lets only true through.
    getPresenter().showBox (describeBox (title, message).withButton (TRANS ("Cancel")).withAssociatedComponent (owner),
                            guard<bool> (owner, [onOk] (bool) { onOk(); }));
}

void Dialogs::confirmInMenu (const juce::String& question, juce::Component* owner, std::function<void()> onOk)
{
    juce::PopupMenu menu;
    // The id is 1 because guard() would drop a 0 as a dismissed menu.
    menu.addItem (1, question);
    showMenu (menu, owner, [onOk] (int) { onOk(); });
}

void Dialogs::reportFailedWrite (const juce::File& file)
{
    const auto box = describeBox ("error", "could not write:" + file.getFullPathName());
    // The box is copied into the callback, and the presenter is looked up only when that runs on
    // the message thread.
    juce::MessageManager::callAsync ([box] { getPresenter().showBox (box, [] (bool) {}); });
}

int Dialogs::showMenuAndWait (const juce::PopupMenu& menu)
{
    return getPresenter().showMenuAndWait (menu);
}

juce::File Dialogs::chooseFileAndWait (const FileRequest& request)
{
    return getPresenter().chooseFileAndWait (request);
}

void Dialogs::setPresenter (Presenter* presenter)
{
    standIn = presenter;
}

bool writeXmlFileOrReport (const juce::XmlElement& xml, const juce::File& file)
{
    const auto written = writeXmlFile (xml, file);

    if (! written)
        Dialogs::reportFailedWrite (file);

    return written;
}

} // namespace kerv
