/*
 * Passes the calls of an AAX host on to a single JUCE processor and shows that processor's editor
 * in the host's window. The constructor creates the processor and sets its channel layout,
 * prepare() gives it rate and block size, and process() then renders in the host's output memory.
 * Creating and destroying the view goes through runOnMessageThread(), which waits for the result,
 * so opening and closing are finished when they return. release() ends the instance, and the count
 * of living instances drops last.
 */
#include "plugin/aax/AaxInstance.h"

#include <juce_audio_plugin_client/utility/juce_CreatePluginFilter.h>

namespace kerv
{
namespace
{

// Holding that thread's lock would not do for an OpenGL context.
void runOnMessageThread (std::function<void()> action)
{
    const auto run = [] (void* context) -> void*
    {
        (*static_cast<std::function<void()>*> (context))();
        return nullptr;
    };

    // This call blocks until the action has run, so the address of the local action and what it
    // captured by reference stay valid.
    juce::MessageManager::getInstance()->callFunctionOnMessageThread (run, &action);
}

} // namespace

/** Holds the editor inside the host's window, and keeps that window at the editor's size. */
class AaxInstance::View final : private juce::Component
{
public:
    View (juce::AudioProcessor& owner, aax::ViewContainer& hostWindow)
        : container (hostWindow),
          editor (owner.createEditorIfNeeded())
    {
        setOpaque (true);
        addAndMakeVisible (*editor);
        // The editor got its size before it had a parent, so that size is taken over by hand once.
        childBoundsChanged (editor.get());
        addToDesktop (0, container.getNativeWindow());
        setVisible (true);
    }

    ~View() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        // The processor must forget its active editor before the member's destructor deletes it,
        // which happens after this body.
        editor->processor.editorBeingDeleted (editor.get());
    }

private:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    void childBoundsChanged (juce::Component*) override
    {
        setSize (editor->getWidth(), editor->getHeight());
        container.setViewSize (getWidth(), getHeight());
    }

    aax::ViewContainer& container;
    const std::unique_ptr<juce::AudioProcessorEditor> editor;
};

AaxInstance::AaxInstance (int numChannels)
    : processor (juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_AAX))
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // One input bus and one output bus get the same set, so 2 channels mean stereo in and stereo
    // out.
    processor->setBusesLayout ({ { channels }, { channels } });
    ++numAlive;
}

AaxInstance::~AaxInstance()
{
    // The editor refers to the processor, so it goes first, and on the message thread.
    closeEditor();
    processor->releaseResources();
}

void AaxInstance::release()
{
    delete this;
    // The count is static and so outlives the object; lowering it last keeps isAnyAlive() true
    // while the destructor runs.
    --numAlive;
}

void AaxInstance::prepare (double sampleRate, int maxBlockSize)
{
    processor->setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor->prepareToPlay (sampleRate, maxBlockSize);
}

void AaxInstance::process (const float* const* inputs, float* const* outputs, int numSamples)
{
    juce::AudioSampleBuffer block (outputs, processor->getTotalNumOutputChannels(), numSamples);

    // The block refers to the host's output memory; a channel processed in place already holds its
    // input.
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        if (inputs[channel] != outputs[channel])
            block.copyFrom (channel, 0, inputs[channel], numSamples);

    const juce::ScopedLock lock (processor->getCallbackLock());

    if (processor->isSuspended())
        block.clear();
    else if (isBypassed)
        processor->processBlockBypassed (block, noMidi);
    else
        processor->processBlock (block, noMidi);
}

int AaxInstance::getLatency() const
{
    return processor->getLatencySamples();
}

void AaxInstance::setMasterBypass (bool shouldBypass)
{
    isBypassed = shouldBypass;
}

void AaxInstance::getChunk (aax::ChunkReceiver& receiver)
{
    juce::MemoryBlock chunk;
    processor->getStateInformation (chunk);
    receiver.receiveChunk (std::as_bytes (std::span (chunk.begin(), chunk.end())));
}

void AaxInstance::setChunk (std::span<const std::byte> chunk)
{
    // JUCE takes the size as an int, so a larger chunk is ignored and the state stays as it was.
    if (std::in_range<int> (chunk.size()))
        processor->setStateInformation (chunk.data(), static_cast<int> (chunk.size()));
}

void AaxInstance::openEditor (aax::ViewContainer& container)
{
    // A processor has one editor at a time.
    closeEditor();
    runOnMessageThread ([&] { view = std::make_unique<View> (*processor, container); });
}

void AaxInstance::closeEditor()
{
    if (view != nullptr)
        runOnMessageThread ([this] { view.reset(); });
}

} // namespace kerv
