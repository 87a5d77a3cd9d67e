#pragma once

#include "foundation/services/Singleton.h"
#include "processor/effects/MultiFXChainElement.h"
#include "processor/effects/XmlAbleFactoryManager.h"

namespace kerv
{

/** The process-wide registry of the effect elements that a chain can hold. */
class MultiFXChainElemtentManager final : public XmlAbleFactoryManagerT<MultiFXChainElement>,
                                          public Singleton<MultiFXChainElemtentManager>
{
    friend Singleton;
    MultiFXChainElemtentManager() = default;
};

} // namespace kerv
