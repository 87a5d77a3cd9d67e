/*
 * Hands an edit controller the host's interfaces and counts how often it marks the project
 * changed.
 */
#include "host/Vst3ComponentHandler.h"

namespace kerv::host
{

using namespace Steinberg;

tresult Vst3ComponentHandler::queryInterface (const TUID interfaceId, void** object)
{
    // Both bases derive from FUnknown, so one of them has to be named for it.
    QUERY_INTERFACE (interfaceId, object, FUnknown::iid, Vst::IComponentHandler)
    QUERY_INTERFACE (interfaceId, object, Vst::IComponentHandler::iid, Vst::IComponentHandler)
    QUERY_INTERFACE (interfaceId, object, Vst::IComponentHandler2::iid, Vst::IComponentHandler2)

    *object = nullptr;
    return kNoInterface;
}

tresult Vst3ComponentHandler::setDirty (TBool state)
{
    // Clearing the mark does not count.
    if (state != 0)
        ++timesMarkedDirty;

    return kResultOk;
}

} // namespace kerv::host
