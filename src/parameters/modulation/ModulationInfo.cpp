/*
 * Keeps weak references to a connection source, source lists and creators, and carries them from
 * one info to another. The connection source changes through follow(), which keeps the listener
 * registration in step with the reference. release() doesn't call infoChanged(), so replace()
 * reports once, from takeOver().
 */
#include "parameters/modulation/ModulationInfo.h"

namespace kerv
{
namespace
{

template <typename Type>
juce::Array<Type*> getLiving (const juce::Array<juce::WeakReference<Type>>& references)
{
    juce::Array<Type*> living;

    for (const auto& reference : references)
        if (reference != nullptr)
            living.add (reference.get());

    return living;
}

template <typename Type>
void merge (juce::Array<juce::WeakReference<Type>>& references, const juce::Array<Type*>& additions)
{
    // The living entries are gathered anew for each addition, so a duplicate within the additions
    // is dropped too.
    for (auto* addition : additions)
        if (! getLiving (references).contains (addition))
            references.add (addition);
}

template <typename Type>
void subtract (juce::Array<juce::WeakReference<Type>>& references, const juce::Array<Type*>& removals)
{
    // A dead reference gives null, which getLiving() never returns, so it stays here and is
    // filtered out on reading.
    references.removeIf ([&] (const auto& reference) { return removals.contains (reference.get()); });
}

} // namespace

ModulationInfo::~ModulationInfo()
{
    // The connection source may outlive this info and must not call it afterwards.
    follow (nullptr);
}

void ModulationInfo::follow (ModulationConnectionSource* source)
{
    if (connectionSource != nullptr)
        connectionSource->removeChangeListener (this);

    connectionSource = source;

    if (source != nullptr)
        source->addChangeListener (this);
}

void ModulationInfo::setConnectionSource (ModulationConnectionSource* source)
{
    follow (source);
    infoChanged();
}

void ModulationInfo::addSourceList (ModulationSourceList& list)
{
    merge (sourceLists, { &list });
    infoChanged();
}

void ModulationInfo::addSourceCreator (ModulationSourceListDescript& creator)
{
    merge (sourceCreators, { &creator });
    infoChanged();
}

void ModulationInfo::takeOver (const ModulationInfo& other)
{
    follow (other.getConnectionSource());
    merge (sourceLists, other.getSourceLists());
    merge (sourceCreators, other.getSourceCreators());
    infoChanged();
}

void ModulationInfo::release (const ModulationInfo& other)
{
    follow (nullptr);
    subtract (sourceLists, other.getSourceLists());
    subtract (sourceCreators, other.getSourceCreators());
}

void ModulationInfo::replace (const ModulationInfo& other)
{
    // The getters return copies, so an info can subtract its own entries from itself.
    release (*this);
    takeOver (other);
}

juce::Array<ModulationSourceList*> ModulationInfo::getSourceLists() const
{
    return getLiving (sourceLists);
}

juce::Array<ModulationSourceListDescript*> ModulationInfo::getSourceCreators() const
{
    return getLiving (sourceCreators);
}

} // namespace kerv
