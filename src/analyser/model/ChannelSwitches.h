#pragma once

#include "parameters/model/OnOffParameter.h"
#include "parameters/model/PanParameter.h"
#include "processor/dsp/DoublePairArray.h"

namespace kerv
{

/** The switches that choose among the spectra of a stereo signal, and their radio-button rules. Message thread.

    In radio mode, turning a switch on turns the others off, and clicking one that is on alternates between it alone
    and all five. Shift inverts the mode for one click. No switch is ever recorded for undo.
*/
class ChannelSwitches final : public virtual SimpleNamableObject, public virtual XmlAble, private ParamaterRecalculator
{
public:
    KERV_XML_TYPE (ChannelSwitches)

    using Colors = std::map<juce::String, juce::Colour>;

    static constexpr int numSwitches = 5;

    /** A set that is always radio ignores shift, and never has more than one switch on. */
    ChannelSwitches (const juce::String& prefix, bool onByDefault, bool alwaysRadio);

    /** Indices run left, right, mid, side, all, as those of the spectra do. Outside them, each answer is empty. */
    [[nodiscard]] std::array<OnOffParameter*, numSwitches> getSwitches() const { return switches; }
    [[nodiscard]] OnOffParameter* getSwitch (int index) const;
    [[nodiscard]] static juce::String getSwitchName (int index);
    [[nodiscard]] juce::Colour getColour (int index) const { return getColourForName (getSwitchName (index)); }

    [[nodiscard]] juce::Colour getColourForName (const juce::String& name) const;
    [[nodiscard]] OnOffParameter* findSwitch (const juce::String& name) const;
    void redirectName (const juce::String& name, OnOffParameter& target) { switchesByName[name] = &target; }

    [[nodiscard]] bool allOn() const;

    /** For what is no click: no rule runs, whatever keys are held, and the set sends no change message. */
    static void setWithoutRules (OnOffParameter& target, bool shouldBeOn);

    /** A follower copies each choice made in radio mode while "followMaster" is on; alt inverts that. */
    void addFollower (ChannelSwitches& follower) { followers.addIfNotAlreadyThere (&follower); }

    void setHelpPrefix (const juce::String& text);

    /** Put the first of side, mid, left and right that is on into both channels. Any thread. */
    void applyToStereoPairs (std::span<DoublePair> pairs) const;
    void applyToStereoBuffer (juce::AudioSampleBuffer& buffer) const;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

    OnOffParameter all, mid, side, left, right;
    PanParameter msRatio { "msRatio" };
    OnOffParameter radioMode;
    OnOffParameter followMaster { "followMaster", false };

private:
    void recalculate (Parameter& changed) override;
    void copyChoiceTo (ChannelSwitches& follower) const;

    const std::array<OnOffParameter*, numSwitches> switches { &left, &right, &mid, &side, &all };
    const std::array<Parameter*, 8> savedParameters { &all,   &mid,     &side,      &left,
                                                      &right, &msRatio, &radioMode, &followMaster };
    const bool isAlwaysRadio;
    std::map<juce::String, OnOffParameter*> switchesByName;
    Colors colours;
    juce::Array<juce::WeakReference<ChannelSwitches>> followers;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ChannelSwitches)
};

} // namespace kerv
