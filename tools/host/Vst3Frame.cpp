/*
 * Attaches a plug-in's view to an X11 window on construction and takes it out again on
 * destruction. In between, the view calls back through the interfaces it queries, to ask for a
 * size or to register handlers for file descriptors. The owner drives those handlers by calling
 * runEventHandlers(), and sizes from either side meet in resizeView().
 */
#include "host/Vst3Frame.h"

#include "host/PluginLibrary.h"

#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>

#include <poll.h>

namespace kerv::host
{

using namespace Steinberg;

Vst3Frame::Vst3Frame (IPlugView& viewToShow, EditorWindow& parent) : window (parent), view (&viewToShow)
{
    // The frame is set before attached(), because the view may query it for the run loop while it
    // attaches.
    view->setFrame (this);
    require (view->attached (window.getNativeHandle(), kPlatformTypeX11EmbedWindowID) == kResultOk,
             "the VST 3 editor does not open");
}

Vst3Frame::~Vst3Frame()
{
    view->removed();
    view->setFrame (nullptr);
}

// Walking a copy keeps the iteration valid, and the look into the live map skips a descriptor that
// an earlier handler of the same pass has unregistered. The zero timeout makes poll() return at
// once.
void Vst3Frame::runEventHandlers()
{
    // A handler may change the registrations.
    for (const auto& [descriptor, handler] : std::map (handlers))
        if (pollfd request { descriptor, POLLIN, 0 }; handlers.contains (descriptor) && poll (&request, 1, 0) > 0)
            handler->onFDIsSet (descriptor);
}

void Vst3Frame::resize (int width, int height)
{
    ViewRect size { 0, 0, width, height };
    require (resizeView (view, &size) == kResultTrue, "the VST 3 editor takes no size");
}

void Vst3Frame::scale (float factor)
{
    const auto scaling = FUnknownPtr<IPlugViewContentScaleSupport> (view);
    require (scaling != nullptr && scaling->setContentScaleFactor (factor) == kResultTrue,
             "the VST 3 editor takes no scale");
}

tresult Vst3Frame::queryInterface (const TUID interfaceId, void** object)
{
    // Both bases derive from FUnknown, so a request for it needs one fixed choice, here the
    // IPlugFrame side. The macro returns on a match.
    QUERY_INTERFACE (interfaceId, object, FUnknown::iid, IPlugFrame)
    QUERY_INTERFACE (interfaceId, object, IPlugFrame::iid, IPlugFrame)
    QUERY_INTERFACE (interfaceId, object, IRunLoop::iid, IRunLoop)

    *object = nullptr;
    return kNoInterface;
}

tresult Vst3Frame::resizeView (IPlugView*, ViewRect* size)
{
    window.setSize (size->getWidth(), size->getHeight());
    return view->onSize (size);
}

tresult Vst3Frame::registerEventHandler (EventHandler* handler, int descriptor)
{
    handlers[descriptor] = handler;
    return kResultOk;
}

tresult Vst3Frame::unregisterEventHandler (EventHandler* handler)
{
    // One handler may serve several descriptors, so every entry that holds it goes.
    std::erase_if (handlers, [handler] (const auto& entry) { return entry.second == handler; });
    return kResultOk;
}

} // namespace kerv::host
