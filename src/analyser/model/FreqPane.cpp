/*
 * Loads the grid's frequency marks from a user file and converts between frequencies and positions
 * on the logarithmic axis. The constructor starts from the default marks and replaces them if the
 * file can be read. The conversions call the pure virtual getLogBase(), so they must not run
 * during this constructor.
 */
#include "analyser/model/FreqPane.h"

#include "foundation/model/Xml.h"
#include "foundation/services/Dialogs.h"
#include "foundation/services/Files.h"

namespace kerv
{
namespace
{

constexpr auto marksTag = "frequencys";
constexpr auto markTag = "frequency";
constexpr auto frequencyKey = "freq";

constexpr std::array defaultMarks { 40, 60, 80, 120, 320, 520, 720, 1200, 3200, 6000, 12000, 15000, 18000 };

// No value means that no list was found, while a list without children is a valid, empty set of
// marks.
std::optional<std::vector<float>> readMarks (const juce::File& file)
{
    const auto root = readXmlFile (file);

    if (root == nullptr)
        return {};

    const auto* list = root->getTagName().equalsIgnoreCase (marksTag) ? root.get() : findChild (*root, marksTag);

    if (list == nullptr)
        return {};

    std::vector<float> marks;

    // A child counts whatever its tag is, and one without the attribute gives 0.
    for (const auto* mark : list->getChildIterator())
        marks.push_back (static_cast<float> (mark->getDoubleAttribute (frequencyKey)));

    return marks;
}

bool writeDefaultMarks (const juce::File& file)
{
    juce::XmlElement list (marksTag);

    for (auto mark = defaultMarks.rbegin(); mark != defaultMarks.rend(); ++mark)
        list.createNewChildElement (markTag)->setAttribute (frequencyKey, *mark);

    return writeXmlFile (list, file);
}

} // namespace

FreqPane::FreqPane() : marks (defaultMarks.begin(), defaultMarks.end())
{
    // A file that does not parse may be the user's own marks with one typo, so only a missing one is written.
    if (const auto file = getMarkFile(); auto stored = readMarks (file))
        marks = std::move (*stored);
    else if (! file.exists() && ! writeDefaultMarks (file))
        Dialogs::reportFailedWrite (file);
}

juce::File FreqPane::getMarkFile()
{
    return getMakerUserFolder().getChildFile ("frequency lists").getChildFile ("default.xml");
}

// Maps 1 to 1 and 1 / base to 0. With a base of 100, the frequency 0.1 gives log 10 / log 100 =
// 0.5. The frequency must be above 0 and the base above 1.
double FreqPane::frequencyToPosition (double relativeFrequency) const
{
    return std::log (getLogBase() * relativeFrequency) / std::log (getLogBase());
}

double FreqPane::positionToFrequency (double position) const
{
    return std::pow (getLogBase(), position) / getLogBase();
}

} // namespace kerv
