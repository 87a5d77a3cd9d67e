#include "foundation/model/Xml.h"

#include "foundation/services/Files.h"

#include <charconv>
#include <ranges>
#include <unordered_set>

namespace kerv
{
namespace
{

constexpr int significantDigits = 20;
constexpr int lineWidth = 60;
constexpr int maxDepth = 100;

// JUCE keeps every tag and attribute name in one sorted array, so that a document of many names costs the square of
// their number. Ours use a few dozen.
constexpr size_t maxNames = 1000;

/** Walks the markup ahead of JUCE's parser, which recurses once per level and per entity without any limit.

    It reads bytes, which are the characters the parser reads, as long as the text is UTF-8 in its shortest form.
*/
class MarkupScanner
{
public:
    explicit MarkupScanner (std::string_view document) : rest (document) {}

    /** The root element's text, or nothing when it is unsafe to parse. The prologue, which is where entities would
        be defined, is left behind. */
    std::optional<std::string_view> findRoot()
    {
        if (! skipPrologue())
            return {};

        const auto root = rest;
        int depth = 0;

        do
        {
            if (! skipTextUpTo ('<'))
                return {};

            if (skipAside ("<!--", "-->") || skipAside ("<![CDATA[", "]]>") || skipAside ("<?", "?>"))
                continue;

            const auto depthChange = skipTag();

            if (! depthChange || (depth += *depthChange) > maxDepth)
                return {};
        } while (depth > 0);

        return root.substr (0, root.size() - rest.size());
    }

private:
    bool skipPrologue()
    {
        do
            skipWhile ([] (char c) { return juce::CharacterFunctions::isWhitespace (c); });
        while (skipAside ("<?", "?>") || skipAside ("<!--", "-->") || skipDocumentType());

        return rest.starts_with ('<');
    }

    bool skipDocumentType()
    {
        // Only up to its own end: a prologue of many would otherwise cost the square of its length.
        const auto head = rest.substr (0, rest.find ('>'));
        return skipAside ("<!DOCTYPE", head.find ('[') != head.npos ? "]>" : ">");
    }

    bool skipAside (std::string_view opening, std::string_view closing)
    {
        if (! rest.starts_with (opening))
            return false;

        const auto end = rest.find (closing, opening.size());
        rest.remove_prefix (end == rest.npos ? rest.size() : end + closing.size());
        return true;
    }

    /** Fails on markup inside the text, and on an entity that would swallow the markup after it. */
    bool skipTextUpTo (char end)
    {
        for (;;)
        {
            skipWhile ([end] (char c) { return c != end && c != '<' && c != '&'; });

            if (! skip ('&'))
                return rest.starts_with (end);

            skipWhile ([] (char c) { return c == '#' || juce::CharacterFunctions::isLetterOrDigit (c); });

            if (! skip (';'))
                return false;
        }
    }

    /** Returns how the tag changes the depth. */
    std::optional<int> skipTag()
    {
        skip ('<');
        const auto isEndTag = skip ('/');

        while (skipName() && ! rest.empty() && ! rest.starts_with ('<'))
        {
            const auto c = rest.front();
            rest.remove_prefix (1);

            if (c == '>')
                return isEndTag ? -1 : 1;

            if (c == '/' && ! isEndTag && skip ('>'))
                return 0;

            if ((c == '"' || c == '\'') && ! (skipTextUpTo (c) && skip (c)))
                break;
        }

        return {};
    }

    /** Fails once the document holds too many names. */
    bool skipName()
    {
        const auto start = rest;
        skipWhile (
            [] (char c)
            {
                return ! juce::CharacterFunctions::isWhitespace (c)
                       && std::string_view ("<>/=\"'").find (c) == std::string_view::npos;
            });

        if (rest.size() < start.size())
            names.insert (start.substr (0, start.size() - rest.size()));

        return names.size() <= maxNames;
    }

    bool skip (char c)
    {
        const auto found = rest.starts_with (c);
        rest.remove_prefix (found ? 1 : 0);
        return found;
    }

    void skipWhile (auto predicate) { rest = { std::ranges::find_if_not (rest, predicate), rest.end() }; }

    std::string_view rest;
    std::unordered_set<std::string_view> names;
};

} // namespace

void setDoubleAttribute (juce::XmlElement& xml, const juce::Identifier& name, double value)
{
    std::array<char, 32> text {};
    std::to_chars (text.data(), &text.back(), value, std::chars_format::general, significantDigits);
    xml.setAttribute (name, juce::String (text.data()));
}

std::vector<const juce::XmlElement*> findChildren (const juce::XmlElement& parent, juce::StringRef tag)
{
    std::vector<const juce::XmlElement*> children;

    for (const auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag))
            children.push_back (child);

    return children;
}

const juce::XmlElement* findChild (const juce::XmlElement& parent, juce::StringRef tag)
{
    const auto children = findChildren (parent, tag);
    return children.empty() ? nullptr : children.front();
}

void appendChildren (juce::XmlElement& parent, std::vector<std::unique_ptr<juce::XmlElement>> children)
{
    // Only putting a child in front takes no walk, so everything is taken out and put back from the end.
    std::vector<std::unique_ptr<juce::XmlElement>> all;

    while (auto* first = parent.getFirstChildElement())
    {
        parent.removeChildElement (first, false);
        all.emplace_back (first);
    }

    std::ranges::move (children, std::back_inserter (all));

    for (auto& child : std::views::reverse (all))
        parent.prependChildElement (child.release());
}

std::unique_ptr<juce::XmlElement> readXmlText (std::string_view bytes)
{
    const auto text = decodeText (bytes);

    if (const auto root = MarkupScanner (text.toRawUTF8()).findRoot())
        return juce::parseXML (juce::String::fromUTF8 (root->data(), static_cast<int> (root->size())));

    return nullptr;
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    return readXmlText (readDocument (file));
}

bool writeXmlFile (const juce::XmlElement& xml, const juce::File& file)
{
    juce::XmlElement::TextFormat format;
    format.lineWrapLength = lineWidth;

    return writeDocument (xml.toString (format).toStdString(), file);
}

} // namespace kerv
