/*
 * Lays out an icon, a name, a help text and a slider for one parameter, and can be switched to
 * another parameter by replacing the slider.
 */
#include "parameters/controls/ParameterAnalyzer.h"

#include "foundation/ui/Units.h"

namespace kerv
{

ParameterAnalyzer::ParameterAnalyzer (Parameter& parameter)
{
    addAndMakeVisible (icon);

    for (auto* label : { &nameLabel, &helpLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (label);
    }

    setParameter (parameter);
}

void ParameterAnalyzer::setParameter (Parameter& parameter)
{
    // The old slider is deleted here, so a reference from getSlider does not survive this call.
    slider = std::make_unique<ParameterSlider> (parameter, juce::String(), true);
    slider->setReadoutEnabled (false);
    addAndMakeVisible (*slider);

    icon.setIcon (parameter.getIconName().isEmpty() ? "start" : parameter.getIconName());
    nameLabel.setText (parameter.getDisplayName(), juce::dontSendNotification);
    helpLabel.setText (parameter.getHelpText(), juce::dontSendNotification);
    // The new slider has no bounds yet, and the size of this component need not change to provide
    // them.
    resized();
}

void ParameterAnalyzer::resized()
{
    constexpr auto fieldWidth = 3 * units::column;

    auto area = getLocalBounds();
    icon.setBounds (area.removeFromLeft (getHeight()));

    auto firstRow = area.removeFromTop (units::row);
    slider->setBounds (firstRow.removeFromRight (fieldWidth));

    // At 300 by 18 the icon takes 18 pixels, the slider and the name 90 each, and the help text
    // the remaining 102.
    const auto hasOneRow = area.getHeight() == 0;
    nameLabel.setBounds (hasOneRow ? firstRow.removeFromLeft (fieldWidth) : firstRow);
    helpLabel.setBounds (hasOneRow ? firstRow : area);
}

} // namespace kerv
