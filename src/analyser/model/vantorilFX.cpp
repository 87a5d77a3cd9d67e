/*
 * Wraps the model as an element of the effects chain and reports changes made outside the undo
 * history. Two paths lead to such a report: a changed channel choice, through the callback set in
 * the constructor, and a changed name, through its change message. A name that comes from a loaded
 * state goes into knownName right after the reading, so that its later message is not taken for a
 * rename.
 */
#include "analyser/model/vantorilFX.h"

#include "analyser/model/StereoAnalyzerReference.h"

namespace kerv
{

std::unique_ptr<XmlAbleFactoryProduct> vantorilFX::Factory::create (const juce::XmlElement*)
{
    return std::make_unique<vantorilFX>();
}

vantorilFX::vantorilFX() : MultiFXChainElement (0), knownName (model.getInstanceNameObject().getName())
{
    // This sends no change message for the set, so the default is not taken for a choice made by
    // the user.
    if (auto* own = dynamic_cast<StereoAnalyzer::Reference*> (model.getReferences().getMasterReference()))
        ChannelSwitches::setWithoutRules (own->getChannelSwitches().mid, true);

    model.getInstanceNameObject().addChangeListener (this);
    model.getReferences().onChoiceChanged = [this] { reportChangeOutsideHistory(); };
}

vantorilFX::~vantorilFX()
{
    model.getInstanceNameObject().removeChangeListener (this);
}

// The name's change message comes after the reading that set it, so only a name that the host lacks is a rename.
void vantorilFX::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &model.getInstanceNameObject())
    {
        MultiFXChainElement::changeListenerCallback (source);
        return;
    }

    // After a state with the name "Bass" is read, the message finds the same name and nothing is
    // reported; a rename to "Drums" differs and is reported once.
    if (const auto name = model.getInstanceNameObject().getName(); name != knownName)
    {
        knownName = name;
        reportChangeOutsideHistory();
    }
}

void vantorilFX::prepare (double newSampleRate, int blockSize)
{
    MultiFXChainElement::prepare (newSampleRate, blockSize);
    model.prepare (newSampleRate, blockSize);
}

void vantorilFX::addPropertySections (juce::PropertyPanel& panel)
{
    MultiFXChainElement::addPropertySections (panel);
    model.addPropertySections (panel);
}

void vantorilFX::readIdentity (const juce::XmlElement& preset)
{
    model.loadIdentity (preset);
    knownName = model.getInstanceNameObject().getName();
}

void vantorilFX::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    settings.writeXmlAttributes (xml, mode);
    model.saveToXml (xml, mode);
}

void vantorilFX::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    // The settings are read first, so that they are in place when the model registers its analyser
    // and open editors start their curves anew.
    settings.readXmlAttributes (xml, mode, history);
    model.loadFromXml (xml, mode, history);
    knownName = model.getInstanceNameObject().getName();
}

} // namespace kerv
