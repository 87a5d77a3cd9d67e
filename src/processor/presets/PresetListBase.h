#pragma once

#include "foundation/model/KERVHistory.h"
#include "foundation/model/Saved.h"
#include "foundation/model/TaggedItemHandler.h"
#include "foundation/model/TaggedItemSource.h"
#include "foundation/model/XmlAble.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/PresetSource.h"
#include "processor/presets/Preset.h"

namespace kerv
{

class Product;

/** A product's preset manager: the current preset, the files in the user and the factory folder, and the snapshots.

    Applying a preset means handing it to the listeners, which take the model lock themselves; files are read before
    that. A file that is missing, broken or no preset of this list changes nothing. Message thread.
*/
class PresetListBase : public virtual XmlAble,
                       public TaggedItemSource,
                       public TaggedItemHandler,
                       public DraggableObject,
                       private juce::ChangeListener
{
public:
    KERV_XML_TYPE (PresetListBase)

    class UndoablePresetChange;

    /** The attribute that says when a snapshot was taken. */
    static constexpr auto timeKey = "time";

    PresetListBase() = default;

    /** The product is the list's source and listener. */
    explicit PresetListBase (Product& product);

    /** Takes only the type and the folders. */
    PresetListBase (const PresetListBase& other);
    ~PresetListBase() override;

    [[nodiscard]] juce::String getType() const { return type; }
    [[nodiscard]] juce::File getFactoryFolder() const;
    [[nodiscard]] juce::File getUserFolder() const;

    void addListener (PresetListListener& listener) { listeners.addIfNotAlreadyThere (&listener); }
    void removeListener (PresetListListener& listener) { listeners.removeAllInstancesOf (&listener); }

    /** Without a source of its own, the list falls back on its first listener. */
    void setPresetSource (PresetSource* newSource);
    [[nodiscard]] PresetSource* getPresetSource() const;

    /** Whether opening a file is recorded as an UndoablePresetChange. */
    void setUndoable (bool shouldBeUndoable) { undoable = shouldBeUndoable; }
    [[nodiscard]] bool isUndoable() const { return undoable; }

    //==================================================================================================================
    /** Makes the preset current and applies it; with a history, the listeners' changes are undoable. */
    const Preset* setCurrentPreset (std::unique_ptr<Preset> preset, KERVHistory* history);

    /** As setCurrentPreset(); null when the file is no preset of this list. */
    const Preset* applyPresetFile (const juce::File& file, KERVHistory* history);

    [[nodiscard]] const Preset* getCurrentPreset() const { return currentPreset.get(); }
    [[nodiscard]] juce::String getCurrentPresetName() const;

    /** The file of the current preset, else the factory's init.xml if there is one. */
    [[nodiscard]] juce::File getCurrentFile() const;

    /** Whether the state still matches the current file. Compared anew after each change of the history. */
    [[nodiscard]] bool isCurrentPresetUnchanged();

    [[nodiscard]] bool isPresetElement (const juce::XmlElement& xml) const;
    [[nodiscard]] bool isPresetFile (const juce::File& file) const { return readPreset (file) != nullptr; }

    [[nodiscard]] virtual std::unique_ptr<Preset> loadPresetFile (const juce::File& file) const = 0;
    [[nodiscard]] virtual std::unique_ptr<Preset> createPresetFromXml (const juce::XmlElement& xml) const = 0;

    //==================================================================================================================
    /** The user's files and then the factory's, in the order of the menu, as the folders hold them now. */
    [[nodiscard]] juce::Array<juce::File> getPresetFiles() const;

    /** As the folders were listed last: scanning them reads every file, so only a step, the menu and a new current
        file list them anew, and the preset bar can follow each change of the history at no cost. */
    [[nodiscard]] bool hasNextPreset() const;
    [[nodiscard]] bool hasPreviousPreset() const;

    /** The neighbours of the current file as the folders hold them now; from outside the list, the next is the
        first file and there is no previous one. */
    [[nodiscard]] juce::File getNextFile() const { return findNeighbour (getPresetFiles(), 1); }
    [[nodiscard]] juce::File getPreviousFile() const { return findNeighbour (getPresetFiles(), -1); }

    /** Apply the neighbouring file where the current one has a neighbour, as the folders hold them now. */
    void nextPreset (KERVHistory* history);
    void previousPreset (KERVHistory* history);

    /** The index wraps around. */
    const Preset* loadPresetByIndex (int index);

    /** The pick is applied only when there is a history. */
    void showPresetMenu (KERVHistory* history, juce::Component* owner);

    /** Appends to the files; an item's id is the first id plus its file's index there. */
    void buildPresetMenu (juce::PopupMenu& menu, juce::Array<juce::File>& files, int firstId);

    /** Loads the file of a menu item without applying it. */
    std::unique_ptr<Preset> handleMenuResult (int id, juce::Range<int> ids, const juce::Array<juce::File>& files);

    //==================================================================================================================
    /** Saves the state under the extension xml and makes it the current preset. A failure is reported to the user,
        changes nothing and gives null. */
    const Preset* savePresetFile (const juce::File& file);

    /** Asks for the file first. */
    void saveAs (juce::Component* owner);

    /** Blocks until the user has chosen, and loads the preset without applying it. */
    [[nodiscard]] std::unique_ptr<Preset> openPresetDialog() const;
    [[nodiscard]] Dialogs::FileRequest getOpenRequest() const;

    /** Writes into the user folder; without a name it blocks to ask for a file. True only for a file so chosen. */
    bool writePresetXml (const juce::XmlElement& xml, const juce::String& fileName) const;

    [[nodiscard]] juce::File getUserDefaultFile() const;
    [[nodiscard]] juce::File getFactoryDefaultFile() const;

    /** The user's default, else the factory's, else the first file there is. */
    [[nodiscard]] juce::File getDefaultPresetFile() const;
    [[nodiscard]] std::unique_ptr<Preset> loadDefaultPreset() const { return readPreset (getDefaultPresetFile()); }
    [[nodiscard]] bool hasDefaultPreset() const;
    void saveAsDefault();

    //==================================================================================================================
    /** Snapshots last as long as the instance, and loading one leaves the current preset as it is. */
    void takeSnapshot();
    void loadSnapshot (int index, KERVHistory* history);
    void removeSnapshot (int index) { snapshots.remove (index); }
    [[nodiscard]] const juce::OwnedArray<Preset>& getSnapshots() const { return snapshots; }
    [[nodiscard]] bool matchesCurrentPreset (const Preset& snapshot) const;

    //==================================================================================================================
    /** The list saves a fresh preset of the state, and applies that when it is read. */
    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    /** The preset that reading this element of the list would apply, if any. */
    [[nodiscard]] const juce::XmlElement* findStoredPreset (const juce::XmlElement& xml) const;

    /** This product's list among an element and its siblings; null where they belong to another product. */
    [[nodiscard]] const juce::XmlElement* findOwnXml (const juce::XmlElement& xml) const;

    /** Blocks to ask for a file, and saves the state there. */
    [[nodiscard]] std::unique_ptr<TaggedItemBase> createTaggedItem() override;
    [[nodiscard]] bool canHandle (const TaggedItemBase& item) const override;
    [[nodiscard]] juce::String getIconName() const override { return "save"; }

protected:
    /** Makes the factory's init.xml current without applying it. */
    void loadInitPreset();

private:
    struct FolderEntry;

    [[nodiscard]] std::unique_ptr<Preset> readPreset (const juce::File& file) const;
    void makeCurrent (std::unique_ptr<Preset> preset);
    void tellListeners (const Preset& preset, KERVHistory* history);
    [[nodiscard]] bool compareWithCurrentFile() const;

    [[nodiscard]] std::vector<FolderEntry> scanFolder (const juce::File& folder, std::set<juce::File>& visited) const;
    [[nodiscard]] std::vector<FolderEntry> scanFolder (const juce::File& folder) const;
    static void collectFiles (const std::vector<FolderEntry>& entries, juce::Array<juce::File>& files);

    /** The files of both folders in the order of the menu, the user's first. */
    [[nodiscard]] static juce::Array<juce::File> listFiles (const std::vector<FolderEntry>& userEntries,
                                                            const std::vector<FolderEntry>& factoryEntries);
    void addFolderToMenu (juce::PopupMenu& menu, juce::Array<juce::File>& files,
                          const std::vector<FolderEntry>& entries, int firstId);
    const juce::Array<juce::File>& listAnew() const;
    [[nodiscard]] const juce::Array<juce::File>& getListedFiles() const;
    void forgetListingWithout (const juce::File& file);
    [[nodiscard]] juce::File findNeighbour (const juce::Array<juce::File>& files, int offset) const;
    [[nodiscard]] bool hasNeighbour (const juce::Array<juce::File>& files, int offset) const;
    void stepBy (int offset, KERVHistory* history);

    [[nodiscard]] Dialogs::FileRequest prepareSaveRequest() const;
    void saveChosenFile (const juce::File& chosen, juce::Component* owner);

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::String type, presetFolder;
    Saved<PresetSource*> source;
    juce::Array<PresetListListener*> listeners;
    juce::WeakReference<KERVHistory> watchedHistory;
    bool undoable = true;

    Saved<std::unique_ptr<Preset>> currentPreset;
    Saved<juce::File> lastFile;
    std::optional<bool> cachedIsUnchanged;
    mutable std::optional<juce::Array<juce::File>> listedFiles;
    juce::OwnedArray<Preset> snapshots;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetListBase)
};

/** The preset list for one class of preset. */
template <std::derived_from<Preset> PresetType>
class PresetList final : public PresetListBase
{
public:
    PresetList() { loadInitPreset(); }
    explicit PresetList (Product& product) : PresetListBase (product) {}
    explicit PresetList (const PresetListBase& other) : PresetListBase (other) {}

    [[nodiscard]] std::unique_ptr<Preset> loadPresetFile (const juce::File& file) const override
    {
        return std::make_unique<PresetType> (file);
    }

    [[nodiscard]] std::unique_ptr<Preset> createPresetFromXml (const juce::XmlElement& xml) const override
    {
        return std::make_unique<PresetType> (xml);
    }
};

} // namespace kerv
