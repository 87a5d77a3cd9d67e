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

/** Whether the bytes, up to a null as JUCE reads them, are UTF-8 as its standard allows it. JUCE's own test also passes
    overlong forms, which its decoder then reads as the characters they spell: an overlong '<' is markup to the XML
    parser, yet a byte of a character to every check that looks at the bytes before it. */
bool isStrictUtf8 (std::string_view bytes)
{
    const auto isContinuation = [] (unsigned char byte) { return (byte & 0xc0) == 0x80; };

    for (size_t i = 0; i < bytes.size() && bytes[i] != 0;)
    {
        const auto lead = static_cast<unsigned char> (bytes[i]);
        const auto length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;

        if (length == 0 || bytes.size() - i < static_cast<size_t> (length))
            return false;

        const auto second = static_cast<unsigned char> (length > 1 ? bytes[i + 1] : 0x80);

        // The shortest form only, no surrogate halves, nothing past U+10FFFF.
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) || (lead == 0xf0 && second < 0x90)
            || (lead == 0xf4 && second > 0x8f))
            return false;

        for (auto k = 1; k < length; ++k)
            if (! isContinuation (static_cast<unsigned char> (bytes[i + static_cast<size_t> (k)])))
                return false;

        i += static_cast<size_t> (length);
    }

    return true;
}

juce::String fromWindows1252 (std::string_view bytes)
{
    std::u32string text;
    text.reserve (bytes.size());

    for (const auto byte : bytes)
        text.push_back (static_cast<char32_t> (
            juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage (static_cast<juce::uint8> (byte))));

    return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (text.c_str())));
}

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
    const auto isUtf16 = bytes.size() > 1
                         && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes.data())
                             || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes.data()));

    auto text = bytes;

    if (text.starts_with ("\xef\xbb\xbf"))
        text.remove_prefix (3);

    // JUCE writes UTF-16 and Windows-1252 as UTF-8 in its shortest form, so after this every byte below 0x80 is the
    // character it reads as, and no longer sequence reads as one of those.
    if (isUtf16 || bytes.size() < 2 || isStrictUtf8 (text))
        return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size()));

    return fromWindows1252 (text);
}

} // namespace kerv
