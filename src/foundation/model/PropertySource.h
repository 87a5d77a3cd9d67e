#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A model object that offers rows for a settings panel. Message thread. */
class PropertySource
{
public:
    using Components = std::vector<std::unique_ptr<juce::PropertyComponent>>;

    static constexpr int propertyHeight = 20;

    virtual ~PropertySource() = default;

    [[nodiscard]] virtual juce::String getPropertySectionName() const { return "properties"; }
    [[nodiscard]] virtual Components getPropertyComponents() { return {}; }
    virtual void addPropertySections (juce::PropertyPanel& panel);

    /** Styles the rows and adds them as one open section; no rows, no section. */
    static void addSection (juce::PropertyPanel& panel, Components components, const juce::String& name);
};

} // namespace kerv
