/*
 * Sets up a centred pan, whose depth limit of 2 is the whole way from -1 to 1.
 */
#include "parameters/model/PanParameter.h"

namespace kerv
{

PanParameter::PanParameter (const juce::String& name) : SimpleParameter (name, -1.0, 1.0, 0.0)
{
    setIconName ("pan");
    drawFromOrigin();
    setDepthRange ({ .minimum = -2.0f, .maximum = 2.0f });
}

} // namespace kerv
