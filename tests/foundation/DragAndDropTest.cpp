/*
 * Drags tagged items between rows and checks which rows light up, where a drop lands, and which
 * files, items and history the drag carries. Each Row is source and target at once: mouseDrag()
 * hands its item to the shared drag component, canHandle() admits items by tag, paint() draws the
 * highlight and handleDrop() records the position. The other tests skip the mouse and fill or
 * query that component directly.
 */
#include "foundation/dragdrop/GrovanDragAndDropTarget.h"
#include "foundation/model/SimpleTaggedItem.h"

#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/Pictures.h"
#include "support/TestEditor.h"

namespace kerv::test
{
namespace
{

using Drag = GrovanTreeItemDragAndDropComponent;

class DragAndDropTest : public JuceTest
{
protected:
    struct Editor : TestEditor, AudioDragAndDropContainer
    {
    };

    struct Row : juce::Component, GrovanDragAndDropTarget, TaggedItemHandler
    {
        // The base is built before item exists, so it may only keep the reference to the component
        // here, not ask canHandle().
        explicit Row (const juce::String& tag)
            : GrovanDragAndDropTarget (static_cast<Component&> (*this)),
              item ({}, tag, "item")
        {
        }

        bool canHandle (const TaggedItemBase& other) const override { return other.getTag() == item.getTag(); }
        void mouseDrag (const juce::MouseEvent& event) override { Drag::dragObject (item, *this, event); }
        void paint (juce::Graphics& g) override { paintDropHighlight (g, getLocalBounds()); }
        void handleDrop (int x, int y, Drag&) override { drops.emplace_back (x, y); }
        // A row paints nothing but its highlight, so the alpha at its centre is 0 when it is dark.
        float getHighlight() { return render (*this).getPixelAt (50, 10).getFloatAlpha(); }

        SimpleTaggedItem item;
        std::vector<juce::Point<int>> drops;
    };

    DragAndDropTest()
    {
        editor.setSize (100, 80);

        for (auto* row : { &source, &accepting, &refusing, &moved })
        {
            // The child count gives the row's place, so the bounds are set before the row is
            // added: tops at 0, 20, 40 and 60.
            row->setBounds (0, 20 * editor.getNumChildComponents(), 100, 20);
            editor.addAndMakeVisible (row);
        }
    }

    // The editors come before the rows, so the rows are destroyed first and leave their parents
    // while those still exist.
    Editor editor, otherEditor;
    Row source { "preset" }, accepting { "preset" }, refusing { "skin" }, moved { "preset" };
    Drag& drag = *Drag::getInstance();
};

TEST_F (DragAndDropTest, ADragLightsItsTargetsFromStartToDrop)
{
    KERV_SKIP_WITHOUT_A_DISPLAY ("JUCE animates a dropped image at the scale of its screen");
    // Adding the row here takes it out of the first editor. Its tag matches, so it could only stay
    // dark because it belongs to another editor.
    otherEditor.addAndMakeVisible (moved);

    Mouse mouse (editor);
    mouse.moveTo (source);
    mouse.press();
    mouse.moveBy ({ 5, 0 });
    EXPECT_EQ (drag.getLocalBounds(), juce::Rectangle (64, 64));
    EXPECT_NEAR (accepting.getHighlight(), 0.666, 0.01);
    // Alphas are never negative, so a sum of 0 means that both rows are dark.
    EXPECT_EQ (refusing.getHighlight() + moved.getHighlight(), 0.0f);

    mouse.moveTo (accepting, { 7, 9 });
    EXPECT_NEAR (accepting.getHighlight(), 0.333, 0.01);

    mouse.release();
    // The drop position is relative to the target row, not to the editor.
    EXPECT_THAT (accepting.drops, testing::ElementsAre (juce::Point (7, 9)));
    EXPECT_EQ (drag.getDragHistory(), &editor.history);
    // The highlight may take some time to go, so messages are run until it has.
    EXPECT_TRUE (deliverMessagesUntil ([&] { return accepting.getHighlight() == 0.0f; }));

    mouse.dragOnto (source, refusing);
    EXPECT_TRUE (refusing.drops.empty());
}

TEST_F (DragAndDropTest, FilesFromTheDesktopArriveWithTheTargetsHistory)
{
    // Leaves an item and a foreign history in the shared component, which the file drop has to
    // replace with the files and the target's own history.
    drag.addDraggedObject (source.item);
    drag.setDragHistory (&otherEditor.history);
    refusing.filesDropped ({ "/a", "/b" }, 1, 2);

    EXPECT_EQ (refusing.drops.size(), 1u);
    EXPECT_EQ (drag.getFiles().joinIntoString (" "), "/b /a");
    EXPECT_EQ (drag.getDragHistory(), &editor.history);
    EXPECT_FALSE (drag.hasTaggedItem ("preset"));
}

TEST_F (DragAndDropTest, TaggedFilesAreFoundByTagAndLeaveForTheDesktop)
{
    const auto file = writeFile (folders.root.getChildFile ("a.xml"), "<preset/>");
    // The temporary dies with this statement, yet its tag is still found below, also in lower
    // case.
    drag.addWrappedItem (SimpleTaggedItem (file, "Preset", "a"));

    auto doomed = std::make_unique<SimpleTaggedItem> (file, "skin", "b");
    // This item stays owned by the test. Though added second, it is the first one dragged, and
    // after its death its tag yields no XML.
    drag.addDraggedObject (*doomed);
    EXPECT_EQ (drag.getFirstDragged<TaggedItemBase>(), doomed.get());
    doomed.reset();

    EXPECT_EQ (drag.createXmlForTag ("skin"), nullptr);
    EXPECT_EQ (drag.createXmlForTag ("preset")->getTagName(), "preset");

    juce::StringArray exported;
    bool canMove = false;
    drag.setModifiers (rightButton);
    // Only the wrapped item still has a file to export. It goes into the list passed in, and the
    // component's own file list stays empty.
    editor.shouldDropFilesWhenDraggedExternally ({ dragDescription::internal, &drag, {} }, exported, canMove);

    EXPECT_EQ (exported, juce::StringArray (file.getFullPathName()));
    EXPECT_TRUE (canMove);
    EXPECT_TRUE (drag.getFiles().isEmpty());
}

} // namespace
} // namespace kerv::test
