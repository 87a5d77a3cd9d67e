/*
 * Exercises the services that components share: finding a history or lock through the parents,
 * help requests, the text table, dialogs and labels that edit a name. Several of them act through
 * the message loop, so the tests deliver messages before they look at the result. Others must cope
 * with an owner or object that dies first, and the tests destroy it halfway. The last test checks
 * the allocation guard itself.
 */
#include "foundation/model/SimpleNamableObject.h"
#include "foundation/services/HelpRenderer.h"
#include "foundation/services/Translate.h"
#include "foundation/ui/NamableObjectLabel.h"

#include "support/AllocationGuard.h"
#include "support/JuceTest.h"
#include "support/TestEditor.h"

#include <gtest/gtest-spi.h>

namespace kerv::test
{
namespace
{

using ServicesTest = JuceTest;

// The search starts at the parent, not at the component itself: inner has a history of its own,
// yet asking for inner gives the one of outer. For outer, which has no parent, no transaction is
// begun, and its lock is the same one that a null component gets.
TEST_F (ServicesTest, ComponentsFindLockAndHistoryInTheirNearestParent)
{
    TestEditor outer, inner;
    juce::Component control;
    outer.addChildComponent (inner);
    inner.addChildComponent (control);

    EXPECT_EQ (HistorySource::findHistory (&control), &inner.history);
    EXPECT_EQ (HistorySource::findHistory (&inner), &outer.history);
    EXPECT_EQ (beginTransaction (HistorySource::findHistory (&outer), "edit"), nullptr);
    EXPECT_EQ (&LockSource::findLock (&control), &inner.getLock());
    EXPECT_EQ (&LockSource::findLock (&outer), &LockSource::findLock (nullptr));
}

TEST_F (ServicesTest, OnlyTheLastHelpRequestIsShown)
{
    // The renderer only records which source it was given, so these need no help component to
    // return.
    struct Source : HelpCompSource
    {
        std::unique_ptr<juce::Component> createHelp() override { return nullptr; }
    } first, second;

    struct Renderer : juce::Component, HelpRenderer
    {
        void renderHelpSource (HelpCompSource& source) override { shown.push_back (&source); }
        int getHelpDelay() const override { return 0; }

        std::vector<HelpCompSource*> shown;
    } renderer;

    juce::Component control;
    renderer.addChildComponent (control);

    // Even with a delay of 0 nothing is shown during the call itself. The second request therefore
    // arrives while the first is still waiting, and takes its place.
    HelpRenderer::showHelpSource (&first, &control, true);
    HelpRenderer::showHelpSource (&second, &control, true);
    EXPECT_TRUE (renderer.shown.empty());

    ASSERT_TRUE (deliverMessagesUntil ([&] { return ! renderer.shown.empty(); }));
    EXPECT_THAT (renderer.shown, testing::ElementsAre (&second));
}

TEST_F (ServicesTest, TextsAreFoundFilledInOrMarkedAsMissing)
{
    auto& texts = *Translate::getInstance();

    // An empty text, one cut off in the middle and one of 100000 open brackets all leave no table.
    // A lookup then gives the key between dollar signs, whereas a good table that lacks the entry
    // gives the "!! x.b !!" form below.
    for (const auto& broken : { std::string(), std::string ("{\"a\":"), std::string (100000, '[') })
    {
        texts.setTable (broken);
        EXPECT_EQ (texts.lookup ("a", "b"), "$b$");
        EXPECT_EQ (texts.lookupIndexed ("a", 0), "");
    }

    texts.setTable (R"({ "a": { "b": "$v$ of $w$", "n": 7 }, "default": { "14": "power" } })");
    // Only placeholders with a value are filled in: v becomes 25, while $w$ stays as it is.
    EXPECT_EQ (texts.lookup ("a", "b", { { "v", "25" } }), "25 of $w$");
    EXPECT_EQ (texts.lookup ("a", "n"), "7");
    EXPECT_EQ (texts.lookup ("x", "b"), "!! x.b !!");
    EXPECT_EQ (texts.lookup ("", "b"), "!! .b !!");
    EXPECT_EQ (texts.lookupIndexed ("", 14), "power");
}

TEST_F (ServicesTest, TheTextTableIsRefusedForItsDepthOrItsSizeAloneWhereverTheBracketsStand)
{
    auto& texts = *Translate::getInstance();
    // A depth of 30 is accepted below and one of 200 refused.
    const auto nest = [] (int depth, const std::string& inside) {
        return std::string (static_cast<size_t> (depth), '[') + inside + std::string (static_cast<size_t> (depth), ']');
    };
    // The loop writes count - 1 members and "end" makes it count. With "a", "b" and "c" a count of
    // 9997 comes to 10000, which is accepted, and 9998 comes to 10001, which is refused.
    const auto withMembers = [] (int count, const std::string& text)
    {
        std::string members;

        for (int i = 1; i < count; ++i)
            members += "\"k" + std::to_string (i) + "\": \"" + text + "\", ";

        return R"({ "a": { "b": "ok" }, "c": { )" + members + R"("end": 0 } })";
    };

    juce::String many;

    // These 600 pairs of brackets stand inside a text, so they must not count towards the nesting.
    for (int i = 0; i < 300; ++i)
        many << "{x} [y] ";

    // Single quotes open a string too, and a double one inside them opens none.
    for (const auto& [json, found] :
         { std::pair { R"({ "a": { "b": ")" + many.toStdString() + R"(\"{[" } })", many + "\"{[" },
           { R"({ "a": { "b": "ok" }, "c": )" + nest (30, R"(' "[', "\"")") + " }", "ok" },
           { R"({ "a": { "b": "ok" }, "c": )" + nest (200, "") + " }", "$b$" },
           { R"({ "a": { "b": "ok" }, "c": [ '"', )" + nest (200, "") + " ] }", "$b$" },
           // Ten thousand members in all, with "a", "b" and "c"; a colon inside a text is none.
           { withMembers (10000 - 3, "a colon: in a text"), "ok" },
           { withMembers (10000 - 2, "v"), "$b$" } })
    {
        texts.setTable (json);
        EXPECT_EQ (texts.lookup ("a", "b"), found) << json.substr (0, 60);
    }
}

TEST_F (ServicesTest, TheTextTableCanBeReplacedWhileOtherThreadsRead)
{
    // Both threads install the same table, so the lookup must find the text whichever thread came
    // last. A marker for a missing text would mean that a reader saw the table in between.
    const auto reload = []
    {
        for (int i = 0; i < 500; ++i)
        {
            Translate::getInstance()->setTable (R"({ "a": { "b": "text" } })");
            ASSERT_EQ (Translate::getInstance()->lookup ("a", "b"), "text");
        }
    };

    // Both threads are joined when they go out of scope, at the end of the test.
    const std::jthread first (reload), second (reload);
}

TEST_F (ServicesTest, AnswersReachOnlyLivingOwners)
{
    auto owner = std::make_unique<juce::Component>();
    int numAnswers = 0;
    // The owner is captured by reference, so each question is asked for the owner as it is at that
    // moment. The first is dismissed, the second answered, and the third loses its owner before
    // the answer, which leaves one.
    const auto ask = [&] { Dialogs::confirmInMenu ("sure?", owner.get(), [&] { ++numAnswers; }); };

    ask();
    dialogs.pickId (0);
    ask();
    dialogs.pick ("sure?");
    ask();
    owner.reset();
    dialogs.pick ("sure?");

    EXPECT_EQ (numAnswers, 1);
}

TEST_F (ServicesTest, RealDialogsCloseWithTheirOwner)
{
    KERV_SKIP_WITHOUT_A_DISPLAY ("real dialogs open on a screen");
    Dialogs::setPresenter (nullptr);
    // Takes any arguments, so it fits both kinds of dialog and fails the test if either one
    // answers.
    const auto onAnswer = [] (auto&&...) { ADD_FAILURE(); };

    auto owner = std::make_unique<juce::Component>();
    Dialogs::confirm ("title", "message", owner.get(), onAnswer);
    Dialogs::chooseFile ({ Dialogs::FileRequest::Purpose::open, "open", folders.root }, owner.get(), onAnswer);
    EXPECT_GT (juce::Desktop::getInstance().getNumComponents(), 0);

    owner.reset();
    deliverMessages();
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

TEST_F (ServicesTest, ALabelAndItsObjectRenameEachOther)
{
    auto object = std::make_unique<SimpleNamableObject>();
    NamableObjectLabel label (*object);
    showOnScreen (label);

    const auto type = [&] (const juce::String& text)
    {
        label.showEditor();
        label.getCurrentTextEditor()->setText (text);
        // Passing false keeps what was typed instead of discarding it.
        label.hideEditor (false);
    };

    type ("bass");
    EXPECT_EQ (object->getName(), "bass");

    object->setName ("drums");
    object->setNameLocked (true);
    deliverMessages();
    EXPECT_EQ (label.getText(), "drums");
    EXPECT_FALSE (label.isEditable());

    // The label outlives its object here, and typing into it must not touch the dead object. There
    // is no value left to compare.
    object.reset();
    type ("nobody");
}

TEST_F (ServicesTest, TheAllocationGuardSeesJuceContainersTakeAndGiveBackMemory)
{
    juce::Array<int> numbers;
    // The macro passes only if the block causes exactly one non-fatal failure with this text in
    // it. The first element makes the array allocate.
    EXPECT_NONFATAL_FAILURE (
        {
            const AllocationGuard guard;
            numbers.add (1);
        },
        "allocations or frees");

    // clear() gives back the storage that the step above allocated, so the order of the two blocks
    // matters.
    EXPECT_NONFATAL_FAILURE (
        {
            const AllocationGuard guard;
            numbers.clear();
        },
        "allocations or frees");
}

} // namespace
} // namespace kerv::test
