#pragma once

#include "host/HostedPlugin.h"
#include "support/Buffers.h"
#include "support/JuceTest.h"

namespace kerv::host
{
inline void PrintTo (Format format, std::ostream* out)
{
    *out << getFormatName (format);
}
} // namespace kerv::host

namespace kerv::test
{

/** The fixture of the tests that go through the built library, which brings a JUCE of its own. */
class HostTest : public testing::Test
{
protected:
    DataFolders folders;
};

/** Runs once for each plug-in format. */
class FormatTest : public HostTest, public testing::WithParamInterface<host::Format>
{
protected:
    [[nodiscard]] static std::unique_ptr<host::HostedPlugin> create (int numChannels = 2)
    {
        return host::HostedPlugin::create (GetParam(), numChannels);
    }
};

#define KERV_TEST_ALL_FORMATS(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P (Formats, Suite, testing::ValuesIn (kerv::host::allFormats),                              \
                              testing::PrintToStringParamName())

struct CommandResult
{
    juce::uint32 exitCode;
    juce::StringArray lines;
};

/** Runs a program to its end. The lines are those of both its outputs. */
[[nodiscard]] CommandResult runCommand (const juce::StringArray& arguments);

/** The names of this process's threads. */
[[nodiscard]] std::multiset<juce::String> getThreadNames();

[[nodiscard]] bool isLibraryLoaded();

} // namespace kerv::test
