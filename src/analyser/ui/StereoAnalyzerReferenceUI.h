#pragma once

#include "analyser/model/StereoAnalyzerReference.h"
#include "analyser/ui/AnalyserReferenceGUI.h"
#include "analyser/ui/StereoAnalyzerChannelSwitcherGUI.h"
#include "foundation/ui/IconButton.h"

namespace kerv
{

/** A reference's row with its channel switches. The own row offers the other instances, and any other can be deleted.
    Message thread.
*/
class StereoAnalyzer::Reference::UI final : public AnalyserReferenceGUI
{
public:
    explicit UI (Reference& referenceToShow);

    void resized() override;

private:
    void showInstanceMenu();

    const bool isOwnRow;
    StereoAnalyzerChannelSwitcherGUI switcher;
    IconButton button { isOwnRow ? "add" : "delete" };
};

} // namespace kerv
