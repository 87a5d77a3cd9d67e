#pragma once

#include <juce_graphics/juce_graphics.h>

/** How the values and the pictures of a skin are read, without trusting whoever made it. */
namespace kerv
{

/** No rectangle of a skin is larger, and no view of one grows beyond it, in pixels. */
inline constexpr int maxSkinSide = 8192;

/** Reads "x,y,width,height". Every single separator ends a field, so "1, 2" has an empty one, which is 0. */
[[nodiscard]] juce::Rectangle<int> parseSkinRectangle (const juce::String& text);

/** The attribute brought into the range; the fallback when it is missing or NaN. */
[[nodiscard]] double readSkinNumber (const juce::XmlElement& xml, juce::StringRef name, double fallback,
                                     juce::Range<double> range);

/** The picture of that name beside the skin file; no file for a name that leads out of the skin's folder. */
[[nodiscard]] juce::File findSkinPicture (const juce::File& skinFile, const juce::String& name);

/** A picture that is decoded when it is first asked for. Any thread. */
class SkinPicture
{
public:
    /** Forgets the old picture. */
    void setFile (const juce::File& newFile);
    [[nodiscard]] juce::File getFile() const;

    /** Null while the file is missing or no picture. */
    juce::Image load();

private:
    juce::CriticalSection lock;
    juce::File file;
    juce::Image image;
};

} // namespace kerv
