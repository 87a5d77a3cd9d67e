#include "analyser/ui/StereoAnalyzerReferenceUI.h"

#include "analyser/model/AnalyserReferences.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/HistorySource.h"
#include "foundation/ui/Units.h"

namespace kerv
{
namespace
{

void removeReference (AnalyserReference& reference, juce::Component& origin)
{
    reference.remove (true, beginTransaction (HistorySource::findHistory (&origin), "remove reference"));
}

void toggleReference (AnalyserReferences& references, Analyser& analyser, juce::Component& origin)
{
    if (auto* existing = references.findReference (analyser))
        removeReference (*existing, origin);
    else
        references.addReference (analyser, beginTransaction (HistorySource::findHistory (&origin), "add reference"));
}

} // namespace

StereoAnalyzer::Reference::UI::UI (Reference& referenceToShow)
    : AnalyserReferenceGUI (referenceToShow),
      isOwnRow (referenceToShow.isOwn()),
      switcher (referenceToShow.getChannelSwitches())
{
    button.onClick = [this]
    {
        if (reference != nullptr && reference->getOwnerList() != nullptr)
            isOwnRow ? showInstanceMenu() : removeReference (*reference, *this);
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

    // The rows are made anew whenever that happens, so the menu belongs to their column.
    auto& column = getParentComponent() != nullptr ? *getParentComponent() : *this;

    Dialogs::showMenu (menu, &column,
                       [&column, own = reference, listed] (int id)
                       {
                           if (auto* chosen = listed[id - 1].get(); chosen != nullptr && own != nullptr)
                               toggleReference (*own->getOwnerList(), *chosen, column);
                       });
}

} // namespace kerv
