#pragma once

#include "parameters/modulation/ModulationConnection.h"
#include "parameters/modulation/ModulationSource.h"
#include "processor/items/TypedAudioItemList.h"

namespace kerv::test
{

/** A modulation source that holds one level, and its negative for the current voice. */
class TestSource final : public ModulationSource
{
public:
    using ModulationSource::forEachRunningConnection;
    using ModulationSource::setFixed;

    /** To be called before the targets render. The per-voice values are only made while a connection reads them. */
    void render();

    [[nodiscard]] std::unique_ptr<ModulationConnection> createConnection (ModulationTarget& target, int targetIndex,
                                                                          KERVHistory*) override;
    [[nodiscard]] bool allowsPolyphony() const override { return true; }
    [[nodiscard]] std::unique_ptr<juce::Component> createWaveView() override;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    std::atomic<double> level { 0.25 };

    /** Makes no connection to any target. */
    bool refusesTargets = false;
};

/** Owns TestSources and offers to create them. It doubles as the plainest list of audio items. */
class TestSourceList final : public TypedAudioItemList<TestSource>,
                             public ModulationSourceList,
                             public ModulationSourceListDescript
{
public:
    using TypedAudioItemList::TypedAudioItemList;

    /** Not undoable. */
    TestSource& add (const juce::String& name, double level = 0.25);

    [[nodiscard]] std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override;

    [[nodiscard]] juce::String getName() const override { return "sources"; }
    [[nodiscard]] juce::String getIconName() const override { return "start"; }
    [[nodiscard]] int getNumSources() const override { return getNumListItems(); }
    [[nodiscard]] ModulationSource* getSource (int index) const override { return getTypedItem (index); }
    ModulationSource* addSourceFromXml (const juce::XmlElement& xml, KERVHistory* history) override;

    [[nodiscard]] std::vector<SourceType> getSourceTypes() const override { return { { "constant", "start" } }; }
    ModulationSource* addSource (int type, ModulationTarget&, juce::Component* from) override;
};

/** The names of the items, or of the running ones, in their order and with blanks between them. */
[[nodiscard]] juce::String getNames (const AudioItemList& list);

template <typename Item>
[[nodiscard]] juce::String getRunningNames (const TypedAudioItemList<Item>& list)
{
    juce::StringArray names;
    list.forEachRunningItem ([&] (const Item& item) { names.add (item.getName()); });
    return names.joinIntoString (" ");
}

} // namespace kerv::test
