/*
 * Loads the plug-in library, finds a component with the wanted number of channels and forwards the
 * host's calls to an instance of it. For the editor the calls also run the other way: the instance
 * asks this object for the native window and tells it the view's size.
 */
#include "host/AaxPlugin.h"

namespace kerv::host
{

using aax::Result;

AaxPlugin::AaxPlugin (int numChannels, double sampleRate)
{
    aax::ComponentDescriptor component {};

    // Tries one index after another until the inputs match. A call that does not succeed ends the
    // search with an error.
    for (int index = 0; component.numInputs != numChannels; ++index)
        require (KERV_AAX_ENTRY (library, ACFRegisterComponent) (index, &component) == Result::success,
                 "no AAX component has the channels");

    const aax::ClassFactory* factory = nullptr;
    // The factory is requested only once the startup has succeeded.
    require (KERV_AAX_ENTRY (library, ACFStartup)() == Result::success
                 && KERV_AAX_ENTRY (library, ACFGetClassFactory) (component.nativeId, &factory) == Result::success,
             "the library gives no AAX factory");

    instance = factory->createInstance();
    instance->prepare (sampleRate, blockSize);
}

AaxPlugin::~AaxPlugin()
{
    // The instance goes before the library is asked whether it can unload. The library member
    // outlives this body, so its entries can still be called.
    instance->release();

    if (KERV_AAX_ENTRY (library, ACFCanUnloadNow)() == Result::success)
        KERV_AAX_ENTRY (library, ACFShutdown)();
}

void AaxPlugin::process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output)
{
    instance->process (input.getArrayOfReadPointers(), output.getArrayOfWritePointers(), input.getNumSamples());
}

void AaxPlugin::setBypassed (bool shouldBypass)
{
    instance->setMasterBypass (shouldBypass);
}

int AaxPlugin::getLatency()
{
    return instance->getLatency();
}

juce::MemoryBlock AaxPlugin::getChunk()
{
    struct Receiver final : aax::ChunkReceiver
    {
        // Copies the bytes at once, as a span does not own them.
        void receiveChunk (std::span<const std::byte> chunk) override { copy.append (chunk.data(), chunk.size()); }

        juce::MemoryBlock copy;
    } receiver;

    instance->getChunk (receiver);
    return receiver.copy;
}

void AaxPlugin::setChunk (const juce::MemoryBlock& chunk)
{
    instance->setChunk (std::as_bytes (std::span (chunk.begin(), chunk.end())));
}

void AaxPlugin::openEditor (EditorWindow& window)
{
    // Set before the call, since the instance may ask for the window or set its size while it
    // opens. The window must outlive the open editor.
    editorWindow = &window;
    instance->openEditor (*this);
}

void AaxPlugin::closeEditor()
{
    instance->closeEditor();
}

void* AaxPlugin::getNativeWindow() const
{
    return editorWindow->getNativeHandle();
}

void AaxPlugin::setViewSize (int width, int height)
{
    editorWindow->setSize (width, height);
}

} // namespace kerv::host
