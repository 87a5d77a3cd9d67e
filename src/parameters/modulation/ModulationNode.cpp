/*
 * Passes a node's removal, highlighting and polyphony requests on to its connections.
 */
#include "parameters/modulation/ModulationNode.h"

#include "foundation/ui/QuickEditorWindow.h"
#include "parameters/modulation/ModulationConnection.h"

namespace kerv
{

ModulationNode::ModulationNode (Owner* nodeOwner) : owner (nodeOwner)
{
}

juce::String ModulationNode::getNodeName() const
{
    // The owner is held weakly, so a node that outlives it falls back on its own name.
    return owner != nullptr ? owner->getNameForNode (*this) : getName();
}

void ModulationNode::removeAllConnections (KERVHistory* history)
{
    for (auto* connection : lastFirst (connections))
        connection->disconnect (history);
}

bool ModulationNode::hasHighlightedConnection() const
{
    return std::ranges::any_of (connections, &ModulationConnection::isHighlighted);
}

void ModulationNode::setConnectionsHighlighted (bool shouldBeHighlighted)
{
    for (auto* connection : lastFirst (connections))
        connection->setHighlighted (shouldBeHighlighted);
}

void ModulationNode::setPolyphonic (bool shouldBePolyphonic)
{
    // The new flag is stored before the connections compare their ends, and an unchanged one ends
    // here. If just one end is polyphonic, the connection is set to mono.
    if (std::exchange (polyphonic, shouldBePolyphonic) == shouldBePolyphonic)
        return;

    for (auto* connection : lastFirst (connections))
        connection->setPoly (connection->areBothEndsPolyphonic());
}

void ModulationNode::closeEditors()
{
    QuickEditorWindow::closeWindowsOf (*this);
}

} // namespace kerv
