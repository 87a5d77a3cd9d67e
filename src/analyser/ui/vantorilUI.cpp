/*
 * Assembles the editor from parts that share one model, and lays them out around the graph. The
 * column sets its own height from its rows, and the layout reads it back. A change in the
 * references runs the layout again, since their number decides how wide the graph is.
 */
#include "analyser/ui/vantorilUI.h"

#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

// Used for the name on the left and for the references on the right.
constexpr int sideWidth = 4 * units::row;

} // namespace

vantorilUI::vantorilUI (vantoril& model)
    : references (&model.getReferences()),
      grid (model.getSettings()),
      setup (model.getSettings()),
      column (model.getReferences()),
      graph (model.getReferences()),
      nameLabel (model.getInstanceNameObject())
{
    grid.setOpaque (true);
    border.setAlwaysOnTop (true);

    // Later children lie in front of earlier ones, so the curves are drawn over the grid.
    for (auto* child : std::initializer_list<Component*> { &grid, &setup, &column, &graph, &nameLabel, &border })
        addAndMakeVisible (child);

    references->addChangeListener (this);
}

vantorilUI::~vantorilUI()
{
    if (references != nullptr)
        references->removeChangeListener (this);
}

void vantorilUI::resized()
{
    auto area = getLocalBounds();
    border.setBounds (area);

    auto topRow = area.removeFromTop (units::row);
    nameLabel.setBounds (topRow.removeFromLeft (sideWidth));
    // Keeps the height the column chose, so further rows hang down below the top row.
    column.setBounds (topRow.removeFromRight (sideWidth).withHeight (column.getHeight()));
    setup.setBounds (topRow);

    // The own row alone fits into the top row and leaves the graph the full width.
    if (references != nullptr && references->getNumReferences() > 1)
        area.removeFromRight (sideWidth);

    // Both need the same bounds, or the curves would not match the grid lines.
    grid.setBounds (area);
    graph.setBounds (area);
}

} // namespace kerv
