/*
 * Drives the analyser's editor as a user would, with a simulated mouse and keyboard, and checks
 * rendered pixels, labels and the models behind them. The fixture opens the editor of one plug-in
 * instance, while two more instances exist so that they can be added as references. Tests play
 * tones into an instance, render the graph and look for the blue curve in the picture. Much of
 * what a click or a new value causes arrives through the message loop, so the helpers deliver
 * messages before they read a result.
 */
#include "analyser/ui/vantorilUI.h"

#include "analyser/Channels.h"
#include "analyser/Tones.h"
#include "support/DataFolders.h"
#include "support/FindComponent.h"
#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/Pictures.h"

namespace kerv::test
{
namespace
{

using testing::ElementsAre;

/** Counts how often its parent is painted, as opposed to copied from its cache. */
struct PaintCounter final : juce::Component
{
    void paint (juce::Graphics&) override { ++count; }

    int count = 0;
};

struct AnalyserEditorTest : JuceTest
{
    AnalyserEditorTest()
    {
        settings.release.setValue (0.0);
        settings.slope.setValue (0.0);
        editor->setVisible (true);
        deliverMessages();
    }

    juce::Image renderGraph()
    {
        deliverMessages();
        // The whole editor is rendered and then cut to the grid, so x and y in the picture are the
        // grid's own coordinates and can be compared with getXOfFrequency and the heights of the
        // lines.
        return render (*editor).getClippedImage (editor->getLocalArea (&grid, grid.getLocalBounds()));
    }

    /** The topmost pixel that the mid curve tints blue. */
    juce::Point<int> findPeak()
    {
        const auto picture = renderGraph();

        // Rows are scanned from the top and each from the left, so the result is the leftmost
        // tinted pixel of the highest tinted row. Grey has as much blue as red and does not count,
        // which keeps lines and text out of the search.
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (const auto colour = picture.getPixelAt (x, y); colour.getBlue() > colour.getRed() + 8)
                    return { x, y };

        // Without a tinted pixel the result lies outside the picture.
        return { -1, -1 };
    }

    // The keys stay down until the messages are delivered, so that code which looks at the
    // modifiers only after the click, in a later callback, still sees them.
    void click (const juce::Component& target, juce::ModifierKeys keys = {})
    {
        mouse.click (target, keys);

        // The hand is slower than the message loop.
        const Keyboard::ScopedHold hold (keys);
        deliverMessages();
    }

    void pickFromAddMenu (const juce::String& name)
    {
        click (findIconButton (column, "add"));
        dialogs.pick (name);
        deliverMessages();
    }

    std::vector<juce::String> getRowNames()
    {
        deliverMessages();
        std::vector<juce::String> names;

        // A label with empty bounds takes no room in the column, so it does not count as a row.
        for (const auto* label : findAll<NamableObjectLabel> (column))
            if (! label->getBounds().isEmpty())
                names.push_back (label->getText());

        return names;
    }

    // Members are initialised in this order, so the file with its single mark at 3000 Hz exists
    // before the first instance reads its marks.
    const juce::File marks = writeFile (FreqPane::getMarkFile(), "<frequencys><frequency freq='3000'/></frequencys>");
    TestInstance instance;
    // Optional, so that a test can destroy one of them while the editor still refers to it. The
    // add menu lists them as instance-2 and instance-3.
    std::optional<TestInstance> second { std::in_place }, third { std::in_place };
    AnalyserSettings& settings = instance.getSettings();
    AnalyserReferences& references = instance.getModel().getReferences();

    // Declared after the instance, and so destroyed before it. The references and the mouse below
    // point into this editor.
    const std::unique_ptr<juce::AudioProcessorEditor> editor = instance.openEditor();
    GritComp& grid = find<GritComp> (*editor);
    AnalyzerReferencesGUI& column = find<AnalyzerReferencesGUI> (*editor);
    Mouse mouse { *editor };
};

TEST_F (AnalyserEditorTest, ATonePeaksOnItsMarkAtEverySampleRate)
{
    const auto empty = renderGraph();
    // The horizontal lines lie at sixths of the height, and 5/12 is halfway between the second and
    // the third. A dark pixel in this row therefore belongs to the vertical mark and not to a
    // level line.
    const auto y = empty.getHeight() * 5 / 12;
    auto markX = 0;

    while (markX < empty.getWidth() && empty.getPixelAt (markX, y).getBrightness() > 0.3f)
        ++markX;

    settings.center.setValue (-62.0);

    for (const auto rate : { 32000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        instance.prepare (rate);
        play (instance, { 3000.0 });

        EXPECT_NEAR (findPeak().x, markX, 1) << rate;
        // The limit is looser than the 0.3 used to find the mark, because a curve may now be
        // painted over the same pixel.
        EXPECT_LT (renderGraph().getPixelAt (markX, y).getBrightness(), 0.5f) << "the mark has moved at " << rate;
    }
}

TEST_F (AnalyserEditorTest, SixDecibelsMoreReachTheNextLabelledLine)
{
    instance.prepare();
    settings.range.setValue (36.0);
    settings.center.setValue (-getLevelOf (0.1, settings));

    // Each channel has half of the mid's amplitude. A wide peak has a tip that is easy to see.
    settings.smooth.setValue (0.999);

    for (const auto& [line, label, level] :
         { std::tuple { 4, "-6.0db", -6.0 }, { 2, "6.0db", 6.0 }, { 1, "12.0db", 12.0 } })
    {
        const auto amplitude = 0.05 * juce::Decibels::decibelsToGain (level);
        play (instance, { 1500.0, amplitude, amplitude });

        EXPECT_EQ (grid.getLevelLabel (line), label);
        EXPECT_NEAR (findPeak().y, grid.getHeight() * line / 6, 1) << label;
    }

    keepPicture (render (*editor), "analyser-tone");
}

TEST_F (AnalyserEditorTest, TheGridFollowsTheRangeButIsNotRedrawnForEachFrame)
{
    PaintCounter paints;
    paints.setSize (10, 10);
    // As a child of the grid, the counter is painted when the grid really paints, and not when its
    // cached picture is copied.
    grid.addAndMakeVisible (paints);
    instance.prepare();
    auto& graph = find<AnalyzerReferencesGraph> (*editor);

    for (int frame = 0; frame < 3; ++frame)
    {
        play (instance, {});
        // The callback is called by hand, so that each pass makes a frame without waiting for the
        // timer.
        graph.timerCallback();
        renderGraph();
    }

    // The single paint is the one that fills the cache; the other frames must reuse it.
    EXPECT_EQ (paints.count, 1);
    EXPECT_EQ (grid.getLevelLabel (0), "15.0db");

    mouse.wheel (findSlider (*editor, settings.range), 2);
    renderGraph();
    EXPECT_GT (paints.count, 1);
    // The top label of 15 stood for a range of 30 with zero in the middle. Wheeling by 2 makes it
    // 32, so the lowest line reads minus half of that.
    EXPECT_EQ (grid.getLevelLabel (6), "-16.0db");
}

TEST_F (AnalyserEditorTest, TheHelpBarReadsTheAxisOfTheCurves)
{
    instance.prepare (96000.0);
    // The help is made before the mouse moves, so its text has to follow the pointer.
    const auto help = grid.createHelp();

    mouse.moveTo (grid, { grid.getWidth() / 2, 100 });
    // A cast to a reference throws if the help is no label, which fails the test instead of
    // reading through a null pointer.
    EXPECT_NEAR (dynamic_cast<juce::Label&> (*help).getText().getDoubleValue(), 470.0, 3.0);
}

TEST_F (AnalyserEditorTest, SwitchesCombineWithShiftAndReachAllReferencesWithAlt)
{
    pickFromAddMenu ("instance-2");
    // Reference 0 is the instance's own row, and reference 1 the one just added.
    auto &own = getSwitches (references.getReference (0)), &other = getSwitches (references.getReference (1));

    click (findSlider (column, own.left));
    click (findSlider (column, own.side), shiftKey);
    EXPECT_EQ (getChoice (own), "ls");
    EXPECT_EQ (getChoice (other), "");

    // Alt carries the choice of the own row to the other one. The own row had l and s on, and a
    // plain choice of right replaces both.
    click (findSlider (column, own.right), altKey);
    EXPECT_EQ (getChoice (other), "r");

    // The other way round nothing is carried: alt in the added row leaves the own row at r.
    click (findSlider (column, other.mid), altKey);
    EXPECT_EQ (getChoice (own), "r");
    // The latest undo step is still the adding of the reference, so the clicks on switches have
    // left no steps of their own.
    EXPECT_EQ (instance.getHistory().getUndoDescription(), "add reference");

    // The other instance's mid is the only blue curve now.
    instance.prepare();
    second->prepare();
    play (instance, { 500.0 });
    play (*second, { 6000.0 });
    settings.center.setValue (-62.0);
    // The own instance plays 500 Hz but shows its right channel, so the peak must be found at the
    // 6000 Hz of the second instance.
    EXPECT_NEAR (findPeak().x, grid.getXOfFrequency (6000.0), 1.5);
}

TEST_F (AnalyserEditorTest, ReferencesAreAddedRenamedAndRemovedWithUndoAndRedo)
{
    auto& history = instance.getHistory();
    const auto fullWidth = grid.getWidth();

    pickFromAddMenu ("instance-3");
    EXPECT_THAT (dialogs.getMenuTexts(), ElementsAre ("instance-2", "instance-3"));
    // The column of references takes its 72 pixels from the graph and gives them back when the
    // last row goes.
    EXPECT_EQ (grid.getWidth(), fullWidth - 72);

    // The side switch is turned on so that undoing the removal has a choice to bring back.
    click (findSlider (column, getSwitches (references.getReference (1)).side));
    click (find<NamableObjectLabel> (column, [] (auto& label) { return label.getText() == "instance-3"; }));
    mouse.type ("drums");
    mouse.pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    // The new name goes to the referenced instance itself, not just to its row here.
    EXPECT_EQ (third->getModel().getAnalyser().getInstanceName(), "drums");

    click (findIconButton (column, "delete"));
    EXPECT_THAT (getRowNames(), ElementsAre());
    EXPECT_EQ (grid.getWidth(), fullWidth);

    history.undo();
    EXPECT_THAT (getRowNames(), ElementsAre ("drums"));
    EXPECT_EQ (getChoice (getSwitches (references.getReference (1))), "s");

    // This second undo takes back the adding itself, so the renaming in between was no step of
    // this history.
    history.undo();
    EXPECT_THAT (getRowNames(), ElementsAre());

    history.redo();
    pickFromAddMenu ("instance-2");
    EXPECT_THAT (getRowNames(), ElementsAre ("drums", "instance-2"));
    EXPECT_TRUE (dialogs.getMenuItem ("drums").isTicked);
    keepPicture (render (*editor), "analyser-references");

    // A ticked item stands for a reference that is already shown, and picking it again removes the
    // row.
    pickFromAddMenu ("drums");
    EXPECT_THAT (getRowNames(), ElementsAre ("instance-2"));

    second.reset();
    deliverMessages();
    // The row of an instance that no longer exists stays in the column but is disabled.
    EXPECT_FALSE (findAll<NamableObjectLabel> (column).back()->isEnabled());
}

TEST_F (AnalyserEditorTest, AnInstanceDeletedWhileTheAddMenuIsOpenLeavesTheOtherItemsWorking)
{
    // First case: an instance goes while the menu is open, the messages about it arrive, and then
    // an item of another instance is picked.
    click (findIconButton (column, "add"));
    second.reset();
    deliverMessages();
    dialogs.pick ("instance-3");
    EXPECT_THAT (getRowNames(), ElementsAre ("instance-3"));

    second.emplace().getModel().getInstanceNameObject().setName ("doomed");
    deliverMessages();
    click (findIconButton (column, "add"));
    // Second case: the picked item's own instance has gone, and the test delivers no messages
    // between its end and the pick. The pick must then change nothing.
    second.reset();
    dialogs.pick ("doomed");
    EXPECT_THAT (getRowNames(), ElementsAre ("instance-3"));
}

TEST_F (AnalyserEditorTest, PressesAtTheEdgesReachTheControlsThereAndResizeOnlyOnFreeEdges)
{
    pickFromAddMenu ("instance-2");
    auto& ui = find<vantorilUI> (*editor);
    ui.setSize (600, 300);
    const auto& own = getSwitches (references.getReference (0));
    const auto bounds = ui.getLocalBounds();

    // A point of the control one pixel inside the editor's edges that it touches.
    const auto nearEdge = [&] (const juce::Component& control)
    {
        const auto area = ui.getLocalArea (&control, control.getLocalBounds());
        // The right end of an area is one past its last pixel, so subtracting 2 gives the pixel
        // next to the last. In a width of 600 that is 598. A control away from both sides is hit
        // in its middle.
        const auto x = area.getX() < 5                           ? area.getX() + 1
                       : area.getRight() > bounds.getRight() - 5 ? area.getRight() - 2
                                                                 : area.getCentreX();
        return juce::Point (x, area.getY() < 5 ? area.getY() + 1 : area.getCentreY());
    };

    // The instance's own name is the label that lies outside the column.
    const auto& ownName = find<NamableObjectLabel> (ui, [&] (auto& label) { return ! column.isParentOf (&label); });
    const auto& otherName =
        find<NamableObjectLabel> (column, [] (auto& label) { return label.getText() == "instance-2"; });

    for (const auto* control : std::initializer_list<const juce::Component*> {
             &findSlider (column, own.left), &findSlider (column, own.mid), &findIconButton (column, "add"),
             &findIconButton (column, "delete"), &ownName, &otherName, &findSlider (ui, settings.range) })
    {
        SCOPED_TRACE (control->getName() + " " + control->getTitle());
        const auto* hit = ui.getComponentAt (nearEdge (*control));
        // The component found is the innermost one at that point, so a child of the control counts
        // as a hit too.
        EXPECT_TRUE (hit == control || control->isParentOf (hit));
    }

    // With one row only, the graph reaches the right edge too.
    references.getReference (1)->remove (false, nullptr);
    deliverMessages();
    const auto graphMiddle = ui.getLocalArea (&grid, grid.getLocalBounds()).getCentreY();

    // The left edge, the right edge, the bottom edge and the lower right corner, at places where
    // no control lies.
    for (const auto point : { juce::Point (1, graphMiddle), juce::Point (bounds.getRight() - 2, graphMiddle),
                              juce::Point (bounds.getCentreX(), bounds.getBottom() - 2),
                              juce::Point (bounds.getRight() - 2, bounds.getBottom() - 2) })
    {
        SCOPED_TRACE (point.toString());
        EXPECT_NE (dynamic_cast<juce::ResizableBorderComponent*> (ui.getComponentAt (point)), nullptr);
    }

    // A click near the top of the own L switches it alone on.
    mouse.moveTo (ui, nearEdge (findSlider (column, own.left)));
    mouse.press();
    mouse.release();
    deliverMessages();
    EXPECT_EQ (getChoice (own), "l");

    // Dragging the corner must change both dimensions, the width by exactly the distance moved.
    mouse.moveTo (ui, { bounds.getRight() - 2, bounds.getBottom() - 2 });
    mouse.press();
    mouse.moveBy ({ 30, 20 });
    mouse.release();
    EXPECT_EQ (ui.getWidth(), bounds.getWidth() + 30);
    EXPECT_GT (ui.getHeight(), bounds.getHeight());
}

} // namespace
} // namespace kerv::test
