#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace kerv
{

/** A juce::Value that controls can share on the message thread, while any thread reads what was last written to it. */
template <typename Type>
class AtomicValue
{
public:
    explicit AtomicValue (Type initial) : source (new Source (initial)), value (source.get()) {}

    /** Any thread. */
    [[nodiscard]] Type get() const { return source->stored; }

    void set (Type newValue) { value = newValue; }
    [[nodiscard]] juce::Value& getValueObject() { return value; }

private:
    struct Source final : juce::Value::ValueSource
    {
        explicit Source (Type initial) : stored (initial) {}

        juce::var getValue() const override { return stored.load(); }

        void setValue (const juce::var& newValue) override
        {
            if (const auto converted = static_cast<Type> (newValue); stored.exchange (converted) != converted)
                sendChangeMessage (false);
        }

        std::atomic<Type> stored;
    };

    const juce::ReferenceCountedObjectPtr<Source> source;
    juce::Value value;
};

} // namespace kerv
