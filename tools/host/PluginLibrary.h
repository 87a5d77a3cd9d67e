#pragma once

#include <juce_core/juce_core.h>

namespace kerv::host
{

/** Throws a std::runtime_error with the message unless the condition holds. All hosting code fails this way. */
void require (bool condition, const juce::String& message);

/** The built library, loaded for the lifetime of this object. */
class PluginLibrary
{
public:
    explicit PluginLibrary (const juce::File& file);

    /** The library inside the VST 3 bundle, and the link to it that VST 2.4 hosts load. */
    [[nodiscard]] static juce::File getBundledFile();
    [[nodiscard]] static juce::File getLinkFile();

    template <typename Function>
    [[nodiscard]] Function& getEntry (const char* name)
    {
        auto* address = library.getFunction (name);
        require (address != nullptr, "the library does not export " + juce::String (name));
        return *reinterpret_cast<Function*> (address);
    }

    [[nodiscard]] void* getHandle() const { return library.getNativeHandle(); }

private:
    juce::DynamicLibrary library;
};

} // namespace kerv::host
