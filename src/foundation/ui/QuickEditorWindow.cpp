/*
 * Keeps the open editor windows in one list and finds them by the address of the object they edit.
 * Opening inserts a window at the front, and closing removes it from the list, which deletes it
 * together with its content. A window listens to its owner to keep the title current, and to its
 * content so that a content that dies by itself takes the window along.
 */
#include "foundation/ui/QuickEditorWindow.h"

#include "foundation/services/Singleton.h"
#include "foundation/ui/LayoutSlotProvider.h"
#include "foundation/ui/Palette.h"

namespace kerv
{
namespace
{

constexpr int defaultContentSize = 100;

struct OpenWindows final : Singleton<OpenWindows>
{
    /** The newest first. */
    juce::OwnedArray<QuickEditorWindow> windows;
};

} // namespace

QuickEditorWindow::QuickEditorWindow (NamedObject& editedObject, juce::String titlePrefix, juce::String titleSuffix)
    : ResizableWindow ({}, palette::base, false),
      key (&editedObject),
      owner (&editedObject),
      prefix (std::move (titlePrefix)),
      suffix (std::move (titleSuffix))
{
    setAlwaysOnTop (true);
    setResizable (true, false);
    updateTitle();
    editedObject.addChangeListener (this);
}

QuickEditorWindow::~QuickEditorWindow()
{
    if (owner != nullptr)
        owner->removeChangeListener (this);

    // JUCE holds the content as not owned, so this pointer deletes it at the end of the block. The
    // listener goes first, or that deletion would call componentBeingDeleted and close this window
    // a second time.
    if (const std::unique_ptr<juce::Component> content { getContentComponent() })
    {
        content->removeComponentListener (this);
        clearContentComponent();
    }
}

QuickEditorWindow& QuickEditorWindow::open (NamedObject& owner, std::unique_ptr<juce::Component> content,
                                            juce::Component* from, const juce::String& titlePrefix,
                                            const juce::String& titleSuffix)
{
    auto& window =
        *OpenWindows::getInstance()->windows.insert (0, new QuickEditorWindow (owner, titlePrefix, titleSuffix));

    // A content without a size would make an invisible window, because the window takes its size
    // from the content.
    if (content->getBounds().isEmpty())
        content->setSize (defaultContentSize, defaultContentSize);

    content->addComponentListener (&window);
    window.setContentNonOwned (content.release(), true);

    if (const auto* provider = LayoutSlotProvider::findProvider (from))
    {
        provider->getEditor().addAndMakeVisible (window);
        window.setCentreRelative (0.5f, 0.5f);
    }

    return window;
}

bool QuickEditorWindow::bringToFront (const NamedObject& owner)
{
    for (auto* window : OpenWindows::getInstance()->windows)
    {
        // A new owner may live where a dead one did, whose windows are not its own.
        if (window->key == &owner && window->owner != nullptr)
        {
            window->setVisible (true);
            window->toFront (window->isShowing());
            return true;
        }
    }

    return false;
}

void QuickEditorWindow::closeWindowsOf (const NamedObject& owner)
{
    closeWindowsWithKey (&owner);
}

void QuickEditorWindow::closeWindowsWithKey (const NamedObject* ownerKey)
{
    // Every dying parameter comes by here, also while JUCE shuts down.
    auto* list = OpenWindows::getInstanceWithoutCreating();

    if (list == nullptr)
        return;

    // Deleting a window deletes its content, which may close further windows. Counting down and
    // testing for null copes with a list that has shrunk meanwhile.
    for (int i = list->windows.size(); --i >= 0;)
        if (const auto* window = list->windows[i]; window != nullptr && window->key == ownerKey)
            list->windows.remove (i);
}

void QuickEditorWindow::updateTitle()
{
    if (owner != nullptr)
        setName (prefix + owner->getName() + suffix);
}

void QuickEditorWindow::componentBeingDeleted (juce::Component& content)
{
    content.removeComponentListener (this);
    // The dying content is detached so that the destructor does not delete it again. Closing by
    // key then deletes this window, so nothing may follow that call.
    clearContentComponent();
    closeWindowsWithKey (key);
}

} // namespace kerv
