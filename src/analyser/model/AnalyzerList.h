#pragma once

#include <juce_events/juce_events.h>

namespace kerv
{

class Analyser;

/** Where the instances of one process meet: the analysers of a group, in the order they came. Message thread, or with
    the message manager locked.

    A list lives until JUCE shuts down, so it is held weakly. It sends a change message on every add() and remove().
*/
class AnalyzerList final : public juce::ChangeBroadcaster, private juce::DeletedAtShutdown
{
public:
    [[nodiscard]] static AnalyzerList& getList (const juce::String& groupKey);

    /** Gives the analyser a new id if another one has its id already. Call it again whenever the id was read. */
    void add (Analyser& analyser);
    void remove (Analyser& analyser);

    [[nodiscard]] int size() const { return analysers.size(); }
    [[nodiscard]] Analyser* getAnalyser (int index) const { return analysers[index]; }
    [[nodiscard]] juce::Array<Analyser*> getAnalysers() const { return analysers; }

private:
    AnalyzerList() = default;

    juce::Array<Analyser*> analysers;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AnalyzerList)
};

} // namespace kerv
