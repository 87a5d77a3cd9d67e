/*
 * Puts the questions on screen. Menus go straight to JUCE, while each asynchronous chooser or box
 * is held by an OpenDialog in openDialogs. Its answer is queued through the dialog's finisher,
 * which removes the dialog and then delivers. If the owner is deleted first, the dialog goes too
 * and no answer follows.
 */
#include "foundation/services/ScreenPresenter.h"

namespace kerv
{
namespace
{

std::unique_ptr<juce::FileChooser> createChooser (const Dialogs::FileRequest& request)
{
    return std::make_unique<juce::FileChooser> (request.title, request.startAt, request.patterns);
}

int getChooserFlags (const Dialogs::FileRequest& request)
{
    using Browser = juce::FileBrowserComponent;
    const auto isSaving = request.purpose == Dialogs::FileRequest::Purpose::save;

    return Browser::canSelectFiles | (isSaving ? Browser::saveMode | Browser::warnAboutOverwriting : Browser::openMode);
}

} // namespace

/** Keeps a file chooser or a message box alive until it is answered or its owner is deleted. */
class ScreenPresenter::OpenDialog final : private juce::ComponentListener
{
public:
    OpenDialog (ScreenPresenter& presenterToLeave, juce::Component* ownerToWatch)
        : presenter (presenterToLeave),
          owner (ownerToWatch)
    {
        if (owner != nullptr)
            owner->addComponentListener (this);
    }

    ~OpenDialog() override
    {
        // The owner is still a valid object here even when its deletion brought us here, because
        // it tells its listeners before it is gone.
        if (owner != nullptr)
            owner->removeComponentListener (this);
    }

    /** The dialog's own code is still on the stack while it answers, so it is closed on a later turn. */
    std::function<void (std::function<void()>)> makeFinisher()
    {
        // The link is weak because the queued message can outlive the dialog, for example when the
        // owner is deleted between the answer and its delivery.
        return [self = juce::WeakReference<OpenDialog> (this)] (std::function<void()> deliverAnswer)
        {
            juce::MessageManager::callAsync (
                [self, deliverAnswer]
                {
                    if (self == nullptr)
                        return;

                    self->close();
                    // The answer belongs to this lambda and not to the dialog, so it is still
                    // valid after close() has deleted the dialog.
                    deliverAnswer();
                });
        };
    }

    // A dialog uses one of these two; the other stays null.
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<juce::AlertWindow> box;

private:
    // Removal deletes this object, so no member may be touched afterwards.
    void close() { presenter.openDialogs.removeObject (this); }
    void componentBeingDeleted (juce::Component&) override { close(); }

    ScreenPresenter& presenter;
    juce::Component* owner;

    JUCE_DECLARE_WEAK_REFERENCEABLE (OpenDialog)
};

// Both are defined here, where OpenDialog is complete, because destroying the list deletes its
// items.
ScreenPresenter::ScreenPresenter() = default;
ScreenPresenter::~ScreenPresenter() = default;

void ScreenPresenter::showMenu (const juce::PopupMenu& menu, juce::Component* owner, Dialogs::MenuContinuation answer)
{
    auto options = juce::PopupMenu::Options();

    if (owner != nullptr)
        options = options.withTargetComponent (owner).withDeletionCheck (*owner);

    // The mouse position is set last because withTargetComponent() also sets the target area; in
    // the other order the menu would open at the owner.
    juce::PopupMenu (menu).showMenuAsync (options.withMousePosition(), std::move (answer));
}

void ScreenPresenter::chooseFile (const Dialogs::FileRequest& request, juce::Component* owner,
                                  Dialogs::FileContinuation answer)
{
    auto* dialog = openDialogs.add (std::make_unique<OpenDialog> (*this, owner));

    dialog->chooser = createChooser (request);
    // The result is read while the chooser still exists, and the queued answer carries its own
    // copy of the file.
    dialog->chooser->launchAsync (getChooserFlags (request),
                                  [finish = dialog->makeFinisher(), answer] (const juce::FileChooser& chooser)
                                  { finish ([answer, file = chooser.getResult()] { answer (file); }); });
}

void ScreenPresenter::showBox (const juce::MessageBoxOptions& box, std::function<void (bool)> answer)
{
    // A host that scans plug-ins may have no screen at all.
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        return;

    auto* owner = box.getAssociatedComponent();
    auto* dialog = openDialogs.add (std::make_unique<OpenDialog> (*this, owner));

    dialog->box.reset (juce::LookAndFeel::getDefaultLookAndFeel().createAlertWindow (
        box.getTitle(), box.getMessage(), box.getButtonText (0), box.getButtonText (1), {}, box.getIconType(),
        box.getNumButtons(), owner));

    // With two buttons JUCE returns 1 for the first and 0 for the second, so OK gives true and
    // Cancel false. A lone button returns 0, so a box with only OK answers false.
    const auto onClose = [finish = dialog->makeFinisher(), answer] (int button)
    { finish ([answer, button] { answer (button == 1); }); };

    dialog->box->setAlwaysOnTop (true);
    // JUCE takes over the callback but not the box, which is not deleted on dismissal because the
    // OpenDialog owns it.
    dialog->box->enterModalState (true, juce::ModalCallbackFunction::create (onClose));
}

int ScreenPresenter::showMenuAndWait (const juce::PopupMenu& menu)
{
    return juce::PopupMenu (menu).show();
}

juce::File ScreenPresenter::chooseFileAndWait (const Dialogs::FileRequest& request)
{
    const auto chooser = createChooser (request);
    return chooser->showDialog (getChooserFlags (request), nullptr) ? chooser->getResult() : juce::File();
}

} // namespace kerv
