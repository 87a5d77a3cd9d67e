#include "editor/shell/FrameToolbar.h"

#include "editor/shell/KERVFrameGUI.h"
#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

constexpr int powerTooltip = 14;
constexpr int gearTooltip = 16;

constexpr int presetBarWidth = 8 * units::column;
constexpr int widestTwoRows = 16 * units::row;
constexpr int settingsBorder = 10;

} // namespace

FrameToolbar::FrameToolbar (KERVFrame& frameToServe) : history (frameToServe.getHistory()), frame (frameToServe)
{
    power.setTooltip (translateIndexed (powerTooltip));
    power.setToggled (! frame.isBypassed());
    power.onClick = [this] { toggleBypass(); };
    addAndMakeVisible (power);

    gear.setTooltip (translateIndexed (gearTooltip));
    gear.onClick = [this] { toggleSettings(); };
    addAndMakeVisible (gear);

    if (auto* presets = frame.getProduct().getPresetList())
    {
        presetBar = std::make_unique<PresetListGUI> (*presets);
        addAndMakeVisible (*presetBar);
    }

    addChildComponent (history);
    history.setVisible (frame.isHistoryVisible());

    frame.addChangeListener (this);
}

FrameToolbar::~FrameToolbar()
{
    frame.removeChangeListener (this);
}

int FrameToolbar::getNumRows (int width) const
{
    if (width == 0 && getParentComponent() != nullptr)
        width = getParentWidth();

    return presetBar != nullptr && width > 0 && width <= widestTwoRows ? 2 : 1;
}

int FrameToolbar::getToolbarHeight (int width) const
{
    return getNumRows (width) * units::row;
}

void FrameToolbar::resized()
{
    auto row = getLocalBounds().withHeight (units::row);

    power.setBounds (row.removeFromLeft (units::row));
    gear.setBounds (row.removeFromLeft (units::row));

    if (getNumRows (0) == 2)
        presetBar->setBounds (0, units::row, getWidth(), units::row);
    else if (presetBar != nullptr)
        presetBar->setBounds (row.removeFromLeft (presetBarWidth));

    history.setBounds (row);
}

void FrameToolbar::paint (juce::Graphics& g)
{
    g.fillAll (palette::dark);
}

void FrameToolbar::parentHierarchyChanged()
{
    if (const auto* provider = LayoutSlotProvider::findProvider (this))
        gear.setToggled (provider->getModalOwner() == &frame.getProduct());
}

void FrameToolbar::changeListenerCallback (juce::ChangeBroadcaster*)
{
    power.setToggled (! frame.isBypassed());
}

void FrameToolbar::toggleBypass()
{
    power.setToggled (! power.getToggleState());

    const juce::ScopedLock lock (LockSource::findLock (this));
    frame.setBypassed (! power.getToggleState());
}

void FrameToolbar::toggleSettings()
{
    gear.setToggled (! gear.getToggleState());

    if (auto* provider = LayoutSlotProvider::findProvider (this))
        provider->toggleModal (gear.getToggleState() ? createSettingsPanel() : nullptr, &frame.getProduct(),
                               KERVFrameGUI::productSlot, juce::BorderSize (settingsBorder));
}

std::unique_ptr<juce::Component> FrameToolbar::createSettingsPanel() const
{
    auto panel = std::make_unique<juce::PropertyPanel>();
    frame.getProduct().addPropertySections (*panel);
    panel->setBufferedToImage (true);
    return panel;
}

} // namespace kerv
