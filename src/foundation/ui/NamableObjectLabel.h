#pragma once

#include "foundation/model/NamableObject.h"

namespace kerv
{

/** Shows an object's name and renames it on a double click. It may outlive the object. Message thread. */
class NamableObjectLabel final : public juce::Label, private juce::ChangeListener
{
public:
    /** The label refreshes whenever the change source broadcasts; by default that is the object itself. A separate
        source must outlive the label. */
    explicit NamableObjectLabel (NamableObject& objectToShow, juce::ChangeBroadcaster* changeSource = nullptr);
    ~NamableObjectLabel() override;

    /** In place of a double click. */
    void setEditsOnSingleClick (bool shouldEdit);

    void visibilityChanged() override;

private:
    void textWasEdited() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void refresh();

    juce::WeakReference<NamableObject> object;
    juce::ChangeBroadcaster* separateSource;
    bool editsOnSingleClick = false;
};

} // namespace kerv
