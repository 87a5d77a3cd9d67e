#include "analyser/model/AnalyzerList.h"

#include "analyser/engine/Analyser.h"

namespace kerv
{

AnalyzerList& AnalyzerList::getList (const juce::String& groupKey)
{
    // Hosts build instances on their own threads too, but always with the message manager locked.
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;
    static std::map<juce::String, juce::WeakReference<AnalyzerList>> groups;
    auto& list = groups[groupKey];

    if (list == nullptr)
        list = new AnalyzerList(); // DeletedAtShutdown owns it

    return *list;
}

void AnalyzerList::add (Analyser& analyser)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;

    for (const auto* other : analysers)
        if (other != &analyser && other->getId() == analyser.getId())
            analyser.createNewId();

    analysers.addIfNotAlreadyThere (&analyser);
    sendChangeMessage();
}

void AnalyzerList::remove (Analyser& analyser)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED;
    analysers.removeAllInstancesOf (&analyser);
    sendChangeMessage();
}

} // namespace kerv
