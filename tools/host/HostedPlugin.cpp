/*
 * Maps a Format to the name that users type and to the class that drives the plug-in through that
 * interface.
 */
#include "host/HostedPlugin.h"

#include "host/AaxPlugin.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"

namespace kerv::host
{

const char* getFormatName (Format format)
{
    // Indexed by the enumerator's value, so the names must stand in the order of Format.
    constexpr std::array names { "vst3", "vst2", "aax" };
    return names[static_cast<size_t> (format)];
}

std::unique_ptr<HostedPlugin> HostedPlugin::create (Format format, int numChannels, double sampleRate)
{
    if (format == Format::vst3)
        return std::make_unique<Vst3Plugin> (numChannels, sampleRate);

    if (format == Format::vst2)
        return std::make_unique<Vst2Plugin> (numChannels, PluginLibrary::getLinkFile(), sampleRate);

    return std::make_unique<AaxPlugin> (numChannels, sampleRate);
}

} // namespace kerv::host
