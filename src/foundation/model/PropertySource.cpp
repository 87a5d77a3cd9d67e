/*
 * Styles a model object's rows and hands them to a property panel as one section, with ownership
 * passing from the unique_ptrs to the panel.
 */
#include "foundation/model/PropertySource.h"

namespace kerv
{

void PropertySource::addPropertySections (juce::PropertyPanel& panel)
{
    addSection (panel, getPropertyComponents(), getPropertySectionName());
}

void PropertySource::addSection (juce::PropertyPanel& panel, Components components, const juce::String& name)
{
    if (components.empty())
        return;

    juce::Array<juce::PropertyComponent*> rows;

    for (auto& row : components)
    {
        row->setPreferredHeight (propertyHeight);
        row->setOpaque (false);
        row->setColour (juce::PropertyComponent::labelTextColourId, juce::Colours::white);

        for (auto* child : row->getChildren())
            child->setOpaque (false);

        // The panel deletes the rows it receives, so each unique_ptr must let go here or the row
        // would be deleted twice.
        rows.add (row.release());
    }

    panel.addSection (name, rows, true);
}

} // namespace kerv
