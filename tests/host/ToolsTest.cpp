/*
 * Tests the tools around the plug-in: the signals read from audio files, the host program's error
 * messages and the installed files. The playback test writes pure tones, runs them through each
 * format block by block and looks at the spectrum for anything that was not in the file. The other
 * two start real processes and judge them by exit code, printed lines and the files they leave.
 */
#include "HostTest.h"

#include "host/PluginLibrary.h"
#include "host/Signals.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <span>

namespace kerv::test
{
namespace
{

using DevelopmentHost = HostTest;
using Installation = HostTest;

constexpr int transformSize = 8192;

/** Sines on the centres of a transform's bins, whole periods of every one in the file, so that it loops seamlessly. */
juce::File writeTones (const juce::File& file, double sampleRate, std::span<const int> bins)
{
    // Four transforms long, and each tone has whole periods in one of them. At 0.4 each, two tones
    // together stay below full scale.
    juce::AudioSampleBuffer tones (2, 4 * transformSize);
    tones.clear();

    for (const auto bin : bins)
        for (int i = 0; i < tones.getNumSamples(); ++i)
            for (int channel = 0; channel < 2; ++channel)
                tones.addSample (
                    channel, i, 0.4f * (float) std::sin (juce::MathConstants<double>::twoPi * bin * i / transformSize));

    juce::WavAudioFormat wav;
    // The writer takes over the released stream and completes the file when it is destroyed, which
    // happens before the caller gets to open it.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (file.createOutputStream().release(), sampleRate, 2, 32, {}, 0));
    writer->writeFromAudioSampleBuffer (tones, 0, tones.getNumSamples());
    return file;
}

/** The level of each bin in dB, through a window whose side lobes stay below 90 dB and whose main lobe is seven bins
    wide, so that bins further from a tone hold only what was added to it. */
std::vector<double> getBinLevels (const float* samples)
{
    std::vector<double> cosines (transformSize), windowed (transformSize), levels (transformSize / 2);

    for (int i = 0; i < transformSize; ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * i / transformSize;
        cosines[(size_t) i] = std::cos (phase);
        const auto window =
            0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        windowed[(size_t) i] = window * samples[i];
    }

    for (int bin = 0; bin < transformSize / 2; ++bin)
    {
        double re = 0.0, im = 0.0;

        for (int i = 0; i < transformSize; ++i)
        {
            // The cosine repeats after one transform, so the angle can wrap around and be looked
            // up. Three quarters of a turn further on, the same table gives the sine.
            const auto turn = (size_t) (((juce::int64) bin * i) % transformSize);
            re += windowed[(size_t) i] * cosines[turn];
            im += windowed[(size_t) i] * cosines[(turn + transformSize * 3 / 4) % transformSize];
        }

        // The sums are not normalised, so a level has a meaning only next to the others from the
        // same call.
        levels[(size_t) bin] = juce::Decibels::gainToDecibels (std::hypot (re, im), -400.0);
    }

    return levels;
}

TEST_F (DevelopmentHost, PlaysAFileAtItsOwnRateAndAddsNothingToIt)
{
    constexpr double fileRate = 44100.0;
    constexpr std::array toneBins { 82, 557 }; // 441 and 2999 Hz
    const auto file = writeTones (folders.root.getChildFile ("tones.wav"), fileRate, toneBins);

    auto signals = host::openFileSignals ({ file });
    EXPECT_EQ (signals.sampleRate, fileRate);
    ASSERT_EQ (signals.loops.size(), 1u);

    for (const auto format : host::allFormats)
    {
        SCOPED_TRACE (host::getFormatName (format));
        const auto plugin = host::HostedPlugin::create (format, 2, signals.sampleRate);
        auto& loop = *signals.loops.front();
        loop.prepareToPlay (host::HostedPlugin::blockSize, signals.sampleRate);

        // The block size must divide these 24576 samples, or the last copy would run past the end.
        juce::AudioSampleBuffer played (2, 3 * transformSize), block (2, host::HostedPlugin::blockSize);

        for (int start = 0; start < played.getNumSamples(); start += block.getNumSamples())
        {
            loop.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
            plugin->process (block, block);
            played.copyFrom (0, start, block, 0, 0, block.getNumSamples());
        }

        // Skips the first 9426 samples, where the plug-in may still be settling. The odd start
        // does no harm, as the tones fit any stretch of one transform. It ends at 17618, well
        // inside what was played.
        const auto levels = getBinLevels (played.getReadPointer (0, transformSize + 1234));
        const auto loudest = std::ranges::max (levels);

        for (int bin = 0; bin < (int) levels.size(); ++bin)
        {
            // At equal rates this leaves out bins 78 to 86 and 553 to 561, a little more than the
            // window's main lobe.
            const auto isNearATone = [&] (int tone)
            { return std::abs (bin - tone * fileRate / signals.sampleRate) <= 4.0; };

            if (std::ranges::none_of (toneBins, isNearATone))
            {
                ASSERT_LT (levels[(size_t) bin], loudest - 80.0)
                    << "at " << bin * signals.sampleRate / transformSize << " Hz";
            }
        }
    }
}

TEST_F (DevelopmentHost, ReportsWhatItCannotUseInOneLine)
{
    const auto missing = folders.root.getChildFile ("missing.wav").getFullPathName();
    const auto unreadable = writeFile (folders.root.getChildFile ("notes.wav"), "no audio").getFullPathName();

    constexpr std::array tone { 100 };
    const auto cd = writeTones (folders.root.getChildFile ("cd.wav"), 44100.0, tone).getFullPathName();
    const auto video = writeTones (folders.root.getChildFile ("video.wav"), 48000.0, tone).getFullPathName();

    for (const auto& arguments : { juce::StringArray { missing }, juce::StringArray { unreadable },
                                   juce::StringArray { "--loud" }, juce::StringArray { cd, video } })
    {
        // The program goes into a copy, so the check below looks for the arguments alone. For the
        // two files with different rates, the single line has to name both.
        auto command = arguments;
        command.insert (0, VANTORIL_HOST);
        const auto result = runCommand (command);

        EXPECT_NE (result.exitCode, 0u);
        ASSERT_EQ (result.lines.size(), 1) << result.lines.joinIntoString ("\n");

        for (const auto& argument : arguments)
            EXPECT_TRUE (result.lines[0].contains (argument)) << result.lines[0];
    }
}

TEST_F (Installation, GivesOneLibraryUnderBothNamesAndTheTexts)
{
    const auto prefix = folders.root.getChildFile ("usr");
    ASSERT_EQ (
        runCommand ({ CMAKE_COMMAND, "--install", VANTORIL_BINARY_DIR, "--prefix", prefix.getFullPathName() }).exitCode,
        0u);

    const auto bundled = prefix.getChildFile ("lib/vst3")
                             .getChildFile (host::PluginLibrary::getBundledFile().getRelativePathFrom (
                                 juce::File (VANTORIL_BINARY_DIR)));

    // This has to hold before the identifiers are compared: two missing files would both give 0
    // and pass as one.
    EXPECT_TRUE (bundled.existsAsFile());
    EXPECT_EQ (prefix.getChildFile ("lib/vst/vantoril.so").getFileIdentifier(), bundled.getFileIdentifier());
    EXPECT_TRUE (prefix.getChildFile ("share/KERV/vantoril/texts.json").existsAsFile());
}

} // namespace
} // namespace kerv::test
