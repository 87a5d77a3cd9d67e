#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

class List;
class ModulationConnection;
class ModulationSource;
class ModulationTarget;

/** Something that can name modulation sources. */
class ModulationSourceProvider
{
public:
    virtual ~ModulationSourceProvider() = default;

    [[nodiscard]] virtual juce::Array<ModulationSource*> getSources() const = 0;
};

/** Something that offers connections to show and, when it is a list of them, to keep. Message thread. */
class ModulationConnectionSource : public ModulationSourceProvider, public virtual juce::ChangeBroadcaster
{
public:
    [[nodiscard]] virtual juce::Array<ModulationConnection*> getConnections() const = 0;

    /** The distinct sources of the connections, last connection first, without the fixed ones. */
    [[nodiscard]] juce::Array<ModulationSource*> getSources() const override;

    /** Where a connection between the two would be kept; null refuses it. */
    [[nodiscard]] virtual List* findListFor (const ModulationSource&, const ModulationTarget&) { return nullptr; }

    virtual void showConnectionsOfTarget (const ModulationTarget*) {}

    /** Called when one of the connections has changed. */
    virtual void notifyListeners() { sendChangeMessage(); }

protected:
    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationConnectionSource)
};

} // namespace kerv
