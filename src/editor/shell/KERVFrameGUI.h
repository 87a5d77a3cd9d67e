#pragma once

#include "editor/shell/OpenGLPainter.h"
#include "editor/shell/StrandedEvents.h"
#include "foundation/dragdrop/AudioDragAndDropContainer.h"
#include "foundation/services/HelpRenderer.h"
#include "foundation/services/HistorySource.h"
#include "foundation/services/KERVCommandTarget.h"
#include "foundation/ui/LayoutSlotProvider.h"
#include "processor/frame/KERVFrame.h"

namespace kerv
{

/** The window content that a host embeds: the product's toolbar, editor and status bar, one above the other.

    It gives the components inside it the frame's lock and history and a place for their help, and keeps no state of
    its own. It paints through OpenGL where that is real (see shouldPaintThroughOpenGL()), on JUCE's rendering thread
    with the message manager locked.
*/
class KERVFrameGUI final : public juce::AudioProcessorEditor,
                           public AudioDragAndDropContainer,
                           public KERVCommandTarget,
                           public LayoutSlotProvider,
                           public HistorySource,
                           public LockSource,
                           public HelpRenderer,
                           private juce::ComponentListener,
                           private juce::ChangeListener
{
public:
    /** The layout slot that the product's editor fills. */
    static constexpr auto productSlot = "product";

    explicit KERVFrameGUI (KERVFrame& frameToShow);
    ~KERVFrameGUI() override;

    [[nodiscard]] KERVFrame& getFrame() const { return frame; }
    [[nodiscard]] KERVHistory* getHistory() const override { return &frame.getHistory(); }
    [[nodiscard]] const juce::CriticalSection& getLock() const override { return frame.getLock(); }

    [[nodiscard]] int getHelpDelay() const override;
    void renderHelpSource (HelpCompSource& source) override;
    void renderHelpComponent (juce::Component& component) override;

    /** An invisible slider has no room for typing, so this opens the text editor of the one in its help. */
    void clearHelp() override;

    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& info) override;

    /** Takes the keys for undo and redo; all others belong to the host. */
    bool keyPressed (const juce::KeyPress& key) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The window follows when the product's editor resizes itself. */
    void childBoundsChanged (juce::Component* child) override;
    void parentHierarchyChanged() override;
    void mouseEnter (const juce::MouseEvent& event) override;

private:
    [[nodiscard]] int getToolbarHeight (int width) const;
    [[nodiscard]] int getStatusHeight (int width) const;
    void setSizeWithinLimits (int width, int height);
    void showHelp (std::unique_ptr<juce::Component> newHelp);
    void saveProductToFile();
    void updateCorner();

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void componentBroughtToFront (juce::Component&) override;

    KERVFrame& frame;
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::ResizableCornerComponent corner { this, &sizeLimits };

    std::unique_ptr<juce::Component> statusBar;
    std::unique_ptr<FrameToolbar> toolbar;
    std::unique_ptr<juce::Component> productEditor, help;
    std::optional<OpenGLPainter> openGL;

    /** From the time the editor has a window. */
    std::optional<StrandedEventDelivery> strandedEvents;

    /** Only an application puts the editor into one; a host does not. */
    juce::Component::SafePointer<juce::DocumentWindow> window;
    bool isLayingOut = false;
};

/** The editor that the component is, or is in. */
[[nodiscard]] KERVFrameGUI* findFrameGUI (juce::Component* component);

} // namespace kerv
