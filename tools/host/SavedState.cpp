/*
 * Takes an instance's chunk apart into an XML tree, changes values in it, and writes the tree back
 * as a chunk. The constructor works on a copy, so an instance sees changes only when the result is
 * restored into it. Names, settings and references lie below the embedded preset, which
 * findInPreset() reaches; a missing element throws instead of being created.
 */
#include "host/SavedState.h"

#include "host/PluginLibrary.h"

namespace kerv::host
{
namespace
{

constexpr int chunkMagic = 0x21324356;
// Two integers of 4 bytes, as toChunk() writes them: the magic number and the length of the text.
constexpr int chunkHeaderSize = 8;

juce::XmlElement& descend (juce::XmlElement& start, std::initializer_list<const char*> tags)
{
    auto* element = &start;

    // An empty list leads back to the start, which is how findInPreset ({}) gives the preset
    // itself.
    for (const auto* tag : tags)
    {
        element = element->getChildByName (tag);
        require (element != nullptr, "the state has no element " + juce::String (tag).quoted());
    }

    return *element;
}

} // namespace

SavedState::SavedState (HostedPlugin& plugin)
{
    const auto chunk = plugin.getChunk();
    // The stream reads the chunk's memory without copying it, so the chunk must outlive it.
    juce::MemoryInputStream stream (chunk, false);
    stream.skipNextBytes (chunkHeaderSize);

    // Reads up to the terminating zero, so the length in the header is not needed.
    root = juce::parseXML (stream.readString());
    require (root != nullptr, "the state is not XML");
}

juce::MemoryBlock SavedState::toChunk() const
{
    const auto text = root->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    juce::MemoryOutputStream stream;
    stream.writeInt (chunkMagic);
    // The length leaves out the terminating zero that writeString() adds: a text of 100 bytes
    // makes a chunk of 8 + 100 + 1 = 109.
    stream.writeInt (static_cast<int> (text.getNumBytesAsUTF8()));
    stream.writeString (text);
    return stream.getMemoryBlock();
}

void SavedState::setEditorSize (int width, int height)
{
    root->setAttribute ("guiw", width);
    root->setAttribute ("guih", height);
}

juce::String SavedState::getInstanceName() const
{
    return findInPreset ({ "vantoril", "analyser" }).getStringAttribute ("instanceName");
}

void SavedState::setInstanceName (const juce::String& name)
{
    // The name is stored twice, and both places must agree; getInstanceName() reads the second.
    root->setAttribute ("name", name);
    findInPreset ({ "vantoril", "analyser" }).setAttribute ("instanceName", name);
}

double SavedState::getSetting (const juce::String& name) const
{
    return findSetting (name).getDoubleAttribute ("value");
}

void SavedState::setSetting (const juce::String& name, double value)
{
    findSetting (name).setAttribute ("value", value);
}

juce::String SavedState::getAnalyserId() const
{
    return findInPreset ({ "vantoril", "analyser" }).getStringAttribute ("id");
}

void SavedState::addReference (const juce::String& analyserId, const juce::String& channel)
{
    auto& references = findInPreset ({ "vantoril", "analyserreferences" });

    auto* reference = references.createNewChildElement ("ref");
    reference->setAttribute ("id", analyserId);
    reference->setAttribute ("master", false);

    auto* channelSwitch = reference->createNewChildElement ("refchannelswitches")->createNewChildElement ("parameter");
    // The channel is part of the parameter's name: "left" becomes "refleft".
    channelSwitch->setAttribute ("name", "ref" + channel);
    channelSwitch->setAttribute ("value", 1);
}

juce::XmlElement& SavedState::findInPreset (std::initializer_list<const char*> tags) const
{
    return descend (descend (*root, { "presetlistbase", "preset" }), tags);
}

juce::XmlElement& SavedState::findSetting (const juce::String& name) const
{
    // Searches only the preset's direct children.
    auto* parameter = findInPreset ({}).getChildByAttribute ("name", name);
    require (parameter != nullptr, "the state has no setting " + name.quoted());
    return *parameter;
}

} // namespace kerv::host
