/*
 * Keeps a reference's choice of channels, turns it into clients of the referenced analyser and
 * passes it on. A change of the switches arrives as a message in changeListenerCallback(), which
 * may copy the choice to the other references before it calls the list's onChoiceChanged. A loaded
 * state stops at the first check there, so a copy sets off no further copies.
 */
#include "analyser/model/StereoAnalyzerReference.h"

#include "analyser/model/AnalyserReferences.h"
#include "analyser/ui/StereoAnalyzerReferenceUI.h"
#include "foundation/services/Keyboard.h"

namespace kerv
{

StereoAnalyzer::Reference::Reference()
{
    switches.radioMode.setOn (true);
    switches.addChangeListener (this);
}

AnalyserReference::Clients StereoAnalyzer::Reference::createClients()
{
    Clients clients;

    // Without an analyser the result stays empty. The source may have at most five spectra, as
    // getSwitch() returns null beyond the last switch.
    if (auto* source = getAnalyser())
        for (auto index = source->getNumSpectra(); --index >= 0;)
            if (switches.getSwitch (index)->isOn())
                clients.push_back (source->createClient (index, *this));

    return clients;
}

std::unique_ptr<juce::Component> StereoAnalyzer::Reference::createGUI()
{
    return std::make_unique<UI> (*this);
}

void StereoAnalyzer::Reference::loadState (const juce::XmlElement& state)
{
    // The switches announce the id that they load, which with alt held would pass for a click. The announcement goes
    // out now, while it can still be told from one.
    const juce::ScopedValueSetter loading (isLoading, true);
    switches.loadFromXml (state, XmlMode::state, nullptr);
    switches.dispatchPendingMessages();
}

void StereoAnalyzer::Reference::saveState (juce::XmlElement& state) const
{
    // Otherwise saving twice into one element would leave the old switches beside the new.
    state.deleteAllChildElements();
    switches.saveToXml (state, XmlMode::state);
}

void StereoAnalyzer::Reference::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &switches && isLoading)
        return;

    AnalyserReference::changeListenerCallback (source);

    if (source != &switches)
        return;

    // The copy comes first, so that a state saved from onChoiceChanged already has the others up
    // to date.
    if (isOwn() && Keyboard::getModifiersOfLastEvent().isAltDown())
        copyChoiceToOthers();

    if (auto* list = getOwnerList(); list != nullptr && list->onChoiceChanged != nullptr)
        list->onChoiceChanged();
}

void StereoAnalyzer::Reference::copyChoiceToOthers()
{
    juce::XmlElement state ("state");
    saveState (state);

    for (auto* other : getOwnerList()->getItems())
        if (other != this)
            other->loadState (state);
}

} // namespace kerv
