/*
 * Drives a ParameterSlider in a small editor with simulated mouse and keyboard input, then checks
 * the parameter's value and the names in the undo history. A test hands a parameter to show, which
 * builds the slider and makes the fixture a listener; input goes through mouse, menus through
 * dialogs, and undoAll unwinds the history. Changes to a shown parameter also check that the
 * editor's lock is held. Values carry over between the steps of a test, so their order matters.
 */
#include "foundation/ui/CompPopup.h"
#include "foundation/ui/LumetLook.h"
#include "parameters/controls/ParameterAnalyzer.h"
#include "parameters/controls/ParameterGroup.h"
#include "parameters/controls/ParameterPopup.h"
#include "parameters/controls/ParameterPropertyComp.h"
#include "parameters/model/DBParameter.h"
#include "parameters/model/OnOffParameter.h"

#include "support/FindComponent.h"
#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/Pictures.h"
#include "support/TestEditor.h"

namespace kerv::test
{
namespace
{

constexpr double tolerance = 1.0e-9;

class ParameterSliderTest : public JuceTest, protected Parameter::Listener
{
protected:
    struct Editor : TestEditor, ParameterGroup
    {
        bool showsReadouts() const override { return readouts; }
        void paint (juce::Graphics& g) override { g.fillAll (palette::dark); }

        bool readouts = false;
    };

    ParameterSliderTest()
    {
        editor.setSize (400, 400);

        for (const auto* name : { "low", "mid", "high" })
            band.addOption (std::make_unique<ParameterOption> (name, band.getNumOptions()));
    }

    // Replaces the slider of an earlier call, so a reference returned before is dead after the
    // next call.
    ParameterSlider& show (Parameter& parameter)
    {
        parameter.addListener (*this);
        slider = std::make_unique<ParameterSlider> (parameter);
        slider->setBounds (0, 200, 100, 18);
        editor.addAndMakeVisible (*slider);
        return *slider;
    }

    // The return key can delete the slider through parameterChanged, so nothing may touch the
    // slider after it.
    void enter (const juce::String& text)
    {
        mouse.doubleClick (*slider);
        mouse.type (text);
        mouse.pressKey (juce::KeyPress (juce::KeyPress::returnKey));
    }

    /** Undoes everything and returns the names of the steps, the newest first. */
    std::string undoAll()
    {
        // Undoing takes steps off this list, so the names are read first.
        const auto names = editor.history.getUndoDescriptions().joinIntoString (", ");
        const juce::ScopedLock lock (editor.getLock());

        while (editor.history.undo())
        {
        }

        return names.toStdString();
    }

    void parameterChanged (Parameter&) override
    {
        // The lock is re-entrant, so a try from this thread would succeed even while it is held.
        // Another thread has to try, and joining it keeps the attempt inside the callback.
        std::thread ([this] { EXPECT_FALSE (juce::ScopedTryLock (editor.getLock()).isLocked()); }).join();

        if (deletesSliderOnChange)
            slider.reset();
    }

    // Members are destroyed in reverse order, so the slider goes before the editor and the
    // parameters it uses, and the look goes last.
    LumetLook::Ptr look = LumetLook::getInstance();
    SimpleParameter amount { "amount", 0.0, 1.0, 0.2 }, band { "band", 0.0, 2.0, 0.0 };
    DBParameter gain { "gain", -24.0, 24.0, 0.0 };
    OnOffParameter power { "power", false };

    Editor editor;
    std::unique_ptr<ParameterSlider> slider;
    Mouse mouse { editor };
    bool deletesSliderOnChange = false;
};

TEST_F (ParameterSliderTest, EachDragIsOneUndoStepAndAKeyMakesItFine)
{
    show (amount);

    // A pixel is 1/500 of the range, or 1/5000 with a key, so 50 pixels up add 0.1 and then 0.01
    // twice. The 3 pixels sideways add nothing.
    for (const auto& [keys, expected] :
         { std::pair (juce::ModifierKeys(), 0.3), { shiftKey, 0.31 }, { ctrlKey, 0.32 } })
    {
        mouse.drag (*slider, { 3, -50 }, keys);
        EXPECT_NEAR (amount.getValue(), expected, tolerance);
    }

    mouse.drag (*slider, { 40, 0 });
    mouse.click (*slider);
    mouse.click (*slider, rightButton);
    EXPECT_FALSE (dialogs.isMenuOpen());

    EXPECT_EQ (undoAll(), "amount, amount, amount");
    EXPECT_NEAR (amount.getValue(), 0.2, tolerance);
}

// Travel is summed stretch by stretch, each at the step in force when it was covered. In the
// second case 100 pixels give 0.2 and the next 50, with shift, 0.01, which makes 0.21. In the
// third, 0.02 is followed by -0.1 twice, which makes -0.18.
TEST (DragStretchesTest, EachStretchKeepsTheStepItWasCoveredWith)
{
    const SimpleParameter amount ("amount", 0.0, 1.0, 0.2);

    for (const auto& [moves, travel] :
         { std::pair<std::vector<std::pair<int, juce::ModifierKeys>>, double> { { { 50, {} } }, 0.1 },
           { { { 100, {} }, { 150, shiftKey } }, 0.21 },
           { { { 100, shiftKey }, { 50, {} }, { 0, {} } }, -0.18 },
           { { { -30, ctrlKey } }, -0.006 } })
    {
        DragStretches drag;

        for (const auto& [distance, keys] : moves)
            EXPECT_TRUE (drag.moveTo (distance, keys));

        EXPECT_FALSE (drag.moveTo (moves.back().first, {}));
        EXPECT_NEAR (drag.getTravel (amount), travel, tolerance) << moves.size();
    }
}

TEST_F (ParameterSliderTest, ADragNeitherLeapsNorLeavesAChangeThatCannotBeUndone)
{
    // 100 pixels bring 0.2 to 0.4, and shift then affects just the 50 that follow, adding 0.01.
    // Recounting the whole drag at the fine step would make the value leap back to 0.23.
    mouse.moveTo (show (amount));
    mouse.press();
    mouse.moveBy ({ 0, -100 });
    mouse.holdKeys (shiftKey);
    mouse.moveBy ({ 0, -50 });
    EXPECT_NEAR (amount.getValue(), 0.41, tolerance);
    mouse.release();

    // Going down and back ends where it began, so this gesture must leave no undo step.
    mouse.moveTo (*slider);
    mouse.press();
    mouse.moveBy ({ 0, 30 });
    mouse.moveBy ({ 0, -30 });
    mouse.release();
    EXPECT_NEAR (amount.getValue(), 0.41, tolerance);

    // From 0.41 a plain drag of 50 pixels would end at 0.51. The expected 0.6 is 0.5 plus 0.1, so
    // the press itself first moves the value to the middle.
    slider->setClickToSet (true);
    mouse.drag (*slider, { 0, -50 });
    EXPECT_NEAR (amount.getValue(), 0.6, tolerance);

    EXPECT_EQ (undoAll(), "amount, amount");
    EXPECT_NEAR (amount.getValue(), 0.2, tolerance);
}

TEST_F (ParameterSliderTest, CtrlClickRestoresTheDefaultEvenFromAnUnsteadyHand)
{
    // Set without the history and before show adds the listener, so it is no undo step and needs
    // no lock.
    amount.setValue (0.7);
    mouse.drag (show (amount), { 1, 2 }, ctrlKey);
    EXPECT_EQ (amount.getValue(), 0.2);

    EXPECT_EQ (undoAll(), "amount");
    EXPECT_EQ (amount.getValue(), 0.7);
}

TEST_F (ParameterSliderTest, OneMovementOfTheWheelIsOneUndoStep)
{
    // A notch is 1/48 of a range of 48, so one unit. Four up and ten fine ones of 0.1 down give 3,
    // and both turns join one step although the keys differ.
    mouse.wheel (show (gain), 4);
    mouse.wheel (*slider, -10, shiftKey);
    EXPECT_NEAR (gain.getValue(), 3.0, tolerance);

    mouse.drag (*slider, { 0, 10 });
    mouse.wheel (*slider, 1);

    EXPECT_EQ (undoAll(), "change \"gain\", gain, change \"gain\"");
    EXPECT_NEAR (gain.getValue(), 0.0, tolerance);
}

TEST_F (ParameterSliderTest, AWheelRunOnOneSliderLastsUntilAnythingElseHappens)
{
    ParameterSlider other (amount, "other");
    other.setBounds (0, 250, 100, 18);
    editor.addAndMakeVisible (other);
    show (gain);

    const auto withLock = [this] (auto edit)
    {
        const juce::ScopedLock lock (editor.getLock());
        edit (editor.history);
    };

    // The other slider, the named edit, the undo, and the undo with redo each end the run before
    // them, so the next notch opens a new step. The notches on gain add up to 6, and the first
    // undo takes one back for good, which leaves 5.
    mouse.wheel (*slider, 2);
    mouse.wheel (other, 1);
    mouse.wheel (*slider, 1);
    withLock ([this] (KERVHistory& history) { amount.setValue (0.5, &history, "named"); });
    mouse.wheel (*slider, 1);
    withLock ([] (KERVHistory& history) { history.undo(); });
    mouse.wheel (*slider, 1);
    withLock ([] (KERVHistory& history) { history.undo() && history.redo(); });
    mouse.wheel (*slider, 1);
    EXPECT_NEAR (gain.getValue(), 5.0, tolerance);

    EXPECT_EQ (undoAll(), "change \"gain\", change \"gain\", change \"named\", change \"gain\", change \"other\", "
                          "change \"gain\"");
    EXPECT_NEAR (gain.getValue() + amount.getValue(), 0.2, tolerance);
}

TEST_F (ParameterSliderTest, EachNotchMovesAnIntegerByAUnitAtLeast)
{
    SimpleParameter count ("count", 0.0, 2.0, 1.0), order ("order", 0.0, 100.0, 50.0);

    for (auto* parameter : { &count, &order })
        parameter->setInteger (true);

    // Values carry over from row to row: count goes 1, 2, 1, 0, held by its bounds, and order goes
    // 50, 52, 49. A fine notch still moves a whole unit, since a smaller move would be rounded
    // away.
    for (const auto& [parameter, notches, keys, expected] : { std::tuple { &count, 5, juce::ModifierKeys(), 2.0 },
                                                              { &count, -1, shiftKey, 1.0 },
                                                              { &count, -3, juce::ModifierKeys(), 0.0 },
                                                              { &order, 2, ctrlKey, 52.0 },
                                                              { &order, -3, juce::ModifierKeys(), 49.0 } })
    {
        mouse.wheel (show (*parameter), notches, keys);
        EXPECT_EQ (parameter->getValue(), expected) << parameter->getName() << " " << notches;
    }
}

TEST_F (ParameterSliderTest, APressReleasedWithinTheClickDistanceMovesNothing)
{
    show (amount);

    for (const auto distance : { 1, 2, 3 })
    {
        mouse.drag (*slider, { 0, -distance });
        mouse.drag (*slider, { 0, distance }, shiftKey);
        EXPECT_EQ (amount.getValue(), 0.2) << distance;
    }

    // The fourth pixel turns the click into a drag, and all four count from the press: 4/500 is
    // 0.008.
    mouse.drag (*slider, { 0, -4 });
    EXPECT_NEAR (amount.getValue(), 0.208, tolerance);
    EXPECT_EQ (undoAll(), "amount");
}

TEST_F (ParameterSliderTest, TypedValuesAreReadByTheParameter)
{
    show (gain);
    enter ("-6db");
    EXPECT_EQ (gain.getValue(), -6.0);
    enter ("nan");
    EXPECT_EQ (slider->getText(), "-6.00db");

    mouse.doubleClick (*slider);
    mouse.type ("12");
    // A change message that arrives during typing must not overwrite the text, so the click
    // elsewhere still commits 12.
    gain.sendSynchronousChangeMessage();
    mouse.click (editor);
    EXPECT_EQ (gain.getValue(), 12.0);

    mouse.doubleClick (*slider);
    mouse.type ("3");
    mouse.pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (undoAll(), "gain, gain");

    // A fine notch adds 0.1 and 7 fine pixels add 0.0672, while the text shows two decimals.
    // Accepting that text untouched must not replace 0.1672 with 0.17.
    mouse.wheel (*slider, 1, shiftKey);
    mouse.drag (*slider, { 0, -7 }, shiftKey);
    const auto unrounded = gain.getValue();
    enter ({});
    EXPECT_EQ (gain.getValue(), unrounded);
}

TEST_F (ParameterSliderTest, AnyClickFlipsASwitch)
{
    mouse.click (show (power));
    EXPECT_TRUE (power.isOn());
    mouse.click (*slider, rightButton);
    mouse.wheel (*slider, 3);
    EXPECT_EQ (power.getValue(), 0.0);

    // A double click is two flips, so the switch ends off again, and with the two single clicks
    // that makes four steps.
    mouse.doubleClick (*slider);
    EXPECT_FALSE (power.isOn() || slider->isBeingEdited() || dialogs.isMenuOpen());
    EXPECT_EQ (undoAll(), "power, power, power, power");
}

TEST_F (ParameterSliderTest, TheOptionsMenuSetsEveryDrivenParameterInAStepOfItsOwn)
{
    show (band).addParameter (gain);
    mouse.click (*slider);
    EXPECT_THAT (dialogs.getMenuTexts(), testing::ElementsAre ("low", "mid", "high", "band:"));
    EXPECT_TRUE (dialogs.getMenuItem ("low").isTicked);

    // An edit made while the menu is open stays a step apart, because the pick starts its own when
    // it happens.
    amount.setValue (1.0, &editor.history, "other");
    dialogs.pick ("high");
    EXPECT_EQ (band.getValue(), 2.0);
    EXPECT_EQ (gain.getValue(), 2.0);

    EXPECT_EQ (undoAll(), "band, change \"other\"");
    EXPECT_EQ (band.getValue() + gain.getValue(), 0.0);
}

TEST_F (ParameterSliderTest, ThePressThatClosesAMenuStartsNoGesture)
{
    juce::Component menu;

    // The modal component is there at the press and gone before the release. Two pixels are within
    // click distance, so a press that was not ignored would open the menu of band on release.
    for (auto* parameter : { &amount, &band })
    {
        mouse.moveTo (show (*parameter));
        menu.enterModalState (false);
        mouse.press();
        menu.exitModalState (0);
        mouse.moveBy ({ 0, -2 });
        mouse.release();
    }

    EXPECT_EQ (amount.getValue(), 0.2);
    EXPECT_FALSE (dialogs.isMenuOpen());
    EXPECT_EQ (undoAll(), "");
}

TEST_F (ParameterSliderTest, ReadOnlyAndEmptyParametersIgnoreTheMouse)
{
    SimpleParameter fixed ("fixed", 3.0, 3.0, 3.0);
    amount.setReadOnly (true);

    for (auto* parameter : { &amount, &fixed })
    {
        mouse.drag (show (*parameter), { 0, -50 });
        mouse.wheel (*slider, 1);
        mouse.doubleClick (*slider);
        EXPECT_FALSE (slider->isBeingEdited());
        EXPECT_EQ (parameter->getValue(), parameter->getDefault());
    }
}

TEST_F (ParameterSliderTest, ASliderDeletedByItsOwnGestureStillRecordsIt)
{
    // Each change below destroys the slider inside its own notification, so whatever finishes the
    // gesture runs without it and must still record the step. For band it is the pick that changes
    // the value, not the click.
    deletesSliderOnChange = true;

    mouse.click (show (power));
    mouse.wheel (show (gain), 1);
    mouse.click (show (band));
    dialogs.pick ("mid");
    show (amount);
    enter ("0.9");

    EXPECT_EQ (slider, nullptr);
    EXPECT_EQ (undoAll(), "amount, band, change \"gain\", power");
}

TEST_F (ParameterSliderTest, AParameterDeletedUnderItsSliderOrMenuHarmsNothing)
{
    auto doomed = std::make_unique<OnOffParameter> ("doomed", false);
    doomed->setOptionsMenu (false);
    mouse.click (show (*doomed));
    mouse.press();

    // The parameter goes while its menu is open and the button is held. The pick, the rest of the
    // drag, the wheel and the double click then have nothing to change, so no step appears.
    doomed.reset();
    dialogs.pick ("on");
    mouse.moveBy ({ 0, 5 });
    mouse.release();
    mouse.wheel (*slider, 1);
    mouse.doubleClick (*slider);

    EXPECT_EQ (slider->createHelp(), nullptr);
    EXPECT_EQ (undoAll(), "");
}

TEST_F (ParameterSliderTest, TheReadoutWritesOnBehalfOfItsSlider)
{
    mouse.click (show (gain));
    EXPECT_EQ (CompPopup::getContent(), nullptr);

    editor.readouts = true;
    mouse.wheel (*slider, 1);
    auto* popup = dynamic_cast<ParameterPopup*> (CompPopup::getContent());
    ASSERT_NE (popup, nullptr);

    // The text field opens in the popup's slider, not in the one clicked, and the popup stays the
    // same object. Hiding the field with false keeps the typed 9.
    mouse.doubleClick (*slider);
    ASSERT_EQ (CompPopup::getContent(), popup);
    popup->getSlider().getCurrentTextEditor()->setText ("9");
    popup->getSlider().hideEditor (false);

    EXPECT_EQ (gain.getValue(), 9.0);
    EXPECT_EQ (undoAll(), "gain, change \"gain\"");
}

TEST_F (ParameterSliderTest, TheBarRunsFromTheOriginToTheValue)
{
    // In -24 to 24, -12 lies at a quarter and the origin 0 at half, so the bar covers pixels 25 to
    // 50 of 100.
    gain.setValue (-12.0);
    gain.setHelpText ("How loud it is.");
    power.setOn (true);

    const auto picture = render (show (gain));
    const auto isBar = [&] (int x) { return isNear (picture.getPixelAt (x, 9), palette::highlight); };
    EXPECT_TRUE (isBar (30));
    EXPECT_FALSE (isBar (20) || isBar (70));

    juce::OwnedArray<juce::Component> views;
    views.add (slider->createHelp())->setBounds (0, 0, 400, 18);
    views.add (slider->createHelp())->setBounds (0, 24, 250, 36);
    views.add (std::make_unique<ParameterPropertyComp> (band))->setBounds (0, 66, 400, 20);
    views.add (power.createUI())->setBounds (0, 92, 60, 18);
    views.add (amount.createUI())->setBounds (70, 92, 60, 18);
    auto popup = std::make_unique<ParameterPopup> (gain, *slider);
    auto& popupSlider = popup->getSlider();
    views.add (std::move (popup))->setTopLeftPosition (140, 92);

    for (auto* view : views)
        editor.addAndMakeVisible (view);

    slider->showEditor();
    const auto all = render (editor);
    keepPicture (all, "parameters");

    // Every view of a parameter lights the same share of its middle row.
    const auto expectBar = [&] (const juce::Component& control, double from, double to)
    {
        const auto area = editor.getLocalArea (&control, control.getLocalBounds());
        std::vector<double> lit;

        // Collects the centres of lit pixels as shares of the control's width, so controls of
        // different sizes can be compared. On one 60 pixels wide a pixel is about 0.017, so the
        // 0.03 below allows less than two.
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (isNear (all.getPixelAt (x, area.getCentreY()), palette::highlight))
                lit.push_back ((x + 0.5 - area.getX()) / area.getWidth());

        ASSERT_FALSE (lit.empty());
        EXPECT_NEAR (lit.front(), from, 0.03);
        EXPECT_NEAR (lit.back(), to, 0.03);
    };

    for (const auto* view : { &find<ParameterSlider> (*views[0]), &find<ParameterSlider> (*views[1]), &popupSlider })
        expectBar (*view, 0.25, 0.5);

    expectBar (*views[4], 0.0, 0.2);
}

} // namespace
} // namespace kerv::test
