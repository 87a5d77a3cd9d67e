#pragma once

#include "host/EditorWindow.h"

#include <pluginterfaces/gui/iplugview.h>

namespace kerv::host
{

/** Holds a VST 3 view in a window for its own lifetime, and is the run loop that a Linux host owes the view. */
class Vst3Frame final : private Steinberg::IPlugFrame, private Steinberg::Linux::IRunLoop
{
public:
    Vst3Frame (Steinberg::IPlugView& viewToShow, EditorWindow& parent);
    ~Vst3Frame();

    /** Calls the handler of each file descriptor that can be read now. */
    void runEventHandlers();

    /** As a host resizes its own window around the view, whether or not the view asked for it. */
    void resize (int width, int height);
    void scale (float factor);

private:
    using Result = Steinberg::tresult;
    using EventHandler = Steinberg::Linux::IEventHandler;
    using TimerHandler = Steinberg::Linux::ITimerHandler;

    Result queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 addRef() override { return 1; }
    Steinberg::uint32 release() override { return 1; }

    Result resizeView (Steinberg::IPlugView*, Steinberg::ViewRect* size) override;

    Result registerEventHandler (EventHandler* handler, int descriptor) override;
    Result unregisterEventHandler (EventHandler* handler) override;

    // JUCE's timers come through a file descriptor too.
    Result registerTimer (TimerHandler*, Steinberg::Linux::TimerInterval) override
    {
        return Steinberg::kNotImplemented;
    }
    Result unregisterTimer (TimerHandler*) override { return Steinberg::kNotImplemented; }

    EditorWindow& window;
    std::map<int, EventHandler*> handlers;
    const Steinberg::IPtr<Steinberg::IPlugView> view;
};

} // namespace kerv::host
