#pragma once

#include "foundation/model/Saved.h"
#include "parameters/model/DeZipper.h"
#include "processor/items/AudioItem.h"

namespace kerv
{

/** Links one source to one target, with a depth and a lag of its own.

    A list owns it, and either end may die first. It decides for itself whether it runs, and only then is it among the
    connections that its target evaluates. Message thread, except for render().
*/
class ModulationConnection : public AudioItem, private juce::ChangeListener
{
public:
    static constexpr auto sourceTag = "source";
    static constexpr auto sourceIdKey = "sourceid";
    static constexpr auto targetIndexKey = "targetindex";

    ModulationConnection (ModulationSource& from, ModulationTarget& to, int indexAtTarget = 0);
    ~ModulationConnection() override;

    /** Null once that end is gone. */
    [[nodiscard]] ModulationSource* getSource() const { return source.get(); }
    [[nodiscard]] ModulationTarget* getTarget() const { return target; }
    void setSource (ModulationSource* newSource);

    /** Tells apart several connections between the same two ends. */
    [[nodiscard]] int getTargetIndex() const { return targetIndex; }

    /** A poly connection reads the source's per-voice buffer. */
    void setPoly (bool shouldBePoly);
    [[nodiscard]] bool isPoly() const { return poly; }
    [[nodiscard]] bool areBothEndsPolyphonic() const;

    /** A voice-constant connection is evaluated once for all voices, by whoever owns the voices. */
    void setVoiceConstant (bool shouldBeConstant);
    [[nodiscard]] bool isVoiceConstant() const { return voiceConstant; }

    /** Undoably into the history's trash, and for good without a history. An owned source that is left without
        connections goes the same way, whichever way the connection leaves. */
    void disconnect (KERVHistory* history);
    void remove (bool undoable, KERVHistory* history) override;

    /** Attaches or detaches the connection according to shouldRun(). */
    void update();
    void detach() { setAttached (false); }
    [[nodiscard]] bool shouldRun() const { return isInLiveList() && isEffective(); }
    [[nodiscard]] bool isEffective() const;
    [[nodiscard]] bool isRegistered() const { return chosenBuffer != nullptr; }
    [[nodiscard]] bool hasLag() const { return lag.getFeedbackCoefficient() != 1.0; }
    [[nodiscard]] bool usesOwnBuffer() const { return currentBuffer == &ownBuffer; }

    /** The source's values for this block, through the lag; empty while the source is muted. Audio thread. */
    [[nodiscard]] std::span<const double> render (int numSamples);

    virtual void targetValueChanged() {}

    [[nodiscard]] std::unique_ptr<juce::Component> createComponent() override;
    [[nodiscard]] juce::String getDisplayText() const;
    void setHighlighted (bool shouldBeHighlighted) override;
    void hideOverlays();

    /** The form in which a target saves its connections. */
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createXml (XmlMode mode) const;
    void readXml (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history);

    void prepare (double sampleRate, int blockSize) override;

    /** Only stops the connection: while it is in a list its ends go on knowing it, so that it is still saved. */
    void release() override { detach(); }

    PercentageParameter depth;
    DeZipper lag;

protected:
    void audibilityChanged() override { update(); }
    void ownerListChanged (List* newList) override;
    void aboutToBeTrashed (KERVHistory* history) override;
    void aboutToBeDeleted() override;

private:
    [[nodiscard]] ModulationSource* findSourceLeftAlone() const;
    void leaveEnds();
    void setAttached (bool shouldBeAttached);
    [[nodiscard]] bool isInLiveList() const;
    [[nodiscard]] bool needsOwnBuffer() const;
    [[nodiscard]] std::vector<ModulationNode*> getLivingEnds() const;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    Saved<juce::WeakReference<ModulationSource>> source;
    juce::WeakReference<ModulationTarget> target;

    std::atomic<int> targetIndex;
    std::atomic<bool> poly, voiceConstant;
    std::atomic<float> stepping { 1.0f };

    /** These change only while the connection is detached. */
    ModulationBuffer ownBuffer;
    const ModulationBuffer* chosenBuffer = nullptr;
    const ModulationBuffer* currentBuffer = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationConnection)
};

} // namespace kerv
