/*
 * Writes small skins as XML beside JPEG pictures, loads them, and checks both what the model
 * reports and which pixels a view paints. The constructor puts the pictures in place, load() fills
 * a skin and waits for its loader, show() opens a view on it, and shows() samples the current
 * view, so show() has to run before it. Changes reach the view through the message queue, which
 * these helpers run before a result is compared.
 */
#include "editor/skin/KERVSkin.h"
#include "editor/skin/SkinDrawing.h"
#include "editor/skin/SkinGUI.h"
#include "editor/skin/SkinLoader.h"
#include "foundation/ui/CompPopup.h"
#include "parameters/model/SimpleParameter.h"

#include "support/JuceTest.h"
#include "support/Mouse.h"
#include "support/Pictures.h"
#include "support/TestEditor.h"

namespace kerv::test
{
namespace
{

const auto backgroundColour = juce::Colour (0xff204060);
const std::array frameColours { juce::Colours::red, juce::Colours::lime, juce::Colours::blue };

class SkinTest : public JuceTest
{
protected:
    SkinTest()
    {
        // Neither image is cleared on creation, so all pixels have to be painted below; three
        // frames of 50 rows fill the strip's 150 exactly.
        juce::Image background (juce::Image::RGB, 8, 6, false), strip (juce::Image::RGB, 100, 150, false);
        background.clear (background.getBounds(), backgroundColour);

        // std::exchange hands out the old top and advances it, so the frames start at rows 0, 50
        // and 100.
        for (int top = 0; const auto colour : frameColours)
            strip.clear ({ 0, std::exchange (top, top + 50), 100, 50 }, colour);

        writePicture (background, file.getSiblingFile ("background.jpg"));
        writePicture (strip, file.getSiblingFile ("knob.jpg"));
        // A real picture one folder above the skin, so that a null image in the path test means
        // refused and not merely missing.
        writePicture (strip, file.getSiblingFile ("../outside.jpg"));
        editor.setSize (2000, 2000);
    }

    /** A comp that covers (100, 100, 100, 50) with three frames. */
    static juce::String knob (const juce::String& attributes, const juce::String& area = "100,100,100,50")
    {
        // The id doubles as the picture's name, knob.jpg, and end='2' makes the frames run from 0
        // to 2.
        return "<comp id='knob' graphicarea='" + area + "' end='2' " + attributes + "/>";
    }

    void load (Skin& target, const juce::String& comps, const juce::String& bounds = "0,0,800,600")
    {
        target.loadFromFile (writeFile (file, "<skin bounds='" + bounds + "'><comps>" + comps + "</comps></skin>"));
        // A failure here leaves only load(); the calling test would carry on with a half-loaded
        // skin.
        ASSERT_TRUE (deliverMessagesUntil ([&] { return ! target.getLoader().isLoading(); }));
    }

    SkinGUI& show (Skin& target, double scale = 1.0)
    {
        // emplace() destroys the former view first, so a reference kept from an earlier show()
        // dangles.
        editor.addAndMakeVisible (view.emplace (target, scale));
        deliverMessages();
        return *view;
    }

    // The default point is the centre of the area that knob() covers: 100 + 100 / 2 and 100 + 50 /
    // 2. Colours are compared with isNear because JPEG alters them slightly.
    bool shows (juce::Colour colour, int x = 150, int y = 125)
    {
        deliverMessages();
        return isNear (render (*view).getPixelAt (x, y), colour);
    }

    const juce::File file = folders.root.getChildFile ("skins/test/skin.kervskin");
    Skin skin;
    KERVSkin productSkin;
    TestEditor editor;
    // Declared last, so that it is destroyed before the editor that holds it and the skins it
    // draws.
    std::optional<SkinGUI> view;
};

TEST_F (SkinTest, RectanglesAreCutAtEverySeparatorAndKeptSane)
{
    // A comma followed by a space encloses an empty part that counts as 0, so "10, 20, 300, 40"
    // uses up its four numbers at 10, 0, 20, 0. Trailing letters are dropped, missing numbers
    // become 0, positions and sizes stop at 8192, and a negative size becomes 0.
    for (const auto& [text, expected] : { std::pair (" 10,20;300 40", "10 20 300 40"),
                                          { "10, 20, 300, 40", "10 0 20 0" },
                                          { "-5,3x,7", "-5 3 7 0" },
                                          { "-99999999999999999999,0,2147483647,-1", "-8192 0 8192 0" } })
        EXPECT_EQ (parseSkinRectangle (text).toString(), expected);
}

TEST_F (SkinTest, ReadsItsCompsAndKeepsThemWhenTheNextFileIsBroken)
{
    // Two comps share an id, and the later one is found by it. The first has a start of 5 but no
    // end, which collapses its range to 0..0.
    load (skin, "<a id='x' start='5'/> text <b id='x' start='2' end='9' sensitivity='nan' graphicarea='1,2,3,4'/>");
    skin.loadFromFile (writeFile (folders.root.getChildFile ("broken"), "<skin"));
    deliverMessages();

    ASSERT_EQ (skin.getComps().getNumListItems(), 2);
    EXPECT_EQ (skin.getSkinFile(), file);
    EXPECT_EQ (skin.getComps().getItem (0)->getRange(), juce::Range (0, 0));

    auto& comp = *skin.findComp ("x");
    comp.setValue (0.5);
    // The range 2..9 is 7 wide, so 0.5 lands at 2 + 3.5. The unusable sensitivity reads as 100,
    // and the missing control area falls back to the graphic area.
    EXPECT_EQ (comp.getFramePosition(), 5.5);
    EXPECT_EQ (comp.getParameterIndex(), 1);
    EXPECT_EQ (comp.getSensitivity(), 100);
    EXPECT_EQ (comp.getControlArea().toString(), "1 2 3 4");
}

TEST_F (SkinTest, NoPictureIsReadFromOutsideTheSkinsFolder)
{
    // With this folder present, the path through sub/.. leads to the existing outside picture on
    // disk too.
    file.getSiblingFile ("sub").createDirectory();

    for (const auto& id : { juce::String ("../outside"), juce::String ("sub/../../outside"),
                            file.getSiblingFile ("../outside").getFullPathName() })
    {
        // The ordinary knob loads beside the refused comp, which shows that one bad path does not
        // stop the other pictures.
        load (skin, "<comp id='" + id + "'/>" + knob (""));
        EXPECT_TRUE (skin.findComp (id)->getImage().isNull()) << id;
        EXPECT_TRUE (skin.findComp ("knob")->getImage().isValid());
    }
}

TEST_F (SkinTest, TheScaleIsLimitedAndCurrentOnEveryThread)
{
    EXPECT_EQ (skin.getUiScale(), Skin::unsetScale);
    // A skin without bounds fits any screen at the largest scale; where there is none, it keeps its own.
    load (skin, {}, "0, 0, 800, 600");
    // The spaced bounds above read as 0 0 0 0, which is how this skin comes to have none.
    EXPECT_EQ (skin.getUiScale(), hasDisplay() ? 5.0 : 1.0);

    // Reads both settings while this thread changes the scale and loads a skin. The jthread asks
    // for a stop and joins when the test ends.
    const std::jthread saver (
        [this] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
                ASSERT_TRUE (skin.getUiScale() > 0.0 && ! productSkin.getShowReadouts());
        });

    // The order matters: 7.0 is cut to 5.0, and the next two cases expect that same 5.0, so -1.0
    // is not raised to the lower limit of 0.2.
    for (const auto& [wanted, stored] : { std::pair (0.1, 0.2), { 7.0, 5.0 }, { std::nan (""), 5.0 }, { -1.0, 5.0 } })
    {
        skin.setUiScale (wanted, true);
        EXPECT_EQ (skin.getUiScale(), stored);
    }

    // A write through the juce::Value skips the limits of setUiScale(), so 0.1 stays, and it can
    // be read back before any message is delivered.
    juce::Value (skin.getUiScaleValue()) = 0.1;
    EXPECT_EQ (skin.getUiScale(), 0.1);

    // At a scale of 5 the view would be 20000 wide, but it is held at 4000 even with a comp of the
    // largest int width.
    load (skin, knob ("", "0,0,2147483647,9"), "0,0,4000,2000");
    EXPECT_EQ (show (skin, 5.0).getWidth(), 4000);
}

TEST_F (SkinTest, TheViewDrawsTheFrameOfEachValueThroughItsClip)
{
    struct Case
    {
        const char* attributes;
        double value;
        juce::Colour centre, corner;
    };

    const auto [first, second, third] = frameColours;
    const auto blend = second.interpolatedWith (third, 0.5f);

    // With frames 0 to 2, a value of 0.75 is position 1.5: type 1 shows frame 1, or an even mix of
    // frames 1 and 2 when interpolating. Type 2 shows frame 1 already at position 0.2. Clip 1 cuts
    // the corners, clip 3 hides everything, and 9.0 without a type draws nothing instead of the
    // last frame.
    for (const auto& [attributes, value, centre, corner] :
         { Case { "type='1'", 0.75, second, second }, Case { "type='1' interpolation='1'", 0.75, blend, blend },
           Case { "type='2'", 0.1, second, second }, Case { "clip='1'", 1.0, third, backgroundColour },
           Case { "clip='3'", 0.0, backgroundColour, backgroundColour },
           Case { "", 9.0, backgroundColour, backgroundColour } })
    {
        load (skin, knob (attributes), "0,0,300,200");
        show (skin);
        // The fresh comp stands at its first frame, so the colours checked below come from
        // setValue() and a repaint.
        EXPECT_EQ (shows (first), juce::String (attributes) != "clip='3'");

        skin.findComp ("knob")->setValue (value);
        EXPECT_TRUE (shows (centre)) << attributes;
        EXPECT_TRUE (shows (corner, 102, 102)) << attributes;
    }
}

TEST_F (SkinTest, AFeatheredClipFadesTowardsItsEdges)
{
    load (skin,
          knob ("clip='1' gradient='0.4'", "150,10,100,50") + knob ("clip='1'", "20,70,100,50")
              + knob ("clip='2'", "150,70,100,50") + knob ("gradient='0.2'", "20,10,100,50"),
          "10,0,260,130");
    // The skin starts at x = 10 and is drawn at twice its size, so a skin point lands at ((x - 10)
    // * 2, y * 2): the centre (70, 35) of the last knob is pixel (120, 70).
    const auto picture = render (show (skin, 2.0));
    keepPicture (picture, "skin");

    // At twice the size, the ellipses cut the corners of their frames, clip 2 keeps them, and feathers blend.
    const auto red = frameColours[0];
    const auto isAt = [&] (int x, int y, juce::Colour colour) { return isNear (picture.getPixelAt (x, y), colour); };

    for (const auto& [x, y, colour] : { std::tuple (120, 70, red),
                                        { 380, 70, red },
                                        { 282, 142, red },
                                        { 284, 24, backgroundColour },
                                        { 22, 142, backgroundColour } })
        EXPECT_TRUE (isAt (x, y, colour)) << x << ", " << y;

    for (const auto& [x, y] : { std::pair (24, 70), { 342, 70 } })
        EXPECT_FALSE (isAt (x, y, red) || isAt (x, y, backgroundColour)) << x << ", " << y;

    // All four comps share the id, so this finds the last one, with a gradient of 0.2 and no clip.
    const auto mask = createClipMask (*skin.findComp ("knob"), { 100, 50 });
    const auto opacityAt = [&] (int x, int y) { return mask.getPixelAt (x, y).getFloatAlpha(); };

    // The feather takes 10 pixels at each side and 5 at top and bottom. Two opacities multiply to
    // 1 only if both are 1; row 2 has its centre at 2.5 of 5, hence 0.5, and column 99 lies 0.5 of
    // 10 from the edge, hence 0.05.
    EXPECT_EQ (opacityAt (10, 5) * opacityAt (89, 44), 1.0f);
    EXPECT_NEAR (opacityAt (50, 2), 0.5, 0.01);
    EXPECT_LT (opacityAt (99, 25), 0.06);
}

TEST_F (SkinTest, AnOpenViewFollowsANewSkinOnceItIsLoadedAndOutlivesIt)
{
    auto shortLived = std::make_unique<Skin>();
    show (*shortLived);
    load (*shortLived, knob ("type='1'", "110,110,100,50"), "10,10,400,300");
    shortLived->getUiScaleValue() = 0.5;

    // The comp lies 100 inside the skin's origin, so at half size it starts at 50. This call also
    // delivers the scale change that the bounds below depend on.
    EXPECT_TRUE (shows (frameColours[0], 51, 51));
    EXPECT_TRUE (shows (backgroundColour, 48, 48));
    EXPECT_EQ (view->getLocalBounds(), juce::Rectangle (200, 150));

    // The skin dies right after a load was started, and the view has to survive that and paint
    // nothing.
    shortLived->loadFromFile (file);
    shortLived.reset();
    EXPECT_TRUE (shows (juce::Colours::transparentBlack, 48, 48));
}

TEST_F (SkinTest, AViewGivenMoreRoomThanItsScaleKeepsItsCompsOnTheBackground)
{
    load (skin, knob ("type='1'", "110,110,100,50"), "10,10,400,300");
    EXPECT_EQ (show (skin, 0.25).getLocalBounds(), juce::Rectangle (100, 75));

    // As the editor does, whose minimum width is larger.
    view->setBounds (0, 0, 200, 100);

    // The comp still starts at 100 * 0.25 = 25 and the background still ends at 100 by 75: the
    // extra room does not change the scale.
    EXPECT_TRUE (shows (frameColours[0], 26, 26));
    EXPECT_TRUE (shows (backgroundColour, 24, 24));
    EXPECT_TRUE (shows (backgroundColour, 98, 73));
    EXPECT_FALSE (shows (backgroundColour, 102, 50));
    EXPECT_FALSE (shows (backgroundColour, 50, 77));
}

TEST_F (SkinTest, DraggingTheBorderScalesTheSkin)
{
    load (skin, knob (""));
    EXPECT_EQ (show (skin, 0.75).getLocalBounds(), juce::Rectangle (600, 450));

    Mouse mouse (editor);
    // Two pixels inside the right border, where the drag takes hold of the edge. Only x moves,
    // from a width of 600 to 1200, and the height follows to keep the proportions.
    mouse.moveTo (*view, { 598, 200 });
    mouse.press();
    mouse.moveBy ({ 600, 0 });
    mouse.release();
    deliverMessages();

    EXPECT_EQ (skin.getUiScale(), 1.5);
    EXPECT_EQ (view->getBounds(), juce::Rectangle (1200, 900));
}

TEST_F (SkinTest, ClicksStepAToggleThroughAllItsFramesAndRound)
{
    // 1.0 / 49 is inexact, and 49 times it falls just short of 1, so a toggle that adds up steps
    // could miss its last frame. Click 50 has to return to frame 0.
    constexpr int numSteps = 49;
    load (skin, "<comp id='x' type='2' graphicarea='10,10,50,50' end='" + juce::String (numSteps) + "'/>");

    Mouse mouse (show (skin));
    mouse.moveTo (*view, { 30, 30 });

    for (int click = 1; click <= numSteps + 1; ++click)
    {
        mouse.press();
        mouse.release();
        deliverMessages();
        ASSERT_NEAR (skin.findComp ("x")->getFramePosition(), click % (numSteps + 1), 1.0e-6);
    }
}

TEST_F (SkinTest, ABoundCompShowsAndChangesItsParameter)
{
    SimpleParameter parameter ("knob", 0.0, 10.0, 0.0);
    load (productSkin, knob ("type='1' title='Drive' usecontrollarea='1' controllarea='150,100,50,50'"));
    productSkin.bindParameters ({ &parameter });

    Mouse mouse (show (productSkin));

    const auto dragUpFrom = [&] (int x)
    {
        mouse.moveTo (*view, { x, 125 });
        mouse.press();
        mouse.moveBy ({ 0, -250 });
        mouse.release();
    };

    // The first drag starts left of the control area, which begins at 150, and must change
    // nothing. The second alone gives 5.0, which is half the range and therefore frame 1.
    dragUpFrom (120);
    dragUpFrom (170);
    EXPECT_EQ (parameter.getValue(), 5.0);
    EXPECT_EQ (editor.history.getUndoDescription(), "Drive");
    EXPECT_TRUE (shows (frameColours[1]));
    EXPECT_EQ (CompPopup::getContent(), nullptr);

    productSkin.getShowReadoutsValue() = true;
    dragUpFrom (170);
    EXPECT_NE (CompPopup::getContent(), nullptr);

    // Loading replaces the comps without another bindParameters(), yet the new one follows the
    // parameter: 3.0 of 10 is position 0.6, which shows frame 0.
    load (productSkin, knob ("type='1'"));
    parameter.setValue (3.0);
    EXPECT_TRUE (shows (frameColours[0]));
}

} // namespace
} // namespace kerv::test
