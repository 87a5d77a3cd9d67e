#pragma once

#include "foundation/model/IconSource.h"
#include "foundation/model/IdObject.h"
#include "foundation/model/LastFirst.h"
#include "foundation/model/SimpleNamableObject.h"
#include "foundation/ui/LayoutSlotSource.h"
#include "parameters/modulation/ModulationBuffer.h"

namespace kerv
{

class KERVHistory;
class ModulationConnection;

/** One end of modulation connections, a source or a target. Message thread; its buffer belongs to the audio thread. */
class ModulationNode : public virtual SimpleNamableObject,
                       public virtual IdObject,
                       public LayoutSlotSource,
                       public IconSource
{
public:
    /** Names the nodes that belong to it. */
    class Owner
    {
    public:
        virtual ~Owner() = default;

        [[nodiscard]] virtual juce::String getNameForNode (const ModulationNode& node) const = 0;

    private:
        JUCE_DECLARE_WEAK_REFERENCEABLE (Owner)
    };

    /** The layout slot in which nodes and effect elements show their larger views. */
    static constexpr auto waveViewSlot = "waveView";

    explicit ModulationNode (Owner* nodeOwner = nullptr);

    /** The owner's name for this node, else its own. */
    [[nodiscard]] virtual juce::String getNodeName() const;

    virtual void prepare (double /*sampleRate*/, int /*blockSize*/) {}

    [[nodiscard]] ModulationBuffer& getBuffer() { return buffer; }
    [[nodiscard]] const ModulationBuffer& getBuffer() const { return buffer; }

    /** Every connection in a list that has this node at either end, running or not. */
    [[nodiscard]] const juce::Array<ModulationConnection*>& getConnections() const { return connections; }

    /** Into the history's trash, or for good without a history. */
    void removeAllConnections (KERVHistory* history);

    [[nodiscard]] bool hasHighlightedConnection() const;
    void setConnectionsHighlighted (bool shouldBeHighlighted);

    [[nodiscard]] virtual bool allowsPolyphony() const { return false; }
    [[nodiscard]] virtual bool isPolyphonic() const { return polyphonic; }

    /** The connections follow: each works per voice when both its ends do. */
    void setPolyphonic (bool shouldBePolyphonic);
    void setPolyphonicFlag (bool shouldBePolyphonic) { polyphonic = shouldBePolyphonic; }

    void closeEditors();

    [[nodiscard]] virtual std::unique_ptr<juce::Component> createWaveView() { return nullptr; }
    [[nodiscard]] std::unique_ptr<juce::Component> createLayoutComponent() override { return createWaveView(); }
    [[nodiscard]] juce::StringArray getLayoutSlotNames() const override { return { waveViewSlot }; }

private:
    friend class ModulationConnection;

    juce::WeakReference<Owner> owner;
    ModulationBuffer buffer;
    juce::Array<ModulationConnection*> connections;
    bool polyphonic = false;
};

} // namespace kerv
