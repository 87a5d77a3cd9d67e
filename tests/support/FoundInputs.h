#pragma once

#include <array>
#include <string>

namespace kerv::test
{

/** The fuzzer's inputs that hung a reader. The first spells a document type in overlong UTF-8, which JUCE's decoder
    reads as markup while every check of the bytes before it sees none, and JUCE's parser then expands its entities for
    ever. In the second, a text follows a processing instruction, in front of which JUCE's parser stopped for good.
*/
inline constexpr std::array foundHangs { "hang-doctype-in-overlong-forms", "hang-text-after-a-processing-instruction" };

/** The document of one of the fuzzer's inputs in tests/fuzz/inputs, without the byte that picks its reader. */
[[nodiscard]] std::string readFoundDocument (const char* name);

} // namespace kerv::test
