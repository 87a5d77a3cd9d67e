#pragma once

#include "foundation/model/XmlAble.h"

namespace kerv
{

class MuteSoloSet;

/** The mute and solo switches of one item. Whether it is heard is decided by its MuteSoloSet.

    The flags can be read on any thread and are set on the message thread. The set is brought up to date at once when
    a change is synchronous (or as the UpdateBatch that it is part of ends), and otherwise on a later turn of the
    message loop.
*/
class MuteSoloItem : public virtual XmlAble
{
public:
    KERV_XML_TYPE (MuteSoloItem)

    explicit MuteSoloItem (MuteSoloSet* setToJoin = nullptr);
    ~MuteSoloItem() override;

    /** The set that is left is always updated synchronously. */
    void setMuteSoloSet (MuteSoloSet* newSet, bool synchronous);

    void setMuted (bool shouldBeMuted, bool synchronous);
    void setSoloed (bool shouldBeSoloed, bool synchronous);
    void requestUpdate (bool synchronous);

    [[nodiscard]] bool isMuted() const { return muted; }
    [[nodiscard]] bool isSoloed() const { return soloed; }
    [[nodiscard]] bool isAudible() const { return audible; }
    [[nodiscard]] virtual bool canMuteSolo() const { return true; }

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    /** Called after every update of the set. */
    virtual void audibilityChanged() {}

private:
    friend class MuteSoloSet;

    std::atomic<bool> muted { false }, soloed { false }, audible { true };
    juce::WeakReference<MuteSoloSet> set;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MuteSoloItem)
};

} // namespace kerv
