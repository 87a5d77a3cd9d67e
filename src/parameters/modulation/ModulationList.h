#pragma once

#include "parameters/modulation/ModulationConnection.h"
#include "processor/items/TypedAudioItemList.h"

namespace kerv
{

/** Owns modulation connections, and keeps a view of those of one target or one source. Message thread.

    Connections are saved by their targets, so reading this list's own element only empties it.
*/
class ModulationList : public TypedAudioItemList<ModulationConnection>,
                       public ModulationSourceListDescript,
                       public ModulationConnectionSource
{
public:
    KERV_XML_TYPE (ModulationList)

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void connectionsChanged (ModulationList& list) = 0;
    };

    explicit ModulationList (KERVHistory* history);
    ~ModulationList() override;

    /** The view. */
    [[nodiscard]] juce::Array<ModulationConnection*> getConnections() const override { return view; }
    void showConnectionsOfTarget (const ModulationTarget* target) override;
    void showConnectionsOfSource (const ModulationSource* source);
    void dropTargetFromView (const ModulationTarget* target);

    [[nodiscard]] bool acceptsTarget (const ModulationTarget* target) const;
    [[nodiscard]] List* findListFor (const ModulationSource& source, const ModulationTarget& target) override;

    void addListener (Listener& listener) { listeners.addIfNotAlreadyThere (&listener); }
    void removeListener (Listener& listener) { listeners.removeAllInstancesOf (&listener); }
    void notifyListeners() override;

    /** Shows every connection's row at the mouse, and blocks until that is dismissed. */
    void showPopupList();

    void clear (KERVHistory* history) override;

    /** The targets read the connections, before or after this, so the list only sheds those that have lost an end,
        which nobody saves. */
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;
    [[nodiscard]] std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) override { return nullptr; }

protected:
    void itemAdded (ModulationConnection& connection) override;
    void itemRemoved (ModulationConnection& connection) override;

private:
    void show (const std::function<bool (const ModulationConnection&)>& belongsInView);

    juce::Array<ModulationConnection*> view;
    juce::Array<Listener*> listeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationList)
};

} // namespace kerv
