#include "editor/rows/MultiFXChainElemtGUI.h"

#include "foundation/model/WhileAlive.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/Units.h"
#include "processor/effects/MultiFXChain.h"

namespace kerv
{
namespace
{

constexpr int nameWidth = 2 * units::column;
constexpr int connectionIndent = 8;

/** Wraps around at either end. */
void moveInChain (MultiFXChainElement& element, int offset)
{
    if (auto* chain = element.getChain())
    {
        const auto index =
            juce::negativeAwareModulo (chain->indexOfListItem (&element) + offset, chain->getNumListItems());
        element.moveTo (chain, index, true, beginTransaction (element.getHistory(), "move fx"));
    }
}

} // namespace

MultiFXChainElemtGUI::MultiFXChainElemtGUI (MultiFXChainElement& elementToShow)
    : AudioItemComp (elementToShow),
      iconButton (elementToShow.getIconName()),
      connectionRows (elementToShow),
      editor (elementToShow.createGUI())
{
    upButton.onClick = whileAlive (elementToShow, [] (auto& element) { moveInChain (element, -1); });
    downButton.onClick = whileAlive (elementToShow, [] (auto& element) { moveInChain (element, 1); });
    menuButton.onClick = whileAlive (elementToShow, [this] (auto& element) { element.showContextMenu (*this); });
    iconButton.onClick = whileAlive (elementToShow, [this] (auto& element) { element.toggleInSlot (*this); });
    muteButton.setIcon (elementToShow.getIconName());

    for (auto* child : std::initializer_list<Component*> { &downButton, &upButton, &menuButton, &iconButton,
                                                           &connectionRows, editor.get() })
        addAndMakeVisible (child);

    fitHeight();
}

void MultiFXChainElemtGUI::paint (juce::Graphics& g)
{
    AudioItemComp::paint (g);
    g.fillAll (palette::highlight.withAlpha (0.5f));
}

void MultiFXChainElemtGUI::resized()
{
    const auto side = getEditorHeight();
    auto area = getLocalBounds().withHeight (side);

    muteButton.setBounds (area.removeFromLeft (side));
    label.setBounds (area.removeFromLeft (nameWidth));
    deleteButton.setBounds (area.removeFromRight (side));

    auto arrows = area.removeFromRight (side);
    upButton.setBounds (arrows.removeFromTop (side / 2));
    downButton.setBounds (arrows);

    if (editor != nullptr)
        editor->setBounds (area);

    connectionRows.setBounds (connectionIndent, side, getWidth() - 2 * connectionIndent, connectionRows.getHeight());
}

void MultiFXChainElemtGUI::childBoundsChanged (juce::Component* child)
{
    if (child == &connectionRows)
        fitHeight();
}

void MultiFXChainElemtGUI::refresh()
{
    fitHeight();
    repaint();
}

void MultiFXChainElemtGUI::fitHeight()
{
    setSize (getWidth(), getEditorHeight() + connectionRows.getHeight());
}

int MultiFXChainElemtGUI::getEditorHeight() const
{
    return editor != nullptr ? editor->getHeight() : units::row;
}

} // namespace kerv
