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
        default: return {};
    }
}

void playAndDraw (TestInstance& instance)
{
    std::ignore =
        deliverMessagesUntil ([&] { return ! instance.getMultiFxProduct().getSkin().getLoader().isLoading(); });

    instance.prepare();
    const auto editor = instance.openEditor();
    editor->setSize (300, 100);

    juce::AudioSampleBuffer block (2, instance.getSettings().getBlockSize());
    block.clear();
    block.setSample (0, 0, 1.0f);
    instance.process (block);

    std::ignore = render (*editor);
}

} // namespace

void feedReader (std::string_view input, bool shouldDraw)
{
    if (input.empty())
        return;

    const auto reader = input.front();
    const auto document = input.substr (1);
    const auto file = getFileFor (reader);
    std::ignore = writeDocument (document, file);

    TestInstance instance;

    if (file == juce::File())
    {
        const auto chunk = (reader == 'c' ? "VC2!\xff\xff\xff\x7f" : "") + std::string (document);
        instance.setStateInformation (chunk.data(), static_cast<int> (chunk.size()));
    }
    else if (reader == 'p')
    {
        auto& history = instance.getHistory();
        history.perform (std::make_unique<PresetListBase::UndoablePresetChange> (instance.getPresets(), file));
        instance.getPresets().applyPresetFile (file, &history);
        history.undo();
        history.redo();
    }

    instance.restoreChunk (instance.saveChunk());

    if (shouldDraw)
        playAndDraw (instance);

    deliverMessages();
    file.deleteFile();
}

} // namespace kerv::test
