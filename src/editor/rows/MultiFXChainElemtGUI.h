#pragma once

#include "editor/rows/AudioItemComp.h"
#include "editor/rows/ContextModulationConnectionsListGUI.h"
#include "processor/effects/MultiFXChainElement.h"

namespace kerv
{

/** The row of an effect element in a chain: its compact editor and buttons to move it, above the rows of its
    connections. It makes itself as high as those need. Message thread.
*/
class MultiFXChainElemtGUI final : public AudioItemComp
{
public:
    explicit MultiFXChainElemtGUI (MultiFXChainElement& elementToShow);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void childBoundsChanged (juce::Component* child) override;

private:
    void refresh() override;
    void fitHeight();
    [[nodiscard]] int getEditorHeight() const;

    IconButton upButton { "top" }, downButton { "bottom" }, iconButton;
    juce::TextButton menuButton { "P" };
    ContextModulationConnectionsListGUI connectionRows;
    std::unique_ptr<juce::Component> editor;
};

} // namespace kerv
