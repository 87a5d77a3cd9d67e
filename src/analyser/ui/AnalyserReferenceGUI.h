#pragma once

#include "analyser/model/AnalyserReference.h"
#include "foundation/ui/NamableObjectLabel.h"

namespace kerv
{

/** The row of one reference: its name, which a click edits, or which is faint when its instance is gone.
    Message thread.
*/
class AnalyserReferenceGUI : public juce::Component
{
public:
    explicit AnalyserReferenceGUI (AnalyserReference& referenceToShow);

    void resized() override;

protected:
    juce::WeakReference<AnalyserReference> reference;

private:
    NamableObjectLabel label;
};

} // namespace kerv
