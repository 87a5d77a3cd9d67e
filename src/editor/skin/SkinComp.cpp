/*
 * Holds the state of one skin control and broadcasts a change whenever part of it is set.
 * readXml() fills in everything from the comp's element, and the views and controls that listen
 * then place and redraw themselves. The graphic area is the leading rectangle: the comp listens to
 * it and copies it to the control area until that is put to use.
 */
#include "editor/skin/SkinComp.h"

#include "editor/skin/Skin.h"
#include "editor/skin/SkinKnob.h"
#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

constexpr int initialSide = 20;
constexpr int minSide = 4;
constexpr int controlAreaInset = 20;

/** More than any film strip has frames or any drag has pixels, and small enough to calculate with. */
constexpr double largestCount = 100000.0;

} // namespace

SkinComp::SkinComp (Skin& owningSkin) : skin (&owningSkin)
{
    graphicArea.setBounds (0, 0, initialSide, initialSide);
    // Copied by hand, because the comp does not listen to the graphic area until the next line.
    controlArea.copyBoundsFrom (graphicArea);
    graphicArea.addChangeListener (this);
}

SkinComp::~SkinComp()
{
    graphicArea.removeChangeListener (this);
}

void SkinComp::readXml (const juce::XmlElement& xml)
{
    const auto readCount = [&] (const char* name, int fallback, double lowest) {
        return static_cast<int> (readSkinNumber (xml, name, fallback, { lowest, largestCount }));
    };

    // Read first, because the film strip's file is looked up by this name below.
    setName (xml.getStringAttribute (xmlKey::id));
    title = xml.getStringAttribute ("title");
    help = xml.getStringAttribute ("help");

    graphicArea.setRectangle (parseSkinRectangle (xml.getStringAttribute ("graphicarea")));
    controlArea.setRectangle (parseSkinRectangle (xml.getStringAttribute ("controllarea")));
    useControlArea = xml.getBoolAttribute ("usecontrollarea");

    // A missing attribute reads as 0, which means a display comp and a rectangular clip.
    type = static_cast<Type> (xml.getIntAttribute ("type"));
    clip = static_cast<Clip> (xml.getIntAttribute ("clip"));
    gradient = readSkinNumber (xml, "gradient", 0.0, { 0.0, 1.0 });
    interpolation = xml.getBoolAttribute ("interpolation");
    // The fallback is the present value, which is 100 in a new comp.
    sensitivity = readCount ("sensitivity", sensitivity, 1.0);

    const auto end = readCount ("end", 0, -largestCount);
    // The start is never beyond the end: a start of 10 with an end of 5 gives the range 5 to 5,
    // which has no steps.
    frames = { std::min (readCount ("start", 0, -largestCount), end), end };

    const auto* list = getOwnerList();
    // Without an index of its own, a comp takes its place in the list, so it has to be in the list
    // by now.
    parameterIndex = xml.getIntAttribute ("parameterIndex", list != nullptr ? list->indexOfListItem (this) : 0);

    filmStrip.setFile (skin != nullptr ? findSkinPicture (skin->getSkinFile(), getName()) : juce::File());
    sendChangeMessage();
}

Skin* SkinComp::getSkin() const
{
    return skin.get();
}

std::unique_ptr<juce::Component> SkinComp::createControl()
{
    return std::make_unique<SkinKnob> (*this);
}

void SkinComp::setValue (double newValue)
{
    value = newValue;
    sendChangeMessage();
}

void SkinComp::setUseControlArea (bool shouldUse)
{
    useControlArea = shouldUse;

    // Areas that still coincide are told apart by an inset of 20 on each side: 100 by 80 becomes
    // 60 by 40.
    if (controlArea.getRectangle() == graphicArea.getRectangle())
        controlArea.setRectangle (graphicArea.reduced (controlAreaInset));

    sendChangeMessage();
}

void SkinComp::setType (Type newType)
{
    type = newType;
    sendChangeMessage();
}

void SkinComp::setClip (Clip newClip)
{
    clip = newClip;
    sendChangeMessage();
}

void SkinComp::setParameterIndex (int newIndex)
{
    parameterIndex = newIndex;
    sendChangeMessage();
}

void SkinComp::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>&, const juce::Rectangle<int>&,
                            bool, bool, bool, bool)
{
    // Replaces the base class's limits: a comp may not start left of or above the origin, nor be
    // smaller than 4 by 4. A proposed -5, 10, 2, 30 becomes 0, 10, 4, 30.
    bounds = { std::max (bounds.getX(), 0), std::max (bounds.getY(), 0), std::max (bounds.getWidth(), minSide),
               std::max (bounds.getHeight(), minSide) };
}

void SkinComp::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (! useControlArea)
        controlArea.copyBoundsFrom (graphicArea);
}

} // namespace kerv
