/*
 * Tests the rows that show a rack's sources, effects and connections, by clicking and dragging
 * them and then reading the rack, the undo history or rendered pixels. The base fixture supplies
 * the rack, its first source and element, the history and the dialogs; the fixture here adds a
 * holder that stacks rows, and a mouse. Rows are made by the items themselves or directly, and are
 * owned by the holder. Items may be deleted while their rows still exist, so several tests check
 * what such a row does next.
 */
#include "editor/rows/ModulationConnectionGUI.h"
#include "editor/rows/MultiFXChainElemtGUI.h"
#include "editor/rows/MultiFXEditor.h"
#include "editor/rows/MultiFXGUI.h"
#include "foundation/ui/LayoutSlotProvider.h"
#include "foundation/ui/LumetLook.h"
#include "foundation/ui/OverLayComponent.h"
#include "processor/items/AudioItemClient.h"
#include "support/FindComponent.h"
#include "support/Messages.h"
#include "support/Mouse.h"
#include "support/Pictures.h"
#include "support/RackTest.h"

namespace kerv::test
{
namespace
{

/** Stacks rows above a slot for their panels. */
class RowHolder final : public juce::Component, public AudioDragAndDropContainer, LayoutStore, public LayoutSlotProvider
{
public:
    // The holder is both the component and the store that its slot provider asks for.
    RowHolder() : LayoutSlotProvider (*this, *this)
    {
        setSize (480, 440);
        // The slot takes the lowest 170 of 440 pixels, from y = 270 down. A point such as (420,
        // 300) therefore shows whether a panel is open.
        slot.setBounds (getLocalBounds().removeFromBottom (170));
        addAndMakeVisible (slot);
        registerSlot (slot, ModulationNode::waveViewSlot);
    }

    Component& add (std::unique_ptr<Component> row)
    {
        // A row is placed 4 pixels below the bottom of the last one: after a first row of 21
        // pixels the next starts at y = 25. Places are fixed on adding, so a row that grows later
        // does not push down those below it. A row that brings no height of its own gets 18.
        const auto y = rows.isEmpty() ? 0 : rows.getLast()->getBottom() + 4;
        row->setBounds (0, y, getWidth(), std::max (row->getHeight(), 18));
        addAndMakeVisible (*row);
        return *rows.add (std::move (row));
    }

    // Black shows wherever nothing is drawn, which tells an empty slot from one filled by a panel.
    void paint (juce::Graphics& g) override { g.fillAll (palette::black); }

    juce::OwnedArray<Component> rows;

private:
    Component slot;
};

struct RowsTest : RackTest
{
    RowsTest()
    {
        editor.setBounds (holder.getBounds());
        editor.addAndMakeVisible (holder);
    }

    // Rows may update asynchronously, so the messages are delivered before the caller checks
    // anything.
    void click (const juce::Component& target, juce::ModifierKeys modifiers = {})
    {
        mouse.click (target, modifiers);
        deliverMessages();
    }

    /** A row of the plain kind, whatever the item's own. */
    juce::Component& addPlainRow (AudioItem& item)
    {
        return holder.add (AudioItemClient (rack.sources, &item, {}).createComponent());
    }

    // Declared before the holder and thus released after it, so the look outlives the rows.
    LumetLook::Ptr look = LumetLook::getInstance();
    RowHolder holder;
    Mouse mouse { editor };
};

TEST_F (RowsTest, ClicksSelectAndTheSelectionIsMutedAndSoloedTogether)
{
    auto& second = rack.sources.add ("second");
    auto& third = rack.sources.add ("third");
    const std::array rows { &addPlainRow (source), &addPlainRow (second), &addPlainRow (third) };

    click (*rows[0]);
    // Shift extends the selection to this row, so its power button mutes the first two items
    // together.
    click (*rows[1], shiftKey);
    click (findIconButton (*rows[1], "power"));
    EXPECT_EQ (getRunningNames (rack.sources), "third");
    EXPECT_FALSE (findIconButton (*rows[0], "power").getToggleState());

    // Both selected items are soloed. The third is not selected, so its power button mutes it
    // alone. Solo outranks mute: the first two run again although they are still muted.
    click (findIconButton (*rows[0], "solo"));
    click (findIconButton (*rows[2], "power"));
    EXPECT_EQ (getRunningNames (rack.sources), "lfo second");
    EXPECT_TRUE (source.isMuted() && third.isMuted());

    // Ctrl toggles single items: the third joins the selection, the first leaves it.
    click (*rows[2], ctrlKey);
    click (*rows[0], ctrlKey);
    EXPECT_TRUE (! source.isSelected() && second.isSelected() && third.isSelected());

    click (*rows[1]);
    EXPECT_FALSE (third.isSelected());
    EXPECT_TRUE (isNear (render (*rows[1]).getPixelAt (60, 9), palette::highlight));
    EXPECT_FALSE (isNear (render (*rows[2]).getPixelAt (60, 9), palette::highlight));

    // The menu acts on the row under the pointer, not on the second item, which was selected
    // before.
    click (*rows[2], rightButton);
    dialogs.pick ("remove");
    EXPECT_EQ (getNames (rack.sources), "lfo second");
}

TEST_F (RowsTest, MuteAndSoloActOnAClickAloneAndTheSelectionFollows)
{
    auto& second = rack.sources.add ("second");
    const std::array rows { &addPlainRow (source), &addPlainRow (second) };
    click (*rows[0]);
    click (*rows[1], shiftKey);

    const std::pair<const char*, bool (MuteSoloItem::*)() const> switches[] = { { "power", &MuteSoloItem::isMuted },
                                                                                { "solo", &MuteSoloItem::isSoloed } };

    for (const auto& [icon, isOn] : switches)
    {
        auto& button = findIconButton (*rows[0], icon);
        // A press that is released over another row is no click, so nothing may switch. The real
        // click then switches both selected items and keeps them selected.
        mouse.moveTo (button);
        mouse.press();
        mouse.moveTo (*rows[1]);
        mouse.release();
        deliverMessages();
        EXPECT_FALSE ((source.*isOn)() || (second.*isOn)()) << icon;

        click (button);
        EXPECT_TRUE ((source.*isOn)() && (second.*isOn)()) << icon;
        EXPECT_TRUE (source.isSelected() && second.isSelected()) << icon;
    }
}

TEST_F (RowsTest, OnlyTheFullRowDeletesALockedItem)
{
    auto& lightRow = holder.add (std::make_unique<AudioItemCompLight> (element));
    element.locked.setValue (1.0);

    // The light row respects the lock and leaves the item in the chain, while the plain row
    // deletes it all the same.
    click (findIconButton (lightRow, "delete"));
    EXPECT_EQ (getNames (rack.chain), "a");

    click (findIconButton (addPlainRow (element), "delete"));
    EXPECT_EQ (getNames (rack.chain), "");

    // Undo brings the element back, and the light row, which has been there throughout, must be
    // able to delete it once it is unlocked.
    history.undo();
    element.locked.setValue (0.0);
    click (findIconButton (lightRow, "delete"));
    EXPECT_EQ (history.getUndoDescription(), "remove a");
}

TEST_F (RowsTest, ASourceDroppedOnASliderModulatesAndGetsARowToEditIt)
{
    KERV_SKIP_WITHOUT_A_DISPLAY ("JUCE animates a dropped image at the scale of its screen");

    auto& sourceRow = holder.add (source.createComponent());
    auto& row = holder.add (element.createComponent());
    auto& slider = findSlider (row, element.offset);
    EXPECT_EQ (row.getHeight(), 21);

    mouse.dragOnto (sourceRow, slider);
    deliverMessages();
    // An assertion that ends the test, because the next lines dereference the connection that the
    // drop should have made. The connection adds a row of 18 pixels to the 21 of the element.
    ASSERT_EQ (rack.getOutput(), 1.25);
    EXPECT_EQ (row.getHeight(), 21 + 18);

    auto& connection = *element.offset.findConnection (source, 0);
    // Becomes null by itself if the row is deleted, which is how the check further down notices a
    // rebuilt row.
    const juce::Component::SafePointer connectionRow (&find<ModulationConnectionGUI> (row));

    mouse.moveTo (sourceRow);
    EXPECT_TRUE (connection.isHighlighted());
    mouse.moveTo (findIconButton (row, "delete"));
    EXPECT_FALSE (connection.isHighlighted());

    // Dragging down reduces the depth, so the output falls below 1.25. With the connection
    // switched off it is exactly the unmodulated 1.0.
    mouse.drag (findSlider (row, connection.depth), { 0, 40 });
    EXPECT_LT (rack.getOutput(), 1.25);
    click (findIconButton (*connectionRow, "power"));
    EXPECT_EQ (rack.getOutput(), 1.0);

    // Editing must keep the same row and slider: replacing them would pull a control away from
    // under the mouse that is using it.
    ASSERT_NE (connectionRow, nullptr);
    EXPECT_EQ (&findSlider (row, element.offset), &slider);

    click (findIconButton (*connectionRow, "delete"));
    EXPECT_EQ (history.getUndoDescription(), "remove modulation");
    EXPECT_EQ (row.getHeight(), 21);
    // The connection is read after its removal, so it has to stay alive for as long as undo can
    // bring it back.
    EXPECT_FALSE (connection.isHighlighted());

    history.undo();
    // Removing the source takes the restored connection with it. Neither count can be negative, so
    // a sum of 0 means that both lists are empty.
    click (sourceRow, rightButton);
    dialogs.pick ("remove");
    EXPECT_EQ (history.getUndoDescription(), "remove modulation source");
    EXPECT_EQ (rack.sources.getNumListItems() + rack.connections.getNumListItems(), 0);
}

TEST_F (RowsTest, TheVoiceSwitchesNeedPolyphonicEnds)
{
    auto& connection = *element.offset.connect (source, 0, nullptr);
    auto& row = holder.add (connection.createComponent());
    auto &polyButton = findTextButton (row, "P"), &constantButton = findTextButton (row, "C");
    EXPECT_FALSE (polyButton.isEnabled() || constantButton.isEnabled());

    // Making the source polyphonic is one half, the kind of the chain the other. The chain is
    // prepared again after the change, and the messages let the row enable its switches.
    source.setPolyphonic (true);
    rack.chain.setKind (true);
    rack.chain.prepare (Rack::sampleRate, Rack::blockSize);
    deliverMessages();
    EXPECT_TRUE (polyButton.getToggleState());

    // The connection starts out polyphonic, so this click turns that off, and the next one turns
    // the constant on.
    click (polyButton);
    click (constantButton);
    EXPECT_TRUE (! connection.isPoly() && connection.isVoiceConstant() && constantButton.getToggleState());
}

TEST_F (RowsTest, ElementsMoveByTheirArrowsAndByDragging)
{
    auto& row = holder.add (element.createComponent());
    auto& secondRow = holder.add (rack.add ("b").createComponent());
    rack.add ("c");

    // From the first place, "top" wraps round to the end, so a b c becomes b c a. Elsewhere an
    // arrow moves the element by a single place.
    for (const auto& [arrow, names] : { std::pair { "top", "b c a" }, { "top", "b a c" }, { "bottom", "b c a" } })
    {
        click (findIconButton (row, arrow));
        EXPECT_EQ (getRunningNames (rack.chain), names);
    }

    history.undo();
    EXPECT_EQ (history.getRedoDescription(), "move fx");
    EXPECT_EQ (getNames (rack.chain), "b a c");

    // Skips only what follows, so the arrows are tested without a display too. Dropping a on b
    // puts it in front of b.
    KERV_SKIP_WITHOUT_A_DISPLAY ("JUCE animates a dropped image at the scale of its screen");
    mouse.dragOnto (find<NamableObjectLabel> (row), find<NamableObjectLabel> (secondRow));
    EXPECT_EQ (getNames (rack.chain), "a b c");
}

TEST_F (RowsTest, TheCompactEditorOpensTheFullOneWhenItLacksRoom)
{
    EXPECT_TRUE (findAll<juce::TextButton> (holder.add (element.createGUI())).empty());

    auto& compact = holder.add (rack.add ("large", 1).createGUI());
    EXPECT_EQ (findAll<ToolbarSlider> (compact).size(), 5u);
    // The row is 480 wide and the button takes the last 80, which leaves 400 pixels for five of
    // the seven sliders.
    EXPECT_EQ (findTextButton (compact, "...").getBounds(), juce::Rectangle (400, 0, 80, 21));

    click (findTextButton (compact, "..."));
    EXPECT_EQ (findAll<ToolbarSlider> (find<MultiFXEditor> (holder)).size(), 7u);

    // The full editor belongs to the row that opened it and has to vanish along with it.
    holder.rows.clear();
    EXPECT_TRUE (findAll<MultiFXEditor> (holder).empty());
}

TEST_F (RowsTest, ASourcesPanelIsToggledFromEitherRowAndGoesWithIt)
{
    auto& sourceRow = holder.add (source.createComponent());
    auto& connectionRow = holder.add (element.offset.connect (source, 0, nullptr)->createComponent());
    const auto isPanelShown = [&] { return ! findAll<OverLayComponent> (holder).empty(); };

    click (findIconButton (sourceRow, "start"));
    EXPECT_TRUE (isPanelShown());
    // Both rows control the same panel, so the button in the connection's row closes what the
    // source's row opened.
    click (findTextButton (connectionRow, "lfo"));
    EXPECT_FALSE (isPanelShown());

    // A new row for the source brings the panel back without a click. Removing the connection's
    // row then takes it away, although two rows of the source remain.
    holder.add (source.createComponent());
    EXPECT_TRUE (isPanelShown());
    holder.rows.removeObject (&connectionRow);
    EXPECT_FALSE (isPanelShown());
}

TEST_F (RowsTest, ThePopupOfAllConnectionsIsAsHighAsItsRows)
{
    element.offset.connect (source, 0, nullptr);
    element.gain.connect (source, 0, nullptr);
    rack.connections.showPopupList();

    int width = 0, height = 0;
    // The size is returned through the two arguments. Two connections make the popup 58 pixels
    // high.
    dialogs.getMenuItem ("list").customComponent->getIdealSize (width, height);
    EXPECT_EQ (juce::Point (width, height), juce::Point (300, 58));
}

TEST_F (RowsTest, TheFullEditorWrapsItsSquares)
{
    using Cell = juce::Rectangle<int>;

    // The third of three squares starts at 2 * 30 = 60. Nine squares in a width of 100 form three
    // columns of 33, rounded down, so the last one starts at 66 both ways. A width of 50 holds a
    // single square of that size, so the second wraps below it. Without any room the cell is
    // empty.
    EXPECT_EQ (MultiFXEditor::getCell (2, 3, 400, 90), Cell (60, 0, 30, 30));
    EXPECT_EQ (MultiFXEditor::getCell (8, 9, 100, 300), Cell (66, 66, 33, 33));
    EXPECT_EQ (MultiFXEditor::getCell (1, 2, 50, 300), Cell (0, 50, 50, 50));
    EXPECT_EQ (MultiFXEditor::getCell (1, 2, 0, 0), Cell());
}

TEST_F (RowsTest, AListBoxFollowsItsList)
{
    rack.sources.add ("second");
    juce::ListBox box ("sources", &rack.sources);
    box.setSize (200, 200);
    holder.addAndMakeVisible (box);
    EXPECT_EQ (findAll<AudioItemComp> (box).size(), 2u);

    rack.sources.deleteItem (source);
    // A JUCE list box does not watch its model, so it has to be told that the number of rows
    // changed. The row that is left must then show the second source.
    box.updateContent();
    ASSERT_EQ (findAll<AudioItemComp> (box).size(), 1u);
    EXPECT_EQ (find<NamableObjectLabel> (box).getText(), "second");
}

TEST_F (RowsTest, EveryRowIsDrawnAndOutlivesWhatItShows)
{
    auto& large = rack.add ("large", 1);
    auto& both = rack.sources.add ("muted and soloed");
    auto& connection = *large.gain.connect (source, 0, nullptr);
    large.offset.connect (both, 0, nullptr)->depth.setValue (-0.4);
    connection.lag.speed.setValue (0.3);
    both.setMuted (true, true);
    both.setSoloed (true, true);
    both.select (true);

    holder.add (std::make_unique<AudioItemCompLight> (source));
    addPlainRow (source);
    auto& selectedRow = addPlainRow (both);
    holder.add (both.createComponent());
    auto& sourceRow = holder.add (source.createComponent());
    holder.add (element.createComponent());
    auto& largeRow = holder.add (large.createComponent());
    auto column = std::make_unique<MultiFXGUI> (element, false);
    // Only the height counts here, three rows of 18, since the holder sets the width.
    column->setSize (0, 3 * 18);
    auto& slider = *findAll<ParameterSlider> (holder.add (std::move (column))).back();

    click (findTextButton (largeRow, "..."));
    // Taken while the pointer still rests on the button of another row, so the difference after
    // moving it is the highlight under the pointer.
    const auto plain = render (sourceRow);
    mouse.moveTo (sourceRow);
    deliverMessages();
    EXPECT_FALSE (isNear (render (sourceRow).getPixelAt (60, 9), plain.getPixelAt (60, 9)));

    // The selection and the slider's bar are lit, and the panel that "..." opened fills the slot.
    const auto isLit = [this] (const juce::Image& picture, const juce::Component& part)
    {
        const auto area = holder.getLocalArea (&part, part.getLocalBounds());
        return isNear (picture.getPixelAt (area.getX() + 100, area.getCentreY()), palette::highlight);
    };
    const juce::Point inSlot (420, 300);
    auto picture = render (holder);
    keepPicture (picture, "rows");
    EXPECT_TRUE (isLit (picture, selectedRow) && isLit (picture, slider));
    EXPECT_TRUE (isNear (picture.getPixelAt (inSlot.x, inSlot.y), palette::dark));

    // Without a history the clearing cannot be undone, so the last check is able to catch a step
    // added by the orphaned rows.
    for (auto* list : std::initializer_list<AudioItemList*> { &rack.sources, &rack.connections, &rack.chain })
        list->clear (nullptr);

    // The buttons are collected once before the first click, so no click may delete one of them.
    // Those without an area offer nothing to hit.
    for (auto* button : findAll<juce::Button> (holder))
        if (! button->getBounds().isEmpty())
            click (*button);

    for (auto* row : holder.rows)
        mouse.drag (*row, { 30, 0 }, rightButton);

    // Rows without an item must still draw, but with nothing lit. The slot is black again because
    // the panel went with the element it showed.
    picture = render (holder);
    keepPicture (picture, "rows-orphaned");
    EXPECT_FALSE (isLit (picture, selectedRow) || isLit (picture, slider));
    EXPECT_TRUE (isNear (picture.getPixelAt (inSlot.x, inSlot.y), palette::black));
    EXPECT_FALSE (history.canUndo() || dialogs.isMenuOpen());
}

} // namespace
} // namespace kerv::test
