/*
 * Checks the rules by which the channel switches turn each other on and off, how a choice spreads
 * to followers, and what saving and loading keep. Choices are written as the initials of the
 * switches that are on, such as "ls" for left and side, and set up without running the rules, so
 * that only the click under test does. Two further tests apply a choice to samples and to the
 * stored channel items of an analyser.
 */
#include "analyser/Channels.h"
#include "support/JuceTest.h"
#include "support/Mouse.h"

namespace kerv::test
{
namespace
{

struct ChannelSwitchesTest : JuceTest
{
    static void click (ChannelSwitches& switches, const juce::String& name, juce::ModifierKeys keys = {})
    {
        // setOn takes no modifiers, so the rules can learn of them only from the keyboard, and the
        // keys must be down while the switch changes.
        const Keyboard::ScopedHold hold (keys);
        auto& clicked = *switches.findSwitch (name);
        clicked.setOn (! clicked.isOn());
    }
};

TEST_F (ChannelSwitchesTest, ClicksFollowTheRadioRules)
{
    enum Mode
    {
        free,
        radio,
        alwaysRadio
    };

    struct Case
    {
        Mode mode;
        const char *before, *clicked;
        juce::ModifierKeys keys;
        const char* after;
    };

    // In radio mode a click leaves one switch on, but a click on the only one that is on turns on
    // all five. Shift reverses the mode for one click: in radio mode it toggles a single switch,
    // in free mode it selects one alone. With alwaysRadio neither exception holds, so l stays l,
    // and shift with right gives r.
    for (const auto& [mode, before, clicked, keys, after] : std::initializer_list<Case> {
             { radio, "m", "left", {}, "l" },
             { radio, "l", "left", {}, "lrmsa" },
             { radio, "lrmsa", "left", {}, "l" },
             { radio, "m", "all", {}, "a" },
             { radio, "m", "side", shiftKey, "ms" },
             { radio, "ms", "mid", shiftKey, "s" },
             { free, "m", "left", {}, "lm" },
             { free, "m", "left", shiftKey, "l" },
             { alwaysRadio, "l", "left", {}, "l" },
             { alwaysRadio, "l", "right", shiftKey, "r" },
         })
    {
        ChannelSwitches switches ("ref", false, mode == alwaysRadio);
        switches.radioMode.setOn (mode != free);
        setChoice (switches, before);
        // Made after the starting choice is set, so that it counts the changes of the click alone.
        ChangeCounter changes (switches);

        click (switches, clicked, keys);
        EXPECT_EQ (getChoice (switches), after) << before << ", " << clicked;
        // Listeners hear of one change however many switches the rules move, as from lrmsa to l,
        // and also when the choice stays the same.
        EXPECT_EQ (changes.take(), 1);
    }
}

TEST_F (ChannelSwitchesTest, FollowersCopyTheChoiceWhenAskedTo)
{
    ChannelSwitches leader ("a", false, false), follower ("b", false, false), strict ("c", false, true);
    leader.radioMode.setOn (true);
    leader.addFollower (follower);
    leader.addFollower (strict);
    // This follower is destroyed at the end of the statement, so the clicks below also check that
    // the leader copes with one that has gone.
    leader.addFollower (*std::make_unique<ChannelSwitches> ("gone", false, false));

    // Without alt, and with followMaster off, the followers are left alone.
    click (leader, "left");
    EXPECT_EQ (getChoice (follower), "");

    click (leader, "right", altKey);
    EXPECT_EQ (getChoice (follower), "r");

    leader.followMaster.setOn (true);
    // Right was the only switch on, so radio mode turns on all five, and followMaster passes that
    // on without alt. The strict follower ends with right and all.
    click (leader, "right");
    EXPECT_EQ (getChoice (follower), "lrmsa");
    EXPECT_EQ (getChoice (strict), "ra");
}

TEST_F (ChannelSwitchesTest, LoadingRunsNoRulesButLeavesThemInForce)
{
    ChannelSwitches saved ("ref", false, false), loaded ("ref", true, false);
    saved.radioMode.setOn (true);
    setChoice (saved, "lr");

    juce::XmlElement state ("state");
    saved.saveToXml (state, XmlMode::state);
    // The name given to the constructor is the start of the element's tag.
    EXPECT_NE (state.getChildByName ("refchannelswitches"), nullptr);

    loaded.loadFromXml (state, XmlMode::state, nullptr);
    EXPECT_EQ (getChoice (loaded), "lr");

    // A plain click turns lr into s and not into lrs, so the radio rules work again after loading.
    click (loaded, "side");
    EXPECT_EQ (getChoice (loaded), "s");
}

TEST_F (ChannelSwitchesTest, TheFirstOfSideMidLeftAndRightFillsBothChannels)
{
    struct Case
    {
        const char* choice;
        double ofPair, ofBuffer;
    };

    ChannelSwitches switches ("ref", false, false);
    switches.msRatio.setValue (1.0);

    // Left is 3 and right is 1. Side wins over mid, mid over left, and left over right. In the
    // pairs mid gives 2 and side gives -1, while in the buffer they give 40 and 0.2 at this ratio;
    // left and right come out the same both ways.
    for (const auto& [choice, ofPair, ofBuffer] :
         { Case { "lrms", -1.0, 0.2 }, Case { "lrm", 2.0, 40.0 }, Case { "lr", 3.0, 3.0 }, Case { "r", 1.0, 1.0 } })
    {
        juce::AudioSampleBuffer buffer (2, 1);
        buffer.setSample (0, 0, 3.0f);
        buffer.setSample (1, 0, 1.0f);
        DoublePairArray pairs (1);
        // Packed before the buffer is processed in place, so that both ways start from the same
        // samples.
        pairs.pack (buffer);

        setChoice (switches, choice);
        switches.applyToStereoPairs (pairs);
        switches.applyToStereoBuffer (buffer);

        EXPECT_THAT ((std::array { pairs[0].lane0, pairs[0].lane1 }), testing::Each (ofPair)) << choice;
        EXPECT_NEAR (buffer.getSample (0, 0), ofBuffer, 1.0e-5) << choice;
        EXPECT_NEAR (buffer.getSample (1, 0), ofBuffer, 1.0e-5) << choice;
    }
}

TEST_F (ChannelSwitchesTest, StoredChannelItemsKeepTheirColourAndFollowTheSwitchOfTheirName)
{
    AnalyserSettings settings (0.0);
    StereoAnalyzer saved (settings), loaded (settings);

    for (const auto* name : { "left", "all", "other" })
    {
        auto channel = saved.createChannelItem();
        channel->setName (name);
        // The colour is nearly transparent, and its leading zero digit must survive being written
        // as text.
        channel->setColour (juce::Colour (0x0a1b2c3d));
        saved.adopt (std::move (channel), false, nullptr);
    }

    juce::XmlElement first ("state"), second ("state");
    saved.saveToXml (first, XmlMode::state);
    loaded.loadFromXml (first, XmlMode::state, nullptr);
    loaded.saveToXml (second, XmlMode::state);

    const auto* item = second.getFirstChildElement()->getChildByName ("analyserchannelanalyserchannel");
    ASSERT_NE (item, nullptr);
    EXPECT_EQ (item->getStringAttribute ("colour"), "0a1b2c3d");
    // Saving, loading and saving again gives the same text, so the loaded items have lost nothing
    // that is stored.
    EXPECT_EQ (second.toString(), first.toString());

    ASSERT_EQ (loaded.getNumListItems(), 3);
    EXPECT_TRUE (loaded.getTypedItem (1)->isShown());

    // The samples are made when first asked for, as the block of the analyser the item was made for, and silent.
    const auto& samples = loaded.getTypedItem (2)->getBuffer();
    EXPECT_EQ (samples.getNumChannels(), 1);
    EXPECT_EQ (samples.getNumSamples(), loaded.getBlockSize());
    EXPECT_EQ (samples.getMagnitude (0, 0, samples.getNumSamples()), 0.0f);

    setChoice (loaded.getChannelSwitches(), "la");
    EXPECT_TRUE (loaded.getTypedItem (0)->isShown());
    EXPECT_FALSE (loaded.getTypedItem (1)->isShown()) << "\"all\" stands for mid";
    // No switch has the name of this item, so it stays hidden.
    EXPECT_FALSE (loaded.getTypedItem (2)->isShown());
}

} // namespace
} // namespace kerv::test
