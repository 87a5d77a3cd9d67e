#pragma once

#include "foundation/services/Singleton.h"

namespace kerv
{

/** The process-wide table of help texts and tooltips: a JSON object of sections, each an object of texts.

    Safe on any thread but the audio thread, also while another instance replaces the table.
*/
class Translate final : public Singleton<Translate>
{
public:
    /** Each "$name$" in a text is replaced by the value for that name. */
    using Replacements = std::map<juce::String, juce::String>;

    /** The section that an empty section name stands for. */
    static constexpr auto defaultSection = "default";

    /** Anything but a JSON object leaves the table empty. */
    void setTable (std::string_view json);

    /** A missing text reads "!! section.key !!", or "$key$" when there is no table at all. */
    [[nodiscard]] juce::String lookup (const juce::String& section, const juce::String& key,
                                       const Replacements& replacements = {}) const;

    /** A missing text is empty. */
    [[nodiscard]] juce::String lookupIndexed (const juce::String& section, int index,
                                              const Replacements& replacements = {}) const;

private:
    friend Singleton;
    Translate() = default;

    [[nodiscard]] juce::var getTable() const;

    juce::CriticalSection tableLock;
    juce::var table;
};

} // namespace kerv
