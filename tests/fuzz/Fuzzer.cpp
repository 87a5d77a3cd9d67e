#include "fuzz/Readers.h"

#include "support/DataFolders.h"

#include <juce_events/juce_events.h>

extern "C" int LLVMFuzzerTestOneInput (const char* data, size_t size)
{
    static const kerv::test::DataFolders folders;

    // Never shut down: JUCE's own statics, which that needs, are made later and would be gone first.
    [[maybe_unused]] static const auto* juceRunning = new juce::ScopedJuceInitialiser_GUI();

    // Drawing costs many times as much as reading.
    kerv::test::feedReader ({ data, size }, size % 32 == 0);
    return 0;
}
