/*
 * Puts controls on a sheet, renders them and compares single pixels with the colours of the
 * palette. The fixture holds a reference to the shared look, which makes it the default for the
 * controls; the sheet owns them and fills the background. The tests add controls, set their state,
 * render the sheet or one control, and probe points worked out from the layout. The two that cover
 * many controls also hand the whole picture to keepPicture.
 */
#include "foundation/ui/IconButton.h"
#include "foundation/ui/LumetLook.h"
#include "foundation/ui/SVGIcon.h"
#include "foundation/ui/Units.h"

#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/Pictures.h"

namespace kerv::test
{
namespace
{

// Members are destroyed in reverse order, so the sheet and its controls are gone before the
// fixture lets go of the look.
class LookTest : public JuceTest
{
protected:
    struct Sheet : juce::Component
    {
        template <typename Control, typename... Arguments>
        Control& add (juce::Rectangle<int> area, Arguments&&... arguments)
        {
            // The array is a member of the sheet, so it deletes the controls while the Component
            // part of the sheet still exists. The returned reference stays valid as long as the
            // sheet does.
            auto* control = new Control (std::forward<Arguments> (arguments)...);
            addAndMakeVisible (controls.add (control));
            control->setBounds (area);
            return *control;
        }

        void paint (juce::Graphics& g) override { g.fillAll (palette::base); }

        juce::OwnedArray<juce::Component> controls;
    };

    LumetLook::Ptr look = LumetLook::getInstance();
    Sheet sheet;
};

TEST_F (LookTest, IsTheDefaultLookForAsLongAsAnybodyHoldsIt)
{
    auto secondHolder = LumetLook::getInstance();
    // One of two references goes here, so the look has to remain the default. Once the second is
    // dropped below, nobody holds it, and the sheet gets some other look.
    look = nullptr;
    EXPECT_EQ (&sheet.getLookAndFeel(), secondHolder.get());

    secondHolder = nullptr;
    EXPECT_EQ (dynamic_cast<LumetLook*> (&sheet.getLookAndFeel()), nullptr);
}

TEST_F (LookTest, EveryIconIsDrawnOnTheSameGrid)
{
    const auto names = juce::StringArray::fromTokens (
        "add bottom c_all c_left c_mid c_right c_side checked clock delete dry fx gainRange gear left load lock logo "
        "offset pan power release right save semiChecked smooth snapshot solo star start top user volume x",
        false);

    for (int i = 0; i < names.size(); ++i)
    {
        const auto path = SVGIcon::getInstance()->getIconPath (names[i]);
        EXPECT_FALSE (path.isEmpty()) << names[i];
        // The margin of 0.01 lets rounding in float pass, but not an icon drawn larger than the
        // grid of 14 by 14.
        EXPECT_TRUE (juce::Rectangle (14.0f, 14.0f).expanded (0.01f).contains (path.getBounds())) << names[i];

        // Nine icons go in a row, each in a field of 80 by 72. Index 10 has column 1 and row 1 and
        // so starts at (84, 76). The 34 names take four rows, which gives the sheet its 720 by
        // 292.
        const juce::Point corner (4 + i % 9 * 80, 4 + i / 9 * 72);
        sheet.add<IconButton> ({ corner.x, corner.y, 46, 46 }, names[i]);
        sheet.add<IconButton> ({ corner.x + 50, corner.y, units::row, units::row }, names[i]);
        sheet.add<IconButton> ({ corner.x + 50, corner.y + 24, units::row, units::row }, names[i]).setToggled (true);
        sheet.add<juce::Label> ({ corner.x, corner.y + 46, 76, units::row }, "", names[i]);
    }

    sheet.setSize (720, 292);
    keepPicture (render (sheet), "icons");

    EXPECT_TRUE (SVGIcon::getInstance()->getIconPath ("unknown").isEmpty());
    EXPECT_EQ (makeMenuItem (1, "plain", {}).image, nullptr);
    EXPECT_EQ (makeMenuItem (1, "gear", "gear").image->getDrawableBounds().toNearestInt(), juce::Rectangle (18, 18));
}

TEST_F (LookTest, AnIconButtonShowsItsStateAndTakesClicksOnlyWhileActive)
{
    auto& button = sheet.add<IconButton> ({ 60, 60 }, "add");
    sheet.setSize (60, 60);
    int numClicks = 0;
    button.onClick = [&] { ++numClicks; };

    // The icon covers the middle pixel, so the colour there tells the two states apart.
    button.setToggled (true);
    EXPECT_TRUE (isNear (render (button).getPixelAt (30, 30), palette::highlight));
    button.setToggled (false);
    EXPECT_TRUE (isNear (render (button).getPixelAt (30, 30), palette::text));

    Mouse mouse (sheet);
    mouse.click (button);
    button.setActive (false);
    mouse.click (button);
    EXPECT_EQ (numClicks, 1);
}

TEST_F (LookTest, TurnedTextStaysInsideItsBox)
{
    // The box is four times as tall as it is wide. Ink more than twice as high as wide shows that
    // the text was turned.
    const juce::Rectangle box (40, 10, 20, 80);
    juce::Image picture (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (picture);
    LumetLook::drawFittedLabelText (g, "frequency", box.toFloat(), juce::Justification::centred);

    // The picture starts out transparent, so all pixels above the alpha threshold come from the
    // text.
    juce::RectangleList<int> ink;
    picture.createSolidAreaMask (ink, 0.1f);
    EXPECT_TRUE (box.contains (ink.getBounds()));
    EXPECT_GT (ink.getBounds().getHeight(), 2 * ink.getBounds().getWidth());
}

TEST_F (LookTest, TheGalleryOfControls)
{
    using juce::Slider;
    showOnScreen (sheet);
    // Columns lie 130 apart and rows 26. cell (2, 5) starts at (268, 138) and, resized to 250 by
    // 70, ends at (518, 208), inside the sheet of 530 by 220.
    const auto cell = [] (int column, int row) { return juce::Rectangle (8 + column * 130, 8 + row * 26, 120, 18); };

    const auto& enabled = sheet.add<juce::TextButton> (cell (0, 0), "button");
    auto& disabled = sheet.add<juce::TextButton> (cell (0, 1), "disabled");
    disabled.setEnabled (false);
    sheet.add<juce::TextButton> (cell (0, 2), "connected").setConnectedEdges (juce::Button::ConnectedOnRight);
    auto& toggle = sheet.add<juce::ToggleButton> (cell (0, 3), "on");
    toggle.setToggleState (true, juce::dontSendNotification);
    sheet.add<juce::TextEditor> (cell (0, 4)).setText ("text editor");
    sheet.add<juce::Label> (cell (0, 5), "", "edited label").showEditor();
    sheet.add<juce::ComboBox> (cell (0, 6)).setText ("combo box");
    auto& scrollBar = sheet.add<juce::ScrollBar> (cell (0, 7), false);
    // A start of 0.2 and a size of 0.3 within the default range of 0 to 1 put the thumb between
    // 0.2 and 0.5. The probes at the end take 0.35 inside it, and 0.1 and 0.7 on either side.
    scrollBar.setCurrentRange (0.2, 0.3);

    const auto addSlider = [&] (juce::Rectangle<int> area, Slider::SliderStyle style) -> Slider&
    {
        auto& slider = sheet.add<Slider> (area, style, Slider::NoTextBox);
        slider.setName ("gain");
        return slider;
    };

    auto& linear = addSlider (cell (1, 0).withHeight (40), Slider::LinearHorizontal);
    // A slider ranges from 0 to 10 by default, so 3 lies at 0.3 of the width, 36 of 120 pixels.
    // The probe at 0.25 falls on pixel 30, which must be clear of the black mark.
    linear.setValue (3.0);
    addSlider (cell (1, 2).withHeight (40), Slider::TwoValueHorizontal).setMinAndMaxValues (2.0, 7.0);
    addSlider (cell (1, 4).withSize (50, 96), Slider::LinearVertical).setValue (3.0);
    addSlider (cell (1, 4).withTrimmedLeft (70).withHeight (40), Slider::Rotary).setValue (3.0);

    auto& tabs = sheet.add<juce::TabbedButtonBar> (cell (2, 0).withWidth (250), juce::TabbedButtonBar::TabsAtTop);
    tabs.addTab ("front", palette::base, 0);
    tabs.addTab ("back", palette::base, 1);

    const juce::Value scale (1.0), shown (true);
    // The panel takes ownership of the row. The pointer is still good for the last check because
    // the sheet keeps the panel.
    auto* row = new juce::SliderPropertyComponent (scale, "scale", 0.1, 10.0, 0.0);
    sheet.add<juce::PropertyPanel> (cell (2, 1).withSize (250, 80))
        .addSection ("section", { row, new juce::BooleanPropertyComponent (shown, "readouts", "visible") });

    // The last argument keeps the window off the desktop, so it is a child of the sheet and
    // appears in the same picture.
    auto& window = sheet.add<juce::DocumentWindow> (cell (2, 5).withSize (250, 70), "window", palette::dark,
                                                    juce::DocumentWindow::allButtons, false);
    window.setDropShadowEnabled (false);

    sheet.setSize (530, 220);
    const auto picture = render (sheet);
    keepPicture (picture, "gallery");

    EXPECT_TRUE (isNear (picture.getPixelAt (toggle.getX() + 10, toggle.getBounds().getCentreY()), palette::highlight));

    // A point at a share of a control's width, on its middle row.
    const auto at = [&] (const juce::Component& control, float share)
    {
        // A tab button is a child of the bar, not of the sheet, so its own bounds would point to
        // the wrong place in the picture.
        const auto area = sheet.getLocalArea (&control, control.getLocalBounds());
        return picture.getPixelAt (area.getX() + juce::roundToInt (share * area.getWidth()), area.getCentreY());
    };

    EXPECT_LT (at (disabled, 0.1f).getBrightness(), at (enabled, 0.1f).getBrightness());
    EXPECT_TRUE (isNear (at (linear, 0.3f), palette::black) && ! isNear (at (linear, 0.25f), palette::black));
    EXPECT_GT (at (scrollBar, 0.35f).getBrightness(), at (scrollBar, 0.1f).getBrightness());
    EXPECT_GT (at (scrollBar, 0.35f).getBrightness(), at (scrollBar, 0.7f).getBrightness());
    // The first tab added becomes the current one.
    EXPECT_TRUE (isNear (at (*tabs.getTabButton (0), 0.1f), palette::highlight));
    EXPECT_FALSE (isNear (at (*tabs.getTabButton (1), 0.1f), palette::highlight));
    EXPECT_EQ (look->getPropertyComponentContentPosition (*row).getRight(), row->getWidth());
}

} // namespace
} // namespace kerv::test
