#pragma once

#include "editor/skin/SkinFile.h"
#include "foundation/model/BoundsDriver.h"
#include "foundation/model/ListItem.h"
#include "foundation/model/SimpleNamableObject.h"

namespace kerv
{

class Skin;

/** One control of a skin: a film strip, drawn in a rectangle of the background at the frame its value picks.

    Message thread.
*/
class SkinComp : public juce::ComponentBoundsConstrainer,
                 public ListItem,
                 public virtual SimpleNamableObject,
                 private juce::ChangeListener
{
public:
    enum class Type
    {
        display = 0,
        continuous = 1,
        toggle = 2
    };

    /** A comp with any other stored number is not drawn. */
    enum class Clip
    {
        rectangle = 0,
        ellipse = 1,
        alternativeRectangle = 2
    };

    explicit SkinComp (Skin& owningSkin);
    ~SkinComp() override;

    void readXml (const juce::XmlElement& xml);
    [[nodiscard]] Skin* getSkin() const;

    /** The invisible control that takes the mouse for this comp. May be null. */
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createControl();

    /** From 0 at the first frame to 1 at the last. */
    virtual void setValue (double newValue);
    [[nodiscard]] virtual double getValue() const { return value; }
    [[nodiscard]] virtual double getDefaultValue() const { return 0.0; }

    /** The numbers of the first and the last frame. */
    [[nodiscard]] virtual juce::Range<int> getRange() const { return frames; }
    [[nodiscard]] virtual int getNumSteps() const { return frames.getLength(); }
    [[nodiscard]] double getFramePosition() const { return getValue() * getNumSteps() + frames.getStart(); }

    /** The frames, each the size of the graphic area, stacked from the top down. */
    [[nodiscard]] juce::Image getImage() { return filmStrip.load(); }
    [[nodiscard]] juce::File getImageFile() const { return filmStrip.getFile(); }

    /** Both in skin pixels. The control area follows the graphic area unless it is in use. */
    [[nodiscard]] BoundsDriver& getGraphicArea() { return graphicArea; }
    [[nodiscard]] BoundsDriver& getControlArea() { return controlArea; }
    void setUseControlArea (bool shouldUse);
    [[nodiscard]] bool usesControlArea() const { return useControlArea; }

    void setType (Type newType);
    void setClip (Clip newClip);
    void setParameterIndex (int newIndex);

    [[nodiscard]] Type getType() const { return type; }
    [[nodiscard]] Clip getClip() const { return clip; }
    [[nodiscard]] int getParameterIndex() const { return parameterIndex; }

    /** The feathered share of the clip shape. */
    [[nodiscard]] double getGradient() const { return gradient; }

    /** The pixels of a drag over the whole range. */
    [[nodiscard]] int getSensitivity() const { return sensitivity; }
    [[nodiscard]] bool interpolates() const { return interpolation; }
    [[nodiscard]] juce::String getTitle() const { return title; }
    [[nodiscard]] juce::String getHelp() const { return help; }

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>&, const juce::Rectangle<int>&, bool,
                      bool, bool, bool) override;

private:
    friend class Skin;

    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::WeakReference<Skin> skin;
    BoundsDriver graphicArea, controlArea;
    SkinPicture filmStrip;
    juce::String title, help;
    juce::Range<int> frames;

    Type type = Type::display;
    Clip clip = Clip::rectangle;
    double value = 0.0, gradient = 0.0;
    int sensitivity = 100, parameterIndex = 0;
    bool interpolation = false, useControlArea = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SkinComp)
};

} // namespace kerv
