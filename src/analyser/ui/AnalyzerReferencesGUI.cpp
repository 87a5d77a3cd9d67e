/*
 * Turns a list of references into a column of components. Each change of the list throws away all
 * rows and makes new ones, so nothing may hold on to a row for longer.
 */
#include "analyser/ui/AnalyzerReferencesGUI.h"

#include "foundation/ui/Units.h"

namespace kerv
{

AnalyzerReferencesGUI::AnalyzerReferencesGUI (AnalyserReferences& referencesToShow) : references (&referencesToShow)
{
    references->addChangeListener (this);
    rebuildRows();
}

AnalyzerReferencesGUI::~AnalyzerReferencesGUI()
{
    if (references != nullptr)
        references->removeChangeListener (this);
}

void AnalyzerReferencesGUI::rebuildRows()
{
    rows.clear();
    int height = 0;

    for (auto* reference : references->getItems())
    {
        // Index -1 appends. The array takes over the released component and deletes it on clear.
        auto& row = *rows.insert (reference->isOwn() ? 0 : -1, reference->createGUI().release());
        row.setSize (getWidth(), reference->isOwn() ? units::row : 2 * units::row);
        height += row.getHeight();
        addAndMakeVisible (row);
    }

    setSize (getWidth(), height);
    // setSize calls this only if the size differs, but new rows need placing even at the same
    // height.
    resized();
}

void AnalyzerReferencesGUI::resized()
{
    auto area = getLocalBounds();

    for (auto* row : rows)
        row->setBounds (area.removeFromTop (row->getHeight()));
}

} // namespace kerv
