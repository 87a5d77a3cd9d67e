/*
 * Maps the constants of kerv::identity onto the macros that configure JUCE's VST wrappers, and
 * declares an audio effect without MIDI.
 */
#pragma once

// The identity in the form that JUCE's wrappers read. It comes before any of their sources.

#include "plugin/Identity.h"

#define JucePlugin_Build_VST 1
#define JucePlugin_Build_VST3 1
// Makes JUCE derive the VST 3 class ids from the VST 2 unique id and the name, so a change to
// either looks like another plug-in to hosts.
#define JUCE_VST3_CAN_REPLACE_VST2 1

#define JucePlugin_Name kerv::identity::name
#define JucePlugin_Manufacturer kerv::identity::vendor
#define JucePlugin_ManufacturerWebsite kerv::identity::website
#define JucePlugin_ManufacturerEmail kerv::identity::email
#define JucePlugin_ManufacturerCode kerv::identity::vendorCode
#define JucePlugin_PluginCode kerv::identity::pluginCode
#define JucePlugin_VSTUniqueID kerv::identity::pluginCode
#define JucePlugin_VersionString kerv::identity::versionText

#define JucePlugin_VSTCategory kPlugCategEffect
#define JucePlugin_Vst3Category "Fx"

#define JucePlugin_IsSynth 0
#define JucePlugin_IsMidiEffect 0
#define JucePlugin_WantsMidiInput 0
#define JucePlugin_ProducesMidiOutput 0
#define JucePlugin_EditorRequiresKeyboardFocus 0
