// JUCE's VST 3 wrapper, built with our identity and the mends of cmake/JuceMends.cmake.

#include "plugin/Export.h"
#include "plugin/WrapperSettings.h"

#define JucePlugin_VersionCode kerv::identity::versionCode

#include <juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp>

// The wrapper has these two names on Windows only.
#if ! JUCE_WINDOWS
KERV_EXPORT bool InitDll()
{
    return juce::initModule();
}

KERV_EXPORT bool ExitDll()
{
    return juce::shutdownModule();
}
#endif
