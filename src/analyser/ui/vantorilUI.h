#pragma once

#include "analyser/model/vantoril.h"
#include "analyser/ui/AnalyserSetupGUI.h"
#include "analyser/ui/AnalyzerReferencesGUI.h"
#include "analyser/ui/AnalyzerReferencesGraph.h"
#include "analyser/ui/GritComp.h"
#include "foundation/ui/FreeEdgeResizer.h"
#include "foundation/ui/NamableObjectLabel.h"

namespace kerv
{

/** The analyser's editor: the instance's name and the sliders above the graph, and the references beside it. Dragging
    the edges of the graph resizes it. Message thread.
*/
class vantorilUI final : public juce::Component, private juce::ChangeListener
{
public:
    explicit vantorilUI (vantoril& model);
    ~vantorilUI() override;

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { resized(); }

    juce::WeakReference<AnalyserReferences> references;

    GritComp grid;
    AnalyserSetupGUI setup;
    AnalyzerReferencesGUI column;
    AnalyzerReferencesGraph graph;
    NamableObjectLabel nameLabel;
    FreeEdgeResizer border { *this, { &grid, &graph } };
};

} // namespace kerv
