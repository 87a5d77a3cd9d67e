/*
 * Checks where modal content, overlays, popups, quick editors and driven components are placed,
 * who deletes them and how commands climb the parents. The store outlives the editor, so
 * editor.emplace (store) acts out closing and reopening a window. makeWatched() gives a component
 * away but keeps a SafePointer to it, which turns null on deletion and so shows when the new owner
 * let go of it.
 */
#include "foundation/model/SimpleNamableObject.h"
#include "foundation/services/KERVCommandTarget.h"
#include "foundation/ui/BoundDrivenComponent.h"
#include "foundation/ui/CompPopup.h"
#include "foundation/ui/LayoutSlotProvider.h"
#include "foundation/ui/LayoutSlotSource.h"
#include "foundation/ui/QuickEditorWindow.h"

#include "support/JuceTest.h"
#include "support/TestEditor.h"

namespace kerv::test
{
namespace
{

using Watched = juce::Component::SafePointer<juce::Component>;

class LayoutTest : public JuceTest
{
protected:
    struct Store : LayoutStore
    {
    };

    struct Editor : TestEditor, LayoutSlotProvider
    {
        explicit Editor (LayoutStore& layoutStore) : LayoutSlotProvider (layoutStore, *this)
        {
            setSize (400, 300);
            registerSlot (slot, "product");
            addAndMakeVisible (slot);
            slot.setBounds (0, 20, 400, 200);
            // Comes last, because overlays are restored into slots by name, and the slot has to be
            // registered and placed by then.
            restoreOverlays();
        }

        juce::Component slot;
    };

    struct Source : LayoutSlotSource, SimpleNamableObject
    {
        // A rebuilt editor can ask for a new panel, and the pointer then follows the latest one.
        std::unique_ptr<juce::Component> createLayoutComponent() override { return makeWatched (panel); }
        juce::StringArray getLayoutSlotNames() const override { return { "product" }; }

        Watched panel;
    };

    // With no size given, the content fills its slot; a size of its own gets it centred instead.
    static std::unique_ptr<juce::Component> makeWatched (Watched& watcher, int width = 0, int height = 0)
    {
        auto component = std::make_unique<juce::Component>();
        component->setSize (width, height);
        watcher = component.get();
        return component;
    }

    juce::Rectangle<int> findInEditor (const Watched& component) const
    {
        return editor->getLocalArea (component, component->getLocalBounds());
    }

    bool isShown (const Watched& content) const
    {
        // Content is hidden through its parent, so that is the visibility to ask for. A deleted
        // component fails the first test and is not dereferenced.
        return editor->isParentOf (content) && content->getParentComponent()->isVisible();
    }

    Store store;
    // Declared after the store it refers to, so it is destroyed first.
    std::optional<Editor> editor { std::in_place, store };
    Watched first, second;
};

TEST_F (LayoutTest, ModalContentOpensIsReplacedAndCloses)
{
    // Content for an unknown slot is deleted at once, not kept for later.
    editor->toggleModal (makeWatched (first), &first, "no such slot");
    EXPECT_EQ (first, nullptr);

    editor->toggleModal (makeWatched (first), &first, "product", juce::BorderSize (10));
    // This parent serves all the contents shown below, so the reference stays usable after the
    // first one is replaced.
    auto& backdrop = *first->getParentComponent();
    // The slot (0, 20, 400, 200) less a border of 10 on each side.
    EXPECT_EQ (findInEditor (first), juce::Rectangle (10, 30, 380, 180));
    EXPECT_TRUE (deliverMessagesUntil ([&] { return backdrop.getAlpha() >= 0.79f; }));

    editor->toggleModal (makeWatched (second, 100, 50), &second, "product");
    EXPECT_EQ (first, nullptr);
    // Centred in the slot: (400 - 100) / 2 = 150, and 20 + (200 - 50) / 2 = 95.
    EXPECT_EQ (findInEditor (second), juce::Rectangle (150, 95, 100, 50));
    EXPECT_EQ (editor->getModalOwner(), &second);

    // The owner is the one already showing, so this closes its content, and the new content passed
    // in is deleted as well.
    editor->toggleModal (makeWatched (first), &second, "product");
    EXPECT_TRUE (first == nullptr && second == nullptr);
    EXPECT_EQ (editor->getModalOwner(), nullptr);
    EXPECT_TRUE (deliverMessagesUntil ([&] { return ! backdrop.isVisible(); }));

    editor->toggleModal (makeWatched (first), &first, "product");
    // When the content is deleted from outside, the backdrop disappears at once, with no fade and
    // no message delivered.
    first.deleteAndZero();
    EXPECT_FALSE (backdrop.isVisible());
}

TEST_F (LayoutTest, ModalContentSurvivesARebuiltEditorAndFollowsItsSlot)
{
    editor->toggleModal (makeWatched (first), &first, "product", juce::BorderSize (10));
    // Destroys the old editor before building the new one. The content itself survives in between,
    // as the same object, since the pointer still finds it.
    editor.emplace (store);
    editor->slot.setSize (300, 100);

    ASSERT_TRUE (deliverMessagesUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
    EXPECT_TRUE (isShown (first));
    // Follows the resized slot: 300 - 20 by 100 - 20, still at its top left corner plus the
    // border.
    EXPECT_EQ (findInEditor (first), juce::Rectangle (10, 30, 280, 80));
}

TEST_F (LayoutTest, ASlotShowsOneOverlayAndAHiddenOneStaysHidden)
{
    Source a, b;
    a.toggleInSlot (editor->slot);
    b.toggleInSlot (editor->slot);
    EXPECT_FALSE (isShown (a.panel));

    editor.emplace (store);
    EXPECT_TRUE (isShown (b.panel));
    // An overlay leaves the top 18 pixels of its slot free: 20 + 18 = 38 and 200 - 18 = 182.
    EXPECT_EQ (findInEditor (b.panel), juce::Rectangle (0, 38, 400, 182));

    b.toggleInSlot (editor->slot);
    // A resize places the overlay anew, which must not bring back one that was toggled off.
    editor->slot.setSize (300, 100);
    EXPECT_FALSE (isShown (b.panel));
}

TEST_F (LayoutTest, ThePopupActsForItsAnchorAndGoesWithIt)
{
    editor->slot.setBounds (200, 300, 100, 20);
    CompPopup::show (makeWatched (first, 60, 40), &editor->slot);

    auto& popup = *CompPopup::getInstance();
    // Centred below its anchor: 200 + (100 - 60) / 2 = 220, and 300 + 20 = 320.
    EXPECT_EQ (popup.getBounds(), juce::Rectangle (220, 320, 60, 40));
    // The popup is no child of the editor, so lock and history have to be found by way of the
    // anchor.
    EXPECT_EQ (&LockSource::findLock (first), &editor->getLock());
    EXPECT_EQ (HistorySource::findHistory (first), &editor->history);

    CompPopup::hide (1);
    EXPECT_TRUE (deliverMessagesUntil ([&] { return ! popup.isVisible(); }));

    CompPopup::show (nullptr, &editor->slot);
    EXPECT_TRUE (popup.isVisible());
    // The anchor dies with the editor, which takes the popup off the desktop and deletes its
    // content, while the popup object itself remains.
    editor.reset();
    EXPECT_FALSE (popup.isOnDesktop());
    EXPECT_EQ (first, nullptr);
}

TEST_F (LayoutTest, QuickEditorsAreTitledAfterTheirOwnerAndCloseTogether)
{
    SimpleNamableObject owner, other;
    Watched third;
    auto& window = QuickEditorWindow::open (owner, makeWatched (first), &editor->slot, "edit ", "...");
    QuickEditorWindow::open (owner, makeWatched (second), &editor->slot);
    QuickEditorWindow::open (other, makeWatched (third), &editor->slot);

    owner.setName ("gain");
    // The owner's new name reaches the window title through a message.
    deliverMessages();
    EXPECT_EQ (window.getName(), "edit gain...");
    EXPECT_EQ (window.getBounds().getCentre(), editor->getLocalBounds().getCentre());

    // Losing its content closes a window, and the other windows of the same owner go with it. The
    // window of the other owner stays.
    first.deleteAndZero();
    EXPECT_EQ (second, nullptr);
    EXPECT_FALSE (QuickEditorWindow::bringToFront (owner));
    EXPECT_TRUE (QuickEditorWindow::bringToFront (other));

    QuickEditorWindow::closeWindowsOf (other);
    EXPECT_EQ (third, nullptr);
}

TEST_F (LayoutTest, QuickEditorsOfOwnersThatHaveDiedStayApart)
{
    // Optionals, so that an owner can die and a new one can be built later in the same storage, at
    // the same address.
    std::optional<SimpleNamableObject> owner { std::in_place }, other { std::in_place };
    Watched window { &QuickEditorWindow::open (*owner, makeWatched (first), &editor->slot) };
    Watched otherWindow { &QuickEditorWindow::open (*other, makeWatched (second), &editor->slot) };

    owner.reset();
    other.reset();
    // Both windows now have a dead owner. Two lost owners must not count as the same one, or this
    // would close the second window too.
    first.deleteAndZero();
    EXPECT_EQ (window, nullptr);
    EXPECT_NE (otherWindow, nullptr);

    // What comes to live where an owner did is a stranger to its windows.
    other.emplace();
    EXPECT_FALSE (QuickEditorWindow::bringToFront (*other));

    second.deleteAndZero();
    EXPECT_EQ (otherWindow, nullptr);
}

TEST_F (LayoutTest, ADrivenComponentCoversItsScaledDriver)
{
    auto driver = std::make_unique<BoundsDriver>();
    driver->setBounds (2, 2, 2, 2);
    BoundDrivenComponent component (*driver, [] { return DrivenPlacement { {}, 1.5 }; });
    EXPECT_EQ (component.getBounds(), juce::Rectangle (3, 3, 3, 3));

    BoundsDriver::UndoableBoundChange change (*driver, {}, { 1, 1, 3, 3 });

    EXPECT_TRUE (change.perform());
    deliverMessages();
    // The driver's 1..4 becomes 1.5..6 at a scale of 1.5, and the component grows outwards to
    // whole pixels: 1..6, hence a size of 5.
    EXPECT_EQ (component.getBounds(), juce::Rectangle (1, 1, 5, 5));

    driver.reset();
    // With its driver gone, the step reports failure instead of touching it.
    EXPECT_FALSE (change.undo());
}

TEST_F (LayoutTest, CommandsTravelUpToTheTargetThatKnowsThem)
{
    struct Target : juce::Component, KERVCommandTarget
    {
        Target() : KERVCommandTarget (*this, { command::save }) {}
        // Passes the command on without handling it, so a true result can only come from a target
        // further up.
        bool perform (const InvocationInfo& info) override { return performOnNextTarget (info); }
    } inner;

    struct Outer : Target
    {
        void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
        {
            fillCommandInfo (id, info);
        }
        bool perform (const InvocationInfo&) override { return true; }
    } outer;

    // Two separate infos, so that the disabled flag of the first cannot linger in the second.
    juce::ApplicationCommandInfo orphaned (command::save), found (command::save);
    inner.getCommandInfo (command::save, orphaned);
    EXPECT_TRUE (orphaned.flags & juce::ApplicationCommandInfo::isDisabled);
    EXPECT_FALSE (inner.perform (command::save));

    // The parent becomes the next target, even though the child was added without being made
    // visible.
    outer.addChildComponent (inner);
    inner.getCommandInfo (command::save, found);
    EXPECT_EQ (found.defaultKeypresses.getFirst().getTextDescription(), "ctrl + S");
    EXPECT_TRUE (inner.perform (command::save));
}

} // namespace
} // namespace kerv::test
