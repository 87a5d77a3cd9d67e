#pragma once

#include <string>

namespace kerv::test
{

/** The document of one of the fuzzer's inputs in tests/fuzz/inputs, without the byte that picks its reader.

    "hang-doctype-in-overlong-forms" spells a document type in overlong UTF-8, which JUCE's decoder reads as markup
    while every check of the bytes before it sees none; JUCE's parser then expands its entities for ever.
*/
[[nodiscard]] std::string readFoundDocument (const char* name);

} // namespace kerv::test
