/*
 * Runs the registered benchmarks between the setting up of data folders and JUCE and their
 * teardown in reverse order.
 */
#include "support/DataFolders.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    const kerv::test::DataFolders folders;
    const juce::ScopedJuceInitialiser_GUI juceRunning;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
