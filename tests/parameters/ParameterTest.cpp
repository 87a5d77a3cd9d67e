/*
 * Checks the parameter classes directly, without a slider: how values are limited, announced,
 * undone, stepped, and turned into text and XML. Each test gets a fresh history and a gain from
 * -24 to 24 that starts at 0. Many tests walk a table of inputs, and where a row does not reset
 * the value, its result depends on the rows before it.
 */
#include "foundation/model/KERVHistory.h"
#include "foundation/model/Xml.h"
#include "parameters/model/DBParameter.h"
#include "parameters/model/OnOffParameter.h"
#include "parameters/model/ParameterList.h"
#include "parameters/model/PercentageParameter.h"

#include "support/JuceTest.h"
#include "support/Mouse.h"

namespace kerv::test
{
namespace
{

constexpr auto infinity = std::numeric_limits<double>::infinity();

juce::String toLine (const juce::XmlElement& xml)
{
    return xml.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

struct ParameterTest : JuceTest
{
    KERVHistory history;
    SimpleParameter gain { "Gain", -24.0, 24.0, 0.0 };
};

TEST_F (ParameterTest, ValuesAreClampedRoundedAndNeverNaN)
{
    gain.setInteger (true);

    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN is ignored and leaves
    // that 4 in place, -0.5 must not show as minus zero, and infinities stop at the bounds.
    for (const auto& [given, text] : { std::pair { 2.5, "2.00" },
                                       { 3.5, "4.00" },
                                       { std::nan (""), "4.00" },
                                       { -0.5, "0.00" },
                                       { infinity, "24.00" },
                                       { -infinity, "-24.00" } })
    {
        gain.setValue (given);
        EXPECT_EQ (gain.getValueText(), text) << given;
    }

    // Equal bounds leave no width to divide by, so the normalised value is the bound itself, 3,
    // and not a share from 0 to 1.
    const SimpleParameter pinned ("pinned", 3.0, 3.0, 0.0);
    EXPECT_EQ (pinned.getNormalisedValue(), 3.0);
    EXPECT_EQ (pinned.getNormalisedDefault(), 3.0);
}

TEST_F (ParameterTest, TheRecalculatorRunsBeforeTheListeners)
{
    struct Witness : Parameter::Listener, ParamaterRecalculator
    {
        void recalculate (Parameter&) override { log += "r"; }
        void parameterChanged (Parameter&) override { log += "l"; }

        juce::String log;
    } witness;

    gain.setRecalculator (&witness);
    gain.addListener (witness);
    gain.addListener (witness);

    // The r comes before any l. After one removeListener no l follows, although the listener was
    // added twice, while 99 still runs the recalculator even though it is clamped to the 24
    // already there.
    gain.setValue (24.0);
    gain.setValue (24.0);
    EXPECT_EQ (witness.log, "rll");

    gain.removeListener (witness);
    gain.setValue (99.0);
    EXPECT_EQ (witness.log, "rllr");
}

TEST_F (ParameterTest, AGestureIsOneUndoStepThatOutlivesItsParameter)
{
    // Steps count from the start of the gesture, not from the last call, so 0 steps bring back the
    // first value and the gesture leaves nothing to undo.
    gain.beginChangeGesture();
    gain.changeBySteps (3.0, 1.0 / 48.0);
    gain.changeBySteps (0.0, 1.0 / 48.0);
    gain.endChangeGesture (&history, "gain");
    EXPECT_FALSE (history.canUndo());

    gain.setValue (6.0, &history, "gain");
    EXPECT_EQ (history.getUndoDescription(), "change \"gain\"");
    history.undo();
    EXPECT_EQ (gain.getValue(), 0.0);
    history.redo();
    EXPECT_EQ (gain.getValue(), 6.0);

    // This parameter dies at the end of the statement, but its step stays in the history. Undoing
    // it must do nothing and leave gain alone.
    OnOffParameter ("doomed", false).setValue (1.0, &history, "doomed");
    history.undo();
    EXPECT_EQ (gain.getValue(), 6.0);

    // One step covers both parameters, and one of them is then deleted. Undo and redo must still
    // apply the gain half, taking it from 12 to 6 and back.
    auto skins = std::make_unique<OnOffParameter> ("skins", false);
    history.beginNewTransaction ("both");
    gain.setValue (12.0, &history);
    skins->setValue (1.0, &history);
    skins.reset();

    for (const auto& [undoes, expected] :
         { std::pair { true, 6.0 }, { true, 0.0 }, { false, 6.0 }, { false, 12.0 }, { true, 6.0 } })
    {
        EXPECT_TRUE (undoes ? history.undo() : history.redo());
        EXPECT_EQ (gain.getValue(), expected);
    }
}

TEST_F (ParameterTest, EachKindHasItsSteps)
{
    const SimpleParameter unit ("unit", 0.0, 1.0, 0.0);
    const PercentageParameter share ("share", 0.5, 0.0, 1.0);

    // With true, the step is one notch, such as 1/48 for gain, and a key makes it a tenth. With
    // false it is 1/500 for every kind here, or 1/5000 with a key.
    for (const auto& [parameter, notches] :
         { std::pair<const Parameter*, double> { &unit, 100.0 }, { &gain, 48.0 }, { &share, 10.0 } })
    {
        EXPECT_DOUBLE_EQ (parameter->getStepSize ({}, true), 1.0 / notches);
        EXPECT_DOUBLE_EQ (parameter->getStepSize (ctrlKey, true), 0.1 / notches);
        EXPECT_DOUBLE_EQ (parameter->getStepSize ({}, false), 1.0 / 500.0);
        EXPECT_DOUBLE_EQ (parameter->getStepSize (shiftKey, false), 1.0 / 5000.0);
    }
}

TEST_F (ParameterTest, EachKindWritesAndReadsItsText)
{
    DBParameter level ("level", -60.0, 0.0, 0.0);
    PercentageParameter share ("share", 0.5, 0.0, 1.0);
    OnOffParameter power ("power", false);
    SimpleParameter shape ("shape", 0.0, 5.0, 4.0);

    for (const auto* name : { "sine", "saw", "square" })
        shape.addOption (std::make_unique<ParameterOption> (name, shape.getNumOptions()));

    // Rows on the same parameter build on each other. Text without a number gives gain 0, but an
    // unknown word leaves the switch on. With options, typed text must match a name regardless of
    // case, so "1" leaves shape at 4 and does not choose the second option.
    const std::vector<std::tuple<Parameter*, const char*, const char*>> cases {
        { &gain, "1.5 loud", "1.50" }, { &gain, "loud", "0.00" },  { &level, "-6db", "-6.00db" },
        { &share, "25%", "25.00%" },   { &share, "75", "75.00%" }, { &power, "ON", "on" },
        { &power, "maybe", "on" },     { &shape, "1", "4.00" },    { &shape, "Saw", "saw" }
    };

    for (const auto& [parameter, typed, shown] : cases)
    {
        parameter->setValue (parameter->getTextReader()->textToValue (*parameter, typed));
        EXPECT_EQ (parameter->getValueText(), shown) << typed;
    }

    // The float value is the linear gain: -6 dB is 10 to the power -6/20, about 0.501.
    EXPECT_FLOAT_EQ (level.getFloatValue(), std::pow (10.0f, -0.3f));

    power.setValue (0.5);
    EXPECT_EQ (power.getValueText(), "on");
}

TEST_F (ParameterTest, BothXmlFormsAreExact)
{
    gain.setValue (0.1);
    juce::XmlElement parent ("a");
    gain.saveToXml (parent, XmlMode::state);
    // This XML holds no parameter, so the value stays 0.1 and just the step size is taken in. The
    // form written afterwards carries it, and 20 decimals let 0.1 be read back exactly.
    gain.loadXml (*readXmlText ("<a><stepsize flags='16' value='50'/></a>"), XmlMode::state, nullptr);
    gain.appendXml (parent, XmlMode::state, "x");

    EXPECT_EQ (toLine (parent), "<a><parameter type=\"parameter\" id=\"" + gain.getId().toString()
                                    + "\" name=\"Gain\" value=\"0.10000000000000000555\"><modulations/></parameter>"
                                      "<parameter name=\"Gainx\" value=\"0.10000000000000000555\"><modulations/>"
                                      "</parameter><stepsize flags=\"16\" value=\"50\"/></a>");
    EXPECT_EQ (gain.getStepSize (juce::ModifierKeys::leftButtonModifier, false), 1.0 / 50.0);

    SimpleParameter copy ("other", -1.0, 1.0, 0.0);
    // A lock holds against a preset but not against a saved state, which also brings its name
    // along.
    copy.setLocked (true);
    copy.loadFromXml (parent, XmlMode::preset, nullptr);
    EXPECT_EQ (copy.getValue(), 0.0);
    copy.loadFromXml (parent, XmlMode::state, nullptr);
    EXPECT_EQ (copy.getValue(), 0.1);
    EXPECT_EQ (copy.getName(), "Gain");
}

TEST_F (ParameterTest, TheListFormIsFoundByName)
{
    // Since each row starts at 1, a result of 1 means the XML was ignored. Inside a list the name
    // must match in case, and the tag must be parameter unless the parent is Parameters. An
    // attribute called Gain wins over value, and a missing value gives the default 0.
    for (const auto& [text, value] : { std::pair { "<parameter name='gain' value='3'/>", 3.0 },
                                       { "<a><parameter name='gain' value='3'/></a>", 1.0 },
                                       { "<a><other name='Gain' value='3'/></a>", 1.0 },
                                       { "<Parameters><other name='Gain' value='3'/></Parameters>", 3.0 },
                                       { "<a><parameter name='Gain' Gain='2' value='5'/></a>", 2.0 },
                                       { "<a><parameter name='Gain' value='30'/></a>", 24.0 },
                                       { "<a><parameter name='Gain' value='nan'/></a>", 1.0 },
                                       { "<a><parameter name='Gain'/></a>", 0.0 } })
    {
        gain.setValue (1.0);
        gain.loadXml (*readXmlText (text), XmlMode::preset, nullptr);
        EXPECT_EQ (gain.getValue(), value) << text;
    }
}

TEST_F (ParameterTest, AListRoundTripsUndoablyBesideAnother)
{
    ParameterList other ("other"), list ("list");
    other.add (std::make_unique<SimpleParameter> ("Gain", 0.0, 9.0, 9.0));
    list.add (gain);
    list.add (std::make_unique<OnOffParameter> ("power", true), "switch");

    juce::XmlElement parent ("a");
    other.writeXml (parent, XmlMode::state);
    list.writeXml (parent, XmlMode::state);
    // The parameter added last comes first, under its own name and not the key "switch".
    EXPECT_EQ (parent.getChildElement (1)->getFirstChildElement()->getStringAttribute ("name"), "power");

    gain.setValue (5.0);
    // Both lists hold a Gain, saved as 9 and 0. Getting 0 shows that the list reads its own
    // element and not the first one.
    list.readXml (parent, XmlMode::preset, &history);
    EXPECT_EQ (gain.getValue(), 0.0);
    history.undo();
    EXPECT_EQ (gain.getValue(), 5.0);

    const juce::WeakReference<Parameter> power (list.findParameter ("switch"));
    list.remove ("switch", true);
    EXPECT_TRUE (power.wasObjectDeleted());

    list.clearQuick();
    EXPECT_EQ (list.findParameter ("Gain"), nullptr);
    EXPECT_EQ (list.getParameterName (0), "");
}

} // namespace
} // namespace kerv::test
