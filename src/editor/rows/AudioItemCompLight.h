#pragma once

#include "foundation/model/List.h"
#include "foundation/ui/IconButton.h"
#include "foundation/ui/NamableObjectLabel.h"

namespace kerv
{

/** The plainest row of a list item: its name and a delete button. A click selects the item and a right click opens
    its menu. The row may outlive the item and its list. Message thread.
*/
class AudioItemCompLight : public juce::Component, private juce::ChangeListener
{
public:
    explicit AudioItemCompLight (ListItem& itemToShow);
    ~AudioItemCompLight() override;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

protected:
    virtual void deleteClicked();

    /** Called when the item, its list or the selection has changed. */
    virtual void refresh() { repaint(); }

    /** A slider keeps its gestures to itself, even in a row that listens to its children. */
    [[nodiscard]] static bool isOnSlider (const juce::MouseEvent& event);
    [[nodiscard]] static bool isMenuClick (const juce::MouseEvent& event);

    NamableObjectLabel label;
    IconButton deleteButton { "delete" };

private:
    /** Null unless the item is in a list. */
    [[nodiscard]] List::Selection* getSelection() const;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    juce::WeakReference<ListItem> listItem;
    juce::WeakReference<List> watchedList;
    bool selectsOnMouseUp = false;
};

} // namespace kerv
