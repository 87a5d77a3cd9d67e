/*
 * Provides a modulation source with a constant level, and a list that creates such sources by
 * name, from XML or on request. On render() a source fills its buffers with the level for its
 * connections to read.
 */
#include "support/TestSources.h"

#include "foundation/services/HistorySource.h"

namespace kerv::test
{

void TestSource::render()
{
    // The level is atomic, so another thread may change it; a new value shows from the next render
    // on.
    std::ranges::fill (getBuffer().getSamples(), level.load());

    // As a costly source would, it leaves alone what nobody reads.
    auto isRead = false;
    forEachRunningConnection (Readers::poly, [&isRead] (const auto&) { isRead = true; });

    if (isRead)
        std::ranges::fill (getPolyBuffer().getSamples(), -level);
}

std::unique_ptr<ModulationConnection> TestSource::createConnection (ModulationTarget& target, int targetIndex,
                                                                    KERVHistory*)
{
    return refusesTargets ? nullptr : std::make_unique<ModulationConnection> (*this, target, targetIndex);
}

std::unique_ptr<juce::Component> TestSource::createWaveView()
{
    // The text is fixed when the view is made and does not follow later changes of the level.
    return std::make_unique<juce::Label> ("wave", juce::String (level.load()));
}

void TestSource::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    ModulationSource::writeXmlAttributes (xml, mode);
    xml.setAttribute ("level", level.load());
}

void TestSource::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    ModulationSource::readXmlAttributes (xml, mode, history);
    // A missing attribute reads as 0, not as the initial 0.25.
    level = xml.getDoubleAttribute ("level");
}

//======================================================================================================================
TestSource& TestSourceList::add (const juce::String& name, double level)
{
    auto source = std::make_unique<TestSource>();
    // Name and level are set before the list adopts the source, so whatever reacts to the new item
    // finds it complete.
    source->setName (name);
    source->level = level;
    return *adopt (std::move (source));
}

std::unique_ptr<AudioItem> TestSourceList::createItem (const juce::XmlElement*)
{
    return std::make_unique<TestSource>();
}

ModulationSource* TestSourceList::addSourceFromXml (const juce::XmlElement& xml, KERVHistory* history)
{
    // The cast relies on createItem() making nothing but TestSources. Another item type there
    // would make it undefined behaviour.
    return static_cast<TestSource*> (createItemFromXml (history, &xml, XmlMode::preset));
}

ModulationSource* TestSourceList::addSource (int, ModulationTarget&, juce::Component* from)
{
    // The new item goes into the history found from the component that asked for it.
    return static_cast<TestSource*> (createNewItem (HistorySource::findHistory (from)));
}

juce::String getNames (const AudioItemList& list)
{
    juce::StringArray names;

    for (const auto* item : list.getItems())
        names.add (item->getName());

    return names.joinIntoString (" ");
}

} // namespace kerv::test
