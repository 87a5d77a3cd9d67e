#pragma once

#include "editor/skin/SkinComp.h"
#include "foundation/model/AtomicValue.h"
#include "foundation/model/OwnedList.h"
#include "foundation/model/PropertySource.h"

namespace kerv
{

/** An editor made of pictures, as read from a skin file: a background, the comps on it, and the scale to show them at.

    Message thread, but getUiScale() and getShowReadouts() are safe on any. The pictures load in the background.
*/
class Skin : public virtual SimpleNamableObject, public PropertySource
{
public:
    class Loader;
    class ResetSizeButton;

    /** The scale of a skin that has loaded nothing yet. */
    static constexpr double unsetScale = -1.0;

    Skin();
    ~Skin() override;

    /** A file that is missing or no XML changes nothing. */
    void loadFromFile (const juce::File& file);
    virtual void readXml (const juce::XmlElement& xml);
    void clear();

    /** The file last read successfully. */
    [[nodiscard]] juce::File getSkinFile() const { return skinFile; }
    [[nodiscard]] Loader& getLoader() const { return *loader; }

    [[nodiscard]] OwnedList<SkinComp>& getComps() { return comps; }

    /** The last comp of that name, or null. */
    [[nodiscard]] SkinComp* findComp (const juce::String& name) const;
    void deliverCompMessages (bool now);

    /** In skin pixels. */
    [[nodiscard]] BoundsDriver& getBounds() { return bounds; }
    [[nodiscard]] virtual int getBoundsWidth() const { return bounds.getWidth(); }
    [[nodiscard]] virtual int getBoundsHeight() const { return bounds.getHeight(); }

    [[nodiscard]] juce::Image getBackgroundImage() { return background.load(); }
    [[nodiscard]] int getLargestBackgroundSide();

    /** Limited to 0.2 … 5; NaN and the unset scale change nothing. */
    void setUiScale (double scale, bool notify);
    void resetUiScale() { setUiScale (getDefaultScale(), true); }
    [[nodiscard]] double getUiScale() const { return uiScale.get(); }
    [[nodiscard]] juce::Value& getUiScaleValue() { return uiScale.getValueObject(); }

    /** The scale that views draw at: the ui scale, lowered where it would make one of them absurdly large. */
    [[nodiscard]] double getViewScale() const;

    /** The scale at which the skin fills its share of the main display. */
    [[nodiscard]] double getDefaultScale() const;
    [[nodiscard]] double getFittingScale (juce::Rectangle<int> size) const;

    void setScreenRatio (double ratio);

    /** Rounded to one decimal. */
    [[nodiscard]] double getScreenRatio() const { return std::round (screenRatio * 10.0) / 10.0; }

    [[nodiscard]] bool getShowReadouts() const { return showReadouts.get(); }
    [[nodiscard]] juce::Value& getShowReadoutsValue() { return showReadouts.getValueObject(); }

    /** They hear of each mouse-up on the skin's view. */
    [[nodiscard]] juce::ListenerList<juce::MouseListener>& getMouseListeners() { return mouseListeners; }

    [[nodiscard]] juce::String getPropertySectionName() const override { return "ui"; }
    [[nodiscard]] Components getPropertyComponents() override;

protected:
    [[nodiscard]] virtual std::unique_ptr<SkinComp> createComp();

private:
    static constexpr double defaultScreenRatio = 0.5;

    juce::File skinFile;
    BoundsDriver bounds;
    SkinPicture background;
    OwnedList<SkinComp> comps;

    /** Of the comps' graphic areas, which only reading sets; every comp asks for the view scale as it is placed. */
    int largestCompSide = 0;
    juce::ListenerList<juce::MouseListener> mouseListeners;

    AtomicValue<double> uiScale { unsetScale };
    AtomicValue<bool> showReadouts { true };
    double screenRatio = defaultScreenRatio;

    /** After the pictures, so that it has stopped before they go. */
    const std::unique_ptr<Loader> loader;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Skin)
};

} // namespace kerv
