/*
 * Keeps an instance's name next to its analyser settings. Both go into the same XML element, so
 * the settings must not use the name's key for an attribute of their own.
 */
#include "analyser/model/vantorilSettings.h"

#include "analyser/model/AnalyzerList.h"
#include "foundation/model/Xml.h"

namespace kerv
{

vantorilSettings::vantorilSettings()
{
    // With two instances in the list the name becomes "instance-3".
    instanceName.setName ("instance-" + juce::String (AnalyzerList::getList ({}).size() + 1));
}

void vantorilSettings::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    xml.setAttribute (xmlKey::name, instanceName.getName());
    analyserSettings.writeXmlAttributes (xml, mode);
}

void vantorilSettings::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    if (mode != XmlMode::preset)
        instanceName.setName (xml.getStringAttribute (xmlKey::name));

    analyserSettings.readXmlAttributes (xml, mode, history);
}

} // namespace kerv
