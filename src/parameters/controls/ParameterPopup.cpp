/*
 * Builds the popup's content for one parameter and control, sizes it to its text and lets it be
 * dragged by its window. showParameterPopup reuses the present popup if it already belongs to the
 * same parameter and control, and otherwise makes a new one. Changes of size run through
 * updateSize, whose new bounds lead to resized.
 */
#include "parameters/controls/ParameterPopup.h"

#include "foundation/ui/CompPopup.h"
#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

constexpr int maxNameWidth = 250;
constexpr int textMargin = 10;

} // namespace

ParameterPopup::ParameterPopup (Parameter& parameter, juce::Component& openedFrom)
    : anchor (&openedFrom),
      slider (parameter, {}, true),
      ownEditor (parameter.createEditor())
{
    title.setJustificationType (juce::Justification::centred);
    // The title covers most of the header and takes its own clicks, so its mouse events are passed
    // on for dragging.
    title.addMouseListener (this, false);
    slider.onEditorHide = [] { CompPopup::hide (CompPopup::lingerMs); };

    expandButton.setEnabled (ownEditor != nullptr);
    expandButton.setClickingTogglesState (true);
    expandButton.onClick = [this] { updateSize(); };

    addAndMakeVisible (slider);
    addAndMakeVisible (title);
    addAndMakeVisible (expandButton);
    addAndMakeVisible (ownEditor.get());
    updateSize();
}

bool ParameterPopup::isFor (const Parameter& parameter, const juce::Component& control) const
{
    // The anchor turns null when its control is deleted, so a popup left over from it matches no
    // control.
    return slider.getMainParameter() == &parameter && anchor.getComponent() == &control;
}

void ParameterPopup::updateSize()
{
    const auto* parameter = slider.getMainParameter();

    if (parameter == nullptr)
        return;

    title.setText (parameter->getDisplayName(), juce::dontSendNotification);

    const juce::Font font;
    // The cap of 250 applies to the name only. A name of 300 and a value of 80 pixels give 250,
    // plus 10 of margin, plus 18 for the button if there is an editor: 278.
    const auto textWidth = std::max (std::min (font.getStringWidth (title.getText()), maxNameWidth),
                                     font.getStringWidth (parameter->getValueText()));

    setSize (textWidth + textMargin + (ownEditor != nullptr ? units::row : 0),
             2 * units::row + (ownEditor != nullptr && expandButton.getToggleState() ? ownEditor->getHeight() : 0));
}

void ParameterPopup::resized()
{
    auto area = getLocalBounds();
    auto header = area.removeFromTop (units::row);

    expandButton.setBounds (header.removeFromRight (ownEditor != nullptr ? units::row : 0));
    title.setBounds (header);
    slider.setBounds (area.removeFromTop (units::row));

    // The editor keeps its full height while collapsed and just lies below the visible bounds,
    // because updateSize reads that height when it is expanded again.
    if (ownEditor != nullptr)
        ownEditor->setBounds (area.withHeight (ownEditor->getHeight()));
}

// It is the window around this component that has to move.
void ParameterPopup::mouseDown (const juce::MouseEvent& event)
{
    dragger.startDraggingComponent (getTopLevelComponent(), event);
}

void ParameterPopup::mouseDrag (const juce::MouseEvent& event)
{
    dragger.dragComponent (getTopLevelComponent(), event, nullptr);
}

void showParameterPopup (Parameter& parameter, juce::Component& control, bool withTextEntry)
{
    auto* popup = dynamic_cast<ParameterPopup*> (CompPopup::getContent());
    std::unique_ptr<ParameterPopup> replacement;

    if (popup == nullptr || ! popup->isFor (parameter, control))
    {
        replacement = std::make_unique<ParameterPopup> (parameter, control);
        popup = replacement.get();
    }

    // The replacement is null when the present popup stays. The raw pointer still refers to the
    // content after the move.
    CompPopup::show (std::move (replacement), &control);

    if (withTextEntry)
        popup->getSlider().showEditor();
}

} // namespace kerv
