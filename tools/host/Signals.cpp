/*
 * Makes the audio that the tracks play, either generated or read from files. GeneratedSignal
 * computes a melody from its running sample position and adds a TiltedNoise of its own for each
 * side; the two create functions differ only in levels and seed. openFileSignals() wraps each file
 * in a looping source instead, and throws if one cannot be read or has another rate than the
 * first.
 */
#include "host/Signals.h"

#include "host/PluginLibrary.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kerv::host
{
namespace
{

constexpr auto twoPi = juce::MathConstants<double>::twoPi;

/** A sum of low-passed white noise, an octave apart each, that falls by about 4.5 dB per octave. */
class TiltedNoise
{
public:
    TiltedNoise (double sampleRate, int seed) : random (seed)
    {
        // The nine cutoffs double from 40 Hz up to 10240 Hz.
        double cutoff = 40.0;

        for (auto& band : bands)
        {
            // The coefficient of a one-pole low-pass: at 48000 Hz, a cutoff of 40 Hz gives about
            // 0.0052.
            band.coefficient = 1.0 - std::exp (-twoPi * cutoff / sampleRate);
            // Each octave multiplies the gain by 2 to the power of -0.75, about 0.59, which is
            // -4.5 dB.
            band.gain = std::pow (40.0 / cutoff, 0.75);
            cutoff *= 2.0;
        }
    }

    double getNextSample()
    {
        // Moves the range from 0..1 to -1..1.
        const auto white = random.nextDouble() * 2.0 - 1.0;
        double sum = 0.0;

        for (auto& band : bands)
        {
            // All bands filter the same white sample, and each keeps its value for the next call,
            // so samples must be drawn in sequence.
            band.value += band.coefficient * (white - band.value);
            sum += band.gain * band.value;
        }

        return sum;
    }

private:
    struct Band
    {
        double coefficient = 0.0, gain = 0.0, value = 0.0;
    };

    juce::Random random;
    std::array<Band, 9> bands;
};

double playMelody (double seconds)
{
    // MIDI notes at 110, 165, 220 and 165 Hz; at two seconds each, the line repeats every eight
    // seconds.
    constexpr std::array notes { 45, 52, 57, 52 };
    constexpr double noteLength = 2.0;
    constexpr int numPartials = 24;

    // At 5 seconds, 5 / 2 is cut to 2, which picks note 57, and its age is 1 second.
    const auto note = notes[static_cast<size_t> (seconds / noteLength) % notes.size()];
    // Time since the note began. The fade factor 20 * age reaches 1 after 0.05 seconds, and the
    // same holds before the end.
    const auto age = std::fmod (seconds, noteLength);
    // Counted from the note's start, so every note begins at phase zero.
    const auto phase = twoPi * juce::MidiMessage::getMidiNoteInHertz (note) * age;
    double sum = 0.0;

    for (int partial = 1; partial <= numPartials; ++partial)
        sum += std::sin (phase * partial) / std::pow (partial, 1.1);

    // Fading in and out keeps a click from lifting the whole spectrum.
    return sum * std::min (1.0, 20.0 * std::min (age, noteLength - age)) * std::exp (-0.3 * age);
}

/** The melody in the centre, and noise that differs between the sides. */
class GeneratedSignal final : public juce::AudioSource
{
public:
    // The sides get neighbouring seeds; equal ones would make the noise identical and put it in
    // the centre too.
    GeneratedSignal (double rate, double melodyLevel, double noiseLevel, int seed)
        : sampleRate (rate),
          melodyGain (melodyLevel),
          noiseGain (noiseLevel),
          noise { TiltedNoise (rate, seed), TiltedNoise (rate, seed + 1) }
    {
    }

    // Rewinds the melody while the noise runs on. The rate given here is ignored in favour of the
    // constructor's.
    void prepareToPlay (int, double) override { position = 0; }
    void releaseResources() override {}

    void getNextAudioBlock (const juce::AudioSourceChannelInfo& block) override
    {
        for (int i = 0; i < block.numSamples; ++i)
        {
            // Computed once per sample and shared by both sides, which places it in the centre.
            const auto melody = melodyGain * playMelody (static_cast<double> (position++) / sampleRate);
            int channel = 0;

            // Writes channels 0 and 1, so the buffer needs at least two.
            for (auto& side : noise)
                block.buffer->setSample (channel++, block.startSample + i,
                                         static_cast<float> (melody + noiseGain * side.getNextSample()));
        }
    }

private:
    const double sampleRate, melodyGain, noiseGain;
    std::array<TiltedNoise, 2> noise;
    juce::int64 position = 0;
};

} // namespace

std::unique_ptr<juce::AudioSource> createNoiseSignal (double sampleRate)
{
    // A melody level of 0 leaves the noise alone.
    return std::make_unique<GeneratedSignal> (sampleRate, 0.0, 0.2, 1);
}

std::unique_ptr<juce::AudioSource> createMelodySignal (double sampleRate)
{
    // Seeds 3 and 4 keep this noise different from that of createNoiseSignal(), which uses 1 and
    // 2.
    return std::make_unique<GeneratedSignal> (sampleRate, 0.1, 0.01, 3);
}

FileSignals openFileSignals (const std::vector<juce::File>& files)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    FileSignals opened;
    juce::String firstFile;

    for (const auto& file : files)
    {
        require (file.existsAsFile(), file.getFullPathName() + ": no such file");
        std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
        // The reader is null for an unknown format, and a file without samples would leave nothing
        // to loop.
        require (reader != nullptr && reader->lengthInSamples > 0 && reader->sampleRate > 0.0,
                 file.getFullPathName() + ": no audio that can be read (" + formats.getWildcardForAllFormats() + ")");

        // The first file sets the rate that the others have to match.
        if (opened.loops.empty())
        {
            opened.sampleRate = reader->sampleRate;
            firstFile = file.getFullPathName();
        }

        require (reader->sampleRate == opened.sampleRate,
                 file.getFullPathName() + ": " + juce::String (reader->sampleRate) + " Hz, but " + firstFile + ": "
                     + juce::String (opened.sampleRate) + " Hz; the files are played at their own rate, so give files "
                     + "of one rate");

        // The source deletes the reader, as the true says, so ownership is released to it.
        auto loop = std::make_unique<juce::AudioFormatReaderSource> (reader.release(), true);
        loop->setLooping (true);
        opened.loops.push_back (std::move (loop));
    }

    return opened;
}

} // namespace kerv::host
