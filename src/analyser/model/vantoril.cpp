/*
 * Builds an analyser with its references, keeps it in its group's list, and loads and saves both.
 * registerAnalyser() runs at construction and again after an id may have been read, because the
 * list then replaces an id that is already taken. The list is held weakly and checked when adding
 * and removing, since JUCE may have deleted it at shutdown before this model goes.
 */
#include "analyser/model/vantoril.h"

#include "analyser/ui/vantorilUI.h"
#include "parameters/controls/ParameterPropertyComp.h"

namespace kerv
{

vantoril::vantoril (const juce::String& groupKey, vantorilSettings& settings)
    : registry (&AnalyzerList::getList (groupKey)),
      analyser (settings.getAnalyserSettings())
{
    analyser.setInstanceNameObject (&settings.getInstanceNameObject());
    references = std::make_unique<AnalyserReferences> (analyser, *registry);

    for (auto* part : std::initializer_list<XmlAble*> { this, &analyser, references.get() })
        part->setXmlName (groupKey);

    // This comes last because adding announces the analyser, which by now has its name and
    // references.
    registerAnalyser();
}

vantoril::~vantoril()
{
    // The list holds a plain pointer, which must be gone before the analyser member is destroyed.
    if (registry != nullptr)
        registry->remove (analyser);
}

void vantoril::registerAnalyser()
{
    if (registry != nullptr)
        registry->add (analyser);
}

void vantoril::prepare (double sampleRate, int maximumBlockSize)
{
    // The settings come first, so that they already hold the new rate when the analyser starts its
    // stream.
    getSettings().setSampleRate (sampleRate);
    analyser.prepare (sampleRate, maximumBlockSize);
}

std::unique_ptr<juce::Component> vantoril::createUI()
{
    return std::make_unique<vantorilUI> (*this);
}

PropertySource::Components vantoril::getPropertyComponents()
{
    return createPropertyRows ({ &getSettings().refreshRate });
}

void vantoril::addPropertySections (juce::PropertyPanel& panel)
{
    analyser.addPropertySections (panel);
    PropertySource::addPropertySections (panel);
}

void vantoril::loadIdentity (const juce::XmlElement& parent)
{
    if (const auto* xml = getChildXml (parent))
    {
        // No save may come between reading an id and finding that it clashes.
        const StateLock lock;
        analyser.loadIdentity (*xml);
        registerAnalyser();
    }
}

void vantoril::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    analyser.saveToXml (xml, mode);
    references->saveToXml (xml, mode);
}

void vantoril::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    const StateLock lock;
    analyser.loadFromXml (xml, mode, history);

    // Registering makes every open editor start its curves anew, and a preset leaves the id as it is.
    if (mode != XmlMode::preset)
        registerAnalyser();

    // The references load once this analyser's id is settled: a duplicate that loads the
    // original's state has just been given a new one.
    references->loadFromXml (xml, mode, history);
}

} // namespace kerv
