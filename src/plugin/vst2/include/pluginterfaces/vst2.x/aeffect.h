#pragma once

// FST's description of the VST 2.4 interface under the name that JUCE asks for, with the gaps filled that matter to us.
// JUCE includes this inside a namespace, so it can include no standard header.

// FST has placeholders for these. They are renamed out of the way.
#define effSetBypass fstPlaceholderSetBypass
#define effGetTailSize fstPlaceholderGetTailSize
#define audioMasterIOChanged fstPlaceholderIOChanged
#define audioMasterUpdateDisplay fstPlaceholderUpdateDisplay
#define VstSpeakerArrangement FstSpeakerArrangement
#define kVstSmpteValid fstSmpteValid

#define FST_DONT_DEPRECATE_UNKNOWN 1
#define FST2VST 1
#include <fst.h>

#undef effSetBypass
#undef effGetTailSize
#undef audioMasterIOChanged
#undef audioMasterUpdateDisplay
#undef VstSpeakerArrangement
#undef kVstSmpteValid

inline constexpr auto effSetBypass = static_cast<t_fstPluginOpcode> (44);
inline constexpr auto effGetTailSize = static_cast<t_fstPluginOpcode> (52);
inline constexpr auto audioMasterIOChanged = static_cast<t_fstHostOpcode> (13);
inline constexpr auto audioMasterUpdateDisplay = static_cast<t_fstHostOpcode> (42);

/** FST only guesses where the time code stands in a host's time info. We need none, so it never counts as valid. */
inline constexpr int kVstSmpteValid = 0;

/** FST gives the speakers no room, while JUCE counts on eight. */
struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};
