#pragma once

#include "foundation/model/XmlAble.h"
#include "parameters/modulation/ModulationInfo.h"
#include "parameters/modulation/ModulationNode.h"

namespace kerv
{

/** The receiving end of modulation; every parameter is one.

    renderModulation() runs on the audio thread while connections come and go on the message thread.
*/
class ModulationTarget : public ModulationNode, public ModulationInfo, public virtual XmlAble
{
public:
    KERV_XML_TYPE (ModulationTarget)

    /** The range and the default of a new connection's depth. */
    struct DepthRange
    {
        float minimum = -1.0f, maximum = 1.0f, initial = 1.0f;
    };

    /** A target index that matches every connection from a source. */
    static constexpr int anyIndex = -1;

    static constexpr auto addTransaction = "add modulation";
    static constexpr auto removeTransaction = "remove modulation";

    ~ModulationTarget() override;

    /** Null when there is no list for the connection, or the same one exists already. A source that refuses undoes
        the open transaction. */
    ModulationConnection* connect (ModulationSource& source, int targetIndex, KERVHistory* history);

    /** The connections made, last source first. Sources that refuse leave the others connected, and the open
        transaction is undone only when none was made. */
    std::vector<ModulationConnection*> connectAll (const std::vector<ModulationSource*>& sources, int targetIndex,
                                                   KERVHistory* history);

    [[nodiscard]] virtual bool canConnect (const ModulationSource& source) const;

    /** Whether all of the sources can be connected, or else any of them. */
    [[nodiscard]] virtual bool canConnectAll (const std::vector<ModulationSource*>& sources, bool all) const;

    [[nodiscard]] ModulationConnection* findConnection (const ModulationSource& source, int targetIndex) const;
    [[nodiscard]] bool isConnectedTo (const ModulationSource& source, int targetIndex) const;

    /** The list that holds the source with this id, and the source's index in it. */
    [[nodiscard]] ModulationSourceList* findSourceList (const juce::String& sourceId, int& index) const;

    void showOwnConnections();

    /** A connection list refuses a target that it is registered with. */
    void registerList (ModulationConnectionSource& list) { registeredLists.addIfNotAlreadyThere (&list); }
    [[nodiscard]] bool isListRegistered (const ModulationConnectionSource& list) const;

    /** Uses the ids from 100 on, and adds nothing while no sources are on offer. */
    void addModulationMenuSection (juce::PopupMenu& menu, int targetIndex) const;
    void handleModulationMenuResult (int result, juce::Component* from, int targetIndex);

    //==================================================================================================================
    /** Fills the buffer with the base value and applies the running connections to it. Allocates only to grow. */
    void renderModulation (float baseValue, int numSamples);

    /** The value as modulation sees it. */
    [[nodiscard]] float getFloatValue() const { return floatValue; }

    /** Additive connections add to the value and others scale it; an additive base starts from 0 and another from 1. */
    void setModulationModes (bool connectionsAdd, bool baseAdds);
    [[nodiscard]] bool hasAdditiveBase() const { return additiveBase; }

    [[nodiscard]] DepthRange getDepthRange() const { return depthRange; }
    [[nodiscard]] int getNumMainConnections() const { return mainConnections.size(); }
    [[nodiscard]] int getNumVoiceConstantConnections() const { return voiceConstantConnections.size(); }

    /** Which ways of evaluating a connection the target supports: once for all voices, and anew for each. */
    void setVoiceFlags (bool allowVoiceConstant, bool allowVoiceVarying);
    [[nodiscard]] bool allowsVoiceConstant() const { return voiceConstantAllowed; }
    [[nodiscard]] bool allowsVoiceVarying() const { return voiceVaryingAllowed; }

    [[nodiscard]] bool allowsPolyphony() const override { return true; }
    [[nodiscard]] juce::String getIconName() const override { return {}; }

    //==================================================================================================================
    void writeModulationsXml (juce::XmlElement& xml, XmlMode mode) const;
    void readModulationsXml (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history);

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    void setFloatValue (float newValue) { floatValue = newValue; }
    void setDepthRange (DepthRange newRange) { depthRange = newRange; }
    void tellConnectionsOfNewValue();

private:
    friend class ModulationConnection;

    [[nodiscard]] List* findListFor (const ModulationSource& source) const;
    ModulationConnection* addConnection (ModulationSource& source, int targetIndex, KERVHistory* history,
                                         bool& sourceRefused);
    void addSourceItems (juce::PopupMenu& menu, int listIndex, int targetIndex) const;
    void toggleConnection (ModulationSource& source, juce::Component* from, int targetIndex);
    void connectFromMenu (ModulationSource* source, juce::Component* from, int targetIndex);
    ModulationSource* findOrAddSource (const juce::XmlElement& connectionXml, XmlMode mode, KERVHistory* history);

    /** Held while the running connections are evaluated, and while they are swapped for new ones. */
    juce::CriticalSection runningLock;
    juce::Array<ModulationConnection*> mainConnections, voiceConstantConnections;
    juce::Array<const ModulationConnectionSource*> registeredLists;

    std::atomic<float> floatValue { 0.0f };
    DepthRange depthRange;
    bool additive = true, additiveBase = true;
    bool voiceConstantAllowed = true, voiceVaryingAllowed = true;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationTarget)
};

} // namespace kerv
