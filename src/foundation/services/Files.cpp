#include "foundation/services/Files.h"

#include <filesystem>

namespace kerv
{
namespace
{

constexpr auto makerFolderName = "KERV";
constexpr juce::int64 maxDocumentSize = 16 * 1024 * 1024;

#if JUCE_LINUX
// JUCE ignores the XDG variables and answers /opt for the common folder.
juce::Array<juce::File> getXdgFolders (const char* variable, const char* fallback)
{
    const auto value = juce::SystemStats::getEnvironmentVariable (variable, {});
    juce::Array<juce::File> folders;

    for (const auto& paths : { value, juce::String (fallback) })
        if (folders.isEmpty())
            for (const auto& path : juce::StringArray::fromTokens (paths, ":", {}))
                if (juce::File::isAbsolutePath (path))
                    folders.add (juce::File (path).getChildFile (makerFolderName));

    return folders;
}
#endif

std::filesystem::path toPath (const juce::File& file)
{
    return reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8());
}

} // namespace

juce::File getMakerUserFolder()
{
#if JUCE_LINUX
    return getXdgFolders ("XDG_CONFIG_HOME", "~/.config").getFirst();
#else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (makerFolderName);
#endif
}

juce::File getMakerCommonFolder()
{
#if JUCE_LINUX
    auto candidates = getXdgFolders ("XDG_DATA_HOME", "~/.local/share");
    candidates.addArray (getXdgFolders ("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));

    const auto* found = std::ranges::find_if (candidates, &juce::File::isDirectory);
    return found != candidates.end() ? *found : candidates.getFirst();
#else
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory).getChildFile (makerFolderName);
#endif
}

juce::File fileFromStoredPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && ! path.startsWithChar ('~') ? juce::File (path) : juce::File();
}

juce::File resolveLinks (const juce::File& file)
{
    std::error_code error;
    const auto path = std::filesystem::weakly_canonical (toPath (file), error).u8string();
    return error ? file : juce::File (juce::String::fromUTF8 (reinterpret_cast<const char*> (path.c_str())));
}

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (toPath (file), error);
}

std::string readDocument (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! isRegularFile (file) || file.getSize() > maxDocumentSize || ! file.loadFileAsData (bytes))
        return {};

    return { bytes.begin(), bytes.end() };
}

bool writeDocument (std::string_view bytes, const juce::File& file)
{
    if (file == juce::File() || file.isDirectory() || file.getParentDirectory().createDirectory().failed())
        return false;

    // Renaming would succeed over a write-protected file, and would replace a link instead of what it points at.
    const auto target = resolveLinks (file);

    if (! target.hasWriteAccess())
        return false;

    const juce::TemporaryFile draft (target, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (draft.getFile());

        if (stream.failedToOpen() || ! stream.write (bytes.data(), bytes.size()))
            return false;

        stream.flush();
    }

    // JUCE reports a short write on a full disk as a success, and falls back to deleting the target and copying.
    if (draft.getFile().getSize() != std::ssize (bytes))
        return false;

    std::error_code error;
    std::filesystem::rename (toPath (draft.getFile()), toPath (target), error);
    return ! error;
}

juce::String decodeText (std::string_view bytes)
{
    return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size()));
}

} // namespace kerv
