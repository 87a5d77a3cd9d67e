#pragma once

#include "foundation/model/UISource.h"
#include "parameters/model/ParamaterRecalculator.h"
#include "parameters/model/ParameterOption.h"
#include "parameters/model/ParameterTextConverter.h"
#include "parameters/model/ParameterTextReader.h"
#include "parameters/modulation/ModulationTarget.h"

namespace kerv
{

/** One setting: a value in a range, with its texts, its named options and its undo steps.

    The value can be read on any thread. Everything else belongs to the message thread, where editors hold the model
    lock around each write. Listeners run synchronously inside that lock; the change message follows later.
*/
class Parameter : public ModulationTarget, public ParameterTextConverter, public UISource
{
public:
    KERV_XML_TYPE (Parameter)

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void parameterChanged (Parameter& parameter) = 0;
    };

    /** Told by a slider when the parameter is grabbed and let go. */
    class MouseObserver
    {
    public:
        virtual ~MouseObserver() = default;

        virtual void parameterMouseDown (Parameter&, const juce::MouseEvent&) = 0;
        virtual void parameterMouseUp (Parameter&, const juce::MouseEvent&) = 0;
    };

    explicit Parameter (const juce::String& name);

    //==================================================================================================================
    [[nodiscard]] double getValue() const { return value; }

    /** Clamps and stores the value; NaN is ignored. With a history, the change is one gesture of that name. */
    void setValue (double newValue, KERVHistory* history = nullptr, const juce::String& transactionName = {},
                   bool notifyConnections = true);

    /** 0 at the minimum and 1 at the maximum. An empty range reads as its maximum. */
    [[nodiscard]] double getNormalisedValue() const { return normalise (getValue()); }
    [[nodiscard]] double getNormalisedDefault() const { return normalise (getDefault()); }
    void setNormalisedValue (double newValue, KERVHistory* history = nullptr, bool notifyConnections = true);

    [[nodiscard]] virtual double getMinimum() const { return 0.0; }
    [[nodiscard]] virtual double getMaximum() const { return 1.0; }
    [[nodiscard]] virtual double getDefault() const { return 0.0; }
    [[nodiscard]] double getRange() const { return getMaximum() - getMinimum(); }
    void setClamp (bool shouldClamp) { clamps = shouldClamp; }

    /** Stores the value again and recalculates, without telling anybody. */
    void reapplyValue();

    //==================================================================================================================
    void beginChangeGesture() { gestureStart = getNormalisedValue(); }

    /** Records the change since the gesture began: in a transaction of its own when named, else in the open one. */
    void endChangeGesture (KERVHistory* history, const juce::String& transactionName = {});
    [[nodiscard]] double getGestureStartNormalised() const { return gestureStart; }
    void setUndoable (bool shouldBeUndoable) { undoable = shouldBeUndoable; }

    /** The normalised distance of one pixel of a drag, or of one notch of the wheel. */
    [[nodiscard]] virtual double getStepSize (juce::ModifierKeys modifiers, bool isWheel) const = 0;

    /** Counts from the start of the gesture, not from the current value. */
    void changeBySteps (double steps, double stepSize);

    //==================================================================================================================
    void addOption (std::unique_ptr<ParameterOption> option) { options.add (std::move (option)); }
    void clearOptions() { options.clear(); }
    [[nodiscard]] int getNumOptions() const { return options.size(); }
    [[nodiscard]] const juce::OwnedArray<ParameterOption>& getOptions() const { return options; }
    [[nodiscard]] ParameterOption* getCurrentOption() const;

    /** The object of the option that was last picked from a menu. */
    void setSelectedObject (void* object) { selectedObject = object; }
    [[nodiscard]] void* getSelectedObject() const { return selectedObject; }

    /** Whether a click offers the options, or toggles between two of them. */
    void setOptionsMenu (bool shouldOffer) { offersOptions = shouldOffer; }
    [[nodiscard]] bool hasOptionsMenu() const { return offersOptions && ! options.isEmpty(); }

    /** Numbers the options from idOffset + 1 and returns the next free id. */
    int addOptionItems (juce::PopupMenu& menu, int idOffset) const;
    void applyOptionMenuResult (int result, int idOffset);

    /** Blocks until the user has picked. */
    void showOptionsMenuAlone();

    //==================================================================================================================
    [[nodiscard]] juce::String getValueText() const;

    /** Shows the number even though there are options, and lets drag and wheel change it. */
    void setShowNumber (bool shouldShow) { showsNumber = shouldShow; }
    [[nodiscard]] bool isShowingNumber() const { return showsNumber; }

    /** The description, or the name when there is none. */
    [[nodiscard]] juce::String getDisplayName() const;
    void setDescription (const juce::String& newDescription);

    void setHelpText (const juce::String& newText) { helpText = newText; }
    [[nodiscard]] juce::String getHelpText() const { return helpText; }

    /** The parameter's own icon, else that of its current option. */
    [[nodiscard]] juce::String getIconName() const override;
    void setIconName (const juce::String& newName);

    /** All three are held weakly. A parameter starts as its own converter. */
    void setTextConverter (ParameterTextConverter* converter);
    void setTextReader (ParameterTextReader* reader) { textReader = reader; }
    void setRecalculator (ParamaterRecalculator* newRecalculator) { recalculator = newRecalculator; }
    [[nodiscard]] ParameterTextConverter* getTextConverter() const { return textConverter; }
    [[nodiscard]] ParameterTextReader* getTextReader() const { return textReader; }
    [[nodiscard]] ParamaterRecalculator* getRecalculator() const { return recalculator; }

    /** The value that a slider draws its bar from, for the kinds that have one. */
    void setOrigin (double newOrigin);
    [[nodiscard]] double getOrigin() const { return origin; }
    [[nodiscard]] bool hasOrigin() const { return drawsFromOrigin; }

    /** A read-only parameter is kept from the host and ignores the mouse. */
    void setReadOnly (bool shouldBeReadOnly);
    [[nodiscard]] bool isReadOnly() const { return readOnly; }

    /** A locked parameter ignores presets. */
    void setLocked (bool shouldBeLocked);
    [[nodiscard]] bool isLocked() const { return locked; }

    /** A slider that shows the icon, if there is one. */
    [[nodiscard]] std::unique_ptr<juce::Component> createUI() override;

    /** An editor that goes beyond the slider, for the kinds that have one. */
    [[nodiscard]] virtual std::unique_ptr<juce::Component> createEditor() { return nullptr; }

    /** For the kinds that record changes of their own. */
    virtual void setHistory (KERVHistory*) {}

    //==================================================================================================================
    void addListener (Listener& listener) { listeners.add (&listener); }
    void removeListener (Listener& listener) { listeners.removeAllInstancesOf (&listener); }

    void addMouseObserver (MouseObserver& observer) { mouseObservers.add (&observer); }
    [[nodiscard]] int getNumMouseObservers() const { return mouseObservers.size(); }
    [[nodiscard]] MouseObserver* getMouseObserver (int index) const { return mouseObservers[index]; }

    //==================================================================================================================
    /** The list form, `<parameter name="…" value="…">`, which is found again by its name plus the suffix. */
    virtual void appendXml (juce::XmlElement& parent, XmlMode mode, const juce::String& suffix = {}) const;
    virtual void loadXml (const juce::XmlElement& where, XmlMode mode, KERVHistory* history,
                          const juce::String& suffix = {});
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createParameterXml (const juce::String& suffix, XmlMode mode) const;
    [[nodiscard]] const juce::XmlElement* findParameterXml (const juce::XmlElement& where,
                                                            const juce::String& suffix) const;

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const override;
    void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) override;

protected:
    /** Where a kind rounds the value or derives its own copies of it. */
    virtual void storeValue (double newValue);

    [[nodiscard]] double limit (double newValue) const;
    void drawFromOrigin() { drawsFromOrigin = true; }

private:
    [[nodiscard]] double normalise (double plainValue) const;
    [[nodiscard]] bool isCurrent (const ParameterOption& option) const;
    [[nodiscard]] const ParameterOption* findShownOption() const;

    std::atomic<double> value { 0.0 };
    double gestureStart = 0.0, origin = 0.0;

    juce::OwnedArray<ParameterOption> options;
    void* selectedObject = nullptr;
    juce::String iconName, description, helpText;

    juce::WeakReference<ParameterTextConverter> textConverter { this };
    juce::WeakReference<ParameterTextReader> textReader;
    juce::WeakReference<ParamaterRecalculator> recalculator;
    juce::Array<Listener*> listeners;
    juce::Array<MouseObserver*> mouseObservers;

    bool clamps = true, undoable = true, offersOptions = true;
    bool showsNumber = false, drawsFromOrigin = false, locked = false, readOnly = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Parameter)
};

} // namespace kerv
