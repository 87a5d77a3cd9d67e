#include "editor/rows/ContextModulationConnectionsListGUI.h"

#include "foundation/ui/Units.h"

namespace kerv
{

ContextModulationConnectionsListGUI::ContextModulationConnectionsListGUI (ModulationConnectionSource& sourceToShow)
    : connectionSource (&sourceToShow)
{
    sourceToShow.addChangeListener (this);
    refresh();
}

ContextModulationConnectionsListGUI::~ContextModulationConnectionsListGUI()
{
    if (connectionSource != nullptr)
        connectionSource->removeChangeListener (this);
}

void ContextModulationConnectionsListGUI::resized()
{
    int y = 0;

    for (const auto& row : rows)
    {
        row.component->setBounds (0, y, getWidth(), row.component->getHeight());
        y = row.component->getBottom();
    }
}

void ContextModulationConnectionsListGUI::refresh()
{
    const auto connections = connectionSource->getConnections();

    // A depth that is being dragged changes the source too, and its slider has to survive that.
    if (std::ranges::equal (rows, connections, {}, &Row::getConnection))
        return;

    rows.clear();
    int height = 0;

    for (auto* connection : connections)
    {
        auto& component = *rows.emplace_back (Row { connection, connection->createComponent() }).component;
        addAndMakeVisible (component);
        height += std::max (component.getHeight(), units::row / 2);
    }

    if (height == getHeight())
        resized();
    else
        setSize (getWidth(), height);
}

} // namespace kerv
