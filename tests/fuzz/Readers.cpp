/*
 * Writes a document to the path that its first byte stands for, makes an instance over it, and
 * takes that through a save and a restore. No later call names the file of a skin, of the marks or
 * of the text table, so it must be in place before the instance is made. A chunk has no file and
 * goes into the instance directly, while a preset is first chosen, loaded, undone and redone.
 */
#include "fuzz/Readers.h"

#include "editor/skin/KERVSkin.h"
#include "editor/skin/SkinLoader.h"
#include "foundation/services/Files.h"
#include "processor/presets/UndoablePresetChange.h"

#include "support/Messages.h"
#include "support/Pictures.h"
#include "support/TestInstance.h"

namespace kerv::test
{
namespace
{

juce::File getFileFor (char reader)
{
    switch (reader)
    {
        case 'p': return getMakerUserFolder().getChildFile ("vantoril/presets/a.xml");
        case 's': return getMakerCommonFolder().getChildFile ("vantoril/skins/default/skin.kervskin");
        case 'm': return getMakerUserFolder().getChildFile ("frequency lists/default.xml");
        case 't': return getMakerCommonFolder().getChildFile ("vantoril/texts.json");
        // The empty file is how feedReader knows that it has a chunk.
        default: return {};
    }
}

void playAndDraw (TestInstance& instance, const std::function<void (std::string_view)>& stepEnded)
{
    std::ignore =
        deliverMessagesUntil ([&] { return ! instance.getMultiFxProduct().getSkin().getLoader().isLoading(); });
    stepEnded ("loading the skin");

    instance.prepare();
    const auto editor = instance.openEditor();
    editor->setSize (300, 100);
    stepEnded ("opening the editor");

    juce::AudioSampleBuffer block (2, instance.getSettings().getBlockSize());
    block.clear();
    // A single full sample in silence has a flat spectrum, so that no frequency is left out.
    block.setSample (0, 0, 1.0f);
    instance.process (block);

    std::ignore = render (*editor);
    stepEnded ("playing and drawing");
}

} // namespace

void feedReader (std::string_view input, bool shouldDraw, const std::function<void (std::string_view)>& stepEnded)
{
    // Reading the front of an empty view is undefined.
    if (input.empty())
        return;

    const auto ended = [&stepEnded] (std::string_view step)
    {
        // The default argument is an empty function, and calling one throws.
        if (stepEnded)
            stepEnded (step);
    };

    const auto reader = input.front();
    const auto document = input.substr (1);
    const auto file = getFileFor (reader);
    std::ignore = writeDocument (document, file);

    auto instance = std::make_unique<TestInstance>();
    ended ("making an instance");

    if (file == juce::File())
    {
        // After 'c' eight bytes go before the text, so that "c<a/>" gives a chunk of twelve. They
        // may hold no zero, where the C string would end.
        const auto chunk = (reader == 'c' ? "VC2!\xff\xff\xff\x7f" : "") + std::string (document);
        instance->setStateInformation (chunk.data(), static_cast<int> (chunk.size()));
        ended ("restoring the chunk");
    }
    else if (reader == 'p')
    {
        auto& history = instance->getHistory();
        history.perform (std::make_unique<PresetListBase::UndoablePresetChange> (instance->getPresets(), file));
        ended ("choosing the preset");
        instance->getPresets().applyPresetFile (file, &history);
        ended ("loading the preset");
        history.undo();
        ended ("undoing");
        history.redo();
        ended ("redoing");
    }

    const auto saved = instance->saveChunk();
    ended ("saving");
    instance->restoreChunk (saved);
    ended ("restoring what was saved");

    if (shouldDraw)
        playAndDraw (*instance, ended);

    deliverMessages();
    instance.reset();
    ended ("deleting the instance");
    // The fuzzer keeps one set of folders for all its inputs, so a file left here would meet the
    // next instance.
    file.deleteFile();
}

} // namespace kerv::test
