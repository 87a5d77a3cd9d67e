/*
 * Starts programs for the tests and asks Linux which threads and libraries this process has.
 */
#include "HostTest.h"

#include "host/PluginLibrary.h"

#include <dlfcn.h>

namespace kerv::test
{

CommandResult runCommand (const juce::StringArray& arguments)
{
    juce::ChildProcess process;
    host::require (process.start (arguments), "cannot start " + arguments[0]);

    auto lines = juce::StringArray::fromLines (process.readAllProcessOutput());
    lines.removeEmptyStrings();

    // A debug build of JUCE announces itself.
    lines.removeString (juce::SystemStats::getJUCEVersion());

    // A program may close its output before it ends, and the exit code counts only after the end.
    process.waitForProcessToFinish (-1);
    return { process.getExitCode(), lines };
}

// Threads may share a name, so a set would hide a second one. Linux keeps only 15 characters of
// each.
std::multiset<juce::String> getThreadNames()
{
    std::multiset<juce::String> names;

    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
        names.insert (task.getChildFile ("comm").loadFileAsString().trim());

    return names;
}

bool isLibraryLoaded()
{
    // RTLD_NOLOAD finds the library only if it is loaded already, but the handle still counts as a
    // use and must be given back, or the library would stay.
    auto* handle = dlopen (host::PluginLibrary::getBundledFile().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);

    if (handle != nullptr)
        dlclose (handle);

    return handle != nullptr;
}

} // namespace kerv::test
