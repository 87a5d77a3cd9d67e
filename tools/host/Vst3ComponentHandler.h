/*
 * Receives what an edit controller reports to its host. Parameter edits and restarts are
 * acknowledged without effect, requests for editors and edit groups are declined, and only
 * setDirty() changes anything: the count that getTimesMarkedDirty() reads.
 */
#pragma once

#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <atomic>

namespace kerv::host
{

/** What a VST 3 host hears from an edit controller. It keeps count of the times that the project was marked changed. */
class Vst3ComponentHandler final : public Steinberg::Vst::IComponentHandler, public Steinberg::Vst::IComponentHandler2
{
public:
    [[nodiscard]] int getTimesMarkedDirty() const { return timesMarkedDirty; }

private:
    using Result = Steinberg::tresult;

    Result queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    // The count is constant and release() deletes nothing, so the owner must keep this object for
    // as long as a controller may call it.
    Steinberg::uint32 addRef() override { return 1; }
    Steinberg::uint32 release() override { return 1; }

    Result beginEdit (Steinberg::Vst::ParamID) override { return Steinberg::kResultOk; }
    Result performEdit (Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue) override { return Steinberg::kResultOk; }
    Result endEdit (Steinberg::Vst::ParamID) override { return Steinberg::kResultOk; }
    Result restartComponent (Steinberg::int32) override { return Steinberg::kResultOk; }

    Result setDirty (Steinberg::TBool state) override;
    Result requestOpenEditor (Steinberg::FIDString) override { return Steinberg::kNotImplemented; }
    Result startGroupEdit() override { return Steinberg::kNotImplemented; }
    Result finishGroupEdit() override { return Steinberg::kNotImplemented; }

    // Atomic, so the count can be read on one thread while another raises it.
    std::atomic<int> timesMarkedDirty { 0 };
};

} // namespace kerv::host
