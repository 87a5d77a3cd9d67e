/*
 * Turns the text of a skin into bounded values and its picture names into files beside it, and
 * decodes a picture on demand. SkinPicture guards its file and its image with one lock, so that a
 * load() on one thread and a setFile() on another cannot mix an old image with a new file.
 */
#include "editor/skin/SkinFile.h"

#include "foundation/services/Files.h"

namespace kerv
{

// A missing field reads as empty text and so as 0: "10,20,99999,-5" gives 10, 20, 8192, 0, and "7"
// gives 7, 0, 0, 0.
juce::Rectangle<int> parseSkinRectangle (const juce::String& text)
{
    const auto fields = juce::StringArray::fromTokens (text.trimStart(), ",; \t\r\n", {});

    const auto read = [&] (int index, long lowest)
    {
        return static_cast<int> (
            std::clamp<long> (std::strtol (fields[index].toRawUTF8(), nullptr, 10), lowest, maxSkinSide));
    };

    return { read (0, -maxSkinSide), read (1, -maxSkinSide), read (2, 0), read (3, 0) };
}

double readSkinNumber (const juce::XmlElement& xml, juce::StringRef name, double fallback, juce::Range<double> range)
{
    const auto number = xml.getDoubleAttribute (name, fallback);
    // NaN is caught before the clipping, whose comparisons would let it through.
    return std::isnan (number) ? fallback : range.clipValue (number);
}

juce::File findSkinPicture (const juce::File& skinFile, const juce::String& name)
{
    const auto path = name + ".jpg";
    // Whole segments are compared, so "../x" is refused while "a..b" passes.
    const auto climbsOut = juce::StringArray::fromTokens (path, "/\\", {}).contains ("..");

    if (skinFile == juce::File() || climbsOut || juce::File::isAbsolutePath (path))
        return {};

    return skinFile.getSiblingFile (path);
}

void SkinPicture::setFile (const juce::File& newFile)
{
    const juce::ScopedLock scopedLock (lock);
    file = newFile;
    image = {};
}

juce::File SkinPicture::getFile() const
{
    const juce::ScopedLock scopedLock (lock);
    return file;
}

juce::Image SkinPicture::load()
{
    // Held while decoding too, so setFile() waits for a picture in hand. A null result is not
    // remembered as a failure: the next call tries again.
    const juce::ScopedLock scopedLock (lock);

    if (image.isNull() && isRegularFile (file))
        image = juce::ImageCache::getFromFile (file);

    return image;
}

} // namespace kerv
