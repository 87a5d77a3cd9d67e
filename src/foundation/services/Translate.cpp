#include "foundation/services/Translate.h"

#include "foundation/services/Files.h"

namespace kerv
{
namespace
{

// JUCE's parser recurses once per level, and the table has two.
constexpr int maxDepth = 64;

// JUCE's objects look a name up by walking all the others, so each member costs as much as the object is long. The
// table has a few dozen.
constexpr int maxMembers = 10000;

/** Reads strings as JUCE's parser does: in either kind of quotes, with a backslash escaping the next character. */
bool isSmallEnough (const juce::String& json)
{
    int depth = 0, members = 0;
    juce::juce_wchar quote = 0;

    for (auto c = json.getCharPointer(); ! c.isEmpty(); ++c)
    {
        if (quote != 0)
        {
            if (*c == '\\' && ! (c + 1).isEmpty())
                ++c;
            else if (*c == quote)
                quote = 0;
        }
        else if (*c == '"' || *c == '\'')
        {
            quote = *c;
        }
        else if ((*c == '{' || *c == '[') && ++depth > maxDepth)
        {
            return false;
        }
        else if (*c == '}' || *c == ']')
        {
            --depth;
        }
        else if (*c == ':' && ++members > maxMembers)
        {
            return false;
        }
    }

    return true;
}

juce::var parseTable (std::string_view json)
{
    const auto text = decodeText (json);

    if (! isSmallEnough (text))
        return {};

    const auto document = juce::JSON::parse (text);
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
