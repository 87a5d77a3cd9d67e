#pragma once

#include "foundation/services/Commands.h"

namespace kerv
{

/** Lets a component offer commands of its own and pass all others on to its parents. Message thread. */
class KERVCommandTarget : public juce::ApplicationCommandTarget
{
public:
    explicit KERVCommandTarget (juce::Component& owner, juce::Array<juce::CommandID> ownCommands = {});

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override { commands.addArray (commandIds); }

    /** Asks the next target; without one the command is inactive. */
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;

protected:
    /** False when there is no next target. */
    bool performOnNextTarget (const InvocationInfo& info);

private:
    juce::Component& commandOwner;
    const juce::Array<juce::CommandID> commandIds;
};

} // namespace kerv
