/*
 * Loads the plug-in's shared library, names the paths of its two forms, and turns failures into
 * exceptions through require().
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>

namespace kerv::host
{

void require (bool condition, const juce::String& message)
{
    if (! condition)
        throw std::runtime_error (message.toStdString());
}

PluginLibrary::PluginLibrary (const juce::File& file)
{
    const bool isLoaded = library.open (file.getFullPathName());
    // Asked for right after the attempt, since dlerror() describes the loader's latest failure.
    require (isLoaded, juce::String::fromUTF8 (dlerror()));
}

juce::File PluginLibrary::getBundledFile()
{
    return juce::File (juce::String::fromUTF8 (VANTORIL_BUNDLED_LIBRARY));
}

juce::File PluginLibrary::getLinkFile()
{
    return juce::File (juce::String::fromUTF8 (VANTORIL_BINARY_DIR "/vantoril.so"));
}

} // namespace kerv::host
