#include "support/JuceTest.h"
#include "support/Pictures.h"

namespace kerv::test
{
namespace
{

using PaintingTest = JuceTest;

struct Patch : juce::Component
{
    Patch (bool opaque, juce::Rectangle<int> area)
    {
        setOpaque (opaque);
        setBounds (area);
    }

    void paint (juce::Graphics& g) override
    {
        ++paints;
        g.fillAll (juce::Colours::grey);
    }

    int paints = 0;
};

// A child that an opaque sibling above hides is not painted at all, and no other child is left out: not one that is
// opaque itself, nor one that a sibling below, a transparent one or one that covers part of it lies over.
TEST_F (PaintingTest, OnlyAnOpaqueSiblingAboveLeavesOutTheChildThatItHides)
{
    const juce::Rectangle whole (40, 40);

    struct Case
    {
        const char* name;
        bool childIsOpaque, coverIsOpaque, coverIsAbove;
        juce::Rectangle<int> coverArea;
        int childPaints, coverPaints;
    };

    const Case cases[] {
        { "an opaque cover above", false, true, true, whole, 0, 1 },
        { "an opaque cover above an opaque child", true, true, true, whole, 0, 1 },
        { "an opaque cover above part of it", false, true, true, whole.withWidth (20), 1, 1 },
        { "a transparent cover above", false, false, true, whole, 1, 1 },
        { "an opaque cover below", false, true, false, whole, 1, 1 },
        { "an opaque child under a transparent cover", true, false, true, whole, 1, 1 },
        { "an opaque child over an opaque cover", true, true, false, whole, 1, 0 },
    };

    for (const auto& each : cases)
    {
        juce::Component parent;
        parent.setSize (whole.getWidth(), whole.getHeight());

        // Transparent siblings keep the two apart in the order of the children, and one more lies on top of all.
        const auto corner = whole.withSize (1, 1);
        Patch child (each.childIsOpaque, whole), cover (each.coverIsOpaque, each.coverArea);
        Patch between (false, corner), alsoBetween (false, corner), onTop (false, corner);
        auto* const lower = each.coverIsAbove ? &child : &cover;
        auto* const upper = each.coverIsAbove ? &cover : &child;

        for (auto* patch : { lower, &between, &alsoBetween, upper, &onTop })
            parent.addAndMakeVisible (patch);

        std::ignore = render (parent);
        EXPECT_EQ (child.paints, each.childPaints) << each.name;
        EXPECT_EQ (cover.paints, each.coverPaints) << each.name;
    }
}

} // namespace
} // namespace kerv::test
