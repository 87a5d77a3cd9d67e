#pragma once

#include "foundation/model/SimpleNamableObject.h"

namespace kerv
{

class Parameter;

/** One named value of a parameter. */
class ParameterOption final : public SimpleNamableObject
{
public:
    /** Gets the first say when its option is picked from a menu. */
    class Handler
    {
    public:
        virtual ~Handler() = default;

        /** True when the choice is dealt with, so that no value is set. */
        virtual bool handle (Parameter&, ParameterOption&) = 0;
    };

    ParameterOption (const juce::String& name, double optionValue, const juce::String& optionIconName = {});
    ParameterOption (const juce::String& name, double optionValue, Handler* optionHandler, void* optionObject);

    [[nodiscard]] double getValue() const { return value; }
    [[nodiscard]] juce::String getIconName() const { return iconName; }
    [[nodiscard]] Handler* getHandler() const { return handler; }
    [[nodiscard]] void* getObject() const { return object; }

    /** Offers the choice to the handler; true when that has dealt with it. */
    bool offerToHandler (Parameter& parameter) { return handler != nullptr && handler->handle (parameter, *this); }

private:
    double value;
    juce::String iconName;
    Handler* handler = nullptr;
    void* object = nullptr;
};

} // namespace kerv
