/*
 * Gives each test a uniquely named temporary root and deletes it afterwards.
 */
#include "support/DataFolders.h"

namespace kerv::test
{

DataFolders::DataFolders()
    : root (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vantoril-" + juce::Uuid().toString()))
{
    root.createDirectory();

    // Changes the environment of the whole process, so it must happen before anything looks these
    // folders up. The three folders are only named here, not created.
    for (const auto& [variable, folder] :
         { std::pair { "XDG_CONFIG_HOME", "user" }, std::pair { "XDG_DATA_HOME", "common" },
           std::pair { "XDG_DATA_DIRS", "system" } })
        setenv (variable, root.getChildFile (folder).getFullPathName().toRawUTF8(), 1);
}

DataFolders::~DataFolders()
{
    root.deleteRecursively();
}

juce::File writeFile (const juce::File& file, const juce::String& text)
{
    file.create();
    file.replaceWithText (text);
    return file;
}

} // namespace kerv::test
