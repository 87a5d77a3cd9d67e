#pragma once

#include "analyser/engine/StereoAnalyzer.h"
#include "analyser/model/AnalyserReferences.h"
#include "analyser/model/vantorilSettings.h"
#include "foundation/model/UISource.h"

namespace kerv
{

/** The model of one instance: its analyser, registered with the others of its group, and its references to them.

    Message thread, except for prepare().
*/
class vantoril final : public virtual XmlAble, public PropertySource, public UISource
{
public:
    KERV_XML_TYPE (vantoril)

    /** The settings must outlive the model. */
    vantoril (const juce::String& groupKey, vantorilSettings& settings);
    ~vantoril() override;

    [[nodiscard]] StereoAnalyzer& getAnalyser() { return analyser; }
    [[nodiscard]] AnalyserReferences& getReferences() { return *references; }
    [[nodiscard]] AnalyserSettings& getSettings() const { return analyser.getSettings(); }
    [[nodiscard]] SimpleNamableObject& getInstanceNameObject() { return analyser.getInstanceNameObject(); }
    [[nodiscard]] double getLogBase() const { return getSettings().getLogBase(); }

    /** Starts a new stream for the analyser. Not while it collects. */
    void prepare (double sampleRate, int maximumBlockSize);

    [[nodiscard]] std::unique_ptr<juce::Component> createUI() override;
    [[nodiscard]] Components getPropertyComponents() override;

    /** The analyser's section, then the model's own. */
    void addPropertySections (juce::PropertyPanel& panel) override;

    /** Takes only the analyser's id and the instance name from this model's element in the parent. */
    void loadIdentity (const juce::XmlElement& parent);

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

private:
    void registerAnalyser();

    const juce::WeakReference<AnalyzerList> registry;
    StereoAnalyzer analyser;
    std::unique_ptr<AnalyserReferences> references;

    JUCE_DECLARE_WEAK_REFERENCEABLE (vantoril)
};

} // namespace kerv
