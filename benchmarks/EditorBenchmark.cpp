/*
 * Times one undoable slider edit while the editor is open and a thousand presets exist, against
 * the same edit in an instance without an editor.
 */
#include "Measure.h"
#include "support/Messages.h"
#include "support/TestInstance.h"

namespace kerv::bench
{
namespace
{

/** What the message thread does for one slider gesture: the edit, and the change messages that follow it. */
void editUndoably (test::TestInstance& instance, double value)
{
    instance.getSettings().slope.setValue (value, &instance.getHistory(), "slope");
    test::deliverMessages();
}

void historyChangeWithThePresetBar (benchmark::State& state)
{
    constexpr int numPresets = 1000;

    test::TestInstance closed, open;
    auto& presets = open.getPresets();

    for (int i = 0; i < numPresets; ++i)
    {
        // Even numbers go to the user folder and odd ones to the factory folder, which gives each
        // five banks of 100 presets.
        const auto folder = i % 2 == 0 ? presets.getUserFolder() : presets.getFactoryFolder();
        presets.savePresetFile (folder.getChildFile ("bank " + juce::String (i % 10)).getChildFile (juce::String (i)));
    }

    const auto editor = open.openEditor();
    test::deliverMessages();
    double value = 0.0;

    // The baseline runs first and gets the value before the step: 0.00 when the open instance gets
    // 0.01. Each later edit thus changes the value in both.
    measureAgainst (
        state, [&] { editUndoably (closed, value); }, [&] { editUndoably (open, value += 0.01); });

    presets.getUserFolder().deleteRecursively();
    presets.getFactoryFolder().deleteRecursively();
    state.SetLabel ("1000 presets, against the same edit with the editor closed; target 1 ms");
}

BENCHMARK (historyChangeWithThePresetBar)->Iterations (30)->UseManualTime()->Unit (benchmark::kMillisecond);

} // namespace
} // namespace kerv::bench
