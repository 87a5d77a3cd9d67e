#pragma once

#include "analyser/model/AnalyserSettings.h"

namespace kerv
{

/** The settings and the name of one instance. A preset carries the name but never applies it. Message thread. */
class vantorilSettings final : public virtual XmlAble
{
public:
    KERV_XML_TYPE (vantorilSettings)

    /** Names the instance after its place among those in the process. */
    vantorilSettings();

    [[nodiscard]] AnalyserSettings& getAnalyserSettings() { return analyserSettings; }
    [[nodiscard]] SimpleNamableObject& getInstanceNameObject() { return instanceName; }

    [[nodiscard]] double getLogBase() const { return analyserSettings.getLogBase(); }
    void setSampleRate (double newRate) { analyserSettings.setSampleRate (newRate); }

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    AnalyserSettings analyserSettings { 0.0 };
    SimpleNamableObject instanceName;
};

} // namespace kerv
