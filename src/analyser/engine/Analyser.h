#pragma once

#include "analyser/engine/AnalyserChannel.h"
#include "analyser/engine/AnalyzerChannelList.h"
#include "analyser/model/AnalyserSettings.h"
#include "foundation/model/Saved.h"
#include "processor/items/TypedAudioItemList.h"

namespace kerv
{

class AnalyserReference;
class AnalyzerClient;

/** Turns one instance's audio into spectra for the display clients of any instance's editor.

    Its id is how other instances know it, also after a project is reloaded. Message thread, except for what a subclass
    does with the clients under the client lock.
*/
class Analyser : public TypedAudioItemList<AnalyserChannel>, public virtual SimpleNamableObject
{
public:
    KERV_XML_TYPE (Analyser)

    /** The settings must outlive the analyser. */
    explicit Analyser (AnalyserSettings& instanceSettings);
    ~Analyser() override;

    [[nodiscard]] AnalyserSettings& getSettings() const { return settings; }
    [[nodiscard]] int getOrder() const { return settings.getOrder(); }
    [[nodiscard]] int getBlockSize() const { return settings.getBlockSize(); }
    [[nodiscard]] virtual double getReleaseCoefficient() const { return settings.getReleaseCoefficient(); }

    /** Any thread. */
    void setSampleRate (double newRate) { inputRate = newRate; }
    [[nodiscard]] double getSampleRate() const { return inputRate; }

    /** Where no such object is linked, or it is gone, the analyser's own name stands in. */
    void setInstanceNameObject (SimpleNamableObject* object);
    [[nodiscard]] SimpleNamableObject& getInstanceNameObject()
    {
        return instanceName != nullptr ? *instanceName : *this;
    }
    [[nodiscard]] juce::String getInstanceName() const;

    /** The instance's name and the analyser's, joined by a hyphen. */
    [[nodiscard]] juce::String getDisplayName() const;

    //==================================================================================================================
    [[nodiscard]] virtual int getNumSpectra() const = 0;
    [[nodiscard]] virtual juce::Colour getChannelColour (int index) const = 0;

    /** The reference suits this kind of analyser, and is not linked to it yet. */
    [[nodiscard]] virtual std::unique_ptr<AnalyserReference> createReference() = 0;
    [[nodiscard]] virtual std::unique_ptr<AnalyzerClient> createClient (int index, AnalyserReference& reference) = 0;

    /** Removing waits for a delivery that is under way; the client is never called afterwards. */
    void addClient (AnalyzerClient& client);
    void removeClient (AnalyzerClient& client);

    //==================================================================================================================
    [[nodiscard]] virtual std::unique_ptr<AnalyserChannel> createChannelItem();
    [[nodiscard]] std::unique_ptr<AudioItem> createItem (const juce::XmlElement*) final { return createChannelItem(); }

    /** The list hears of each item that is added or removed from now on. */
    void setChannelList (AnalyzerChannelList* list) { channelList = list; }
    void clearChannelBuffers();

    /** Blocks until the user has picked an item to mute or unmute. */
    void showChannelMenu();

    //==================================================================================================================
    /** Takes the id and the instance name from this analyser's element in the parent. Reading a preset takes neither,
        or it would hand one identity to every instance that loads it. */
    void loadIdentity (const juce::XmlElement& parent);

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    /** Called after a client has come or gone, outside the client lock. */
    virtual void clientsChanged() {}

    /** Other instances read the id while they are saved, on any thread, so the most derived destructor begins here. */
    void cutWeakReferences();

    [[nodiscard]] bool adoptsStoredId (XmlMode mode) const override { return mode != XmlMode::preset; }
    void itemAdded (AnalyserChannel& channel) override;
    void itemRemoved (AnalyserChannel& channel) override;

    /** The audio thread takes this lock, so it is never held for longer than it takes to exchange some memory. */
    juce::CriticalSection clientLock;

    /** Changed only with the message manager locked, and read elsewhere under the client lock. */
    juce::Array<AnalyzerClient*> displayClients;

private:
    /** Leaves the former clients in the replacement. */
    void exchangeClients (juce::Array<AnalyzerClient*>& replacement);
    void readInstanceName (const juce::XmlElement& xml);

    AnalyserSettings& settings;
    Saved<juce::WeakReference<SimpleNamableObject>> instanceName;
    juce::WeakReference<AnalyzerChannelList> channelList;
    std::atomic<double> inputRate { 0.0 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (Analyser)
};

} // namespace kerv
