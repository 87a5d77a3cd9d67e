#pragma once

#include "foundation/model/KERVHistory.h"
#include "foundation/model/TaggedItemHandler.h"
#include "foundation/model/TaggedItemSource.h"
#include "foundation/services/Singleton.h"

namespace kerv
{

/** The drag singleton: holds whatever is being dragged, for drop targets to ask about, and draws the drag image.

    Dragged objects are held weakly, so one that is deleted during the drag just drops out of it. Message thread.
*/
class GrovanTreeItemDragAndDropComponent final : public juce::Component,
                                                 public Singleton<GrovanTreeItemDragAndDropComponent>
{
public:
    /** All that an owner does on each mouse-drag event: refills the singleton and, the first time, starts the drag. */
    static bool dragObject (DraggableObject& object, juce::Component& owner, const juce::MouseEvent& event);

    /** Refills the singleton with files that are dragged in from outside, last first. */
    static GrovanTreeItemDragAndDropComponent& fillFromDesktop (const juce::StringArray& paths);

    static GrovanTreeItemDragAndDropComponent* getClearedInstance();

    /** Forgets the objects and files; the history and the modifiers stay. */
    void clear();

    void addDraggedObject (DraggableObject& object) { objects.emplace_back (&object); }
    void addFile (const juce::String& path) { files.add (path); }

    /** Drags a copy of the item, and its file. */
    void addWrappedItem (const TaggedItemBase& item);

    /** The history that the drop is to be recorded in. */
    void setDragHistory (KERVHistory* history) { dragHistory = history; }
    [[nodiscard]] KERVHistory* getDragHistory() const { return dragHistory.get(); }

    /** The keys and buttons that the drag began with. */
    void setModifiers (juce::ModifierKeys keys) { modifiers = keys; }
    [[nodiscard]] juce::ModifierKeys getModifiers() const { return modifiers; }

    /** False outside an AudioDragAndDropContainer, and while a drag is running there. */
    bool startDrag (juce::Component& source);

    /** The dragged objects of one kind, in the order they were added. */
    template <typename Kind>
    [[nodiscard]] std::vector<Kind*> getAllDragged() const
    {
        std::vector<Kind*> found;

        for (const auto& object : objects)
            if (auto* match = dynamic_cast<Kind*> (object.get()))
                found.push_back (match);

        return found;
    }

    /** The most recently added object of one kind, or null. */
    template <typename Kind>
    [[nodiscard]] Kind* getFirstDragged() const
    {
        const auto found = getAllDragged<Kind>();
        return found.empty() ? nullptr : found.back();
    }

    [[nodiscard]] TaggedItemSource* getFirstTaggedItemSource() const { return getFirstDragged<TaggedItemSource>(); }

    /** Tags are compared ignoring case, and the first item that matches answers. */
    [[nodiscard]] bool hasTaggedItem (const juce::String& tag) const { return findTaggedItem (tag) != nullptr; }
    [[nodiscard]] juce::File getFileForTag (const juce::String& tag) const;
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createXmlForTag (const juce::String& tag) const;

    [[nodiscard]] bool isAcceptedBy (const TaggedItemHandler& handler) const;

    /** Every tagged item, whatever the handler would say of it. */
    [[nodiscard]] std::vector<TaggedItemBase*> getTaggedItems (const TaggedItemHandler&) const;

    /** Full paths: those added or dropped from the desktop, then those of the wrapped items. */
    [[nodiscard]] juce::StringArray getFiles() const;

    /** Sizes the component for its content and paints it. */
    [[nodiscard]] juce::Image createDragImage();
    void paint (juce::Graphics& g) override;

private:
    friend Singleton;
    GrovanTreeItemDragAndDropComponent() = default;

    [[nodiscard]] const TaggedItemBase* findTaggedItem (const juce::String& tag) const;

    std::vector<juce::WeakReference<DraggableObject>> objects;
    std::vector<std::unique_ptr<TaggedItemBase>> wrappedItems;
    juce::StringArray files;
    juce::WeakReference<KERVHistory> dragHistory;
    juce::ModifierKeys modifiers;
};

} // namespace kerv
