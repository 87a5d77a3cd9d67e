/*
 * Lets the base toolbar lay itself out, then cuts room for the dry control from the left of the
 * history's area.
 */
#include "editor/shell/MultiFxToolbar.h"

#include "foundation/ui/Units.h"
#include "processor/frame/MultiFxProduct.h"

namespace kerv
{

MultiFxToolbar::MultiFxToolbar (MultiFxProduct& product) : FrameToolbar (product.getFrame())
{
    // Without a main element there is no control, and resized() keeps the base layout.
    if (auto* element = product.getMainElement())
    {
        dryControl = element->dry.createUI();
        addAndMakeVisible (*dryControl);
    }
}

void MultiFxToolbar::resized()
{
    FrameToolbar::resized();

    if (dryControl == nullptr || ! history.isVisible())
        return;

    auto area = history.getBounds();
    dryControl->setBounds (area.removeFromLeft (units::row));
    history.setBounds (area);
}

} // namespace kerv
