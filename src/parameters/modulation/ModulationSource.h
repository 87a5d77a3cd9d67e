#pragma once

#include "parameters/modulation/ModulationNode.h"
#include "parameters/modulation/ModulationSourceList.h"
#include "processor/items/AudioItem.h"

namespace kerv
{

/** The producing end of modulation. A subclass fills the buffers on the audio thread, before its targets render. */
class ModulationSource : public ModulationNode, public AudioItem
{
public:
    KERV_XML_TYPE (ModulationSource)

    ModulationSource();
    ~ModulationSource() override;

    /** A connection that is in no list yet; null refuses the target. */
    [[nodiscard]] virtual std::unique_ptr<ModulationConnection>
    createConnection (ModulationTarget& target, int targetIndex, KERVHistory* history) = 0;

    [[nodiscard]] bool hasConnectionTo (const ModulationTarget& target) const;

    /** getBuffer() holds what all voices share, and this one the values of the current voice. */
    [[nodiscard]] ModulationBuffer& getPolyBuffer() { return polyBuffer; }

    /** The running connections that read the shared buffer, the per-voice one, or the values for all voices. */
    enum class Readers
    {
        mono,
        poly,
        voiceConstant
    };

    /** A fixed source cannot be removed by the user, nor can a locked one. */
    [[nodiscard]] bool isFixed() const { return fixed; }

    /** Whether each connection reads a copy of its own. */
    [[nodiscard]] bool wantsOwnBuffer() const { return ownBufferWanted; }

    [[nodiscard]] ModulationSourceList* getSourceList() const;
    [[nodiscard]] juce::String getIdString() const { return getId().toString(); }
    [[nodiscard]] bool hasId (const juce::String& idString) const { return getIdString() == idString; }

    [[nodiscard]] std::unique_ptr<juce::Component> createComponent() override;
    [[nodiscard]] juce::String getIconName() const override { return "start"; }
    [[nodiscard]] juce::Path getIconPath() const;

    void prepare (double sampleRate, int blockSize) override;
    void release() override;
    [[nodiscard]] bool canRemove() const override { return ! fixed && AudioItem::canRemove(); }

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    /** For a concrete source, as it renders, to skip what nobody reads: visits the running connections of one kind.
        Safe on the audio thread, since none of them stops running meanwhile. The visit must not render a target,
        whose lock comes first. */
    void forEachRunningConnection (Readers kind, std::invocable<const ModulationConnection&> auto&& visit) const
    {
        const juce::ScopedLock lock (runningLock);

        for (const auto* connection : getRunning (kind))
            visit (*connection);
    }

    void setFixed (bool shouldBeFixed) { fixed = shouldBeFixed; }
    void setWantsOwnBuffer (bool shouldCopy) { ownBufferWanted = shouldCopy; }

    void audibilityChanged() override { updateConnections(); }
    void aboutToBeTrashed (KERVHistory* history) override;

private:
    friend class ModulationConnection;

    void resizeBuffers (int numSamples);
    void updateConnections();
    [[nodiscard]] const juce::Array<ModulationConnection*>& getRunning (Readers kind) const;

    ModulationBuffer polyBuffer;

    /** Held while a subclass visits the running connections, and while they are swapped for new ones. */
    juce::CriticalSection runningLock;
    juce::Array<ModulationConnection*> monoConnections, polyConnections, voiceConstantConnections;
    bool fixed = false, ownBufferWanted = false, isBeingTrashed = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSource)
};

} // namespace kerv
