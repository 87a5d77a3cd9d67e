#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Where our files live, and how they are read and written without trusting them. Any thread but the audio thread. */
namespace kerv
{

/** The maker's folder in the user's application data. */
[[nodiscard]] juce::File getMakerUserFolder();

/** The maker's folder in the application data that all users share. */
[[nodiscard]] juce::File getMakerCommonFolder();

/** A path from a saved state, which may come from another machine: one that is not absolute here names no file. */
[[nodiscard]] juce::File fileFromStoredPath (const juce::String& path);

/** The file's real place, with every link and ".." on the way followed. It need not exist. */
[[nodiscard]] juce::File resolveLinks (const juce::File& file);

/** False for folders, but also for devices and pipes, which could block a reader for ever. */
[[nodiscard]] bool isRegularFile (const juce::File& file);

/** The bytes of a regular file; empty when it is missing or far too large for a document of ours. */
[[nodiscard]] std::string readDocument (const juce::File& file);

/** Replaces the file in one step, creating missing folders. The old file survives a failure. */
[[nodiscard]] bool writeDocument (std::string_view bytes, const juce::File& file);

/** Takes UTF-8 in its standard form, UTF-16 with a byte order mark, and anything else as Windows-1252. */
[[nodiscard]] juce::String decodeText (std::string_view bytes);

} // namespace kerv
