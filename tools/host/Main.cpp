// A development host: plays a signal through each of several instances and shows one editor that compares them.

#include "host/PluginLibrary.h"
#include "host/SavedState.h"
#include "host/Signals.h"

#include <csignal>
#include <span>
#include <thread>

namespace kerv::host
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto usage = R"(usage: vantoril_host [OPTION]... [AUDIO FILE]...
Plays each file on a track of its own, at the sample rate that the files share, or generated signals on two.

  --format=FORMAT     the interface of the instance that is shown: vst3 (default), vst2 or aax
  --size=WIDTHxHEIGHT the editor's size at the start
  --home=FOLDER       holds the user's data in config/KERV and the common data in data/KERV
  --screenshot=FILE   writes a PNG file once the curves stand, and ends
)";

// A signal handler may write little more than a flag of this type; the loop in run() polls it.
volatile std::sig_atomic_t wasInterrupted = 0;

struct Options
{
    Format format = Format::vst3;
    // Left empty, the size that the instance's own state holds stays as it is.
    std::optional<juce::Point<int>> size;
    juce::File home { juce::String::fromUTF8 (VANTORIL_BINARY_DIR "/home") };
    std::optional<juce::File> screenshot;
    std::vector<juce::File> audioFiles;
};

// The plug-in is still null when createTracks() returns; run() fills it in once the environment is
// set.
struct Track
{
    juce::String name;
    std::unique_ptr<juce::AudioSource> signal;
    std::unique_ptr<HostedPlugin> plugin {};
};

Format parseFormat (const juce::String& name)
{
    // Compares the name with getFormatName() of each format, so the accepted spellings are the
    // ones in that table.
    const auto* format = std::ranges::find (allFormats, name, getFormatName);
    require (format != allFormats.end(), "unknown format " + name.quoted());
    return *format;
}

juce::Point<int> parseSize (const juce::String& text)
{
    // Reading a number stops at the first character that is no digit: "900x500" gives 900, and the
    // text after the "x" gives 500. Without an "x" the second text is empty and reads as 0, which
    // the check below refuses.
    const juce::Point size (text.getIntValue(), text.fromFirstOccurrenceOf ("x", false, false).getIntValue());
    require (size.x > 0 && size.y > 0, "a size reads like 900x500, not " + text.quoted());
    return size;
}

Options parseOptions (const juce::StringArray& arguments)
{
    // A relative path counts from the working directory, while an absolute one is taken as it
    // stands.
    const auto toFile = [] (const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (path); };

    Options options;

    for (const auto& argument : arguments)
    {
        // Cut at the first "=" only, so a path may contain further ones.
        const auto value = argument.fromFirstOccurrenceOf ("=", false, false);

        if (argument.startsWith ("--format="))
            options.format = parseFormat (value);
        else if (argument.startsWith ("--size="))
            options.size = parseSize (value);
        else if (argument.startsWith ("--home="))
            options.home = toFile (value);
        else if (argument.startsWith ("--screenshot="))
            options.screenshot = toFile (value);
        else
        {
            // What is left must be a file. Only a leading "--" marks an option, so a name that
            // starts with a single dash is still taken as a file.
            require (! argument.startsWith ("--"), "unknown option " + argument + "; try --help");
            options.audioFiles.push_back (toFile (argument));
        }
    }

    return options;
}

/** Keeps the plug-in and the graphics driver out of the real home folder, and gives the plug-in its installed data. */
void moveInto (const juce::File& home)
{
    // The environment belongs to the whole process, so run() calls this before it creates an
    // instance or starts the audio thread.
    for (const auto& [variable, folder] :
         { std::pair { "XDG_CONFIG_HOME", "config" }, std::pair { "XDG_DATA_HOME", "data" },
           std::pair { "XDG_CACHE_HOME", "cache" } })
        setenv (variable, home.getChildFile (folder).getFullPathName().toRawUTF8(), 1);

    const juce::File data (juce::String::fromUTF8 (VANTORIL_DATA_DIR));
    require (data.copyDirectoryTo (home.getChildFile ("data/KERV/vantoril")),
             "cannot copy " + data.getFullPathName() + " into " + home.getFullPathName());
}

struct Tracks
{
    double sampleRate = HostedPlugin::defaultSampleRate;
    std::vector<Track> tracks;
};

Tracks createTracks (const std::vector<juce::File>& audioFiles)
{
    auto files = openFileSignals (audioFiles);
    Tracks made;

    // Without files the opened rate is 0, so the default stays.
    if (! audioFiles.empty())
        made.sampleRate = files.sampleRate;

    // The loops come in the order of the files, which is why one index serves both.
    for (size_t i = 0; i < audioFiles.size(); ++i)
        made.tracks.push_back ({ audioFiles[i].getFileNameWithoutExtension(), std::move (files.loops[i]) });

    // There are at least two tracks in the end, so that the shown one has something to refer to:
    // no file gives melody and noise, one file gives that file and noise, and two or more are
    // played alone.
    if (made.tracks.empty())
        made.tracks.push_back ({ "melody", createMelodySignal (made.sampleRate) });

    if (made.tracks.size() == 1)
        made.tracks.push_back ({ "noise", createNoiseSignal (made.sampleRate) });

    return made;
}

/** Restores what a saved project would hold: named tracks, the first of which shows all the others. */
void loadProject (const std::vector<Track>& tracks, const Options& options)
{
    // This is a copy of the first instance's state. The changes below reach the instance only with
    // restoreInto() at the end, when the references to all the other tracks have been added.
    SavedState shown (*tracks.front().plugin);
    shown.setInstanceName (tracks.front().name);

    // Spectra are drawn unscaled, so music stands far above the default view.
    shown.setSetting ("center", -10.0);
    shown.setSetting ("range", 72.0);
    shown.setSetting ("release", 0.8);
    shown.setSetting ("smooth", 0.3);

    if (options.size.has_value())
        shown.setEditorSize (options.size->x, options.size->y);

    for (size_t i = 1; i < tracks.size(); ++i)
    {
        // The ID that is referred to below comes from the same copy that is restored here, so the
        // instance and the reference agree on it.
        SavedState state (*tracks[i].plugin);
        state.setInstanceName (tracks[i].name);
        state.restoreInto (*tracks[i].plugin);

        // A curve has its channel's colour, and the first track's is the mid.
        shown.addReference (state.getAnalyserId(), i % 2 == 1 ? "left" : "right");
    }

    // Restored last, when the instances that its references name already have their states.
    shown.restoreInto (*tracks.front().plugin);
}

/** Stands in for a sound card: asks for blocks at the pace of real time, and drops them. */
void playTracks (const std::stop_token& stop, const std::vector<Track>& tracks, double sampleRate)
{
    // At 48000 Hz, a block of 512 samples lasts about 10.7 ms.
    const auto blockDuration = std::chrono::duration_cast<Clock::duration> (
        std::chrono::duration<double> (HostedPlugin::blockSize / sampleRate));
    // One buffer serves all tracks in turn: the signal overwrites it and the plug-in processes it
    // in place. Its two channels match the channel count that run() creates the instances with.
    juce::AudioSampleBuffer block (2, HostedPlugin::blockSize);

    for (const auto& track : tracks)
        track.signal->prepareToPlay (HostedPlugin::blockSize, sampleRate);

    // The due time advances by whole blocks and not from the current time, so a late round does
    // not shift the later ones. A due time that has passed does not wait, which lets the loop
    // catch up.
    for (auto due = Clock::now() + blockDuration; ! stop.stop_requested(); due += blockDuration)
    {
        for (const auto& track : tracks)
        {
            track.signal->getNextAudioBlock (juce::AudioSourceChannelInfo (block));
            track.plugin->process (block, block);
        }

        std::this_thread::sleep_until (due);
    }
}

// The PNG is encoded in memory first, so the file is not touched if that fails. Creating the file
// also makes the folders that it lies in.
void writeScreenshot (const EditorWindow& window, const juce::File& file)
{
    juce::MemoryOutputStream png;
    require (juce::PNGImageFormat().writeImageToStream (window.takeScreenshot(), png) && file.create().wasOk()
                 && file.replaceWithData (png.getData(), png.getDataSize()),
             "cannot write " + file.getFullPathName());

    std::cout << file.getFullPathName() << std::endl;
}

void run (const Options& options)
{
    // How long the editor runs before a screenshot is taken.
    constexpr auto settlingTime = 3500ms;

    // Unreadable files are reported before anything else happens, and the window outlives the editor in it.
    std::optional<EditorWindow> window;
    // Locals are destroyed in reverse order, so the window is declared before the tracks as an
    // empty optional and made only after the files have opened.
    auto [sampleRate, tracks] = createTracks (options.audioFiles);
    window.emplace ("vantoril");
    moveInto (options.home);

    // The others come through another interface, as they may in a real project.
    const auto otherFormat = options.format == Format::vst2 ? Format::vst3 : Format::vst2;

    // The first track is recognised by its address, so the loop has to go by reference.
    for (auto& track : tracks)
        track.plugin = HostedPlugin::create (&track == &tracks.front() ? options.format : otherFormat, 2, sampleRate);

    loadProject (tracks, options);

    auto& shown = *tracks.front().plugin;
    shown.openEditor (*window);

    // Declared after the tracks, so its destructor requests the stop and joins before they are
    // destroyed, also when an exception leaves this function. The thread passes its stop token as
    // the first argument. The tracks go by reference, since they own their signals and plug-ins
    // and cannot be copied.
    const std::jthread audioThread (playTracks, std::cref (tracks), sampleRate);
    // Without a screenshot the end is never reached, and only a signal or the window's close
    // request ends the loop.
    const auto end = options.screenshot.has_value() ? Clock::now() + settlingTime : Clock::time_point::max();

    while (Clock::now() < end && wasInterrupted == 0 && ! window->takeCloseRequest())
    {
        shown.idle();
        // Short enough for the few milliseconds between turns that idle() asks for, without
        // keeping a core busy.
        std::this_thread::sleep_for (2ms);
    }

    if (options.screenshot.has_value())
        writeScreenshot (*window, *options.screenshot);
}

} // namespace
} // namespace kerv::host

int main (int argc, char** argv)
{
    using namespace kerv::host;

    juce::StringArray arguments;

    for (const auto* argument : std::span (argv + 1, argv + argc))
        arguments.add (juce::String::fromUTF8 (argument));

    // Looked for before anything is parsed, so it works beside options that would be refused.
    if (arguments.contains ("--help"))
    {
        std::cout << usage;
        return EXIT_SUCCESS;
    }

    // The handler only sets the flag, so that run() returns normally and its destructors stop the
    // thread and close the editor.
    for (const int signal : { SIGINT, SIGTERM })
        std::signal (signal, [] (int) { wasInterrupted = 1; });

    // Failed checks arrive here as exceptions, after run() has unwound its thread, instances and
    // window.
    try
    {
        run (parseOptions (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vantoril_host: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
