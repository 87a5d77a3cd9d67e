#include "support/HangGuard.h"
#include "support/JuceTest.h"

namespace kerv::test
{
namespace
{

using MessageQueueTest = JuceTest;

double millisecondsToDeliver (int count)
{
    int delivered = 0;

    for (int i = 0; i < count; ++i)
        juce::MessageManager::callAsync ([&delivered] { ++delivered; });

    const auto start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_TRUE (deliverMessagesUntil ([&] { return delivered == count; }, 600000));
    return juce::Time::getMillisecondCounterHiRes() - start;
}

// A damaged state of thousands of items posts as many messages at once: each item announces itself.
TEST_F (MessageQueueTest, ABurstOfMessagesIsDeliveredInTimeThatGrowsWithIt)
{
    const HangGuard guard ("delivering a burst of messages", std::chrono::minutes (2));
    constexpr int burst = 50000;

    const auto once = millisecondsToDeliver (burst);
    EXPECT_LT (millisecondsToDeliver (4 * burst), std::max (1000.0, 8.0 * once));
}

} // namespace
} // namespace kerv::test
