/*
 * Drives one VST 2.4 effect through its dispatcher, from loading to closing. The constructor gets
 * the effect from the library's entry point, then opens it, sets channels, rate and block size,
 * and switches it on; destruction runs the other way. Calls from the plug-in arrive in
 * answerPlugin(), which finds the instance through the effect's user field. While editorWindow is
 * set, idle and close calls are passed on to the editor.
 */
#include "host/Vst2Plugin.h"

namespace kerv::host
{

using namespace Vst2;

namespace
{

// By the number that hosts have it under, since the header that the plug-in is built on may give a wrong one.
constexpr int updateDisplayAsHostsKnowIt = 42;

} // namespace

Vst2Plugin::Vst2Plugin (int numChannels, const juce::File& file, double sampleRate)
    : library (file),
      effect (library.getEntry<AEffect*(audioMasterCallback)> ("VSTPluginMain") (answerPlugin))
{
    require (effect != nullptr && effect->magic == kEffectMagic, "the library gives no VST 2.4 effect");
    // Lets the static answerPlugin() find this object.
    effect->user = this;
    dispatch (effOpen);

    // The same arrangement is passed for the inputs, as the value, and for the outputs, as the
    // data.
    VstSpeakerArrangement speakers {};
    speakers.type = numChannels == 1 ? kSpeakerArrMono : numChannels == 2 ? kSpeakerArrStereo : kSpeakerArrUserDefined;
    speakers.numChannels = numChannels;
    // An effect with fixed channels may refuse every arrangement; hosts go on where its own count is the one asked for.
    require (dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&speakers), &speakers) == 1
                 || (effect->numInputs == numChannels && effect->numOutputs == numChannels),
             "the VST 2.4 effect refuses the channels");

    // Rate and block size come before effMainsChanged, since an effect prepares its processing
    // when it is switched on.
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effMainsChanged, 0, 1);
}

// After this body the members go in reverse order: effect sends effClose while library still holds
// the code loaded.
Vst2Plugin::~Vst2Plugin()
{
    closeEditor();
    dispatch (effMainsChanged, 0, 0);
}

// An effect frees itself on effClose, so it must not be deleted here as well.
void Vst2Plugin::EffectCloser::operator() (AEffect* toClose) const
{
    toClose->dispatcher (toClose, effClose, 0, 0, nullptr, 0.0f);
}

VstIntPtr Vst2Plugin::dispatch (int opcode, int index, VstIntPtr value, void* data, float option)
{
    return effect->dispatcher (effect.get(), opcode, index, value, data, option);
}

VstIntPtr Vst2Plugin::answerPlugin (AEffect* caller, int opcode, int index, VstIntPtr value, void* data, float)
{
    switch (opcode)
    {
        // The plug-in may ask for this while its entry point still runs, before user is set, so
        // the answer uses no instance.
        case audioMasterVersion: return kVstVersion;
        case audioMasterCanDo: return std::string_view (static_cast<const char*> (data)) == "sizeWindow";

        case audioMasterSizeWindow:
            // The index carries the width and the value the height.
            static_cast<Vst2Plugin*> (caller->user)->editorWindow->setSize (index, static_cast<int> (value));
            return 1;

        case updateDisplayAsHostsKnowIt: ++static_cast<Vst2Plugin*> (caller->user)->displayUpdates; return 1;

        default: return 0;
    }
}

void Vst2Plugin::process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output)
{
    // The sample count comes from the input, so the output must hold at least as many.
    effect->processReplacing (effect.get(), const_cast<float**> (input.getArrayOfWritePointers()),
                              const_cast<float**> (output.getArrayOfWritePointers()), input.getNumSamples());
}

void Vst2Plugin::setBypassed (bool shouldBypass)
{
    require (dispatch (effSetBypass, 0, shouldBypass) == 1, "the VST 2.4 effect has no bypass");
}

int Vst2Plugin::getLatency()
{
    return effect->initialDelay;
}

juce::MemoryBlock Vst2Plugin::getChunk()
{
    void* data = nullptr;
    // Index 0 asks for the whole bank and not a single program. The memory stays the effect's own,
    // and the returned block copies it.
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    return { data, static_cast<size_t> (size) };
}

void Vst2Plugin::setChunk (const juce::MemoryBlock& chunk)
{
    dispatch (effSetChunk, 0, static_cast<VstIntPtr> (chunk.getSize()), const_cast<void*> (chunk.getData()));
}

void Vst2Plugin::openEditor (EditorWindow& window)
{
    // Set before effEditOpen, since the plug-in may ask for a size while it opens, and
    // answerPlugin() then uses this pointer.
    editorWindow = &window;
    ERect* bounds = nullptr;

    require (dispatch (effEditOpen, 0, 0, window.getNativeHandle()) == 1
                 && dispatch (effEditGetRect, 0, 0, &bounds) != 0,
             "the VST 2.4 editor does not open");
    // The rectangle gives edges, so the size is their difference.
    window.setSize (bounds->right - bounds->left, bounds->bottom - bounds->top);
}

void Vst2Plugin::closeEditor()
{
    if (editorWindow != nullptr)
        dispatch (effEditClose);

    // Makes a second call do nothing, as when the destructor follows an explicit close.
    editorWindow = nullptr;
}

void Vst2Plugin::scaleEditor (float factor)
{
    // Packs four characters into a number, the first one highest: "PreS" becomes 0x50726553.
    const auto vendorCode = [] (const char* name)
    { return static_cast<VstIntPtr> (juce::ByteOrder::bigEndianInt (name)); };
    dispatch (effVendorSpecific, static_cast<int> (vendorCode ("PreS")), vendorCode ("AeCs"), nullptr, factor);
}

void Vst2Plugin::idle()
{
    if (editorWindow != nullptr)
        dispatch (effEditIdle);
}

} // namespace kerv::host
