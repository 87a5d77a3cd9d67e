#include "editor/shell/KERVFrameGUI.h"

#include "editor/shell/FrameToolbar.h"
#include "editor/shell/OpenGLSupport.h"
#include "foundation/services/ParentLookup.h"
#include "foundation/ui/Units.h"
#include "parameters/controls/ParameterAnalyzer.h"

namespace kerv
{
namespace
{

constexpr int minWidth = 200;
constexpr int minHeight = 100;

// Help texts are written for a line of about this width; a narrower status bar gets more rows.
constexpr int helpLineWidth = 600;

const juce::KeyPress undoKey ('z', juce::ModifierKeys::ctrlModifier, 0);
const juce::KeyPress redoKey ('y', juce::ModifierKeys::ctrlModifier, 0);

void describeStep (juce::ApplicationCommandInfo& info, const juce::String& text, const juce::KeyPress& key, bool active)
{
    info.setInfo (text, text, "edit", 0);
    info.defaultKeypresses.add (key);
    info.setActive (active);
}

} // namespace

KERVFrameGUI::KERVFrameGUI (KERVFrame& frameToShow)
    : AudioProcessorEditor (frameToShow),
      KERVCommandTarget (*this, { command::save, command::saveAs, command::open, command::createNew, command::undo,
                                  command::redo, command::quit, command::preferences, command::toggleFullscreen }),
      LayoutSlotProvider (frameToShow, *this),
      frame (frameToShow),
      statusBar (frame.getProduct().createStatusBar()),
      toolbar (frame.getProduct().createToolbar()),
      productEditor (frame.getProduct().createEditor())
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    sizeLimits.setSizeLimits (minWidth, minHeight, KERVFrame::maxEditorSide, KERVFrame::maxEditorSide);
    corner.setAlwaysOnTop (true);
    corner.setAlpha (0.0f);
    addChildComponent (corner);

    addAndMakeVisible (statusBar.get());
    addAndMakeVisible (productEditor.get());
    addAndMakeVisible (toolbar.get());

    if (productEditor != nullptr)
    {
        productEditor->addComponentListener (this);
        registerSlot (*productEditor, productSlot);
    }

    if (productEditor != nullptr && ! productEditor->getBounds().isEmpty())
        childBoundsChanged (productEditor.get());
    else
        setSizeWithinLimits (frame.getEditorSize().width, frame.getEditorSize().height);

    restoreOverlays();
    frame.addChangeListener (this);
    addMouseListener (this, true);
}

KERVFrameGUI::~KERVFrameGUI()
{
    // First, because the rendering thread paints all that follows.
    openGL.reset();
    frame.editorBeingDeleted (this);
    frame.removeChangeListener (this);

    if (window != nullptr)
        window->removeKeyListener (frame.getKeyMappings());

    if (productEditor != nullptr)
        productEditor->removeComponentListener (this);
}

KERVFrameGUI* findFrameGUI (juce::Component* component)
{
    return findInSelfOrParents<KERVFrameGUI> (component);
}

//======================================================================================================================
void KERVFrameGUI::paint (juce::Graphics& g)
{
    g.fillAll (palette::base);
}

int KERVFrameGUI::getToolbarHeight (int width) const
{
    return toolbar != nullptr ? toolbar->getToolbarHeight (width) : 0;
}

int KERVFrameGUI::getStatusHeight (int width) const
{
    return statusBar != nullptr ? units::row * std::max (1, helpLineWidth / std::max (width, minWidth)) : 0;
}

void KERVFrameGUI::resized()
{
    const juce::ScopedValueSetter guard (isLayingOut, true);
    auto area = getLocalBounds();

    if (toolbar != nullptr)
        toolbar->setBounds (area.removeFromTop (getToolbarHeight (getWidth())));

    if (statusBar != nullptr)
        statusBar->setBounds (area.removeFromBottom (getStatusHeight (getWidth())));

    if (help != nullptr)
        help->setBounds (statusBar->getLocalBounds());

    if (productEditor != nullptr)
        productEditor->setBounds (area);

    corner.setBounds (getLocalBounds().removeFromBottom (units::row).removeFromRight (units::row));

    if (! frame.isFullscreen())
        frame.setEditorSize ({ getWidth(), getHeight() });
}

void KERVFrameGUI::childBoundsChanged (juce::Component* child)
{
    if (child != productEditor.get() || isLayingOut)
        return;

    const auto width = std::max (child->getWidth(), minWidth);
    setSizeWithinLimits (width, getToolbarHeight (width) + child->getHeight() + getStatusHeight (width));

    // Also when the size has stayed the same, to put the child back in its place.
    resized();
}

void KERVFrameGUI::setSizeWithinLimits (int width, int height)
{
    setSize (std::clamp (width, minWidth, KERVFrame::maxEditorSide),
             std::clamp (height, minHeight, KERVFrame::maxEditorSide));
}

void KERVFrameGUI::parentHierarchyChanged()
{
    if (getPeer() != nullptr)
    {
        if (! strandedEvents.has_value())
            strandedEvents.emplace();

        if (! openGL.has_value() && shouldPaintThroughOpenGL())
            openGL.emplace (*this);
    }

    if (window != nullptr)
        return;

    window = dynamic_cast<juce::DocumentWindow*> (getParentComponent());

    if (window != nullptr)
        window->addKeyListener (frame.getKeyMappings());

    updateCorner();
}

void KERVFrameGUI::updateCorner()
{
    corner.setVisible (window != nullptr && ! frame.isFullscreen());
}

void KERVFrameGUI::changeListenerCallback (juce::ChangeBroadcaster*)
{
    updateCorner();
    resized();
}

void KERVFrameGUI::componentBroughtToFront (juce::Component&)
{
    if (frame.isFullscreen())
        toFront (true);
}

//======================================================================================================================
int KERVFrameGUI::getHelpDelay() const
{
    return static_cast<int> (frame.getProduct().helpDelay.getValue() * 1000.0);
}

void KERVFrameGUI::mouseEnter (const juce::MouseEvent& event)
{
    auto* component = event.eventComponent;
    auto* client = dynamic_cast<juce::TooltipClient*> (component);

    if (client == nullptr || statusBar == nullptr || statusBar->isParentOf (component))
        return;

    if (dynamic_cast<HelpCompSource*> (component) == nullptr)
        setPendingHelpComponent (client->getTooltip().isNotEmpty() ? component : nullptr);
}

void KERVFrameGUI::renderHelpSource (HelpCompSource& source)
{
    showHelp (source.createHelp());
}

void KERVFrameGUI::renderHelpComponent (juce::Component& component)
{
    if (auto* client = dynamic_cast<juce::TooltipClient*> (&component))
        showHelp (std::make_unique<juce::Label> (juce::String(), client->getTooltip()));
}

void KERVFrameGUI::showHelp (std::unique_ptr<juce::Component> newHelp)
{
    help = statusBar != nullptr ? std::move (newHelp) : nullptr;

    if (help == nullptr)
        return;

    help->setBounds (statusBar->getLocalBounds());
    statusBar->addAndMakeVisible (*help);
}

void KERVFrameGUI::clearHelp()
{
    if (auto* parameterHelp = dynamic_cast<ParameterAnalyzer*> (help.get()))
        parameterHelp->getSlider().showEditor();
}

//======================================================================================================================
void KERVFrameGUI::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    const auto& history = frame.getHistory();

    if (id == command::undo)
        describeStep (info, "undo: " + history.getUndoDescription(), undoKey, history.canUndo());
    else if (id == command::redo)
        describeStep (info, "redo: " + history.getRedoDescription(), redoKey, history.canRedo());
    else
        fillCommandInfo (id, info);
}

bool KERVFrameGUI::keyPressed (const juce::KeyPress& key)
{
    if (key != undoKey && key != redoKey)
        return false;

    return perform (InvocationInfo (key == undoKey ? command::undo : command::redo));
}

bool KERVFrameGUI::perform (const InvocationInfo& info)
{
    switch (info.commandID)
    {
        case command::undo:
        case command::redo:
        {
            const juce::ScopedLock lock (frame.getLock());
            info.commandID == command::undo ? frame.getHistory().undo() : frame.getHistory().redo();
            break;
        }

        case command::quit:
            frame.resetState();

            if (auto* application = juce::JUCEApplicationBase::getInstance())
                application->systemRequestedQuit();

            break;

        case command::save: saveProductToFile(); break;
        case command::createNew: frame.resetState(); break;
        case command::toggleFullscreen: frame.setFullscreen (! frame.isFullscreen()); break;

        case command::saveAs:
        case command::open:
        case command::preferences: break;

        default: return performOnNextTarget (info);
    }

    return true;
}

void KERVFrameGUI::saveProductToFile()
{
    juce::XmlElement root (frame.getProduct().getProductName());
    frame.getProduct().saveToXml (root, XmlMode::state);

    Dialogs::chooseFile ({ Dialogs::FileRequest::Purpose::save, "save", {}, "*.xml" }, this,
                         [root] (const juce::File& file) { writeXmlFileOrReport (root, file); });
}

} // namespace kerv
