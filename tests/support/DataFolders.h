#pragma once

#include <juce_core/juce_core.h>

namespace kerv::test
{

/** Points the user's and the common data folder at empty temporary ones, so that no test sees the real home. */
class DataFolders
{
public:
    DataFolders();
    ~DataFolders();

    /** Holds both data folders, and whatever else a test wants to put on disk. */
    const juce::File root;
};

/** Writes a file along with its folders. */
juce::File writeFile (const juce::File& file, const juce::String& text);

} // namespace kerv::test
