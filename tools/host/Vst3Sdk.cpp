// The interface ids and the helper classes for hosts, from the sources that come with JUCE.

#include <juce_core/system/juce_CompilerWarnings.h>
#include <juce_core/system/juce_TargetPlatform.h>

#include <juce_audio_processors/format_types/juce_VST3Headers.h>
