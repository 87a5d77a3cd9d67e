#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv::test
{

/** A bare window of a host's, at a fixed place on the screen, for an editor to be embedded in. */
class HostWindow
{
public:
    HostWindow (juce::Point<int> position, int size);
    ~HostWindow();

    [[nodiscard]] void* getNativeHandle() const { return reinterpret_cast<void*> (window); }

private:
    unsigned long window = 0;

    JUCE_DECLARE_NON_COPYABLE (HostWindow)
};

/** These work the X server's pointer as the user's hand does, so that the server reports it as it reports the user's.
 */
void clickTheRealPointer();
void moveTheRealPointer (juce::Point<int> position);
void pressTheRealPointer (bool isDown);

/** One notch away from the user, or towards the user. */
void turnTheRealWheel (bool isAway);

} // namespace kerv::test
