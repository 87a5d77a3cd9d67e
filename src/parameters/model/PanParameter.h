#pragma once

#include "parameters/model/SimpleParameter.h"

namespace kerv
{

/** A stereo position from -1 to 1. */
class PanParameter : public SimpleParameter
{
public:
    explicit PanParameter (const juce::String& name);
};

} // namespace kerv
