#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Every XML document enters and leaves through these functions, which are safe on any thread and any input. */
namespace kerv
{

/** The attributes that elements of all kinds share. */
namespace xmlKey
{
inline constexpr auto id = "id";
inline constexpr auto instanceName = "instanceName";
inline constexpr auto name = "name";
inline constexpr auto referenceId = "refid";
inline constexpr auto type = "type";
inline constexpr auto value = "value";
} // namespace xmlKey

/** Writes 20 significant digits and a full stop, whatever the host's locale. */
void setDoubleAttribute (juce::XmlElement& xml, const juce::Identifier& name, double value);

/** The children with this tag, in order. Unlike JUCE's lookups, these do not assert on a tag in another case. */
[[nodiscard]] std::vector<const juce::XmlElement*> findChildren (const juce::XmlElement& parent, juce::StringRef tag);
[[nodiscard]] const juce::XmlElement* findChild (const juce::XmlElement& parent, juce::StringRef tag);

/** Adds the children after the parent's own, in their order.

    JUCE walks every child before it to append one, which a long list would pay for with the square of its length.
*/
void appendChildren (juce::XmlElement& parent, std::vector<std::unique_ptr<juce::XmlElement>> children);

/** Null for anything that is not XML, and for a tree deep enough to endanger the stack. */
[[nodiscard]] std::unique_ptr<juce::XmlElement> readXmlText (std::string_view bytes);

/** As readXmlText(); also null for anything but a regular file of a sane size. */
[[nodiscard]] std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file);

/** Writes a UTF-8 document, creating missing folders. The old file survives a failure. */
[[nodiscard]] bool writeXmlFile (const juce::XmlElement& xml, const juce::File& file);

} // namespace kerv
