/*
 * Maintains a filtered view of the owned connections and announces changes to it and to the list.
 * show() rebuilds the view and sends just a change message, whereas notifyListeners() also calls
 * the registered listeners. The view holds raw pointers, so itemRemoved() and clear() have to take
 * connections out of it. The popup listens for the change messages and resizes itself to the rows.
 */
#include "parameters/modulation/ModulationList.h"

#include "foundation/services/Dialogs.h"
#include "foundation/ui/Palette.h"

namespace kerv
{
namespace
{

/** A list box that is always exactly as high as its rows. */
class PopupList final : public juce::ListBox, private juce::ChangeListener
{
public:
    explicit PopupList (ModulationList& listToShow) : ListBox ("list", &listToShow), list (&listToShow)
    {
        setRowHeight (popupRowHeight);
        setMinimumContentWidth (popupWidth);
        list->addChangeListener (this);
        followList();
    }

    ~PopupList() override
    {
        // Null if the list died first, in which case there is nothing left to deregister from.
        if (list != nullptr)
            list->removeChangeListener (this);
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        g.setColour (palette::black);
        g.drawRect (getLocalBounds());
    }

private:
    static constexpr int popupRowHeight = 29, popupWidth = 300;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { followList(); }

    void followList()
    {
        // Three rows, for example, give a height of 3 * 29 = 87.
        setSize (popupWidth, popupRowHeight * list->getNumRows());
        updateContent();
    }

    juce::WeakReference<ModulationList> list;
};

} // namespace

ModulationList::ModulationList (KERVHistory* history) : TypedAudioItemList (history)
{
}

ModulationList::~ModulationList()
{
    // The connections die after this, and must not report back.
    ModulationConnectionSource::masterReference.clear();
}

void ModulationList::showConnectionsOfTarget (const ModulationTarget* target)
{
    show ([target] (const auto& connection) { return connection.getTarget() == target; });
}

void ModulationList::showConnectionsOfSource (const ModulationSource* source)
{
    show ([source] (const auto& connection) { return connection.getSource() == source; });
}

void ModulationList::show (const std::function<bool (const ModulationConnection&)>& belongsInView)
{
    view.clear();

    for (auto* connection : lastFirst (getTypedItems()))
        if (belongsInView (*connection))
            view.add (connection);

    sendChangeMessage();
}

// Unlike show(), this sends no change message.
void ModulationList::dropTargetFromView (const ModulationTarget* target)
{
    view.removeIf ([target] (const auto* connection) { return connection->getTarget() == target; });
}

bool ModulationList::acceptsTarget (const ModulationTarget* target) const
{
    // Refuses a null target, and one with which this list is registered.
    return target != nullptr && ! target->isListRegistered (*this);
}

List* ModulationList::findListFor (const ModulationSource&, const ModulationTarget& target)
{
    return acceptsTarget (&target) ? this : nullptr;
}

void ModulationList::notifyListeners()
{
    // These calls happen at once, while the change message is delivered later from the message
    // loop.
    for (auto* listener : lastFirst (listeners))
        listener->connectionsChanged (*this);

    sendChangeMessage();
}

void ModulationList::showPopupList()
{
    PopupList box (*this);

    juce::PopupMenu menu;
    // The menu doesn't own the box, which lives on the stack and has to outlast it. Passing false
    // keeps a click on a row from closing the menu.
    menu.addCustomItem (1, box, box.getWidth(), box.getHeight(), false, nullptr, box.getName());
    std::ignore = Dialogs::showMenuAndWait (menu);
}

void ModulationList::clear (KERVHistory* history)
{
    view.clear();
    TypedAudioItemList::clear (history);
}

void ModulationList::readXmlAttributes (const juce::XmlElement&, XmlMode, KERVHistory* history)
{
    // Goes from the end, since disconnecting can shorten the list. A connection that has lost an
    // end still stays if canRemove() refuses.
    for (auto* connection : lastFirst (getTypedItems()))
        if (connection->canRemove() && (connection->getSource() == nullptr || connection->getTarget() == nullptr))
            connection->disconnect (history);

    sendChangeMessage();
}

void ModulationList::itemAdded (ModulationConnection&)
{
    notifyListeners();
}

void ModulationList::itemRemoved (ModulationConnection& connection)
{
    // Comes before the notification, so that a listener reading the view no longer finds the
    // connection.
    view.removeAllInstancesOf (&connection);
    notifyListeners();
}

} // namespace kerv
