/*
 * Shows that assigning to a Saved value waits while another thread holds a StateLock, and that the
 * holder still reads the old value.
 */
#include "foundation/model/Saved.h"

#include "support/JuceTest.h"

#include <optional>
#include <thread>

namespace kerv::test
{

TEST (SavedTest, AWriteWaitsForTheSaveThatHoldsTheLock)
{
    Saved<juce::String> name { "before" };
    std::atomic<bool> written = false;
    std::optional<StateLock> save;
    save.emplace();

    std::jthread writer (
        [&]
        {
            name = "after";
            written = true;
        });

    juce::Thread::sleep (50);
    EXPECT_FALSE (written);
    EXPECT_EQ (name.get(), "before");

    // Joining before this release would wait for ever.
    save.reset();
    writer.join();
    EXPECT_EQ (name.get(), "after");
}

} // namespace kerv::test
