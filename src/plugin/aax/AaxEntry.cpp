/*
 * Describes the plug-in to an AAX host and hands out the factories that create its instances. The
 * host learns of the effect and its components by index, then asks for a factory by one of a
 * component's ids, and the factory makes an AaxInstance with that component's channel count.
 * Descriptions are available at any time, but factories only between ACFStartup() and
 * ACFShutdown(), which share isStarted.
 */
#include "plugin/Identity.h"
#include "plugin/aax/AaxInstance.h"

namespace kerv::aax
{
namespace
{

constexpr int numComponents = std::ssize (identity::channelCounts);
constexpr std::uint32_t noCategory = 0;

std::atomic<bool> isStarted { false };

// The ids follow the position in channelCounts: index 0 is mono with "jcaa" and "jyaa", index 1
// stereo with "jcab" and "jyab". Reordering the counts would therefore swap the ids.
constexpr ComponentDescriptor describeComponent (int index)
{
    const auto offset = static_cast<std::uint32_t> (index);

    return { .numInputs = identity::channelCounts[offset],
             .numOutputs = identity::channelCounts[offset],
             .manufacturerId = identity::vendorCode,
             .productId = identity::pluginCode,
             .nativeId = identity::fourCharacterCode ("jcaa") + offset,
             .audioSuiteId = identity::fourCharacterCode ("jyaa") + offset,
             .canBypass = true,
             .supportsMultiMono = true };
}

class ComponentFactory final : public ClassFactory
{
public:
    explicit constexpr ComponentFactory (int index) : component (describeComponent (index)) {}

    // Both ids of a component lead to the same factory, and so to the same kind of instance.
    [[nodiscard]] bool hasId (std::uint32_t id) const
    {
        return id == component.nativeId || id == component.audioSuiteId;
    }

    // The host owns the instance from here on.
    [[nodiscard]] Instance* createInstance() const override { return new AaxInstance (component.numInputs); }

private:
    ComponentDescriptor component;
};

// Needs one entry for each channel count. As ComponentFactory has no default constructor, a
// further count does not compile until its entry is added.
constexpr std::array<ComponentFactory, numComponents> factories { ComponentFactory (0), ComponentFactory (1) };

} // namespace

Result ACFGetSDKVersion (std::uint32_t* version)
{
    if (version == nullptr)
        return Result::nullObject;

    *version = interfaceVersion;
    return Result::success;
}

Result ACFRegisterPlugin (EffectDescriptor* effect)
{
    if (effect == nullptr)
        return Result::nullObject;

    // Static, so that the pointer from c_str() stays valid after the function returns.
    static const auto effectId = std::string ("com.") + identity::vendor + "." + identity::name;

    *effect = { .effectId = effectId.c_str(),
                .manufacturerName = identity::vendor,
                .packageNames = { identity::name, identity::name },
                .packageVersion = identity::versionCode,
                .effectNames = { identity::name, identity::name },
                .category = noCategory,
                .numComponents = numComponents };
    return Result::success;
}

Result ACFRegisterComponent (int index, ComponentDescriptor* component)
{
    if (component == nullptr)
        return Result::nullObject;

    if (! juce::isPositiveAndBelow (index, numComponents))
        return Result::unknownComponent;

    *component = describeComponent (index);
    return Result::success;
}

Result ACFStartup()
{
    isStarted = true;
    return Result::success;
}

Result ACFShutdown()
{
    // The exchange reports and clears the state in one step, so a second shutdown in a row gets
    // notStarted.
    return isStarted.exchange (false) ? Result::success : Result::notStarted;
}

Result ACFGetClassFactory (std::uint32_t componentId, const ClassFactory** factory)
{
    if (factory == nullptr)
        return Result::nullObject;

    *factory = nullptr;

    // The result is already null by now, so a failure from here on leaves no stale pointer with
    // the caller.
    if (! isStarted)
        return Result::notStarted;

    for (const auto& candidate : factories)
        if (candidate.hasId (componentId))
            *factory = &candidate;

    return *factory != nullptr ? Result::success : Result::unknownComponent;
}

Result ACFCanUnloadNow()
{
    // Depends on living instances alone, whether or not ACFShutdown() has been called.
    return AaxInstance::isAnyAlive() ? Result::stillInUse : Result::success;
}

int NewPlugIn()
{
    return 0;
}

int _PI_GetRoutineDescriptor()
{
    return 0;
}

} // namespace kerv::aax
