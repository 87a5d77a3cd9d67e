#pragma once

#include "foundation/model/PresetListListener.h"
#include "foundation/model/Saved.h"
#include "foundation/ui/LayoutStore.h"
#include "foundation/ui/LumetLook.h"
#include "processor/frame/AudioProcessorLight.h"
#include "processor/frame/HostChangeNotice.h"
#include "processor/frame/Product.h"
#include "processor/frame/StateHandOver.h"

namespace kerv
{

/** What every product needs around its audio: the lock, the undo history, the bypass, the saved state, and whatever
    must outlive an editor. Its change message tells the editor that one of these has changed; the host hears of the
    changes that the user makes to the saved state (HostChangeNotice), since it sees no parameters that would tell it.

    It is built and destroyed with the message manager locked, and needs a product before a host sees it. The state can
    be saved and restored on any thread.
*/
class KERVFrame : public AudioProcessorLight,
                  public virtual IdObject,
                  public juce::ApplicationCommandManager,
                  public juce::MenuBarModel,
                  public PropertySource,
                  public LayoutStore,
                  private juce::ChangeListener,
                  private PresetListListener
{
public:
    struct EditorSize
    {
        int width, height;

        [[nodiscard]] bool operator== (const EditorSize&) const = default;
    };

    /** Far beyond any screen, and still small enough to be painted. */
    static constexpr int maxEditorSide = 8192;

    KERVFrame();
    ~KERVFrame() override;

    void adoptProduct (std::unique_ptr<Product> newProduct);
    [[nodiscard]] Product& getProduct() const { return *product; }

    /** Held by the audio thread for each block, and by everybody else for nothing but a write to the model. */
    [[nodiscard]] const juce::CriticalSection& getLock() const { return frameLock; }
    [[nodiscard]] KERVHistory& getHistory() { return history; }

    void setBypassed (bool shouldBeBypassed);
    [[nodiscard]] bool isBypassed() const { return bypassed; }

    /** Resets the product and forgets the history. */
    bool resetState();

    /** The editor's own size. The host hears of it once it has come to rest unlike the size that it last had, since
        a host's frame may pass through other sizes while it opens the editor. */
    void setEditorSize (EditorSize newSize);
    [[nodiscard]] EditorSize getEditorSize() const { return { guiw, guih }; }

    void setFullscreen (bool shouldBeFullscreen);
    [[nodiscard]] bool isFullscreen() const { return fullscreen; }

    /** Whether the next editor's toolbar shows the history buttons. */
    void setHistoryVisible (bool shouldBeVisible) { historyVisible = shouldBeVisible; }
    [[nodiscard]] virtual bool isHistoryVisible() const { return historyVisible; }

    /** For a change that the saved state carries and the history does not record, which the product reports itself.
        Message thread; never for a restore. */
    void changedOutsideHistory() { hostNotice.edited(); }

    [[nodiscard]] HostChangeNotice& getHostNotice() { return hostNotice; }

    /** Tells the host the current value of one of its parameters. */
    void notifyHost (int parameterIndex);
    void notifyHost (kerv::Parameter& parameter) { notifyHost (pluginParameters.indexOf (&parameter)); }

    //==================================================================================================================
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createStateXml() override { return stateHandOver.save(); }
    void setStateFromXml (const juce::XmlElement& root) override;

    [[nodiscard]] const juce::String getName() const override { return product->getProductName(); }
    void prepareToPlay (double sampleRate, int maxBlockSize) override;
    void releaseResources() override;
    juce::AudioProcessorEditor* createEditor() override;

    [[nodiscard]] bool isParameterWritable (int index) const override;
    int getNumPrograms() override { return 1; }
    const juce::String getProgramName (int) override { return getName(); }

    juce::StringArray getMenuBarNames() override { return getCommandCategories(); }
    juce::PopupMenu getMenuForIndex (int, const juce::String& category) override;
    void menuItemSelected (int, int) override {}

private:
    [[nodiscard]] std::unique_ptr<juce::XmlElement> writeState() const;
    void readState (const juce::XmlElement& root);
    [[nodiscard]] const juce::XmlElement* findOwnPresetList (const juce::XmlElement& root) const;
    [[nodiscard]] std::unique_ptr<juce::XmlElement> foldRestore (const juce::XmlElement& saved,
                                                                 const juce::XmlElement& restored) const;
    void readKeyMappings (const juce::XmlElement& stored);
    void copyKeyMappings();
    void storeEditorSize (EditorSize newSize);
    void tellHostOfChange();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** A preset or snapshot loaded with a history is the user's; it may change no setting, but it names the preset. */
    void presetChanged (PresetListBase*, const juce::XmlElement*, KERVHistory* recordedIn) override;

    const LumetLook::Ptr look = LumetLook::getInstance();
    juce::CriticalSection frameLock;
    KERVHistory history { &frameLock };
    Saved<std::unique_ptr<Product>> product;

    /** JUCE can write its key mappings on the message thread only. */
    Saved<std::unique_ptr<juce::XmlElement>> keyMappingsXml;
    StateHandOver stateHandOver;
    HostChangeNotice hostNotice { [this] { tellHostOfChange(); },
                                  [this] { return getEditorSize() != hostsEditorSize; } };

    std::atomic<int> guiw { 900 }, guih { 500 };

    /** The size in the state that the host last restored or was told of. A host also takes the state for other
        reasons than saving the project, so taking it is not having it. */
    EditorSize hostsEditorSize { getEditorSize() };
    std::atomic<bool> bypassed { false };
    bool fullscreen = false, historyVisible = true;
};

} // namespace kerv
