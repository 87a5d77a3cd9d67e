#pragma once

// JUCE asks for the interface in two halves. FST has it in one.
#include "aeffect.h"
