/*
 * Starts a VST 3 module, builds its component and edit controller, connects the two and keeps the
 * component processing until destruction. Audio goes through the component's processor interface,
 * while bypass and editor requests go through the controller. State travels as one stream to and
 * from the component, and getChunk() cuts the inner data out of it. Resizing, scaling and idling
 * reach the editor through a frame that openEditor() makes, and do nothing while there is none.
 */
#include "host/Vst3Plugin.h"

#include "host/Vst3Frame.h"

#include <public.sdk/source/common/memorystream.h>

namespace kerv::host
{

using namespace Steinberg;
using Connection = FUnknownPtr<Vst::IConnectionPoint>;

Vst3Plugin::Vst3Plugin (int numChannels, double sampleRate)
{
    // The module has to be entered before its factory is asked for. tearDown() makes the matching
    // ModuleExit call.
    require (library.getEntry<bool (void*)> ("ModuleEntry") (library.getHandle()), "the VST 3 module does not start");
    factory = owned (library.getEntry<IPluginFactory*()> ("GetPluginFactory")());

    PClassInfo componentClass;
    // This relies on the factory listing the component as its first class.
    factory->getClassInfo (0, &componentClass);
    component = createPart<Vst::IComponent> (componentClass.cid);
    processor = FUnknownPtr<Vst::IAudioProcessor> (component);

    // The component names the class of its controller, so it has to be created first.
    TUID controllerId {};
    component->getControllerClassId (controllerId);
    controller = createPart<Vst::IEditController> (controllerId);
    controller->setComponentHandler (&handler);

    // Each part is given the other, so that messages can pass both ways.
    Connection (component)->connect (Connection (controller));
    Connection (controller)->connect (Connection (component));

    // Mono has a speaker bit of its own. Other counts set the lowest bits: 2 channels give (1 <<
    // 2) - 1 = 3, which is left and right.
    auto speakers = numChannels == 1 ? Vst::SpeakerArr::kMono : (Vst::SpeakerArrangement { 1 } << numChannels) - 1;
    const bool takesChannels = processor->setBusArrangements (&speakers, 1, &speakers, 1) == kResultOk;

    // The destructor does not run for an object whose constructor throws, so the parts are taken
    // down here, before the refusal is reported.
    if (! takesChannels)
        tearDown();

    require (takesChannels, "the VST 3 component refuses the channels");

    for (const auto direction : { Vst::kInput, Vst::kOutput })
        component->activateBus (Vst::kAudio, direction, 0, true);

    // The setup must reach the component while it is inactive, and processing starts only after
    // activation. blockSize is the most samples that one process() call may carry.
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };
    processor->setupProcessing (setup);
    component->setActive (true);
    processor->setProcessing (true);
}

Vst3Plugin::~Vst3Plugin()
{
    // The editor goes first, while the controller that made its view still exists.
    closeEditor();
    processor->setProcessing (false);
    component->setActive (false);
    tearDown();
}

template <typename Interface>
IPtr<Interface> Vst3Plugin::createPart (const TUID classId)
{
    // Starting from null lets the check below catch a factory that creates nothing. owned() adopts
    // the reference that createInstance() hands over, without adding another.
    void* object = nullptr;
    factory->createInstance (classId, Interface::iid, &object);

    auto part = owned (static_cast<Interface*> (object));
    require (part != nullptr && part->initialize (&application) == kResultOk, "the VST 3 factory gives no instance");
    return part;
}

// Expects a closed editor and an inactive component. ModuleExit comes last, after the pointers to
// the module's objects are dropped.
void Vst3Plugin::tearDown()
{
    Connection (component)->disconnect (Connection (controller));
    Connection (controller)->disconnect (Connection (component));

    // Hosts differ in the order. This is the harder one for the plug-in, which outlives its component.
    component->terminate();
    // Both pointers refer to the component, so both have to go to give up the references held
    // here.
    processor = nullptr;
    component = nullptr;

    controller->setComponentHandler (nullptr);
    controller->terminate();
    controller = nullptr;

    factory = nullptr;
    library.getEntry<bool()> ("ModuleExit")();
}

void Vst3Plugin::process (juce::AudioSampleBuffer& input, juce::AudioSampleBuffer& output)
{
    // The bus points at the buffer's own channels, so no samples are copied.
    const auto toBus = [] (juce::AudioSampleBuffer& buffer)
    {
        Vst::AudioBusBuffers bus;
        bus.numChannels = buffer.getNumChannels();
        bus.channelBuffers32 = const_cast<float**> (buffer.getArrayOfWritePointers());
        return bus;
    };

    auto inputBus = toBus (input);
    auto outputBus = toBus (output);

    Vst::ProcessData data;
    // The count comes from the input, so the output needs at least as many samples.
    data.numSamples = input.getNumSamples();
    data.numInputs = data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    processor->process (data);
}

void Vst3Plugin::setBypassed (bool shouldBypass)
{
    // The bypass has to be the parameter at index 0. The zeroed info has no flags, so the check
    // also fails if the controller fills nothing in.
    Vst::ParameterInfo info {};
    controller->getParameterInfo (0, info);
    require ((info.flags & Vst::ParameterInfo::kIsBypass) != 0, "the VST 3 controller has no bypass");
    controller->setParamNormalized (info.id, shouldBypass ? 1.0 : 0.0);
}

int Vst3Plugin::getLatency()
{
    return static_cast<int> (processor->getLatencySamples());
}

juce::MemoryBlock Vst3Plugin::getState()
{
    MemoryStream stream;
    require (component->getState (&stream) == kResultOk, "the VST 3 component gives no state");
    return { stream.getData(), static_cast<size_t> (stream.getSize()) };
}

void Vst3Plugin::setState (const juce::MemoryBlock& state)
{
    // The stream reads the caller's memory in place, and its constructor takes a mutable pointer,
    // hence the cast.
    MemoryStream stream (const_cast<void*> (state.getData()), static_cast<TSize> (state.getSize()));
    component->setState (&stream);
}

juce::MemoryBlock Vst3Plugin::getChunk()
{
    constexpr size_t headerSize = 176;
    constexpr size_t paddingSize = 8;
    constexpr auto trailerMarkSize = std::string_view ("JUCEPrivateData").size();

    // The trailer is padding, the wrapper's own data, the size of that data, and the mark.
    const auto state = getState();
    // The trailer is measured from the end, since the length of the private data is known only
    // from its size field. With 300 bytes of inner data and 20 private bytes, the state has 176 +
    // 300 + 8 + 20 + 8 + 15 = 527 bytes. The size field is then at 504, and 504 - 176 - 8 - 20
    // gives 300 again.
    const auto* sizeField = state.end() - trailerMarkSize - sizeof (uint64);
    return { state.begin() + headerSize, static_cast<size_t> (sizeField - state.begin()) - headerSize - paddingSize
                                             - juce::ByteOrder::littleEndianInt64 (sizeField) };
}

void Vst3Plugin::setChunk (const juce::MemoryBlock& chunk)
{
    // The wrapper takes a state without its header and trailer too.
    setState (chunk);
}

void Vst3Plugin::openEditor (EditorWindow& window)
{
    const auto view = owned (controller->createView (Vst::ViewType::kEditor));
    require (view != nullptr, "the VST 3 controller gives no editor");
    // The frame takes its own reference to the view, which therefore outlives the local pointer.
    frame = std::make_unique<Vst3Frame> (*view, window);
}

void Vst3Plugin::closeEditor()
{
    frame.reset();
}

void Vst3Plugin::resizeEditor (int width, int height)
{
    if (frame != nullptr)
        frame->resize (width, height);
}

void Vst3Plugin::scaleEditor (float factor)
{
    if (frame != nullptr)
        frame->scale (factor);
}

void Vst3Plugin::idle()
{
    if (frame != nullptr)
        frame->runEventHandlers();
}

} // namespace kerv::host
