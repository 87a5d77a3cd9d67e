/*
 * Looks up a command's fixed texts and default key in one local table and copies them into the
 * info that the caller passes.
 */
#include "foundation/services/Commands.h"

namespace kerv
{

void fillCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    struct Entry
    {
        juce::CommandID id;
        const char *name, *description, *category;
        int key, modifiers;
    };

    constexpr int plain = juce::ModifierKeys::noModifiers;
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
    constexpr int ctrlShift = ctrl | juce::ModifierKeys::shiftModifier;

    // Rows may stand in any order, since the lookup goes by id. Letter keys are lower case with
    // the modifiers given apart: 's' with ctrl is save, 's' with ctrlShift is save as.
    const Entry table[] = {
        { command::remove, "remove", "removes the currently selected items", "edit", juce::KeyPress::deleteKey, plain },
        { command::selectAll, "select all", "selects all items in current editor", "edit", 'a', ctrl },
        { command::save, "save", "saves content of selected editor", "file", 's', ctrl },
        { command::saveAs, "save as", "saves content of selected editor, always prompting for file", "file", 's',
          ctrlShift },
        { command::createNew, "new", "blanks the currently selected editor", "file", 'n', ctrl },
        { command::open, "open", "loads content for selected editor from file", "file", 'o', ctrl },
        { command::group, "group", "group selected items", "edit", 'y', ctrl },
        { command::quit, "quit", "quit", "file", 'q', ctrl },
        { command::preferences, "preferences", "edit preferences", "file", 'p', ctrl },
        { command::togglePlayback, "toggle playback", "toggles play / pause", "transport", ' ', plain },
        { command::toggleFullscreen, "toggle fullscreen", "toggles fusslcreen", "view", juce::KeyPress::F11Key, plain },
    };

    // An id without a row, such as undo (9), takes the search to std::end, and info keeps what it
    // held before.
    if (const auto* entry = std::ranges::find (table, id, &Entry::id); entry != std::end (table))
    {
        // The 0 replaces all flags and leaves the command active and unticked, so a caller that
        // wants it disabled has to do that afterwards.
        info.setInfo (entry->name, entry->description, entry->category, 0);
        info.addDefaultKeypress (entry->key, entry->modifiers);
    }
}

} // namespace kerv
