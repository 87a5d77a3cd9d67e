/*
 * Applies the radio-button rules to five channel switches, passes choices on to follower sets and
 * mixes a stereo signal by what is on. A click on a switch reaches recalculate(), which corrects
 * the switches, updates the followers and then sends the set's change message. Values that the
 * code sets itself go through withoutRecalculator(), or they would set off the rules again.
 */
#include "analyser/model/ChannelSwitches.h"

#include "foundation/model/LastFirst.h"
#include "foundation/services/Keyboard.h"

namespace kerv
{
namespace
{

struct Channel
{
    const char* name;
    const char* description;
    juce::uint32 colour;
};

// The order must match that of the member array "switches", because the constructor pairs the two
// by index. The colours are ARGB.
constexpr std::array channels { Channel { "left", "Left", 0xff008000 }, Channel { "right", "Right", 0xffff0000 },
                                Channel { "mid", "Mid", 0xff0000ff }, Channel { "side", "Side", 0xffffff00 },
                                Channel { "all", "All", 0xff000000 } };

void withoutRecalculator (Parameter& parameter, std::invocable auto&& change)
{
    // Whatever recalculator was there is put back, so this also serves a parameter that had none.
    auto* recalculator = parameter.getRecalculator();
    parameter.setRecalculator (nullptr);
    change();
    parameter.setRecalculator (recalculator);
}

} // namespace

ChannelSwitches::ChannelSwitches (const juce::String& prefix, bool onByDefault, bool alwaysRadio)
    : all (prefix + "all", onByDefault),
      mid (prefix + "mid", onByDefault),
      side (prefix + "side", onByDefault),
      left (prefix + "left", onByDefault),
      right (prefix + "right", onByDefault),
      radioMode ("radioMode", alwaysRadio),
      isAlwaysRadio (alwaysRadio)
{
    setXmlName (prefix);

    for (size_t i = 0; i < channels.size(); ++i)
    {
        const auto& [name, description, colour] = channels[i];

        switches[i]->setIconName (juce::String ("c_") + name);
        switches[i]->setDescription (description);
        switches[i]->setRecalculator (this);
        switches[i]->setUndoable (false);
        switchesByName[name] = switches[i];
        colours[name] = juce::Colour (colour);
    }
}

OnOffParameter* ChannelSwitches::getSwitch (int index) const
{
    return juce::isPositiveAndBelow (index, numSwitches) ? switches[static_cast<size_t> (index)] : nullptr;
}

juce::String ChannelSwitches::getSwitchName (int index)
{
    return juce::isPositiveAndBelow (index, numSwitches) ? channels[static_cast<size_t> (index)].name : "";
}

juce::Colour ChannelSwitches::getColourForName (const juce::String& name) const
{
    const auto entry = colours.find (name);
    return entry != colours.end() ? entry->second : juce::Colours::transparentBlack;
}

OnOffParameter* ChannelSwitches::findSwitch (const juce::String& name) const
{
    const auto entry = switchesByName.find (name);
    return entry != switchesByName.end() ? entry->second : nullptr;
}

bool ChannelSwitches::allOn() const
{
    return std::ranges::all_of (switches, &OnOffParameter::isOn);
}

void ChannelSwitches::setWithoutRules (OnOffParameter& target, bool shouldBeOn)
{
    withoutRecalculator (target, [&] { target.setOn (shouldBeOn); });
}

void ChannelSwitches::setHelpPrefix (const juce::String& text)
{
    for (auto* channelSwitch : switches)
        channelSwitch->setHelpText (text + channelSwitch->getDisplayName());
}

void ChannelSwitches::recalculate (Parameter& changed)
{
    const auto keys = Keyboard::getModifiersNow();

    // Outside radio mode the click stands as it is, and only the set's own message at the end is
    // sent.
    if (isAlwaysRadio || radioMode.isOn() != keys.isShiftDown())
    {
        // The rules run after the value has changed, so 0 means that the click turned the switch
        // off. It is turned on again first, since allOn() below has to count it.
        const auto wasClickedOff = changed.getValue() == 0.0;
        withoutRecalculator (changed, [&] { changed.setValue (1.0); });
        // With only mid on, a click on mid finds the set not all on, so all five go on; the next
        // click finds all on and leaves mid alone. If the click turned a switch on, this is false
        // and the others go off.
        const auto othersOn = wasClickedOff && ! isAlwaysRadio && ! allOn();

        for (auto* other : switches)
            if (other != &changed)
                setWithoutRules (*other, othersOn);

        for (const auto& follower : lastFirst (followers))
        {
            if (follower == nullptr)
                continue;

            if (follower->isAlwaysRadio && othersOn)
                setWithoutRules (follower->all, true);
            else if (followMaster.isOn() != keys.isAltDown())
                copyChoiceTo (*follower);

            // Setting without rules sends no message for the set, so the follower's listeners are
            // told here.
            follower->sendChangeMessage();
        }
    }

    sendChangeMessage();
}

void ChannelSwitches::copyChoiceTo (ChannelSwitches& follower) const
{
    // Two names may lead to one switch of the follower, which is then on if either is.
    std::map<OnOffParameter*, bool> choice;

    // The choice is collected before anything is set, or a later name could undo an earlier one.
    // If left and right both lead to the follower's mid, left on and right off give mid on. Names
    // that the follower lacks are skipped.
    for (const auto& [name, source] : switchesByName)
        if (auto* target = follower.findSwitch (name))
            choice[target] |= source->isOn();

    for (const auto& [target, isOn] : choice)
        setWithoutRules (*target, isOn);
}

void ChannelSwitches::applyToStereoPairs (std::span<DoublePair> pairs) const
{
    const auto fillBothLanes = [pairs] (auto mix)
    {
        for (auto& pair : pairs)
            pair.lane0 = pair.lane1 = mix (pair.lane1, pair.lane0);
    };

    // The order of the tests decides when several switches are on: all five on yields side. With
    // only "all" on, or none, the samples stay as they are.
    if (side.isOn())
        fillBothLanes ([] (double first, double second) { return 0.5 * (second - first); });
    else if (mid.isOn())
        fillBothLanes ([] (double first, double second) { return 0.5 * (second + first); });
    else if (left.isOn())
        fillBothLanes ([] (double first, double) { return first; });
    else if (right.isOn())
        fillBothLanes ([] (double, double second) { return second; });
}

void ChannelSwitches::applyToStereoBuffer (juce::AudioSampleBuffer& buffer) const
{
    const auto fillBothChannels = [&buffer] (auto mix)
    {
        // The buffer must have at least two channels. Both samples are read before either is
        // overwritten.
        auto *first = buffer.getWritePointer (0), *second = buffer.getWritePointer (1);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
            first[i] = second[i] = mix (first[i], second[i]);
    };

    const auto sideGain = static_cast<float> (std::pow (0.1, msRatio.getValue()));

    if (side.isOn())
        fillBothChannels ([sideGain] (float first, float second) { return (first - second) * sideGain; });
    else if (mid.isOn())
        fillBothChannels ([sideGain] (float first, float second) { return (first + second) / sideGain; });
    else if (left.isOn())
        fillBothChannels ([] (float first, float) { return first; });
    else if (right.isOn())
        fillBothChannels ([] (float, float second) { return second; });
}

void ChannelSwitches::writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const
{
    for (const auto* parameter : savedParameters)
        parameter->appendXml (xml, mode);
}

void ChannelSwitches::readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history)
{
    // With the rules active in radio mode, loading a second switch that is on would turn the first
    // one off.
    for (auto* parameter : savedParameters)
        withoutRecalculator (*parameter, [&] { parameter->loadXml (xml, mode, history); });
}

} // namespace kerv
