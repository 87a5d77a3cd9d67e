/*
 * A strip one row high that leaves mouse clicks to its children.
 */
#include "editor/shell/StatusBar.h"

#include "foundation/ui/Units.h"

namespace kerv
{

StatusBar::StatusBar()
{
    setInterceptsMouseClicks (false, true);
    setSize (0, units::row);
}

} // namespace kerv
