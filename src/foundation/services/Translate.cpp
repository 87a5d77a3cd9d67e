#include "foundation/services/Translate.h"

#include "foundation/services/Files.h"

namespace kerv
{
namespace
{

// JUCE's parser recurses once per level. The table has two levels and few sections, so merely counting the brackets
// bounds the depth without having to agree with the parser on what is inside a string.
constexpr int maxBrackets = 256;

juce::var parseTable (std::string_view json)
{
    if (std::ranges::count (json, '{') + std::ranges::count (json, '[') > maxBrackets)
        return {};

    const auto document = juce::JSON::parse (decodeText (json));
    return document.getDynamicObject() != nullptr ? document : juce::var();
}

juce::String findText (const juce::var& table, const juce::String& section, const juce::String& key)
{
    if (key.isEmpty())
        return {};

    return table[juce::Identifier (section.isEmpty() ? Translate::defaultSection : section)][juce::Identifier (key)];
}

juce::String fillIn (juce::String text, const Translate::Replacements& replacements)
{
    for (const auto& [name, value] : replacements)
        text = text.replace ("$" + name + "$", value);

    return text;
}

} // namespace

void Translate::setTable (std::string_view json)
{
    auto newTable = parseTable (json);

    const juce::ScopedLock lock (tableLock);
    table.swapWith (newTable);
}

juce::var Translate::getTable() const
{
    const juce::ScopedLock lock (tableLock);
    return table;
}

juce::String Translate::lookup (const juce::String& section, const juce::String& key,
                                const Replacements& replacements) const
{
    const auto texts = getTable();

    if (texts.isVoid())
        return "$" + key + "$";

    const auto text = findText (texts, section, key);
    return text.isEmpty() ? "!! " + section + "." + key + " !!" : fillIn (text, replacements);
}

juce::String Translate::lookupIndexed (const juce::String& section, int index, const Replacements& replacements) const
{
    return fillIn (findText (getTable(), section, juce::String (index)), replacements);
}

} // namespace kerv
