// What the two VST wrappers share: the VST 3 class ids, which are derived from the VST 2.4 identity.

#include "plugin/WrapperSettings.h"

#include <juce_audio_plugin_client/juce_audio_plugin_client_utils.cpp>
