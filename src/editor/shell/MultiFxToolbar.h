#pragma once

#include "editor/shell/FrameToolbar.h"

namespace kerv
{

class MultiFxProduct;

/** A toolbar that also has the "dry" control of the product's element, in front of the history buttons. Message thread.
 */
class MultiFxToolbar final : public FrameToolbar
{
public:
    explicit MultiFxToolbar (MultiFxProduct& product);

    void resized() override;

private:
    std::unique_ptr<juce::Component> dryControl;
};

} // namespace kerv
