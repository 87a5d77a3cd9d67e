#include "HostTest.h"

#include "host/SavedState.h"

#include <thread>

namespace kerv::test
{
namespace
{

using namespace host;
using HostedLifetime = FormatTest;

TEST_P (HostedLifetime, InstancesComeAndGoWhileTheMessageThreadServesAnother)
{
    const auto resident = create();
    const SavedState residentState (*resident);

    // Every restore makes the message thread walk the list that the instances enter and leave.
    const std::jthread restorer (
        [&] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
                SavedState (*resident).restoreInto (*resident);
        });

    for (int i = 0; i < 30; ++i)
    {
        const auto visitor = create();
        residentState.restoreInto (*visitor);

        // Every other one goes with its restore still on the way.
        if (i % 2 == 0)
        {
            EXPECT_NE (SavedState (*visitor).getAnalyserId(), residentState.getAnalyserId());
        }
    }
}

KERV_TEST_ALL_FORMATS (HostedLifetime);

} // namespace
} // namespace kerv::test
