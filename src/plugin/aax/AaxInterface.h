#pragma once

#include "plugin/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/** Our stand-in for the AAX SDK, which is not free to use: what a host sees behind the AAX entry names.

    The names and the description are AAX's, the signatures are our own. No real AAX host can load the library.
*/
namespace kerv::aax
{

inline constexpr std::uint32_t interfaceVersion = 1;

enum class Result : std::int32_t
{
    success = 0,
    notStarted = -1,
    unknownComponent = -2,
    stillInUse = -3,
    nullObject = -20004
};

struct EffectDescriptor
{
    const char* effectId;
    const char* manufacturerName;
    std::array<const char*, 2> packageNames;
    std::uint32_t packageVersion;
    std::array<const char*, 2> effectNames;
    std::uint32_t category;
    int numComponents;
};

/** The effect in one channel configuration. */
struct ComponentDescriptor
{
    int numInputs;
    int numOutputs;
    std::uint32_t manufacturerId;
    std::uint32_t productId;
    std::uint32_t nativeId;
    std::uint32_t audioSuiteId;
    bool canBypass;
    bool supportsMultiMono;
};

/** The host's window around an editor. */
class ViewContainer
{
public:
    [[nodiscard]] virtual void* getNativeWindow() const = 0;

    /** Called when the editor opens and when it resizes itself, on the plug-in's message thread. */
    virtual void setViewSize (int width, int height) = 0;

protected:
    ~ViewContainer() = default;
};

/** Takes the state, which is only valid during the call. */
class ChunkReceiver
{
public:
    virtual void receiveChunk (std::span<const std::byte> chunk) = 0;

protected:
    ~ChunkReceiver() = default;
};

/** One insert of the effect. Any thread may call, but prepare() and release() must not overlap process(). */
class Instance
{
public:
    /** Closes the editor and deletes the instance. */
    virtual void release() = 0;

    virtual void prepare (double sampleRate, int maxBlockSize) = 0;

    /** Takes as many channels as the component has. An output may be the same memory as its input. */
    virtual void process (const float* const* inputs, float* const* outputs, int numSamples) = 0;

    [[nodiscard]] virtual int getLatency() const = 0;

    /** The only parameter that a host sees. */
    virtual void setMasterBypass (bool shouldBypass) = 0;

    virtual void getChunk (ChunkReceiver& receiver) = 0;
    virtual void setChunk (std::span<const std::byte> chunk) = 0;

    /** Replaces an editor that is open already. The container must stay until the editor is closed. */
    virtual void openEditor (ViewContainer& container) = 0;
    virtual void closeEditor() = 0;

protected:
    ~Instance() = default;
};

class ClassFactory
{
public:
    /** The caller releases the instance. */
    [[nodiscard]] virtual Instance* createInstance() const = 0;

protected:
    ~ClassFactory() = default;
};

KERV_EXPORT Result ACFGetSDKVersion (std::uint32_t* version);

KERV_EXPORT Result ACFRegisterPlugin (EffectDescriptor* effect);
KERV_EXPORT Result ACFRegisterComponent (int index, ComponentDescriptor* component);

/** Factories are handed out between these two calls only. */
KERV_EXPORT Result ACFStartup();
KERV_EXPORT Result ACFShutdown();

/** Takes either id of a component. The factory lives as long as the library. */
KERV_EXPORT Result ACFGetClassFactory (std::uint32_t componentId, const ClassFactory** factory);

/** Succeeds once every instance is released. */
KERV_EXPORT Result ACFCanUnloadNow();

/** Hosts probe for these entries of AAX's predecessor. Both answer 0. */
KERV_EXPORT int NewPlugIn();
KERV_EXPORT int _PI_GetRoutineDescriptor();

} // namespace kerv::aax
