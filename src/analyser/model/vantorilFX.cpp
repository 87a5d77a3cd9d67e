#include "analyser/model/vantorilFX.h"

#include "analyser/model/StereoAnalyzerReference.h"

namespace kerv
{

std::unique_ptr<XmlAbleFactoryProduct> vantorilFX::Factory::create (const juce::XmlElement*)
{
    return std::make_unique<vantorilFX>();
}

vantorilFX::vantorilFX() : MultiFXChainElement (0)
{
    if (auto* own = dynamic_cast<StereoAnalyzer::Reference*> (model.getReferences().getMasterReference()))
        ChannelSwitches::setWithoutRules (own->getChannelSwitches().mid, true);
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

void vantorilFX::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    settings.writeXmlAttributes (xml, mode);
    model.saveToXml (xml, mode);
}

void vantorilFX::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    settings.readXmlAttributes (xml, mode, history);
    model.loadFromXml (xml, mode, history);
}

} // namespace kerv
