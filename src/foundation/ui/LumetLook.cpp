/*
 * Paints JUCE widgets as filled boxes with small text and bevelled edges, through one shared,
 * reference-counted look. The overrides turn a widget's size and state into calls of the static
 * box, text and bevel operations, helped by the file-local functions. Painting goes in layers, so
 * the order of calls matters: a later fill or veil tints what lies beneath it, while a bevel drawn
 * last keeps its full strength. The constructor makes the look JUCE's default and records it for
 * getInstance(); the destructor undoes both.
 */
#include "foundation/ui/LumetLook.h"

#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

using Area = juce::Rectangle<float>;

constexpr float minTextScale = 0.7f;
constexpr float thumbThickness = 5.0f;

Area areaOf (int width, int height)
{
    return juce::Rectangle (width, height).toFloat();
}

Area areaOf (const juce::Component& component)
{
    return component.getLocalBounds().toFloat();
}

// Zero is a size of its own and gives square corners; only a negative corner is replaced.
float resolveCorner (float corner)
{
    return corner < 0.0f ? LumetLook::getDefaultCornerSize() : corner;
}

float depthFor (bool isDown)
{
    return isDown ? LumetLook::sunken : LumetLook::raised;
}

// The rounding is applied in the coordinates given here, so scaling the path afterwards scales its
// rounded corners too.
juce::Path makeRoundedTriangle (juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
{
    juce::Path triangle;
    triangle.addTriangle (a, b, c);
    return triangle.createPathWithRoundedCorners (LumetLook::getDefaultCornerSize());
}

// Fills the whole clip region, so it has to follow whatever it should dim; anything drawn later
// stays undimmed.
void veilIfDisabled (juce::Graphics& g, const juce::Component& component)
{
    if (! component.isEnabled())
        g.fillAll (palette::darkTranslucent);
}

void drawRuledText (juce::Graphics& g, const juce::String& text, Area area)
{
    LumetLook::drawFittedLabelText (g, text, area, juce::Justification::left);
    // The rule takes the text colour, which the call above leaves set in the context.
    g.drawLine ({ area.getBottomLeft(), area.getBottomRight() });
}

// The value appears only while an enabled slider is hovered or dragged; otherwise its name does.
// With no decimals the value is rounded, so 2.7 reads "3".
juce::String getSliderText (const juce::Slider& slider, double value, int numDecimals)
{
    if (! slider.isMouseOverOrDragging() || ! slider.isEnabled())
        return slider.getName();

    return numDecimals > 0 ? juce::String (value, numDecimals) : juce::String (juce::roundToInt (value));
}

void fillThumb (juce::Graphics& g, const juce::Slider& slider, double value, Area track)
{
    const auto range = slider.getRange();
    // An empty range would divide by zero, so its thumb rests at the start of the track.
    const auto share = range.isEmpty() ? 0.0f : static_cast<float> ((value - range.getStart()) / range.getLength());

    // The thumb travels the track's length less its own, which keeps it inside at both ends. Since
    // y grows downwards, a vertical share is inverted: in a track 105 high, a share of 0.25 puts
    // the thumb 100 * 0.75 = 75 below the top.
    if (slider.isVertical())
        g.fillRect (track.withHeight (thumbThickness)
                        .translated (0.0f, std::round ((track.getHeight() - thumbThickness) * (1.0f - share))));
    else
        g.fillRect (track.withWidth (thumbThickness)
                        .translated (std::round ((track.getWidth() - thumbThickness) * share), 0.0f));
}

} // namespace

LumetLook::Ptr LumetLook::getInstance()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;
    // The static pointer does not own the look. The returned Ptr keeps it alive, and once the last
    // one is released the next call builds a new look.
    return instance != nullptr ? instance : new LumetLook();
}

// The arrow points downwards and is built once, in a 15 by 15 square; drawComboBox() scales it to
// the button.
LumetLook::LumetLook() : arrow (makeRoundedTriangle ({ 0.0f, 0.0f }, { 7.5f, 15.0f }, { 15.0f, 0.0f }))
{
    setColour (juce::TextEditor::highlightColourId, palette::highlight);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, palette::highlight);
    setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::BooleanPropertyComponent::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::BooleanPropertyComponent::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::AlertWindow::backgroundColourId, palette::base);

    // Text drawn by JUCE's own code looks up these colour ids, so they have to match the text
    // drawn here.
    for (const auto id : std::initializer_list<int> {
             juce::PopupMenu::textColourId, juce::PopupMenu::highlightedTextColourId,
             juce::PopupMenu::headerTextColourId, juce::TextEditor::textColourId, juce::Label::textWhenEditingColourId,
             juce::TextEditor::highlightedTextColourId, juce::CaretComponent::caretColourId,
             juce::AlertWindow::textColourId, juce::FileChooserDialogBox::titleTextColourId,
             juce::FileBrowserComponent::filenameBoxTextColourId,
             juce::DirectoryContentsDisplayComponent::textColourId })
        setColour (id, palette::text);

    instance = this;
    setDefaultLookAndFeel (this);
}

LumetLook::~LumetLook()
{
    // Runs when the last Ptr goes. JUCE falls back to its own default look, and neither it nor
    // getInstance() keeps a pointer to the dead object.
    setDefaultLookAndFeel (nullptr);
    instance = nullptr;
}

juce::Font LumetLook::getLabelFont (float size)
{
    // Text takes 0.8 of the side until it reaches 12: a side of 10 gives 8, and from 15 upwards
    // the font stays at 12.
    return juce::Font (std::min (0.8f * size, 12.0f));
}

void LumetLook::fillBackgroundBox (juce::Graphics& g, Area area, float corner)
{
    fillRoundedBox (g, area, palette::base, corner);
}

void LumetLook::fillRoundedBox (juce::Graphics& g, Area area, juce::Colour colour, float corner)
{
    g.setColour (colour);
    g.fillRoundedRectangle (area, resolveCorner (corner));
}

// Draws a one-pixel outline shaded from top to bottom, then translucent bands that fade inwards
// from the edges. It adds to what is already there, so the box must be filled first.
void LumetLook::drawBevel (juce::Graphics& g, Area area, float depth, float corner, juce::Colour colour)
{
    if (area.isEmpty())
        return;

    const auto dark = colour.withMultipliedBrightness (0.5f);
    const auto light = colour.withMultipliedBrightness (1.5f);
    const auto lighter = colour.withMultipliedBrightness (2.0f);
    const auto top = area.getY(), bottom = area.getBottom();
    // The band never exceeds the box: a depth of 10 in a box 6 high fades over 6.
    const auto band = std::min (std::abs (depth), area.getHeight());
    // A depth of zero counts as not raised. It gets the dark-to-light outline and then stops, as
    // its band is empty.
    const auto isRaised = depth > 0.0f;

    g.setGradientFill (juce::ColourGradient::vertical (isRaised ? light : dark, top, isRaised ? dark : light, bottom));
    g.drawRoundedRectangle (area, resolveCorner (corner), 1.0f);

    // A gradient without length has no direction, and would tint the whole box.
    if (band <= 0.0f)
        return;

    const auto shade = [&] (juce::Colour atEdge, float edge, float fadedOut)
    {
        // Both ends share one colour and differ only in alpha, so the band fades without changing
        // hue. Past the faded end the gradient stays transparent, which is why filling the whole
        // box marks just one edge and still follows the rounded corners.
        g.setGradientFill (juce::ColourGradient::vertical (atEdge, edge, atEdge.withAlpha (0.0f), fadedOut));
        g.fillRoundedRectangle (area, resolveCorner (corner));
    };

    if (isRaised)
    {
        shade (dark.withAlpha (0.2f), bottom, bottom - band);
        shade (lighter.withAlpha (0.2f), top, top + band);
    }
    else
    {
        shade (dark.withAlpha (0.1f), top, top + band);
    }
}

void LumetLook::drawFittedLabelText (juce::Graphics& g, const juce::String& text, Area area,
                                     juce::Justification justification, juce::Colour colour)
{
    const auto box = area.reduced (2.0f);

    // The size comes from the shorter side after the margin is taken off: an area of 100 by 14
    // leaves 96 by 10, which gives a font of 8.
    g.setFont (getLabelFont (std::min (box.getWidth(), box.getHeight())));
    g.setColour (colour);

    if (box.getHeight() > box.getWidth())
    {
        // The rotation must not reach later drawing, such as the caller's bevel, so it is undone
        // at the end of this block.
        const juce::Graphics::ScopedSaveState state (g);
        // A quarter turn clockwise about the origin, then a move to the top right corner, lays a
        // box with swapped sides exactly over this one. For a box from (2, 2) to (12, 42), the
        // local origin lands on (12, 2) and the local corner (40, 10) on (2, 42).
        g.addTransform (
            juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi).translated (box.getTopRight()));
        g.drawText (text, Area (box.getHeight(), box.getWidth()), justification, true);
    }
    else
    {
        // The line limit grows with the height, so a tall box may wrap its text many times: a box
        // 16 high allows 32 lines. Text may also be squeezed to 0.7 of its width.
        const auto maxLines = static_cast<int> (2.0f * box.getHeight());
        g.drawFittedText (text, box.getSmallestIntegerContainer(), justification, maxLines, minTextScale);
    }
}

int LumetLook::getDefaultScrollbarWidth()
{
    return units::row;
}

int LumetLook::getScrollbarButtonSize (juce::ScrollBar&)
{
    return units::row;
}

void LumetLook::drawScrollbarButton (juce::Graphics& g, juce::ScrollBar&, int width, int height, int direction, bool,
                                     bool isOver, bool isDown)
{
    constexpr int up = 0, down = 2;
    const auto area = areaOf (width, height);

    // Buttons pointing left or right get the bevel but no arrow.
    if (direction == up || direction == down)
    {
        // The foot is the flat side and the tip lies opposite. In a button 20 high, up gives a
        // foot at 20 and a tip at 0, and down the reverse.
        const auto foot = direction == up ? area.getBottom() : 0.0f;
        auto shape = makeRoundedTriangle ({ 0.0f, foot }, { area.getCentreX(), area.getBottom() - foot },
                                          { area.getRight(), foot });
        shape.applyTransform (shape.getTransformToScaleToFit (area.reduced (2.0f), true));
        g.setColour (palette::text);

        if (isOver || isDown)
            g.fillPath (shape);
        else
            g.strokePath (shape, juce::PathStrokeType (1.0f));
    }

    drawBevel (g, area, raised);
}

void LumetLook::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                               bool isVertical, int thumbStart, int thumbSize, bool, bool)
{
    // The thumb's start is a position along the bar in component coordinates, so it replaces x or
    // y instead of being added to it.
    const auto thumb = isVertical ? juce::Rectangle (x, thumbStart, width, thumbSize)
                                  : juce::Rectangle (thumbStart, y, thumbSize, height);

    g.fillAll (palette::base.darker (0.4f));
    // With no depth this draws only the outline of the groove; the thumb is then laid over it.
    drawBevel (g, juce::Rectangle (x, y, width, height).toFloat(), 0.0f);
    fillBackgroundBox (g, thumb.toFloat());
    drawBevel (g, thumb.toFloat(), raised);
}

// The colour JUCE passes in is ignored: the toggle state alone picks the fill. Edges joined to a
// neighbouring button get a one-pixel line. The bevel is left to the callers and to
// drawButtonText(), so that it can go over the text.
void LumetLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto area = areaOf (button);
    fillRoundedBox (g, area, button.getToggleState() ? palette::highlight : palette::base);
    g.setColour (palette::over);

    if (button.isConnectedOnTop())
        g.fillRect (area.withHeight (1.0f));

    if (button.isConnectedOnBottom())
        g.fillRect (area.withTop (area.getBottom() - 1.0f));

    if (button.isConnectedOnLeft())
        g.fillRect (area.withWidth (1.0f));

    if (button.isConnectedOnRight())
        g.fillRect (area.withLeft (area.getRight() - 1.0f));
}

void LumetLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    drawFittedLabelText (g, button.getButtonText(), areaOf (button), juce::Justification::centred);
    // Follows the text so that a disabled button's caption is dimmed along with its background.
    veilIfDisabled (g, button);

    if (isOver && button.isEnabled())
        fillRoundedBox (g, areaOf (button), palette::highlightTranslucent);

    drawBevel (g, areaOf (button), depthFor (isDown));
}

// The on state shows in the fill that drawButtonBackground() chooses, not in the bevel, which
// stays raised even while the button is pressed.
void LumetLook::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isOver, bool isDown)
{
    drawButtonBackground (g, button, palette::dark, isOver, isDown);
    drawFittedLabelText (g, button.getButtonText(), areaOf (button), juce::Justification::centred);
    drawBevel (g, areaOf (button), raised);

    if (isOver)
        fillRoundedBox (g, areaOf (button), palette::highlightTranslucent);
}

void LumetLook::drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool isOver, bool isDown)
{
    LookAndFeel_V2::drawDrawableButton (g, button, isOver, isDown);
    drawBevel (g, areaOf (button), depthFor (isDown));
}

void LumetLook::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    g.fillAll (palette::base);
    drawBevel (g, areaOf (width, height), sunken);
}

void LumetLook::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    drawBevel (g, areaOf (width, height), sunken);
}

// Only the label's text editor asks, and its text should be no larger than the one it replaces.
juce::Font LumetLook::getLabelFont (juce::Label& label)
{
    return getLabelFont (static_cast<float> (std::min (label.getWidth(), label.getHeight())));
}

void LumetLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // While the label is edited its text editor shows the text, and drawing it here too would put
    // one over the other.
    if (! label.isBeingEdited())
        drawFittedLabelText (g, label.getText(), areaOf (label), label.getJustificationType());
}

void LumetLook::drawComboBox (juce::Graphics& g, int, int, bool isDown, int buttonX, int buttonY, int buttonWidth,
                              int buttonHeight, juce::ComboBox& box)
{
    const auto button = juce::Rectangle (buttonX, buttonY, buttonWidth, buttonHeight).toFloat();

    if (isDown)
        g.setColour (palette::black);

    // Scaling keeps the arrow's proportions and leaves a margin of one pixel.
    g.fillPath (arrow, arrow.getTransformToScaleToFit (button.reduced (1.0f), true));

    // Passing true counts the box's children, so hovering over its text label highlights the
    // button as well.
    if (box.isMouseOver (true))
    {
        g.setColour (palette::highlightTranslucent);
        g.fillRect (button);
    }

    veilIfDisabled (g, box);
    drawBevel (g, button, raised);
}

juce::Font LumetLook::getPopupMenuFont()
{
    // 15 is the smallest size that reaches the limit of 12.
    return getLabelFont (15.0f);
}

void LumetLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (palette::base);
    drawBevel (g, areaOf (width, height), raised);
}

void LumetLook::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (palette::base);
}

void LumetLook::drawMenuBarItem (juce::Graphics& g, int width, int height, int, const juce::String& text,
                                 bool isOverItem, bool isOpen, bool, juce::MenuBarComponent&)
{
    const juce::Rectangle area (width, height);

    g.fillAll (isOverItem || isOpen ? juce::Colours::red : palette::base);
    g.drawFittedText (text, area.reduced (1), juce::Justification::centred, 2, minTextScale);
    g.drawRect (area);
}

// Handles one-value and two-value sliders alike by collecting their values first and then drawing
// a thumb and a text for each one. The positions JUCE passes in are unused, as fillThumb() works
// from the values.
void LumetLook::drawLinearSlider (juce::Graphics& g, int, int y, int, int height, float, float, float,
                                  juce::Slider::SliderStyle style, juce::Slider& slider)
{
    using Slider = juce::Slider;
    // Dragging then changes the value from where it is instead of jumping to the mouse. As it is
    // set while painting, it takes hold with the slider's first paint.
    slider.setSliderSnapsToMousePosition (false);

    std::vector<double> values;

    if (style == Slider::TwoValueHorizontal)
        values = { slider.getMinValue(), slider.getMaxValue() };
    else if (style == Slider::LinearHorizontal || style == Slider::LinearBar || style == Slider::LinearVertical)
        values = { slider.getValue() };
    else
        return;

    // The track spans the component's full width, while its vertical extent is the one JUCE passes
    // in.
    const auto track = juce::Rectangle (0, y, slider.getWidth(), height).toFloat();

    for (const auto value : values)
        fillThumb (g, slider, value, track);

    // The text strip is at most one row high at the top of a vertical slider, and the upper half
    // of a horizontal one.
    auto band = track.withHeight (slider.isVertical() ? std::min<float> (units::row, track.getHeight())
                                                      : track.getHeight() / 2.0f);
    g.setColour (palette::darkTranslucent);
    g.fillRect (band);
    g.setColour (palette::black);

    // Other styles have returned by now, so there is at least one value. Two values in a band 200
    // wide get 100 each, the minimum on the left, as the loop cuts the parts off from that side.
    const auto textWidth = band.getWidth() / static_cast<float> (values.size());

    for (const auto value : values)
        g.drawText (getSliderText (slider, value, 2), band.removeFromLeft (textWidth), juce::Justification::centred);

    g.drawRect (track);
    veilIfDisabled (g, slider);
}

void LumetLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float, float, float,
                                  juce::Slider& slider)
{
    const juce::Rectangle box (x, y, width, height);
    const auto origin = slider.isDoubleClickReturnEnabled() ? slider.getDoubleClickReturnValue() : slider.getMinimum();
    // Full colour is reached three quarters of the way from the origin to the maximum. For a range
    // of -50 to 50 with its origin at 0, the span is 37.5, so both 15 and -15 give a level of 0.4.
    // The lower limit avoids dividing by zero when the origin is the maximum.
    const auto span = std::max ((slider.getMaximum() - origin) * 0.75, 0.0001);
    const auto level = std::min (std::abs (slider.getValue() - origin) / span, 1.0);

    const auto wholeStep = std::round (slider.getInterval());
    // A continuous slider has an interval of 0 and so shows two decimals, as does a step of 0.5. A
    // step of 1, or one within 0.005 of a whole number, shows none.
    const auto hasWholeSteps = wholeStep != 0.0 && std::abs (slider.getInterval() - wholeStep) < 0.005;

    g.drawRect (box);
    g.setColour (juce::Colours::red.withAlpha (static_cast<float> (level)));
    g.fillRect (box);
    g.setColour (palette::black);
    g.drawFittedText (getSliderText (slider, slider.getValue(), hasWholeSteps ? 0 : 2), box,
                      juce::Justification::centred, 2, minTextScale);
    veilIfDisabled (g, slider);
}

void LumetLook::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                              juce::TextLayout& layout)
{
    g.fillAll (palette::base);
    layout.draw (g, textArea.toFloat());
    drawBevel (g, areaOf (alert), raised);
}

void LumetLook::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int width, int height, int,
                                            int, const juce::Image*, bool)
{
    g.fillAll (palette::base);
    // The title is centred on the whole bar; the icon and the title area that JUCE offers are not
    // used.
    drawFittedLabelText (g, window.getName(), areaOf (width, height), juce::Justification::centred);
    drawBevel (g, areaOf (width, height), raised);
}

// The caller takes ownership of the button. Any type other than close and minimise gets the
// maximise button, so the result is never null.
juce::Button* LumetLook::createDocumentWindowButton (int type)
{
    switch (type)
    {
        case juce::DocumentWindow::closeButton: return new juce::TextButton ("x", "close");
        case juce::DocumentWindow::minimiseButton: return new juce::TextButton ("-", "minimize");
        default: return new juce::TextButton ("O", "maximize");
    }
}

void LumetLook::drawTabButton (juce::TabBarButton& tab, juce::Graphics& g, bool, bool)
{
    g.fillAll (tab.isFrontTab() ? palette::highlight : palette::base);
    g.setColour (palette::black);
    g.setFont (getLabelFont (static_cast<float> (tab.getHeight())));
    g.drawFittedText (tab.getButtonText(), tab.getLocalBounds(), juce::Justification::centred, 1, minTextScale);
    drawBevel (g, areaOf (tab), raised);
}

void LumetLook::drawPropertyPanelSectionHeader (juce::Graphics& g, const juce::String& name, bool isOpen, int width,
                                                int height)
{
    drawRuledText (g, (isOpen ? "- " : "+ ") + name, areaOf (width, height));
}

void LumetLook::drawPropertyComponentLabel (juce::Graphics& g, int width, int height, juce::PropertyComponent& property)
{
    drawRuledText (g, property.getName(), areaOf (width, height));
}

juce::Rectangle<int> LumetLook::getPropertyComponentContentPosition (juce::PropertyComponent& property)
{
    // The editor gets the right third, rounded down: for a width of 100 it is 33 wide and starts
    // at 67.
    return property.getLocalBounds().removeFromRight (property.getWidth() / 3);
}

void LumetLook::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&, const juce::String& name, int,
                                       int width, int height, bool, bool, int)
{
    g.drawFittedText (name, { width, height }, juce::Justification::left, 1, minTextScale);
}

} // namespace kerv
