/*
 * Reads a skin description and works out the scale to show it at. readXml() clears the previous
 * skin, reads the bounds and the comps, resets the scale from them and only then starts loading
 * the pictures. setUiScale() limits a new scale, stores it and has the comps tell their listeners,
 * while getViewScale() lowers what is drawn for very large skins. The property rows edit the same
 * scale and readout values through their value objects.
 */
#include "editor/skin/Skin.h"

#include "editor/skin/SkinLoader.h"
#include "foundation/model/LastFirst.h"
#include "foundation/model/Xml.h"

namespace kerv
{
namespace
{

constexpr juce::Range scaleLimits { 0.2, 5.0 };

/** The slider writes to the scale directly, and may go further. */
constexpr juce::Range sliderLimits { 0.1, 10.0 };

class ScaleSlider final : public juce::SliderPropertyComponent
{
public:
    // The interval of 0 lets the slider stop at any value between its limits.
    explicit ScaleSlider (const juce::Value& scale)
        : SliderPropertyComponent (scale, "scale", sliderLimits.getStart(), sliderLimits.getEnd(), 0.0)
    {
        slider.setNumDecimalPlacesToDisplay (2);
    }
};

} // namespace

class Skin::ResetSizeButton final : public juce::ButtonPropertyComponent
{
public:
    explicit ResetSizeButton (Skin& skinToReset) : ButtonPropertyComponent ("reset ui size", false), skin (&skinToReset)
    {
    }

    juce::String getButtonText() const override { return "reset"; }

    void buttonClicked() override
    {
        if (skin != nullptr)
            skin->resetUiScale();
    }

private:
    // Weak, so that a click on a row which has outlived its skin does nothing.
    juce::WeakReference<Skin> skin;
};

Skin::Skin() : loader (std::make_unique<Loader>())
{
}

Skin::~Skin() = default;

void Skin::loadFromFile (const juce::File& file)
{
    if (const auto xml = readXmlFile (file))
    {
        // Set before reading, because readXml() and the comps look up their pictures by this file.
        skinFile = file;
        readXml (*xml);
    }
}

void Skin::readXml (const juce::XmlElement& xml)
{
    clear();

    setName (xml.getStringAttribute (xmlKey::name));
    screenRatio = readSkinNumber (xml, "screenRatio", defaultScreenRatio, { 0.0, sliderLimits.getEnd() });
    bounds.setRectangle (parseSkinRectangle (xml.getStringAttribute ("bounds")));
    background.setFile (findSkinPicture (skinFile, "background"));

    if (const auto* compsXml = findChild (xml, "comps"))
    {
        for (const auto* compXml : compsXml->getChildIterator())
        {
            if (compXml->isTextElement())
                continue;

            // The comp joins the list before it reads, because its default parameter index is its
            // place in that list.
            auto* comp = comps.adopt (createComp());
            comp->readXml (*compXml);
            // Kept as a running maximum, so that getViewScale() need not go through all comps each
            // time one of them is placed.
            largestCompSide =
                std::max ({ largestCompSide, comp->getGraphicArea().getWidth(), comp->getGraphicArea().getHeight() });
        }
    }

    // The background comes first in the loader's list, followed by the film strips from the last
    // comp to the first.
    std::vector pictures { &background };

    for (auto* comp : lastFirst (comps.getItems()))
        pictures.push_back (&comp->filmStrip);

    // Has to follow the bounds and the screen ratio, from which the default scale is computed.
    resetUiScale();
    loader->start (std::move (pictures));
}

void Skin::clear()
{
    // Comes before the comps are deleted, because the loader was given pointers to their film
    // strips.
    loader->stop();
    comps.deleteAllItems();
    largestCompSide = 0;
    comps.sendChangeMessage();
    sendChangeMessage();
}

std::unique_ptr<SkinComp> Skin::createComp()
{
    return std::make_unique<SkinComp> (*this);
}

SkinComp* Skin::findComp (const juce::String& name) const
{
    for (auto* comp : lastFirst (comps.getItems()))
        if (comp->getName() == name)
            return comp;

    return nullptr;
}

void Skin::deliverCompMessages (bool now)
{
    for (auto* comp : comps.getItems())
    {
        if (now)
            comp->sendSynchronousChangeMessage();
        else
            comp->sendChangeMessage();
    }
}

int Skin::getLargestBackgroundSide()
{
    const auto picture = getBackgroundImage();
    return std::max (picture.getWidth(), picture.getHeight());
}

void Skin::setUiScale (double scale, bool notify)
{
    // A project that was saved before any skin was installed holds the unset scale.
    if (scale == getUiScale() || scale == unsetScale || std::isnan (scale))
        return;

    // Out of range values are clipped rather than refused: 7 is stored as 5, and 0.05 as 0.2.
    uiScale.set (scaleLimits.clipValue (scale));

    if (notify)
        sendChangeMessage();

    // The comps place themselves by the view scale, so they have to announce the change too: at
    // once if notify is set, otherwise later through the message loop.
    deliverCompMessages (notify);
}

double Skin::getViewScale() const
{
    // The 1 keeps the division below defined for a skin without any size.
    const auto largestSide = std::max ({ 1, getBoundsWidth(), getBoundsHeight(), largestCompSide });

    // The unset scale is negative, so a skin that has loaded nothing is viewed at 1.
    const auto scale = getUiScale() > 0.0 ? getUiScale() : 1.0;
    return std::min ({ scale, sliderLimits.getEnd(), static_cast<double> (maxSkinSide) / largestSide });
}

double Skin::getDefaultScale() const
{
    // A host that scans or renders may have no screen at all.
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    if (display == nullptr)
        return 1.0;

    // With a ratio of 0.5, a user area of 1920 by 1080 gives 960 by 540 to fill. A skin of 800 by
    // 600 would fit at 1.2 across and 0.9 down, and so gets 0.9.
    return getFittingScale ({ static_cast<int> (screenRatio * display->userArea.getWidth()),
                              static_cast<int> (screenRatio * display->userArea.getHeight()) });
}

double Skin::getFittingScale (juce::Rectangle<int> size) const
{
    // A skin with an empty side would divide by zero, so it gets the upper limit, 5.
    if (getBoundsWidth() < 1 || getBoundsHeight() < 1)
        return scaleLimits.getEnd();

    return std::min (static_cast<double> (size.getWidth()) / getBoundsWidth(),
                     static_cast<double> (size.getHeight()) / getBoundsHeight());
}

void Skin::setScreenRatio (double ratio)
{
    screenRatio = ratio;
    resetUiScale();
}

PropertySource::Components Skin::getPropertyComponents()
{
    Components rows;
    rows.push_back (std::make_unique<ScaleSlider> (getUiScaleValue()));
    rows.push_back (std::make_unique<ResetSizeButton> (*this));
    rows.push_back (std::make_unique<juce::BooleanPropertyComponent> (getShowReadoutsValue(), "show parameter readouts",
                                                                      "visible"));
    return rows;
}

} // namespace kerv
