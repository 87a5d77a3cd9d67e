#pragma once

#include "foundation/model/IdObject.h"
#include "foundation/model/PresetListListener.h"

/** Gives a persistent class its type name, and with it a tag of its own. Goes into the public section. */
#define KERV_XML_TYPE(ClassName)                                                                                       \
    [[nodiscard]] static juce::String getStaticTypeName()                                                              \
    {                                                                                                                  \
        return juce::String (#ClassName).toLowerCase();                                                                \
    }                                                                                                                  \
    [[nodiscard]] juce::String getFamilyName() const override                                                          \
    {                                                                                                                  \
        return getStaticTypeName();                                                                                    \
    }

namespace kerv
{

/** What a tree is written or read for. */
enum class XmlMode
{
    state = 0,
    preset = 1,
    linkedState = 2,
    duplicate = 4
};

/** True where objects come back as themselves, so that they can be referred to by id instead of being copied. */
[[nodiscard]] constexpr bool keepsIdentity (XmlMode mode)
{
    return mode == XmlMode::state || mode == XmlMode::linkedState;
}

/** An object that saves itself as one element inside its owner's: `<prefix+family type="…" id="…" …/>`.

    A persistent class names itself with KERV_XML_TYPE and reads and writes its own attributes; the rest is done here.
    Reading belongs to the message thread. Writing may happen on any thread that holds the StateLock.
*/
class XmlAble : public virtual IdObject, public virtual PresetListListener
{
public:
    void saveToXml (juce::XmlElement& parent, XmlMode mode) const;

    /** The element that saveToXml() appends. */
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createSavedXml (XmlMode mode) const;

    /** Reads the parent's first child with this object's tag; without one, nothing changes. */
    void loadFromXml (const juce::XmlElement& parent, XmlMode mode, KERVHistory* history);

    /** The contents alone, for owners that put them into an element of their own. */
    virtual void writeXmlAttributes (juce::XmlElement& xml, XmlMode mode) const = 0;
    virtual void readXmlAttributes (const juce::XmlElement& xml, XmlMode mode, KERVHistory* history) = 0;

    /** An element with this object's tag and type, and nothing else. */
    [[nodiscard]] std::unique_ptr<juce::XmlElement> createXml() const;
    [[nodiscard]] const juce::XmlElement* getChildXml (const juce::XmlElement& parent) const;
    [[nodiscard]] juce::String getTagName() const;

    /** The type name that the tag is made of; supplied by KERV_XML_TYPE. */
    [[nodiscard]] virtual juce::String getFamilyName() const = 0;

    /** Overridden by a subclass that keeps its base's tag but wants its own "type". */
    [[nodiscard]] virtual juce::String getTypeName() const { return getFamilyName(); }

    /** A prefix to the tag, which tells apart several objects of one class inside one parent. */
    void setXmlName (const juce::String& newName) { xmlName = newName; }
    [[nodiscard]] juce::String getXmlName() const { return xmlName; }

    void presetChanged (PresetListBase* list, const juce::XmlElement* preset, KERVHistory* history) override;

protected:
    /** Whether loadFromXml() takes over the stored id. */
    [[nodiscard]] virtual bool adoptsStoredId (XmlMode) const { return true; }

private:
    juce::String xmlName;
};

} // namespace kerv
