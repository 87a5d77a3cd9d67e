/*
 * Lets tests reach the channel switches of a reference, and read or set which of them are on as a
 * short string such as "ls".
 */
#pragma once

#include "analyser/model/StereoAnalyzerReference.h"

namespace kerv::test
{

inline ChannelSwitches& getSwitches (AnalyserReference* reference)
{
    // The exception fails the test with a message instead of crashing the whole run.
    if (reference == nullptr)
        throw std::runtime_error ("no such reference");

    return dynamic_cast<StereoAnalyzer::Reference&> (*reference).getChannelSwitches();
}

/** The initials of the switches that are on, out of "lrmsa". */
inline juce::String getChoice (const ChannelSwitches& switches)
{
    juce::String choice;

    for (int i = 0; i < ChannelSwitches::numSwitches; ++i)
        if (switches.getSwitch (i)->isOn())
            choice += ChannelSwitches::getSwitchName (i)[0];

    return choice;
}

// Switches whose initial is missing are turned off, so an empty string clears them all. The rules
// are bypassed, so no switch moves another.
inline void setChoice (ChannelSwitches& switches, const juce::String& choice)
{
    for (int i = 0; i < ChannelSwitches::numSwitches; ++i)
        ChannelSwitches::setWithoutRules (*switches.getSwitch (i),
                                          choice.containsChar (ChannelSwitches::getSwitchName (i)[0]));
}

} // namespace kerv::test
