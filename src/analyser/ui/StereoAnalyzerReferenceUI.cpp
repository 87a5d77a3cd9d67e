#include "analyser/ui/StereoAnalyzerReferenceUI.h"

#include "analyser/model/AnalyserReferences.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/HistorySource.h"
#include "foundation/ui/Units.h"

namespace kerv
{

StereoAnalyzer::Reference::UI::UI (Reference& referenceToShow)
    : AnalyserReferenceGUI (referenceToShow),
      isOwnRow (referenceToShow.isOwn()),
      switcher (referenceToShow.getChannelSwitches())
{
    button.onClick = [this]
    {
        if (reference != nullptr && reference->getOwnerList() != nullptr)
            isOwnRow ? showInstanceMenu() : removeReference (*reference);
    };

    addAndMakeVisible (switcher);
    addAndMakeVisible (button);
}

void StereoAnalyzer::Reference::UI::resized()
{
    auto area = getLocalBounds();

    // The own name has its place at the other end of the editor.
    if (! isOwnRow)
    {
        AnalyserReferenceGUI::resized();
        area.removeFromTop (units::row);
    }

    button.setBounds (area.removeFromRight (units::row).withHeight (units::row));
    switcher.setBounds (area);
}

void StereoAnalyzer::Reference::UI::showInstanceMenu()
{
    const auto& references = *reference->getOwnerList();

    if (references.getAnalyzerList() == nullptr)
        return;

    // Instances may come and go while the menu is open, so an index into the registry would not do.
    juce::Array<juce::WeakReference<Analyser>> listed;
    juce::PopupMenu menu;

    for (auto* other : references.getAnalyzerList()->getAnalysers())
    {
        listed.add (other);

        if (other != references.getOwnAnalyser())
            menu.addItem (listed.size(), other->getInstanceName(), true, references.findReference (*other) != nullptr);
    }

    Dialogs::showMenu (menu, this,
                       [this, listed] (int id)
                       {
                           if (auto* chosen = listed[id - 1].get(); chosen != nullptr && reference != nullptr)
                               toggleReferenceTo (*chosen);
                       });
}

void StereoAnalyzer::Reference::UI::toggleReferenceTo (Analyser& other)
{
    auto& references = *reference->getOwnerList();

    if (auto* existing = references.findReference (other))
        removeReference (*existing);
    else
        references.addReference (other, HistorySource::beginTransaction ("add reference", this));
}

void StereoAnalyzer::Reference::UI::removeReference (AnalyserReference& doomed)
{
    doomed.remove (true, HistorySource::beginTransaction ("remove reference", this));
}

} // namespace kerv
