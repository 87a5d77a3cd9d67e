#pragma once

#include "processor/effects/MultiFXChainElement.h"
#include "processor/items/TypedAudioItemList.h"

namespace kerv
{

/** An ordered list of effect elements that is itself an audio item. Message thread.

    It offers the parameters and connections of all its elements, and hands them its modulation bookkeeping. It
    processes no audio: its owner does, through forEachRunningItem().
*/
class MultiFXChain : public TypedAudioItemList<MultiFXChainElement>,
                     public ParameterSource,
                     public ModulationInfo,
                     public AudioItem,
                     public ModulationConnectionSource
{
public:
    KERV_XML_TYPE (MultiFXChain)

    /** A restricted chain works per voice, and takes only the elements whose factories allow that. */
    MultiFXChain (KERVHistory* history, bool isRestricted);
    ~MultiFXChain() override;

    void setKind (bool isRestricted) { restricted = isRestricted; }
    [[nodiscard]] bool getKind() const { return restricted; }

    void prepare (double newSampleRate, int newBlockSize) override;
    void release() override;

    /** Of the running elements. */
    [[nodiscard]] int getLatency() const;

    [[nodiscard]] int getTotalChannelHint() const;
    [[nodiscard]] int getTotalParameterCount() const { return getNumParameters(); }

    /** Without an element, blocks until the user has picked from the menu of factories. */
    [[nodiscard]] std::unique_ptr<AudioItem> createItem (const juce::XmlElement* xml) override;

    [[nodiscard]] int getNumParameters() const override;
    [[nodiscard]] Parameter* getParameter (int index) const override;
    [[nodiscard]] juce::Array<ModulationConnection*> getConnections() const override;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    /** Where the chain is both a list and an item, it answers as the list. */
    [[nodiscard]] bool isInterestedInDrag (GrovanTreeItemDragAndDropComponent& drag) override;
    void itemDropped (int x, int y, GrovanTreeItemDragAndDropComponent& drag) override;
    [[nodiscard]] const juce::CriticalSection& getLock() const override { return List::getLock(); }
    [[nodiscard]] KERVHistory* getHistory() const override { return List::getHistory(); }
    void setHistory (KERVHistory* history) override { List::setHistory (history); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendChangeMessage(); }

    /** Passes on the changes of the elements. */
    ChangeTransporter transporter;

protected:
    void itemAdded (MultiFXChainElement& element) override;
    void itemRemoved (MultiFXChainElement& element) override;
    void infoChanged() override;

private:
    [[nodiscard]] std::vector<Parameter*> collectParameters() const;

    bool restricted;
};

} // namespace kerv
