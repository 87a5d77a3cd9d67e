/*
 * Reduces the connections that a subclass offers to the sources behind them.
 */
#include "parameters/modulation/ModulationConnectionSource.h"

#include "parameters/modulation/ModulationConnection.h"
#include "parameters/modulation/ModulationSource.h"

namespace kerv
{

juce::Array<ModulationSource*> ModulationConnectionSource::getSources() const
{
    juce::Array<ModulationSource*> sources;

    // getSource() is null once that source has died, so such a connection contributes nothing.
    for (const auto* connection : lastFirst (getConnections()))
        if (auto* source = connection->getSource(); source != nullptr && ! source->isFixed())
            sources.addIfNotAlreadyThere (source);

    return sources;
}

} // namespace kerv
