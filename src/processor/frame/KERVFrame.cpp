#include "processor/frame/KERVFrame.h"

#include "editor/shell/KERVFrameGUI.h"
#include "foundation/model/Xml.h"
#include "processor/dsp/AudioFormatManagerEx.h"

namespace kerv
{
namespace
{

constexpr auto instanceIdKey = "instanceid";
constexpr auto widthKey = "guiw";
constexpr auto heightKey = "guih";
constexpr auto bypassedKey = "bypassed";

int clampEditorSide (int side)
{
    return std::clamp (side, 0, KERVFrame::maxEditorSide);
}

} // namespace

KERVFrame::KERVFrame()
    : stateHandOver ([this] { return writeState(); }, [this] (const juce::XmlElement& root) { readState (root); },
                     [this] (const auto& saved, const auto& restored) { return foldRestore (saved, restored); })
{
    if (auto& formats = *AudioFormatManagerEx::getInstance(); formats.getNumKnownFormats() == 0)
        formats.registerBasicFormats();

    setApplicationCommandManagerToWatch (this);
    getKeyMappings()->addChangeListener (this);
    copyKeyMappings();
    history.addChangeListener (this);
}

KERVFrame::~KERVFrame()
{
    if (product != nullptr)
        if (auto* presets = product->getPresetList())
            presets->removeListener (*this);

    history.removeChangeListener (this);
    getKeyMappings()->removeChangeListener (this);
    discardModalContent();
    pluginParameters.clearQuick();
}

void KERVFrame::adoptProduct (std::unique_ptr<Product> newProduct)
{
    product = std::move (newProduct);

    if (auto* presets = product->getPresetList())
        presets->addListener (*this);
}

void KERVFrame::setBypassed (bool shouldBeBypassed)
{
    bypassed = shouldBeBypassed;
    sendChangeMessage();
    hostNotice.edited();
}

bool KERVFrame::resetState()
{
    dispatchPendingMessages();

    {
        const juce::ScopedLock lock (frameLock);
        product->resetState();
    }

    history.clear();
    dispatchPendingMessages();
    hostNotice.edited();
    return true;
}

void KERVFrame::setEditorSize (EditorSize newSize)
{
    const auto before = getEditorSize();
    storeEditorSize (newSize);

    if (getEditorSize() != before)
        hostNotice.settling();
}

void KERVFrame::storeEditorSize (EditorSize newSize)
{
    guiw = clampEditorSide (newSize.width);
    guih = clampEditorSide (newSize.height);
}

void KERVFrame::setFullscreen (bool shouldBeFullscreen)
{
    fullscreen = shouldBeFullscreen;
    sendChangeMessage();
}

void KERVFrame::notifyHost (int parameterIndex)
{
    if (pluginParameters.getParameter (parameterIndex) != nullptr)
        sendParamChangeMessageToListeners (parameterIndex, getParameter (parameterIndex));
}

// JUCE's VST 3 wrapper marks the project changed. Its VST 2.4 wrapper tells the host only of a changed program, which
// the one program that holds all the settings has been.
void KERVFrame::tellHostOfChange()
{
    hostsEditorSize = getEditorSize();
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true).withProgramChanged (true));
}

// A restore clears the history, and the host knows the state it has just given.
void KERVFrame::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &history)
        copyKeyMappings();
    else if (history.canUndo() || history.canRedo())
        hostNotice.edited();
}

void KERVFrame::presetChanged (PresetListBase*, const juce::XmlElement*, KERVHistory* recordedIn)
{
    if (recordedIn != nullptr)
        hostNotice.edited();
}

//======================================================================================================================
std::unique_ptr<juce::XmlElement> KERVFrame::writeState() const
{
    auto root = std::make_unique<juce::XmlElement> (product->getProductName());
    root->addChildElement (std::make_unique<juce::XmlElement> (*keyMappingsXml).release());

    root->setAttribute (instanceIdKey, getId().toString());
    root->setAttribute (widthKey, guiw);
    root->setAttribute (heightKey, guih);
    root->setAttribute (bypassedKey, isBypassed());
    setDoubleAttribute (*root, Preset::versionKey, product->getVersion());

    if (const auto* presets = product->getPresetList())
        presets->saveToXml (*root, XmlMode::state);

    pluginParameters.writeXml (*root, XmlMode::state);
    product->writeXmlAttributes (*root, XmlMode::state);
    return root;
}

void KERVFrame::setStateFromXml (const juce::XmlElement& root)
{
    // The audio follows at once, even if the rest has to wait for the message thread.
    bypassed = root.getBoolAttribute (bypassedKey, bypassed);
    stateHandOver.restore (root);
}

// Processing is not suspended, which would put a gap into audio that we only pass through. Instead, whoever reads what
// the audio thread uses takes the frame lock.
void KERVFrame::readState (const juce::XmlElement& root)
{
    storeEditorSize ({ root.getIntAttribute (widthKey, guiw), root.getIntAttribute (heightKey, guih) });
    hostsEditorSize = getEditorSize();
    setId (juce::Uuid (root.getStringAttribute (instanceIdKey, getId().toString())));

    if (const auto* first = root.getFirstChildElement())
        readKeyMappings (*first);

    if (auto* presets = product->getPresetList())
    {
        if (const auto* list = findOwnPresetList (root))
        {
            if (const auto* preset = presets->findStoredPreset (*list))
                product->readIdentity (*preset);

            presets->loadFromXml (root, XmlMode::state, nullptr);
        }
    }
    else
    {
        const juce::ScopedLock lock (frameLock);
        pluginParameters.readXml (root, XmlMode::state, nullptr);
        product->readXmlAttributes (root, XmlMode::state, nullptr);
    }

    history.clear();
    sendChangeMessage();
}

const juce::XmlElement* KERVFrame::findOwnPresetList (const juce::XmlElement& root) const
{
    // Another product's list holds no preset of ours, and reading it as one would only blank the preset's name.
    const auto* presets = product->getPresetList();
    const auto* list = presets != nullptr ? presets->getChildXml (root) : nullptr;
    return list != nullptr && presets->findOwnXml (*list) != nullptr ? list : nullptr;
}

// Keep this in step with readState(). A preset of ours replaces every setting in ways that only reading it can tell,
// so a state that carries one is taken as it stands: it is what this instance wrote, or what a host kept of that.
std::unique_ptr<juce::XmlElement> KERVFrame::foldRestore (const juce::XmlElement& saved,
                                                          const juce::XmlElement& restored) const
{
    const auto* presets = product->getPresetList();
    const auto* list = findOwnPresetList (restored);
    const auto carriesSettings =
        presets == nullptr || (list != nullptr && presets->findStoredPreset (*list) != nullptr);

    auto folded = std::make_unique<juce::XmlElement> (carriesSettings ? restored : saved);
    folded->setTagName (saved.getTagName());

    for (const auto* key : { widthKey, heightKey })
        folded->setAttribute (key, clampEditorSide (restored.getIntAttribute (key, saved.getIntAttribute (key))));

    const auto id = restored.getStringAttribute (instanceIdKey, saved.getStringAttribute (instanceIdKey));
    folded->setAttribute (instanceIdKey, juce::Uuid (id).toString());

    // The audio took the bypass at once.
    folded->setAttribute (bypassedKey, saved.getStringAttribute (bypassedKey));

    const auto isKeyMappings = [this] (const juce::XmlElement* xml)
    { return xml != nullptr && xml->getTagName() == keyMappingsXml->getTagName(); };

    const auto* mappings = isKeyMappings (restored.getFirstChildElement()) ? restored.getFirstChildElement()
                                                                           : saved.getFirstChildElement();

    if (mappings != nullptr)
    {
        if (isKeyMappings (folded->getFirstChildElement()))
            folded->removeChildElement (folded->getFirstChildElement(), true);

        folded->prependChildElement (new juce::XmlElement (*mappings));
    }

    return folded;
}

void KERVFrame::readKeyMappings (const juce::XmlElement& stored)
{
    if (stored.getTagName() != keyMappingsXml->getTagName())
        return;

    // JUCE asserts on a key for a command that does not exist, which only a damaged state holds.
    const auto& registered = getKeyMappings()->getCommandManager();
    juce::XmlElement known (stored.getTagName());
    std::vector<std::unique_ptr<juce::XmlElement>> kept;

    for (int i = 0; i < stored.getNumAttributes(); ++i)
        known.setAttribute (stored.getAttributeName (i), stored.getAttributeValue (i));

    for (const auto* mapping : stored.getChildIterator())
        if (! mapping->hasTagName ("MAPPING")
            || registered.getCommandForID (mapping->getStringAttribute ("commandId").getHexValue32()) != nullptr)
            kept.push_back (std::make_unique<juce::XmlElement> (*mapping));

    appendChildren (known, std::move (kept));
    getKeyMappings()->restoreFromXml (known);
    copyKeyMappings();
}

void KERVFrame::copyKeyMappings()
{
    keyMappingsXml = getKeyMappings()->createXml (true);
}

//======================================================================================================================
void KERVFrame::prepareToPlay (double sampleRate, int maxBlockSize)
{
    const juce::ScopedLock lock (frameLock);
    product->prepareToPlay (sampleRate, maxBlockSize);
}

void KERVFrame::releaseResources()
{
    const juce::ScopedLock lock (frameLock);
    product->releaseResources();
}

juce::AudioProcessorEditor* KERVFrame::createEditor()
{
    stateHandOver.flush();
    return new KERVFrameGUI (*this);
}

bool KERVFrame::isParameterWritable (int index) const
{
    const auto* parameter = pluginParameters.getParameter (index);
    return parameter != nullptr && ! parameter->isReadOnly();
}

juce::PopupMenu KERVFrame::getMenuForIndex (int, const juce::String& category)
{
    juce::PopupMenu menu;

    for (const auto command : getCommandsInCategory (category))
        menu.addCommandItem (this, command);

    return menu;
}

} // namespace kerv
