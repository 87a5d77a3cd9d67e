/*
 * Loads a stored fuzzer input as text.
 */
#include "support/FoundInputs.h"

#include <fstream>
#include <iterator>

namespace kerv::test
{

std::string readFoundDocument (const char* name)
{
    std::ifstream stream (std::string (VANTORIL_SOURCE_DIR "/tests/fuzz/inputs/") + name, std::ios::binary);
    const std::string input { std::istreambuf_iterator<char> (stream), {} };
    // A missing file reads as empty, and substr (1) would throw on that.
    return input.empty() ? input : input.substr (1);
}

} // namespace kerv::test
