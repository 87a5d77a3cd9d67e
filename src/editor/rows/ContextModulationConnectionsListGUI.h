#pragma once

#include "parameters/modulation/ModulationConnection.h"

namespace kerv
{

/** A stack of the rows of a connection source's connections, which makes itself as high as they are. Message thread. */
class ContextModulationConnectionsListGUI final : public juce::Component, private juce::ChangeListener
{
public:
    explicit ContextModulationConnectionsListGUI (ModulationConnectionSource& sourceToShow);
    ~ContextModulationConnectionsListGUI() override;

    void resized() override;

private:
    struct Row
    {
        [[nodiscard]] ModulationConnection* getConnection() const { return connection; }

        /** Weak, or a new connection at the address of a deleted one would pass for it. */
        juce::WeakReference<ModulationConnection> connection;
        std::unique_ptr<juce::Component> component;
    };

    void refresh();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    juce::WeakReference<ModulationConnectionSource> connectionSource;
    std::vector<Row> rows;
};

} // namespace kerv
