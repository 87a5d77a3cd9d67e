#pragma once

#include "foundation/ui/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** The one look of the editor, bevelled grey boxes with white text, and the drawing operations it is made of.

    It is JUCE's default look while anybody holds it. Getting and releasing it need the message manager's lock, as
    setting the default look does; they need no display. It draws on whichever thread paints: the message thread, or
    JUCE's rendering thread with the message manager locked.
*/
class LumetLook final : public juce::LookAndFeel_V3, public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<LumetLook>;

    [[nodiscard]] static Ptr getInstance();
    ~LumetLook() override;

    /** The bevel depths used throughout. */
    static constexpr float raised = 10.0f;
    static constexpr float sunken = -10.0f;

    /** Any negative corner stands for the default size. */
    static constexpr float defaultCorner = -1.0f;
    [[nodiscard]] static constexpr float getDefaultCornerSize() { return 5.0f; }

    /** The font for a box whose shorter side has this size. */
    [[nodiscard]] static juce::Font getLabelFont (float size);

    static void fillBackgroundBox (juce::Graphics& g, juce::Rectangle<float> area, float corner = defaultCorner);
    static void fillRoundedBox (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour,
                                float corner = defaultCorner);

    /** Raised for a positive depth, else sunken. */
    static void drawBevel (juce::Graphics& g, juce::Rectangle<float> area, float depth, float corner = defaultCorner,
                           juce::Colour colour = palette::base);

    /** Ignores the current colour. In an area taller than wide the text runs downwards. */
    static void drawFittedLabelText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                                     juce::Justification justification, juce::Colour colour = palette::text);

    int getDefaultScrollbarWidth() override;
    int getScrollbarButtonSize (juce::ScrollBar&) override;
    void drawScrollbarButton (juce::Graphics&, juce::ScrollBar&, int width, int height, int direction, bool isVertical,
                              bool isOver, bool isDown) override;
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isOver, bool isDown) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isOver, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isOver, bool isDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isOver, bool isDown) override;
    void drawDrawableButton (juce::Graphics&, juce::DrawableButton&, bool isOver, bool isDown) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    juce::Font getLabelFont (juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;

    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isOver, juce::MenuBarComponent&) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int index, const juce::String& text, bool isOverItem,
                          bool isOpen, bool isOverBar, juce::MenuBarComponent&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int width, int height, int titleX,
                                     int titleWidth, const juce::Image* icon, bool isTitleOnLeft) override;
    juce::Button* createDocumentWindowButton (int type) override;

    int getTabButtonSpaceAroundImage() override { return 0; }
    int getTabButtonOverlap (int) override { return 0; }
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isOver, bool isDown) override;

    void drawPropertyPanelSectionHeader (juce::Graphics&, const juce::String& name, bool isOpen, int width,
                                         int height) override;
    void drawPropertyComponentBackground (juce::Graphics&, int, int, juce::PropertyComponent&) override {}
    void drawPropertyComponentLabel (juce::Graphics&, int width, int height, juce::PropertyComponent&) override;
    juce::Rectangle<int> getPropertyComponentContentPosition (juce::PropertyComponent&) override;

    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& name, int id,
                                int width, int height, bool isOver, bool isDown, int flags) override;

private:
    LumetLook();

    static inline LumetLook* instance = nullptr;

    const juce::Path arrow;
};

} // namespace kerv
