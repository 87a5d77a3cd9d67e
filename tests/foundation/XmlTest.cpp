/*
 * Exercises reading and writing XML from whole objects down to single numbers and bytes. Gadget
 * and its factory are the smallest product that can be saved, loaded and created from an element.
 * The tests feed readXmlText documents that are sloppy, broken, deeply nested or large, and
 * compare numbers and text with exact values. The last ones write files below the folder of the
 * fixture and look up the maker's folders there.
 */
#include "foundation/model/Xml.h"
#include "foundation/model/SimpleNamableObject.h"
#include "foundation/model/XmlAbleFactory.h"
#include "foundation/services/Files.h"

#include "support/HangGuard.h"
#include "support/JuceTest.h"

#include <mingw/NumberReader.h>

#include <random>
#include <sys/stat.h>

namespace kerv::test
{
namespace
{

// Adds one number to what its bases save, enough to show whether attributes survive a round trip.
class Gadget : public XmlAbleFactoryProduct, public SimpleNamableObject
{
public:
    KERV_XML_TYPE (Gadget)

    void writeXmlAttributes (juce::XmlElement& xml, XmlMode) const override { setDoubleAttribute (xml, "size", size); }

    void readXmlAttributes (const juce::XmlElement& xml, XmlMode, KERVHistory*) override
    {
        // A missing attribute reads as 0, so an element without a size resets the value.
        size = xml.getDoubleAttribute ("size");
    }

    double size = 0.0;
};

// The stored element is ignored when the product is made. What the tests see of names and icons
// beyond that comes from the base class.
struct GadgetFactory : XmlAbleFactoryT<Gadget>
{
    juce::String getName() const override { return "maker"; }
    juce::String getIconName() const override { return "fx"; }

    std::unique_ptr<XmlAbleFactoryProduct> create (const juce::XmlElement*) override
    {
        return std::make_unique<Gadget>();
    }
};

using XmlTest = JuceTest;

TEST_F (XmlTest, ObjectsRoundTripUnderTheirPrefixedTag)
{
    Gadget plain, prefixed, loaded;
    prefixed.setXmlName ("Ref");
    // As a double, 1.7f is not 1.7 but 1.7000000476837158203, so the text shows whether the digits
    // beyond the float's precision are kept.
    prefixed.size = 1.7f;

    juce::XmlElement parent ("parent");
    plain.saveToXml (parent, XmlMode::state);
    prefixed.saveToXml (parent, XmlMode::state);

    EXPECT_EQ (parent.getChildElement (1)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<refgadget type=\"gadget\" id=\"" + prefixed.getId().toString()
                   + "\" size=\"1.7000000476837158203\"/>");

    // The name differs in case from "Ref", and both lead to the tag refgadget. The plain gadget
    // comes first in the parent but must be passed over.
    loaded.setXmlName ("ref");
    loaded.loadFromXml (parent, XmlMode::state, nullptr);
    EXPECT_EQ (loaded.getId(), prefixed.getId());
    EXPECT_EQ (loaded.size, prefixed.size);

    // This element has no id, so the old one stays while the size becomes 2. The next parent holds
    // only an unprefixed gadget, which is not a match, so its size of 3 is not taken.
    loaded.loadFromXml (*readXmlText ("<a><refgadget size='2'/></a>"), XmlMode::state, nullptr);
    loaded.loadFromXml (*readXmlText ("<a><gadget size='3'/></a>"), XmlMode::state, nullptr);
    loaded.presetChanged (nullptr, nullptr, nullptr);
    EXPECT_EQ (loaded.getId(), prefixed.getId());
    EXPECT_EQ (loaded.size, 2.0);
}

TEST_F (XmlTest, FactoriesNameFreshProductsAndMayDieFirst)
{
    auto factory = std::make_unique<GadgetFactory>();
    // The tag is in capitals to show that matching ignores case.
    const juce::XmlElement stored ("GADGET");

    EXPECT_TRUE (factory->canCreate (stored));
    // A product made from a stored element is not given the factory's name; only a fresh one, made
    // without an element, is.
    EXPECT_EQ (factory->createNew (&stored)->getName(), "");

    const auto product = factory->createNew (nullptr);
    EXPECT_EQ (product->getName(), "maker");
    EXPECT_EQ (product->getIconName(), "fx");

    // The product outlives its factory here, and falls back to the icon "star" instead of asking
    // the dead factory.
    factory.reset();
    EXPECT_EQ (product->getIconName(), "star");
}

TEST_F (XmlTest, ReadsWhatPeopleWriteByHand)
{
    const HangGuard guard ("reading what people write by hand", std::chrono::seconds (10));

    // Among these are a byte order mark, instructions amid text, an entity that refers to itself,
    // and a byte that is not valid UTF-8. Expanding the entity without a limit would never end.
    for (const auto* text : { "<a b='1'/>", "\xef\xbb\xbf<?xml version='1.0' encoding='ISO-8859-1'?>\n<a b=\"1\"></a>",
                              "<a b='1'><?x?>t<?y?></a>",
                              "<!DOCTYPE a><!-- <c> --><a c='x > y &amp; z' b='1'><![CDATA[<<]]><!-- & --><d/></a>",
                              "<!DOCTYPE a [<!ENTITY e '&e;'>]><a b='1'>&e;</a>", "<a c='caf\xe9' b='1'/>" })
    {
        const auto xml = readXmlText (text);
        ASSERT_NE (xml, nullptr) << text;
        EXPECT_EQ (xml->getIntAttribute ("b"), 1) << text;
    }
}

TEST_F (XmlTest, RefusesBrokenAndBottomlessDocuments)
{
    for (const auto* text : { "", "text", "<a", "<a>", "<a b='1/>", "</a>", "<a><!-- </a>" })
        EXPECT_EQ (readXmlText (text), nullptr) << text;

    // After the plain one, each level contains something that looks like the end of an element: in
    // a comment, a quoted value, behind an ampersand or in CDATA. A depth check that fell for it
    // would count the level as closed and miss the 100000 that are nested.
    for (const auto* level : { "<a>", "<a><!-- </a> -->", "<a b='/>'>", "<a>&</a>;", "<a><![CDATA[</a>]]>" })
    {
        const auto text = juce::String::repeatedString (level, 100000) + juce::String::repeatedString ("</a>", 100000);
        EXPECT_EQ (readXmlText (text.toStdString()), nullptr) << level;
    }

    // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
    // The answer has to come without that wait.
    const auto pipe = folders.root.getChildFile ("pipe.xml");
    mkfifo (pipe.getFullPathName().toRawUTF8(), 0600);
    EXPECT_EQ (readXmlFile (pipe), nullptr);
}

TEST_F (XmlTest, AnElementAfterATextStaysOnTheSingleLine)
{
    // The text before b makes this mixed content, where an added line break would change the text.
    // The output must therefore equal the input.
    const auto* text = "<a>t<b><c/></b></a>";
    EXPECT_EQ (readXmlText (text)->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()), text);
}

// JUCE's readers of numbers all come to one function of its header, which has a branch of its own for MinGW. The JSON
// reader sends it the integers too long for 64 bits. A file of ours that calls the header's reader itself compiles one
// more copy of it, which the linker may take for every caller.
TEST_F (XmlTest, EveryReaderReadsNumbersOutOfRangeOrBehindManyZerosRight)
{
    using Reader = std::function<double (const std::string&)>;
    const std::map<std::string, Reader> readers {
        { "an attribute", [] (auto& text) { return readXmlText ("<a v='" + text + "'/>")->getDoubleAttribute ("v"); } },
        { "JSON", [] (auto& text) { return static_cast<double> (juce::JSON::parse ("[" + text + "]")[0]); } },
        { "this file", [] (auto& text) { return juce::String (text).getCharPointer().getDoubleValue(); } },
        { "the branch for MinGW",
          [] (auto& text)
          {
              // The pointer walks through the characters of this string, so the string has to stay
              // alive until the reader returns.
              const juce::String number (text);
              auto start = number.getCharPointer();
              return mingw::readDoubleValue (start);
          } },
    };

    constexpr auto infinity = std::numeric_limits<double>::infinity();
    const auto zeros = [] (size_t count) { return std::string (count, '0'); };

    // Two of the exponents are 2^32 + 1 in size. Cut to 32 bits they would become 1, and the
    // results 10 and 0.2 instead of infinity and 0. A number must also not overflow halfway: 1
    // with 400 zeros and e-390 is 1e10, though its digits alone exceed the range of a double.
    for (const auto& [text, expected] : std::initializer_list<std::pair<std::string, double>> {
             { "1" + zeros (1100), infinity },
             { "-1" + zeros (1100), -infinity },
             { "1" + zeros (400) + ".5", infinity },
             { "1e400", infinity },
             { "1e4294967297", infinity },
             { "2e-4294967297", 0.0 },
             { "1" + zeros (400) + "e-390", 1.0e10 },
             { "0e400", 0.0 },
             { "2.5e-3", 2.5e-3 },
             // The zeros between the point and the first other digit are no digits of the number.
             { "0." + zeros (19) + "1", 1.0e-20 },
             { "0." + zeros (24) + "1e1000", infinity },
             { "-0." + zeros (400) + "25e400", -0.25 },
             { "0." + zeros (3) + "12345678901234567890", 1.2345678901234567890e-4 },
             { "0." + zeros (330), 0.0 },
         })
    {
        // Keeps the messages short: the text of 1101 digits appears as its first and last twelve.
        const auto shown = text.size() > 30 ? text.substr (0, 12) + "..." + text.substr (text.size() - 12) : text;

        for (const auto& [name, read] : readers)
            EXPECT_EQ (read (text), expected) << shown << " through " << name;
    }

    // Left out, the zeros must not take the sign with them.
    for (const auto& [name, read] : readers)
        EXPECT_TRUE (std::signbit (read ("-0.000"))) << "through " << name;
}

TEST_F (XmlTest, DoublesComeBackExactlyFromTheTextOfTheState)
{
    // The fixed seed repeats the same values on every run of a build, so a failure can be
    // reproduced.
    std::mt19937_64 generator (7);
    std::uniform_real_distribution<double> mantissa (1.0, 10.0);
    std::uniform_int_distribution exponent (-300, 300);

    // Written as plain decimals from 1e-5 up, behind zeros below 1, and with an exponent further out.
    std::vector<double> values;

    // Even steps take the exponents -1 to -5 in turn: for i = 8 it is -8 / 2 - 1 = -5. Odd steps
    // draw one from -300 to 300.
    for (int i = 0; i < 20000; ++i)
        values.push_back (mantissa (generator)
                          * std::pow (10.0, i % 2 == 0 ? -(i % 10) / 2 - 1 : exponent (generator)));

    for (const auto value : values)
    {
        juce::XmlElement xml ("a");
        setDoubleAttribute (xml, "v", value);
        const auto text = xml.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
        ASSERT_EQ (readXmlText (text.toStdString())->getDoubleAttribute ("v"), value) << text;
    }
}

// One bad sequence makes the whole text count as Windows-1252. Besides overlong forms, that covers
// an encoded surrogate, a value beyond the last code point and a sequence cut off at the end. The
// UTF-16 case states its length of 10 because the zero bytes would otherwise end the literal
// early.
TEST_F (XmlTest, TextIsUtf8InItsShortestFormOrElseWindows1252)
{
    // An overlong '<' must not become markup behind the back of every check that reads the bytes.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<std::string_view, const char*>> {
             { "caf\xc3\xa9 \xf0\x9f\x8e\xb5", "caf\xc3\xa9 \xf0\x9f\x8e\xb5" },
             { "\xef\xbb\xbf<a/>", "<a/>" },
             { { "\xff\xfe<\0a\0/\0>\0", 10 }, "<a/>" },
             { "caf\xe9", "caf\xc3\xa9" },
             { "\xc0\xbc", "\xc3\x80\xc2\xbc" },
             { "\xe0\x80\xbc", "\xc3\xa0\xe2\x82\xac\xc2\xbc" },
             { "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac" },
             { "\xf4\x90\x80\x80", "\xc3\xb4\x07\xe2\x82\xac\xe2\x82\xac" },
             { "a\xc3", "a\xc3\x83" },
         })
        EXPECT_EQ (decodeText (bytes), juce::String::fromUTF8 (text)) << testing::PrintToString (bytes);
}

/** Spells ASCII in the two-byte form that UTF-8 forbids and JUCE's decoder reads all the same. */
std::string overlong (std::string_view text)
{
    std::string spelt;

    // For '<', 0x3c, the upper bits are 0 and the result is 0xc0 0xbc; for 'a', 0x61, it is 0xc1
    // 0xa1. This holds for ASCII only.
    for (const auto c : text)
        spelt += { static_cast<char> (0xc0 | (c >> 6)), static_cast<char> (0x80 | (c & 0x3f)) };

    return spelt;
}

// Gives as many whole copies as fit into size, so "text " in a megabyte ends one byte short, at
// 1048575. The text must not be empty, or the loop would never end.
std::string repeated (std::string_view text, size_t size)
{
    std::string document;

    while (document.size() + text.size() <= size)
        document += text;

    return document;
}

// Numbers the names so that no two are equal. The result runs slightly over size, because the last
// attribute and the closing are added whole.
std::string withNames (size_t size)
{
    std::string document = "<a";

    for (auto i = 0; document.size() < size; ++i)
        document += " n" + std::to_string (i) + "=''";

    return document + "/>";
}

TEST_F (XmlTest, ReadsAMegabyteOfAnyShapeWithinASecond)
{
    constexpr size_t megabyte = 1 << 20;

    // Unoptimised and sanitised builds take several times as long. A cost that grows as the square of the size takes
    // them minutes.
#if JUCE_DEBUG
    constexpr auto limitMs = 10000.0;
#else
    constexpr auto limitMs = 1000.0;
#endif

    const std::map<std::string, std::string> documents {
        { "levels in overlong forms", "<a>" + repeated (overlong ("<a>"), megabyte) + "</a>" },
        { "document types", repeated ("<!DOCTYPE a>", megabyte) + "<a/>" },
        { "comments", repeated ("<!-- -->", megabyte) + "<a/>" },
        { "instructions among text", "<a>" + repeated ("<?b?>text<!-- -->", megabyte) + "</a>" },
        { "children", "<a>" + repeated ("<b c='1'/>", megabyte) + "</a>" },
        { "entities in a value", "<a b='" + repeated ("&zz;", megabyte) + "'/>" },
        { "entities in text", "<a>" + repeated ("&#x62;&x;", megabyte) + "</a>" },
        { "names", withNames (megabyte) },
        { "text", "<a>" + repeated ("text ", megabyte) + "</a>" },
    };

    const HangGuard guard ("reading a megabyte", std::chrono::minutes (2));

    for (const auto& [shape, document] : documents)
    {
        // The documents are built beforehand, so only the reading is timed. Whether a document is
        // accepted does not matter here.
        const auto start = juce::Time::getMillisecondCounterHiRes();
        std::ignore = readXmlText (document);
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, limitMs) << shape;
    }
}

TEST_F (XmlTest, WritingCreatesFoldersAndReportsFailure)
{
    const juce::XmlElement xml ("a");
    const auto file = folders.root.getChildFile ("new/folder/a.xml");

    ASSERT_TRUE (writeXmlFile (xml, file));
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // One file in the folder means that writing leaves no temporary file beside the result.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);

    // A folder cannot be created where a file stands, and a folder cannot be overwritten by a
    // file. The first file must survive both attempts.
    EXPECT_FALSE (writeXmlFile (xml, file.getChildFile ("below-a-file.xml")));
    EXPECT_FALSE (writeXmlFile (xml, file.getParentDirectory()));
    EXPECT_NE (readXmlFile (file), nullptr);
}

TEST_F (XmlTest, TheCommonFolderIsTheFirstThatExists)
{
    EXPECT_EQ (getMakerUserFolder(), folders.root.getChildFile ("user/KERV"));
    EXPECT_EQ (getMakerCommonFolder(), folders.root.getChildFile ("common/KERV"));

    // With neither folder present the answer was common/KERV. Once system/KERV exists it is
    // chosen, but common/KERV wins as soon as it exists too, so the order of this list matters.
    for (const auto* path : { "system/KERV", "common/KERV" })
    {
        folders.root.getChildFile (path).createDirectory();
        EXPECT_EQ (getMakerCommonFolder(), folders.root.getChildFile (path));
    }
}

} // namespace
} // namespace kerv::test
