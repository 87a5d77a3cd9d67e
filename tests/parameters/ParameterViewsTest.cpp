/*
 * Lays out a column of sliders for a parameter list, and drops a modulation source on a single
 * slider. In the first test the order in the list decides the place on screen. In the second the
 * drop passes from the shared drag object through the slider to its parameter, from there into a
 * connection list that the test supplies, and back out through the editor's history.
 */
#include "parameters/controls/ParameterSourceGUI.h"
#include "parameters/model/ParameterList.h"
#include "parameters/model/SimpleParameter.h"
#include "parameters/modulation/ModulationConnection.h"
#include "parameters/modulation/ModulationSource.h"

#include "support/JuceTest.h"
#include "support/TestEditor.h"

namespace kerv::test
{
namespace
{

class ParameterViewsTest : public JuceTest
{
protected:
    SimpleParameter a { "a", 0.0, 1.0, 0.0 }, b { "b", 0.0, 1.0, 0.0 }, c { "c", 0.0, 1.0, 0.0 };
};

TEST_F (ParameterViewsTest, ASourcesFirstParameterIsAtTheBottomOfItsColumn)
{
    ParameterList list ("list");

    for (auto* parameter : { &a, &b, &c })
        list.add (*parameter);

    ParameterSourceGUI column (list);
    column.setSize (50, 100);
    column.setVisible (true);

    // Three sliders share 100 pixels, and 100 / 3 gives 33 each, so the lowest one covers y 66 to
    // 98. Row 98 is its last; row 99 is left over.
    const auto* bottom = dynamic_cast<ToolbarSlider*> (column.getComponentAt (10, 98));
    ASSERT_NE (bottom, nullptr);
    EXPECT_EQ (bottom->getMainParameter(), &a);
    EXPECT_EQ (bottom->getBounds(), juce::Rectangle (0, 66, 50, 33));
}

TEST_F (ParameterViewsTest, ASourceDroppedOnAToolbarSliderIsConnectedUndoably)
{
    struct Source : ModulationSource
    {
        std::unique_ptr<ModulationConnection> createConnection (ModulationTarget& to, int index, KERVHistory*) override
        {
            return std::make_unique<ModulationConnection> (*this, to, index);
        }
    } source;

    struct Connections : ModulationConnectionSource
    {
        juce::Array<ModulationConnection*> getConnections() const override { return {}; }
        // One list answers for whatever pair is asked for, so it receives the connection that the
        // drop makes.
        List* findListFor (const ModulationSource&, const ModulationTarget&) override { return &list; }

        OwnedList<ModulationConnection> list;
    } connections;

    TestEditor editor;
    ToolbarSlider slider (a);
    editor.addAndMakeVisible (slider);

    const juce::DragAndDropTarget::SourceDetails drop (dragDescription::internal, nullptr, {});
    GrovanTreeItemDragAndDropComponent::getClearedInstance()->addDraggedObject (source);
    EXPECT_FALSE (slider.isInterestedInDragSource (drop));

    // The same drag was refused a moment ago: the parameter takes a source once it has somewhere
    // to keep the connection.
    a.setConnectionSource (&connections);
    EXPECT_TRUE (slider.isInterestedInDragSource (drop));
    slider.itemDropped (drop);
    EXPECT_EQ (a.getConnections().size(), 1);
    EXPECT_EQ (editor.history.getUndoDescription(), "add modulation");

    editor.history.undo();
    EXPECT_TRUE (a.getConnections().isEmpty());
}

} // namespace
} // namespace kerv::test
