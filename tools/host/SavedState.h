#pragma once

#include "host/HostedPlugin.h"

namespace kerv::host
{

/** An instance's state as a project holds it, to look into and to change before it is restored.

    It knows the stored form only and shares no code with the plug-in.
*/
class SavedState
{
public:
    explicit SavedState (HostedPlugin& plugin);

    [[nodiscard]] juce::MemoryBlock toChunk() const;
    void restoreInto (HostedPlugin& plugin) const { plugin.setChunk (toChunk()); }

    [[nodiscard]] juce::XmlElement& getRoot() const { return *root; }

    /** The settings as a preset file holds them. */
    [[nodiscard]] const juce::XmlElement& getPreset() const { return findInPreset ({}); }

    void setEditorSize (int width, int height);

    [[nodiscard]] juce::String getInstanceName() const;
    void setInstanceName (const juce::String& name);

    /** One of the analyser's settings, such as "range". */
    [[nodiscard]] double getSetting (const juce::String& name) const;
    void setSetting (const juce::String& name, double value);

    /** What other instances refer to this one by. */
    [[nodiscard]] juce::String getAnalyserId() const;

    /** Shows one channel of another instance: "left", "right", "mid" or "side". */
    void addReference (const juce::String& analyserId, const juce::String& channel);

private:
    /** Follows the tags down from the embedded preset, which is the part that a restore reads. */
    [[nodiscard]] juce::XmlElement& findInPreset (std::initializer_list<const char*> tags) const;
    [[nodiscard]] juce::XmlElement& findSetting (const juce::String& name) const;

    std::unique_ptr<juce::XmlElement> root;
};

} // namespace kerv::host
