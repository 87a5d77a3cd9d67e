#include "plugin/FrameworkReference.h"

// The message thread's class needs Xlib's headers, whose macros had better stay in this file.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>

namespace kerv
{

FrameworkReference::FrameworkReference()
{
#if JUCE_LINUX
    messageThread = std::make_shared<juce::SharedResourcePointer<juce::MessageThread>>();
#endif
}

FrameworkReference::~FrameworkReference() = default;

} // namespace kerv
