#pragma once

#include "foundation/model/BoundsDriver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace kerv
{

/** Where a driven component goes: its driver's rectangle moved by the offset, then scaled. */
struct DrivenPlacement
{
    juce::Point<int> offset;
    double scale = 1.0;
};

/** A component whose bounds follow a BoundsDriver, placed from its construction on. It may outlive the driver.
    Message thread.
*/
class BoundDrivenComponent : public juce::Component, protected juce::ChangeListener
{
public:
    /** Asked for the placement each time the component follows; without it, the driver's rectangle stands as it is. */
    using Placer = std::function<DrivenPlacement()>;

    explicit BoundDrivenComponent (BoundsDriver& driverToFollow, Placer placerToUse = {});
    ~BoundDrivenComponent() override;

    [[nodiscard]] double getScale() const;
    [[nodiscard]] virtual BoundsDriver* getDriver() const { return driver.get(); }

    /** To be called whenever the placement changes without the driver. */
    void followDriver();

protected:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followDriver(); }

private:
    [[nodiscard]] DrivenPlacement getPlacement() const;

    juce::WeakReference<BoundsDriver> driver;
    const Placer placer;
};

} // namespace kerv
