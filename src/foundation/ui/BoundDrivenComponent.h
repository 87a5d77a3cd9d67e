#pragma once

#include "foundation/model/BoundsDriver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

/** A component whose bounds follow a BoundsDriver, moved and then scaled. It may outlive the driver. */
class BoundDrivenComponent : public juce::Component, protected juce::ChangeListener
{
public:
    explicit BoundDrivenComponent (BoundsDriver& driverToFollow);
    ~BoundDrivenComponent() override;

    [[nodiscard]] virtual double getScale() const { return 1.0; }
    [[nodiscard]] virtual juce::Point<int> getOffset() const { return {}; }
    [[nodiscard]] virtual BoundsDriver* getDriver() const { return driver.get(); }

    /** To be called whenever the scale or the offset changes, and so by a constructor that overrides them. */
    void followDriver();

protected:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { followDriver(); }

private:
    juce::WeakReference<BoundsDriver> driver;
};

} // namespace kerv
