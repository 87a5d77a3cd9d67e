/*
 * Joins one effect element, made by a factory, to the host frame, the undo history and a skin that
 * can replace the element's own editor. Playback calls go to the element, and its latency goes
 * back to the frame. Saved states and presets hold the element's settings together with the
 * skin's. skinFile names the skin that is wanted, while the skin object knows the file it has
 * loaded; loadSkin() brings the two together where it can.
 */
#include "processor/frame/MultiFxProduct.h"

#include "editor/shell/MultiFxToolbar.h"
#include "editor/skin/KERVSkin.h"
#include "editor/skin/SkinGUI.h"
#include "foundation/model/DynamicCast.h"
#include "foundation/model/WhileAlive.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Files.h"
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{
namespace
{

constexpr auto skinKey = "skin";
constexpr auto scaleKey = "uiscale";
constexpr auto readoutsKey = "showPopups";

} // namespace

// The base class is built first, so elementFactory can still give its name before it is moved;
// after that only the factory member may be used. The element is connected before loadDefault(),
// so that its listeners and history are in place by then.
MultiFxProduct::MultiFxProduct (MultiFxFrame& owningFrame, std::unique_ptr<XmlAbleFactory> elementFactory)
    : SimpleProduct (owningFrame, elementFactory->getName()),
      multiFxFrame (owningFrame),
      skin (std::make_unique<KERVSkin>()),
      factory (std::move (elementFactory)),
      element (dynamicCast<MultiFXChainElement> (factory->createNew (nullptr)))
{
    multiFxFrame.setProduct (*this);

    if (element != nullptr)
        connectElement();

    selectSkin ("default");
    loadDefault();
}

MultiFxProduct::~MultiFxProduct() = default;

void MultiFxProduct::connectElement()
{
    auto& history = multiFxFrame.getHistory();

    element->addListener (*this);
    element->realtimeOversampler.addListener (*this);
    element->offlineOversampler.addListener (*this);
    element->setHistory (&history);

    for (auto* parameter : lastFirst (element->getParameters()))
    {
        // A read-only parameter gets neither a history nor a place among the host's parameters.
        if (parameter->isReadOnly())
            continue;

        parameter->setHistory (&history);
        multiFxFrame.pluginParameters.add (*parameter);
    }
}

//======================================================================================================================
void MultiFxProduct::prepareToPlay (double sampleRate, int blockSize)
{
    if (element == nullptr)
        return;

    element->setNumChannels (multiFxFrame.getTotalNumInputChannels(), multiFxFrame.getTotalNumOutputChannels());
    element->prepare (sampleRate, blockSize);
    element->prepareModulation();
    // Comes after the element is prepared, so that the host and the bypass delay get the latency
    // for this rate and block size.
    elementLatencyChanged();
}

void MultiFxProduct::releaseResources()
{
    if (element != nullptr)
        element->release();
}

void MultiFxProduct::elementLatencyChanged()
{
    multiFxFrame.setLatencySamplesAndDelay (element->getLatency());
}

// The host's parameters are plain indices here, and JUCE has marked the calls that take those as deprecated.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

void MultiFxProduct::beginHostGesture (Parameter& parameter)
{
    // A parameter that the host does not have, such as a read-only one, is passed over.
    // endHostGesture() makes the same test, so begin and end stay paired.
    if (const auto index = multiFxFrame.pluginParameters.indexOf (&parameter); index >= 0)
        multiFxFrame.beginParameterChangeGesture (index);
}

void MultiFxProduct::endHostGesture (Parameter& parameter)
{
    if (const auto index = multiFxFrame.pluginParameters.indexOf (&parameter); index >= 0)
        multiFxFrame.endParameterChangeGesture (index);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//======================================================================================================================
juce::File MultiFxProduct::getSkinsFolder() const
{
    return getDataFolder().getChildFile ("skins");
}

// Each skin has a folder of its own: "default" leads to skins/default/skin.kervskin in the data
// folder.
void MultiFxProduct::selectSkin (const juce::String& name)
{
    useSkinFile (getSkinsFolder().getChildFile (name).getChildFile ("skin.kervskin"));
}

void MultiFxProduct::useSkinFile (const juce::File& file)
{
    skinFile = file;
    loadSkin();
}

void MultiFxProduct::loadSkin()
{
    // A missing file leaves the loaded skin in use, but skinFile keeps the path and it is saved
    // again, so a project opened without its skin does not lose the choice.
    if (skinFile == skin->getSkinFile() || ! isRegularFile (skinFile))
        return;

    skin->loadFromFile (skinFile);

    if (element != nullptr)
        skin->bindParameters (element->getParameters());
}

// Follows the change message rather than the write itself, which a slider makes under the frame lock.
void MultiFxProduct::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (const auto* option = skinChoice->getCurrentOption())
        selectSkin (option->getName());
}

// Goes by the file that is loaded, not the one that is wanted. Without it on disk the element
// supplies its own editor, and with no element either the result is null.
std::unique_ptr<juce::Component> MultiFxProduct::createEditor()
{
    if (isRegularFile (skin->getSkinFile()))
    {
        // A skin opened in the view is the product's, as one picked in the settings is.
        auto view = std::make_unique<SkinGUI> (*skin);
        view->onFileChosen = whileAlive (*this, &MultiFxProduct::useSkinFile);
        return view;
    }

    return element != nullptr ? element->createGUI() : nullptr;
}

std::unique_ptr<FrameToolbar> MultiFxProduct::createToolbar()
{
    return std::make_unique<MultiFxToolbar> (*this);
}

PropertySource::Components MultiFxProduct::getPropertyComponents()
{
    auto rows = Product::getPropertyComponents();
    rows.push_back (std::make_unique<ParameterPropertyComp> (multiFxFrame.compensate));
    return rows;
}

void MultiFxProduct::addPropertySections (juce::PropertyPanel& panel)
{
    Product::addPropertySections (panel);
    addSkinSection (panel);

    if (element == nullptr)
        return;

    element->addPropertySections (panel);

    if (element->oversamples())
    {
        element->realtimeOversampler.addPropertySections (panel);
        element->offlineOversampler.addPropertySections (panel);
    }
}

void MultiFxProduct::addSkinSection (juce::PropertyPanel& panel)
{
    auto folders = getSkinsFolder().findChildFiles (juce::File::findDirectories, false);
    folders.sort();

    // Even without any skin folders, a skin file from elsewhere is enough for a section.
    if (folders.isEmpty() && ! isRegularFile (skinFile))
        return;

    auto rows = skin->getPropertyComponents();

    if (folders.size() > 1)
    {
        skinChoice = std::make_unique<SimpleParameter> ("skins", 1.0, folders.size(), 1.0);
        skinChoice->setOptionsMenu (false);

        for (int i = 0; i < folders.size(); ++i)
            skinChoice->addOption (std::make_unique<ParameterOption> (folders[i].getFileName(), i + 1));

        // With no skin in use, the row must not start on one, or that one could never be picked.
        skinChoice->setClamp (false);
        // Options count from 1. With folders a, b and c, a skin in b gives 1 + 1 = 2, while one
        // from elsewhere gives -1 + 1 = 0, which clamping would turn into a.
        skinChoice->setValue (folders.indexOf (skinFile.get().getParentDirectory()) + 1);
        skinChoice->setClamp (true);
        // Listening starts after the first value is set, so that only later changes select a skin.
        skinChoice->addChangeListener (this);

        rows.push_back (std::make_unique<ParameterPropertyComp> (*skinChoice));
    }

    addSection (panel, std::move (rows), skin->getPropertySectionName());
}

//======================================================================================================================
std::unique_ptr<Preset> MultiFxProduct::createPreset() const
{
    auto preset = Product::createPreset();
    writeXmlAttributes (*preset, XmlMode::preset);
    return preset;
}

void MultiFxProduct::presetChanged (PresetListBase* list, const juce::XmlElement* preset, KERVHistory* history)
{
    Product::presetChanged (list, preset, history);
    XmlAble::presetChanged (list, preset, history);
}

void MultiFxProduct::readIdentity (const juce::XmlElement& preset)
{
    if (element != nullptr)
        element->readIdentity (preset);
}

void MultiFxProduct::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    if (element != nullptr)
        element->writeXmlAttributes (xml, mode);

    xml.setAttribute (skinKey, skinFile.get().getFullPathName());
    setDoubleAttribute (xml, scaleKey, skin->getUiScale());
    xml.setAttribute (readoutsKey, skin->getShowReadouts());
}

void MultiFxProduct::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    if (element != nullptr)
    {
        // The audio thread needs this lock for each block, so it is let go before a skin file is
        // read. An undo holds it already, which a re-entrant lock allows.
        const juce::ScopedLock lock (multiFxFrame.getLock());
        element->readXmlAttributes (xml, mode, history);
    }

    // Undo and redo hold the frame lock throughout, and a skin may have to be read from disk.
    if (multiFxFrame.getHistory().isPerformingUndoRedo())
        juce::MessageManager::callAsync (whileAlive (*this, [xml] (auto& self) { self.readSkinSettings (xml); }));
    else
        readSkinSettings (xml);
}

// Without a stored path the present skin stays, but the scale goes back to 1.0 and the readouts
// are turned off. Both are set after loadSkin(), so that the stored values have the last word.
void MultiFxProduct::readSkinSettings (const juce::XmlElement& xml)
{
    if (xml.hasAttribute (skinKey))
        skinFile = fileFromStoredPath (xml.getStringAttribute (skinKey));

    loadSkin();

    skin->setUiScale (xml.getDoubleAttribute (scaleKey, 1.0), true);
    skin->getShowReadoutsValue() = xml.getBoolAttribute (readoutsKey);
}

} // namespace kerv
