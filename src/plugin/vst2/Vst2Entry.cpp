// JUCE's VST 2.4 wrapper, built with our identity.

#include "plugin/WrapperSettings.h"

// The wrapper also puts the code into #if, where a plain name is allowed and a qualified one is not.
using kerv::identity::decimalVersion;
#define JucePlugin_VersionCode decimalVersion
#define JUCE_VST_RETURN_HEX_VERSION_NUMBER_DIRECTLY 1

// On Windows the VST 3 wrapper brings the same function.
#define DllMain unusedDllMain

#include <juce_audio_plugin_client/VST/juce_VST_Wrapper.cpp>
