#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kerv
{

class AudioDragAndDropTarget;

/** The part of an editor that runs drags: it lights the targets that would accept one for as long as it lasts, and
    hands its files to the desktop when the mouse leaves the window. The editor must be a Component. Message thread.
*/
class AudioDragAndDropContainer : public juce::DragAndDropContainer,
                                  public juce::FileDragAndDropTarget,
                                  private juce::Timer
{
public:
    /** Only from within a mouse drag. */
    void startDrag (const juce::String& description, juce::Component& source, const juce::Image& image);

    bool shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails& details,
                                               juce::StringArray& files, bool& canMoveFiles) override;

    /** Files from the desktop go straight to the targets. A container that does ask for them turns them into a drag of
        its own. */
    bool isInterestedInFileDrag (const juce::StringArray&) override { return false; }
    void fileDragEnter (const juce::StringArray& paths, int, int) override;
    void filesDropped (const juce::StringArray&, int, int) override {}

private:
    friend class AudioDragAndDropTarget;

    void notifyDragStarted (const juce::DragAndDropTarget::SourceDetails& details);
    void notifyDragEnded();
    void setContainerCursor (juce::MouseCursor::StandardCursorType cursor);
    void timerCallback() override;

    juce::Array<AudioDragAndDropTarget*> dropTargets;

    JUCE_DECLARE_WEAK_REFERENCEABLE (AudioDragAndDropContainer)
};

/** The outermost container among the component and its parents, or null. */
[[nodiscard]] AudioDragAndDropContainer* findDragContainer (juce::Component* component);

} // namespace kerv
