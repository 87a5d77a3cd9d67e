/*
 * Keeps one product's presets: scans the user and factory folders for files, makes one preset
 * current, hands it to the listeners, and saves the state that the preset source supplies. A file
 * goes through readPreset(), then makeCurrent() records it and tellListeners() applies it; saving
 * ends at makeCurrent(), since the listeners already have that state. Two results are kept because
 * they cost file reads: the comparison with the current file and the last folder listing. Both
 * have to be dropped when the current file changes, and the comparison also when the history does.
 */
#include "processor/presets/PresetListBase.h"

#include "foundation/model/LastFirst.h"
#include "foundation/model/SimpleTaggedItem.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Files.h"
#include "foundation/ui/SVGIcon.h"
#include "processor/frame/KERVFrame.h"
#include "processor/presets/PresetListBaseFolderEntry.h"

namespace kerv
{
namespace
{

constexpr auto lastFileKey = "lastfile";
constexpr auto siblingListTag = "presetlist";

constexpr auto extension = "xml";
constexpr auto initFileName = "init.xml";
constexpr auto defaultFileName = "default.xml";

/** A name may hold dots of its own, so only a missing extension is added, and none is replaced. */
juce::File withPresetExtension (const juce::File& file)
{
    // The extension is compared without regard to case, so "pad.XML" stays as it is, while "lead
    // 1.5" counts as having the extension "5" and becomes "lead 1.5.xml".
    return file.hasFileExtension (extension) ? file : file.getSiblingFile (file.getFileName() + "." + extension);
}

} // namespace

// The folder is built from the member type, not from a parameter, so type has to stay declared
// before presetFolder in the class.
PresetListBase::PresetListBase (Product& product)
    : type (product.getProductName()),
      presetFolder (type + "/presets"),
      source (&product),
      watchedHistory (&product.getFrame().getHistory())
{
    addListener (product);
    watchedHistory->addChangeListener (this);
}

// The copy has no source, listeners, history, current preset or snapshots. It cannot save until it
// is given a source, or a first listener that is one.
PresetListBase::PresetListBase (const PresetListBase& other)
    : ChangeBroadcaster(),
      IdObject(),
      PresetListListener(),
      XmlAble(),
      TaggedItemSource(),
      TaggedItemHandler(),
      DraggableObject(),
      ChangeListener(),
      type (other.type),
      presetFolder (other.presetFolder)
{
}

PresetListBase::~PresetListBase()
{
    // The reference is weak, so it is null here if the history went first, and also in a list that
    // was copied or made without a product.
    if (watchedHistory != nullptr)
        watchedHistory->removeChangeListener (this);
}

juce::File PresetListBase::getFactoryFolder() const
{
    return getMakerCommonFolder().getChildFile (presetFolder);
}

juce::File PresetListBase::getUserFolder() const
{
    return getMakerUserFolder().getChildFile (presetFolder);
}

void PresetListBase::setPresetSource (PresetSource* newSource)
{
    source = newSource;
}

PresetSource* PresetListBase::getPresetSource() const
{
    // Only the first listener is tried. The result is null when there is no listener or when that
    // one is not a source as well, so callers have to test it.
    return source != nullptr ? source : dynamic_cast<PresetSource*> (listeners.getFirst());
}

//======================================================================================================================
bool PresetListBase::isPresetElement (const juce::XmlElement& xml) const
{
    // Either mark is enough, the type attribute or the tag name, and case does not matter.
    return xml.getStringAttribute (xmlKey::type).equalsIgnoreCase (type) || xml.getTagName().equalsIgnoreCase (type);
}

// The gate for files from outside: null stands for a file that does not hold a preset of this
// type. The result of loadPresetFile() is used unchecked, so an override must return an object
// even for a file it cannot read.
std::unique_ptr<Preset> PresetListBase::readPreset (const juce::File& file) const
{
    auto preset = loadPresetFile (file);
    return isPresetElement (*preset) ? std::move (preset) : nullptr;
}

void PresetListBase::makeCurrent (std::unique_ptr<Preset> preset)
{
    // Held to the end, so that code taking the same lock does not meet the new file beside the old
    // preset.
    const StateLock lock;
    // Has to be read before the move below empties the pointer. A preset without a file clears
    // lastFile, and getCurrentFile() then falls back on the factory's init.xml.
    lastFile = preset->getFile();
    currentPreset = std::move (preset);
    cachedIsUnchanged.reset();
    forgetListingWithout (getCurrentFile());
    sendChangeMessage();
}

void PresetListBase::tellListeners (const Preset& preset, KERVHistory* history)
{
    for (auto* listener : lastFirst (listeners))
        if (listener->wantsPresetChanges())
            listener->presetChanged (this, &preset, history);
}

const Preset* PresetListBase::setCurrentPreset (std::unique_ptr<Preset> preset, KERVHistory* history)
{
    // Current first, told second: a listener that asks the list during the call already sees the
    // new preset. The parameter is empty after the move, hence the member in the next line.
    makeCurrent (std::move (preset));
    tellListeners (*currentPreset, history);
    return getCurrentPreset();
}

const Preset* PresetListBase::applyPresetFile (const juce::File& file, KERVHistory* history)
{
    auto preset = readPreset (file);
    return preset != nullptr ? setCurrentPreset (std::move (preset), history) : nullptr;
}

void PresetListBase::loadInitPreset()
{
    // No file has been set at construction, so this finds init.xml or nothing. It calls a pure
    // virtual method, so it must run from the constructor of a class that implements
    // loadPresetFile(), not from the base's.
    if (const auto file = getCurrentFile(); file != juce::File())
        makeCurrent (loadPresetFile (file));
}

juce::String PresetListBase::getCurrentPresetName() const
{
    return currentPreset != nullptr ? currentPreset->getName() : "(select preset)";
}

juce::File PresetListBase::getCurrentFile() const
{
    // Returned even if the file has since been deleted; only the fallback is checked. Callers that
    // need the file itself test it first, as compareWithCurrentFile() does.
    if (lastFile != juce::File())
        return lastFile;

    const auto init = getFactoryFolder().getChildFile (initFileName);
    return isRegularFile (init) ? init : juce::File();
}

bool PresetListBase::isCurrentPresetUnchanged()
{
    // An empty optional means "not compared yet". Comparing builds a full state and reads a file,
    // so it is done once and repeated only after a reset.
    if (! cachedIsUnchanged.has_value())
        cachedIsUnchanged = compareWithCurrentFile();

    return *cachedIsUnchanged;
}

bool PresetListBase::compareWithCurrentFile() const
{
    const auto file = getCurrentFile();
    const auto state =
        isRegularFile (file) && getPresetSource() != nullptr ? getPresetSource()->createPreset() : nullptr;

    // With no file or no state there is nothing to differ from, and the preset counts as
    // unchanged.
    if (state == nullptr)
        return true;

    const auto stored = loadPresetFile (file);
    // The version is taken from both sides, so that a preset stored under another version number
    // does not look edited.
    stored->removeAttribute (Preset::versionKey);
    state->removeAttribute (Preset::versionKey);
    return state->isEquivalent (*stored);
}

void PresetListBase::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // An entry in the history may mean an edited state, so the comparison is void. The folder
    // listing stays, because the files are not affected.
    cachedIsUnchanged.reset();
    sendChangeMessage();
}

//======================================================================================================================
std::vector<PresetListBase::FolderEntry> PresetListBase::scanFolder (const juce::File& folder) const
{
    // One set serves the whole descent, so a folder that can be reached by two paths is listed at
    // the first one only. Each scan from the top starts with a new set.
    std::set<juce::File> visited;
    return scanFolder (folder, visited);
}

std::vector<PresetListBase::FolderEntry> PresetListBase::scanFolder (const juce::File& folder,
                                                                     std::set<juce::File>& visited) const
{
    // A link may lead back to where it came from.
    if (! visited.insert (resolveLinks (folder)).second)
        return {};

    // Not every file system lists by name, and stepping needs an order that the user can foresee.
    auto files = folder.findChildFiles (juce::File::findFilesAndDirectories, false);
    // Natural order puts "pad 2" before "pad 10". Files and folders are sorted together.
    std::ranges::sort (files, [] (auto& a, auto& b) { return a.getFileName().compareNatural (b.getFileName()) < 0; });

    std::vector<FolderEntry> entries;

    for (const auto& file : files)
    {
        if (file.isDirectory())
        {
            // Folders without presets must be left out: an entry with no children is taken for a
            // file by collectFiles() and addFolderToMenu(), so an empty folder would turn up as a
            // preset.
            if (auto children = scanFolder (file, visited); ! children.empty())
                entries.push_back ({ file.getFileName(), file, std::move (children) });
        }
        else if (const auto preset = file.hasFileExtension (extension) ? readPreset (file) : nullptr)
        {
            // The name stored in the preset goes before the file's; the file name serves when none
            // is stored.
            const auto name = preset->getName();
            entries.push_back ({ name.isNotEmpty() ? name : file.getFileNameWithoutExtension(), file, {} });
        }
    }

    return entries;
}

// Walks depth first, so a folder's files come at the folder's place: a folder holding x and y,
// followed by file b, gives x, y, b. addFolderToMenu() walks the same way, and the two have to
// agree.
void PresetListBase::collectFiles (const std::vector<FolderEntry>& entries, juce::Array<juce::File>& files)
{
    for (const auto& entry : entries)
    {
        if (entry.children.empty())
            files.add (entry.file);

        collectFiles (entry.children, files);
    }
}

juce::Array<juce::File> PresetListBase::listFiles (const std::vector<FolderEntry>& userEntries,
                                                   const std::vector<FolderEntry>& factoryEntries)
{
    juce::Array<juce::File> files;
    collectFiles (userEntries, files);
    collectFiles (factoryEntries, files);
    return files;
}

juce::Array<juce::File> PresetListBase::getPresetFiles() const
{
    return listAnew();
}

const juce::Array<juce::File>& PresetListBase::listAnew() const
{
    // Writes the mutable cache from a const method. The returned reference ends with the next
    // listing or reset, so code that goes on to change the current preset should work on the copy
    // from getPresetFiles().
    listedFiles = listFiles (scanFolder (getUserFolder()), scanFolder (getFactoryFolder()));
    return *listedFiles;
}

const juce::Array<juce::File>& PresetListBase::getListedFiles() const
{
    return listedFiles.has_value() ? *listedFiles : listAnew();
}

void PresetListBase::forgetListingWithout (const juce::File& file)
{
    // A file just saved has to count for the steps; one that is already listed changes nothing.
    if (listedFiles.has_value() && ! listedFiles->contains (file))
        listedFiles.reset();
}

juce::File PresetListBase::findNeighbour (const juce::Array<juce::File>& files, int offset) const
{
    // indexOf() gives -1 for a file outside the list, so an offset of 1 reads index 0, the first
    // file, and an offset of -1 reads -2. An index out of range yields an empty File, as does
    // stepping past the last one.
    return files[files.indexOf (getCurrentFile()) + offset];
}

// Only from a file of the list is there a step to take, although getNextFile() offers the first file from outside it.
bool PresetListBase::hasNeighbour (const juce::Array<juce::File>& files, int offset) const
{
    const auto index = files.indexOf (getCurrentFile());
    // With three files and the current one at index 2, an offset of 1 gives 3, which is not below
    // 3, so there is no next preset.
    return index >= 0 && juce::isPositiveAndBelow (index + offset, files.size());
}

bool PresetListBase::hasNextPreset() const
{
    // Answers from the last listing, whereas stepBy() scans again, so a step may find other
    // neighbours than this promised.
    return hasNeighbour (getListedFiles(), 1);
}

bool PresetListBase::hasPreviousPreset() const
{
    return hasNeighbour (getListedFiles(), -1);
}

void PresetListBase::nextPreset (KERVHistory* history)
{
    stepBy (1, history);
}

void PresetListBase::previousPreset (KERVHistory* history)
{
    stepBy (-1, history);
}

void PresetListBase::stepBy (int offset, KERVHistory* history)
{
    // The test and the pick use the same fresh copy, which also survives makeCurrent() dropping
    // the cached listing.
    if (const auto files = getPresetFiles(); hasNeighbour (files, offset))
        applyPresetFile (findNeighbour (files, offset), history);
}

const Preset* PresetListBase::loadPresetByIndex (int index)
{
    const auto files = getPresetFiles();

    // An empty list has to be caught before the modulo below, which cannot divide by zero. Without
    // listeners there is nobody to apply the preset to.
    if (listeners.isEmpty() || files.isEmpty())
        return nullptr;

    // With five files, index -1 loads file 4 and index 7 loads file 2. No history is passed.
    return applyPresetFile (files[juce::negativeAwareModulo (index, files.size())], nullptr);
}

void PresetListBase::addFolderToMenu (juce::PopupMenu& menu, juce::Array<juce::File>& files,
                                      const std::vector<FolderEntry>& entries, int firstId)
{
    for (const auto& entry : entries)
    {
        if (entry.children.empty())
        {
            // getCurrentFile() can name init.xml while no preset is loaded, so the preset is
            // tested too; otherwise that entry would be ticked.
            const auto isCurrent = currentPreset != nullptr && entry.file == getCurrentFile();
            const auto* icon = ! isCurrent ? "" : (isCurrentPresetUnchanged() ? "checked" : "semiChecked");

            // The id is taken before the file is added, so the id minus firstId is the file's
            // index. The array is shared through all submenus, which keeps the ids running on
            // without gaps or repeats.
            menu.addItem (makeMenuItem (firstId + files.size(), entry.name, icon));
            files.add (entry.file);
        }
        else
        {
            juce::PopupMenu subMenu;
            addFolderToMenu (subMenu, files, entry.children, firstId);
            menu.addSubMenu (entry.name, subMenu);
        }
    }
}

void PresetListBase::buildPresetMenu (juce::PopupMenu& menu, juce::Array<juce::File>& files, int firstId)
{
    const auto userEntries = scanFolder (getUserFolder());
    const auto factoryEntries = scanFolder (getFactoryFolder());

    juce::PopupMenu user, factory;
    // The user's files take the lower ids, in the order of listFiles(), although the factory
    // submenu is added to the menu first.
    addFolderToMenu (user, files, userEntries, firstId);
    addFolderToMenu (factory, files, factoryEntries, firstId);

    // The folders have just been read for the menu, so the listing is renewed from the same
    // entries instead of a further scan.
    listedFiles = listFiles (userEntries, factoryEntries);

    const auto& icons = *SVGIcon::getInstance();
    menu.addSubMenu ("factory", factory, true, icons.createIconDrawable ("logo", false));
    menu.addSubMenu ("user", user, true, icons.createIconDrawable ("user", false));
}

void PresetListBase::showPresetMenu (KERVHistory* history, juce::Component* owner)
{
    juce::PopupMenu menu;
    juce::Array<juce::File> files;
    // Ids start at 1 because a popup menu uses 0 for being closed without a choice.
    buildPresetMenu (menu, files, 1);

    // The files are captured by value, so an id still means the file that was shown even if the
    // folders change meanwhile. The list and the history are held weakly, as either may be gone
    // when the answer comes.
    Dialogs::showMenu (menu, owner,
                       [self = juce::WeakReference (this), recorder = juce::WeakReference (history), files] (int id)
                       {
                           if (self != nullptr && recorder != nullptr)
                               self->applyPresetFile (files[id - 1], recorder);
                       });
}

std::unique_ptr<Preset> PresetListBase::handleMenuResult (int id, juce::Range<int> ids,
                                                          const juce::Array<juce::File>& files)
{
    sendChangeMessage();
    // With ids starting at 100, id 103 picks files[3]. An id outside the files gives an empty
    // File.
    return readPreset (files[id - ids.getStart()]);
}

//======================================================================================================================
const Preset* PresetListBase::savePresetFile (const juce::File& file)
{
    auto preset = getPresetSource() != nullptr ? getPresetSource()->createPreset() : nullptr;

    if (preset == nullptr)
        return nullptr;

    preset->setFile (withPresetExtension (file));
    // The name is an attribute of the element, so it has to be set before writing to end up in the
    // file. "lead 1.5.xml" is named "lead 1.5".
    preset->setName (preset->getFile().getFileNameWithoutExtension());

    // Nothing in the list has changed up to here, so a failed write leaves the current preset and
    // its file as they were.
    if (! writeXmlFileOrReport (*preset, preset->getFile()))
        return nullptr;

    makeCurrent (std::move (preset));
    return getCurrentPreset();
}

Dialogs::FileRequest PresetListBase::prepareSaveRequest() const
{
    // Creates the folder first, so that the chooser has a place to start in on first use.
    getUserFolder().createDirectory();
    // Asks the preset for its own file and not getCurrentFile(), whose fallback would suggest the
    // factory's init.xml.
    const auto hasFile = currentPreset != nullptr && isRegularFile (currentPreset->getFile());

    return { Dialogs::FileRequest::Purpose::save, "save preset", hasFile ? currentPreset->getFile() : getUserFolder(),
             "*.xml" };
}

void PresetListBase::saveAs (juce::Component* owner)
{
    if (getPresetSource() != nullptr)
        Dialogs::chooseFile (
            prepareSaveRequest(), owner,
            whileAlive (*this, [owner] (auto& list, auto& file) { list.saveChosenFile (file, owner); }));
}

void PresetListBase::saveChosenFile (const juce::File& chosen, juce::Component* owner)
{
    // Typing "lead" means "lead.xml", a file the chooser did not ask about, so that one needs its
    // own question. savePresetFile() adds the extension again, which changes nothing on a name
    // that has it.
    const auto target = withPresetExtension (chosen);
    const auto save = whileAlive (*this, [target] (auto& list) { list.savePresetFile (target); });

    // The chooser has only asked about the name as it was typed.
    if (target != chosen && target.exists())
        Dialogs::confirm ("save preset", "overwrite " + target.getFileName() + "?", owner, save);
    else
        save();
}

Dialogs::FileRequest PresetListBase::getOpenRequest() const
{
    return { Dialogs::FileRequest::Purpose::open, "open preset", getUserFolder() };
}

std::unique_ptr<Preset> PresetListBase::openPresetDialog() const
{
    return readPreset (Dialogs::chooseFileAndWait (getOpenRequest()));
}

bool PresetListBase::writePresetXml (const juce::XmlElement& xml, const juce::String& fileName) const
{
    if (fileName.isEmpty())
    {
        auto request = prepareSaveRequest();
        // Replaces the suggested file, since the XML passed in need not be the current preset.
        request.startAt = getUserFolder();

        const auto chosen = Dialogs::chooseFileAndWait (request);
        return chosen != juce::File() && writeXmlFileOrReport (xml, withPresetExtension (chosen));
    }

    const auto target = getUserFolder().getChildFile (fileName);

    // A name with ".." in it, an absolute path or a link can lead out of the user folder; such a
    // target is reported and not written. Both sides are resolved, because the user folder may
    // itself be reached through a link.
    if (resolveLinks (target).isAChildOf (resolveLinks (getUserFolder())))
        writeXmlFileOrReport (xml, target);
    else
        Dialogs::reportFailedWrite (target);

    return false;
}

juce::File PresetListBase::getUserDefaultFile() const
{
    return getUserFolder().getChildFile (defaultFileName);
}

juce::File PresetListBase::getFactoryDefaultFile() const
{
    return getFactoryFolder().getChildFile (defaultFileName);
}

juce::File PresetListBase::getDefaultPresetFile() const
{
    // Looks only for an existing file and does not read it, unlike hasDefaultPreset(). With no
    // default at all, the first listed file is used, or an empty File if there is none.
    for (const auto& file : { getUserDefaultFile(), getFactoryDefaultFile() })
        if (isRegularFile (file))
            return file;

    return getPresetFiles().getFirst();
}

bool PresetListBase::hasDefaultPreset() const
{
    return isPresetFile (getFactoryDefaultFile()) || isPresetFile (getUserDefaultFile());
}

void PresetListBase::saveAsDefault()
{
    // Saving goes through savePresetFile(), so default.xml also becomes the current preset, under
    // the name "default".
    const auto save = whileAlive (*this, [] (auto& list) { list.savePresetFile (list.getUserDefaultFile()); });

    if (getUserDefaultFile().exists())
        Dialogs::confirmInMenu ("overwrite current default?", nullptr, save);
    else
        save();
}

//======================================================================================================================
void PresetListBase::takeSnapshot()
{
    if (auto snapshot = source != nullptr ? source->createPreset() : nullptr)
    {
        // Time of day with seconds on a twelve-hour clock and no date, such as 2:05:09pm.
        snapshot->setAttribute (timeKey, juce::Time::getCurrentTime().toString (false, true, true, false));
        snapshots.add (std::move (snapshot));
    }
}

void PresetListBase::loadSnapshot (int index, KERVHistory* history)
{
    // An index out of range gives null and does nothing. makeCurrent() is left out on purpose of
    // keeping the current preset and its file.
    if (const auto* snapshot = snapshots[index])
        tellListeners (*snapshot, history);
}

bool PresetListBase::matchesCurrentPreset (const Preset& snapshot) const
{
    // Works on a copy, because the time is a label and not a setting, and the stored snapshot has
    // to keep it.
    Preset settings (snapshot);
    settings.removeAttribute (timeKey);
    return currentPreset != nullptr && settings.isEquivalent (*currentPreset);
}

//======================================================================================================================
void PresetListBase::writeXmlAttributes (juce::XmlElement& xml, XmlMode) const
{
    xml.setAttribute (xmlKey::type, type);
    xml.setAttribute (lastFileKey, getCurrentFile().getFullPathName());

    const auto state = source != nullptr ? source->createPreset() : nullptr;

    // The live state goes before the stored preset, so edits that were not saved to a file are
    // kept. With neither, the list is written without a child.
    if (const auto* preset = state != nullptr ? state.get() : getCurrentPreset())
    {
        // Copied as a plain element so that the name can be set without touching the current
        // preset. The parent takes ownership on release, and findStoredPreset() reads it back as
        // the first child.
        auto copy = std::make_unique<juce::XmlElement> (*preset);
        copy->setAttribute (xmlKey::name, getCurrentPresetName());
        xml.addChildElement (copy.release());
    }
}

const juce::XmlElement* PresetListBase::findOwnXml (const juce::XmlElement& xml) const
{
    // The element passed in may have any tag, but its later siblings count only as "presetlist".
    // The type has to match exactly here, including case.
    for (const auto* candidate = &xml; candidate != nullptr; candidate = candidate->getNextElement())
        if (candidate == &xml || candidate->getTagName() == siblingListTag)
            if (candidate->getStringAttribute (xmlKey::type) == type)
                return candidate;

    return nullptr;
}

const juce::XmlElement* PresetListBase::findStoredPreset (const juce::XmlElement& xml) const
{
    const auto* own = findOwnXml (xml);
    // Without a matching list the element itself is taken as the preset; a matching list without
    // children gives null, and nothing is applied.
    return own != nullptr ? own->getFirstChildElement() : &xml;
}

void PresetListBase::readXmlAttributes (const juce::XmlElement& xml, XmlMode, KERVHistory* history)
{
    if (const auto* preset = findStoredPreset (xml))
        setCurrentPreset (createPresetFromXml (*preset), history);

    // Has to follow setCurrentPreset(), which overwrites lastFile with the file of the preset just
    // built from XML.
    if (const auto* own = findOwnXml (xml))
        lastFile = fileFromStoredPath (own->getStringAttribute (lastFileKey));

    // Repeated after makeCurrent() because the file has changed since, and a listener may have
    // asked for the comparison in between.
    cachedIsUnchanged.reset();
    forgetListingWithout (getCurrentFile());
    sendChangeMessage();
}

std::unique_ptr<TaggedItemBase> PresetListBase::createTaggedItem()
{
    const auto chosen = getPresetSource() != nullptr ? Dialogs::chooseFileAndWait (prepareSaveRequest()) : juce::File();

    // The item takes its file from the saved preset and not from the chooser, as saving may have
    // added the extension. Its tag is the type, by which canHandle() recognises it.
    if (const auto* preset = chosen != juce::File() ? savePresetFile (chosen) : nullptr)
        return std::make_unique<SimpleTaggedItem> (preset->getFile(), type, preset->getName());

    return nullptr;
}

bool PresetListBase::canHandle (const TaggedItemBase& item) const
{
    return item.getTag().equalsIgnoreCase (type);
}

} // namespace kerv
