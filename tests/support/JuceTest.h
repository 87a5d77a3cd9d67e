#pragma once

#include "support/DataFolders.h"
#include "support/FakeDialogs.h"
#include "support/Messages.h"

#include <gmock/gmock.h>

namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}
} // namespace juce

namespace kerv::test
{

/** The fixture of every test that needs JUCE running: fresh singletons, empty data folders and no real dialogs. */
class JuceTest : public testing::Test
{
protected:
    DataFolders folders;
    juce::ScopedJuceInitialiser_GUI juceRunning;
    FakeDialogs dialogs;
};

/** JUCE asserts when a component that is not showing takes the keyboard focus, as every text editor does. */
inline void showOnScreen (juce::Component& component)
{
    component.setSize (std::max (1, component.getWidth()), std::max (1, component.getHeight()));
    component.setVisible (true);
    component.addToDesktop (0);
}

/** Whether JUCE found a screen, which tools/with-display provides. */
[[nodiscard]] inline bool hasDisplay()
{
    return ! juce::Desktop::getInstance().getDisplays().displays.isEmpty();
}

} // namespace kerv::test

/** Skips a test that needs a screen where there is none, and says why it needs one. */
#define KERV_SKIP_WITHOUT_A_DISPLAY(reason)                                                                            \
    if (::kerv::test::hasDisplay())                                                                                    \
    {                                                                                                                  \
    }                                                                                                                  \
    else                                                                                                               \
        GTEST_SKIP() << "needs a display, as " reason "; run it under tools/with-display"
