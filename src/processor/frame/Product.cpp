/*
 * Supplies what a product falls back on when a subclass has nothing special: plain editor parts,
 * presets and a stored default state. A preset is a snapshot of the frame's plugin parameters,
 * whereas the default state is written and read through the product's own saveToXml() and
 * loadFromXml(). The two therefore cover different data, and a change to one does not reach the
 * other.
 */
#include "processor/frame/Product.h"

#include "editor/shell/FrameToolbar.h"
#include "editor/shell/StatusBar.h"
#include "foundation/model/Xml.h"
#include "foundation/services/Files.h"
#include "parameters/controls/ParameterPropertyComp.h"
#include "parameters/controls/ParameterSourceGUI.h"
#include "processor/frame/KERVFrame.h"
#include "processor/frame/ProductSafeDefaultButton.h"

namespace kerv
{

Product::Product (KERVFrame& owningFrame, const juce::String& name) : frame (owningFrame)
{
    // The name comes before the text table, because the data folder is found through
    // getProductName(). While this constructor runs, that call reaches Product's own version and
    // not an override.
    setName (name);

    auto& texts = *Translate::getInstance();
    texts.setTable (readDocument (getDataFolder().getChildFile ("texts.json")));

    helpDelay.setDescription ("help delay");
    helpDelay.setHelpText (texts.lookup ("shared", "helpDelay"));
}

float Product::getVersion() const
{
    return juce::String (VANTORIL_VERSION).getFloatValue();
}

juce::File Product::getDataFolder() const
{
    return getMakerCommonFolder().getChildFile (getProductName());
}

std::unique_ptr<juce::Component> Product::createEditor()
{
    return std::make_unique<ParameterSourceGUI> (*this);
}

std::unique_ptr<juce::Component> Product::createStatusBar()
{
    return std::make_unique<StatusBar>();
}

std::unique_ptr<FrameToolbar> Product::createToolbar()
{
    return std::make_unique<FrameToolbar> (frame);
}

std::unique_ptr<Preset> Product::createPreset() const
{
    auto preset = std::make_unique<Preset> (getProductName(), getVersion());
    frame.pluginParameters.writeXml (*preset, XmlMode::preset);
    return preset;
}

void Product::presetChanged (PresetListBase*, const juce::XmlElement* preset, KERVHistory* history)
{
    if (preset == nullptr)
        return;

    // Held for the whole read, so that code under the same lock, such as prepareToPlay(), cannot
    // meet a half applied preset.
    const juce::ScopedLock lock (frame.getLock());
    frame.pluginParameters.readXml (*preset, XmlMode::preset, history);
}

juce::File Product::getDefaultFile() const
{
    return getMakerUserFolder().getChildFile (getProductName()).getChildFile ("default.xml");
}

void Product::saveAsDefault (juce::Component* owner)
{
    // The callback goes through whileAlive because the product may be gone by the time the user
    // answers.
    if (getDefaultFile().exists())
        Dialogs::confirmInMenu ("overwrite current settings?", owner, whileAlive (*this, &Product::writeDefault));
    else
        writeDefault();
}

void Product::writeDefault() const
{
    const auto root = createXml();
    saveToXml (*root, XmlMode::preset);
    writeXmlFileOrReport (*root, getDefaultFile());
}

void Product::loadDefault()
{
    // The mode has to match the one in writeDefault(). Without a readable file the present state
    // stays, and the null history keeps the load out of undo.
    if (const auto root = readXmlFile (getDefaultFile()))
        loadFromXml (*root, XmlMode::preset, nullptr);
}

PropertySource::Components Product::getPropertyComponents()
{
    Components rows;
    rows.push_back (std::make_unique<SafeDefaultButton> (*this));
    rows.push_back (std::make_unique<ParameterPropertyComp> (helpDelay));
    return rows;
}

juce::String translateIndexed (int index, const Translate::Replacements& replacements, const NamedObject* source)
{
    return Translate::getInstance()->lookupIndexed (source != nullptr ? source->getName() : "", index, replacements);
}

} // namespace kerv
