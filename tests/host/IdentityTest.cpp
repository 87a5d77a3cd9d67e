/*
 * Asks the built library what a host of each format would ask, and compares the answers with fixed
 * names, ids, versions and flags, by which hosts find a plug-in again. One version takes three
 * shapes: 170 for VST 2, "1.7" for VST 3 and 0x10700 for AAX. The VST 2 and VST 3 tests share a
 * class id, since the one format has to name the class that the other offers. Some tests go
 * through a hosted plug-in, while others call the entries of the bare library, which shows what
 * these answer before anything has started.
 */
#include "HostTest.h"

#include "host/AaxPlugin.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"

namespace kerv::test
{
namespace
{

using namespace host;
using testing::Each;
using testing::StrEq;
using Identity = HostTest;

// The two ids differ in their third byte alone, 54 against 45.
constexpr auto componentClassId = "5653545661546f76616e746f72696c00";
constexpr auto controllerClassId = "5653455661546f76616e746f72696c00";

// The first character becomes the highest byte, so "VaTo" gives 0x5661546f. Four bytes are read
// whatever the length, so the text must not be shorter.
juce::uint32 code (const char* fourCharacters)
{
    return juce::ByteOrder::bigEndianInt (fourCharacters);
}

// An array parameter is really a pointer, so the size has to come from the type, which has 16
// bytes. A group size of 0 leaves out the spaces, which makes 32 digits in a row.
juce::String toHex (const Steinberg::TUID classId)
{
    return juce::String::toHexString (classId, sizeof (Steinberg::TUID), 0);
}

TEST_F (Identity, TheLibraryExportsItsEntriesAndNothingElse)
{
    // This format prints a bare name on each line, so that the lines are the symbols. As
    // runCommand mixes in the error output, a complaint from the tool fails the match as well.
    const auto symbols = runCommand ({ CMAKE_NM, "--dynamic", "--defined-only", "--format=just-symbols",
                                       PluginLibrary::getBundledFile().getFullPathName() });

    EXPECT_THAT (std::vector (symbols.lines.begin(), symbols.lines.end()),
                 testing::UnorderedElementsAre (
                     "VSTPluginMain", "GetPluginFactory", "InitDll", "ExitDll", "ModuleEntry", "ModuleExit",
                     "ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory", "ACFCanUnloadNow", "ACFStartup",
                     "ACFShutdown", "ACFGetSDKVersion", "NewPlugIn", "_PI_GetRoutineDescriptor"));

    PluginLibrary library (PluginLibrary::getBundledFile());
    EXPECT_TRUE (library.getEntry<bool()> ("InitDll")());
    EXPECT_TRUE (library.getEntry<bool()> ("ExitDll")());
    EXPECT_EQ (KERV_AAX_ENTRY (library, NewPlugIn)(), 0);
    EXPECT_EQ (KERV_AAX_ENTRY (library, _PI_GetRoutineDescriptor)(), 0);
}

TEST_F (Identity, AsVst2)
{
    using namespace Vst2;

    Vst2Plugin plugin (2);
    const auto& effect = plugin.getEffect();

    EXPECT_EQ (effect.uniqueID, code ("VaTo"));
    EXPECT_EQ (effect.version, 170);
    EXPECT_EQ (plugin.dispatch (effGetVendorVersion), 170);
    EXPECT_EQ (effect.numInputs, 2);
    EXPECT_EQ (effect.numOutputs, 2);
    EXPECT_EQ (effect.numParams, 0);
    EXPECT_EQ (effect.numPrograms, 1);
    // Whether the plug-in is silent when stopped is left open. Any other flag too many or too few
    // fails.
    EXPECT_EQ (effect.flags & ~effFlagsNoSoundInStop, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks);

    for (const auto& [opcode, expected] :
         { std::pair { effGetEffectName, "vantoril" }, std::pair { effGetProductString, "vantoril" },
           std::pair { effGetVendorString, "Kervworks" }, std::pair { effGetProgramName, "vantoril" } })
    {
        // Cleared for each question, as three of the answers are alike and one left over from the
        // last call would pass.
        char text[65] {};
        plugin.dispatch (opcode, 0, 0, text);
        EXPECT_STREQ (text, expected);
    }

    // In VST 2 an answer of -1 is a plain no, whereas 0 would mean that the plug-in does not know.
    for (std::string ability : { "receiveVstMidiEvent", "sendVstMidiEvent" })
        EXPECT_EQ (plugin.dispatch (effCanDo, 0, 0, ability.data()), -1);

    // FST lacks the number of the bypass call, and a host and a plug-in that share a wrong one would still agree.
    EXPECT_EQ (plugin.dispatch (44, 0, 1), 1);

    // Both spellings must lead to the class that AsVst3 finds in the factory, or a host that
    // replaces the VST 2 plug-in would look for one that is not there.
    for (const auto* query : { "stCA", "stCa" })
    {
        Steinberg::TUID replacement {};
        plugin.dispatch (effVendorSpecific, static_cast<int> (code (query)), code ("FUID"), replacement);
        EXPECT_EQ (toHex (replacement), componentClassId);
    }
}

TEST_F (Identity, AsVst3)
{
    using namespace Steinberg;

    const Vst3Plugin plugin (2);
    // Declared after the plug-in, so that this reference to the factory is released first.
    const FUnknownPtr<IPluginFactory2> factory (&plugin.getFactory());

    PFactoryInfo maker;
    factory->getFactoryInfo (&maker);
    EXPECT_STREQ (maker.vendor, "Kervworks");
    EXPECT_EQ (maker.flags, PFactoryInfo::kUnicode);
    // The loop below asks for classes 0 and 1, so a smaller count has to end the test here.
    ASSERT_EQ (factory->countClasses(), 2);

    for (const auto& [index, classId, category] : { std::tuple { 0, componentClassId, "Audio Module Class" },
                                                    std::tuple { 1, controllerClassId, "Component Controller Class" } })
    {
        PClassInfo2 info;
        factory->getClassInfo2 (index, &info);

        EXPECT_EQ (toHex (info.cid), classId);
        EXPECT_STREQ (info.category, category);
        EXPECT_STREQ (info.name, "vantoril");
        EXPECT_STREQ (info.vendor, "Kervworks");
        EXPECT_STREQ (info.version, "1.7");
        EXPECT_STREQ (info.subCategories, "Fx");
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
    }

    EXPECT_EQ (plugin.getController().getParameterCount(), 1) << "only the wrapper's bypass";
}

TEST_F (Identity, AsAax)
{
    PluginLibrary library (PluginLibrary::getBundledFile());

    aax::EffectDescriptor effect {};
    ASSERT_EQ (KERV_AAX_ENTRY (library, ACFRegisterPlugin) (&effect), aax::Result::success);
    EXPECT_STREQ (effect.effectId, "com.Kervworks.vantoril");
    EXPECT_STREQ (effect.manufacturerName, "Kervworks");
    EXPECT_THAT (effect.packageNames, Each (StrEq ("vantoril")));
    EXPECT_THAT (effect.effectNames, Each (StrEq ("vantoril")));
    EXPECT_EQ (effect.packageVersion, 0x10700u);
    EXPECT_EQ (effect.category, 0u);
    ASSERT_EQ (effect.numComponents, 2);

    for (const auto& [index, nativeId, audioSuiteId] :
         { std::tuple { 0, "jcaa", "jyaa" }, std::tuple { 1, "jcab", "jyab" } })
    {
        aax::ComponentDescriptor component {};
        KERV_AAX_ENTRY (library, ACFRegisterComponent) (index, &component);

        // FieldsAre takes the fields in the order of their declaration and needs a matcher for
        // each, so a field added to the struct has to be added here. Component 0 has 1 in its
        // first two fields, component 1 has 2.
        EXPECT_THAT (component, testing::FieldsAre (index + 1, index + 1, code ("KERV"), code ("VaTo"), code (nativeId),
                                                    code (audioSuiteId), true, true));
    }

    std::uint32_t version = 0;
    KERV_AAX_ENTRY (library, ACFGetSDKVersion) (&version);
    EXPECT_EQ (version, aax::interfaceVersion);
}

TEST_F (Identity, TheAaxEntriesRefuseWhatTheyCannotServe)
{
    using aax::Result;

    PluginLibrary library (PluginLibrary::getBundledFile());
    auto& getClassFactory = KERV_AAX_ENTRY (library, ACFGetClassFactory);
    auto& canUnloadNow = KERV_AAX_ENTRY (library, ACFCanUnloadNow);
    const aax::ClassFactory* factory = nullptr;

    // Compared as a number, since a wrong value in the enum would agree with itself.
    EXPECT_EQ (static_cast<int> (KERV_AAX_ENTRY (library, ACFRegisterPlugin) (nullptr)), -20004);
    EXPECT_EQ (KERV_AAX_ENTRY (library, ACFRegisterComponent) (0, nullptr), Result::nullObject);
    EXPECT_EQ (getClassFactory (code ("jcaa"), nullptr), Result::nullObject);
    // No AaxPlugin has been made yet, so even an id that AsAax finds registered is refused.
    EXPECT_EQ (getClassFactory (code ("jcaa"), &factory), Result::notStarted);

    {
        const AaxPlugin plugin (1);
        EXPECT_EQ (getClassFactory (code ("jyab"), &factory), Result::success);
        EXPECT_EQ (getClassFactory (code ("jcac"), &factory), Result::unknownComponent);
        // The success before may have set the pointer, and the refusal has to clear it.
        EXPECT_EQ (factory, nullptr);
        EXPECT_EQ (canUnloadNow(), Result::stillInUse);
    }

    // The plug-in went with its scope, and nothing else may still hold the library.
    EXPECT_EQ (canUnloadNow(), Result::success);
}

} // namespace
} // namespace kerv::test
