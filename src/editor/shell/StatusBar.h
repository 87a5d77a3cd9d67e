#pragma once

#include "foundation/services/HelpRenderer.h"
#include "foundation/ui/BevelOverlayComp.h"

namespace kerv
{

/** The strip at the bottom of the editor, which the editor fills with help. Message thread.

    It is a HelpRenderer that shows nothing, so that a control inside the help does not replace the help it is part of.
*/
class StatusBar final : public BevelOverlayComp, public HelpRenderer
{
public:
    StatusBar();
};

} // namespace kerv
