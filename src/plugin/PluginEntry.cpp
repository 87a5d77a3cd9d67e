#include "analyser/model/vantorilFX.h"
#include "plugin/FrameworkReference.h"
#include "plugin/Identity.h"
#include "processor/frame/MultiFxFrame.h"
#include "processor/frame/MultiFxProduct.h"

namespace kerv
{
namespace
{

static_assert (std::string_view (identity::versionText) == VANTORIL_VERSION
                   && identity::decimalVersion == VANTORIL_DECIMAL_VERSION,
               "Hosts must be told the project's version, which the product writes into its states");

/** As the first virtual base of a class, it is built before every other part of the object and outlives them all. */
struct TearDownGuard
{
    // A VST 3 host may release the controller last. It then owns the instance, but does not keep JUCE running.
    FrameworkReference framework;
    std::optional<juce::MessageManagerLock> messageThreadLock;
};

/** A frame that a host may delete on any thread, although its model belongs to the message thread. */
class HostOwnedFrame final : private virtual TearDownGuard, public MultiFxFrame
{
public:
    ~HostOwnedFrame() override { messageThreadLock.emplace(); }
};

} // namespace
} // namespace kerv

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    using namespace kerv;

    // On Linux the message thread is not the host's until an editor opens.
    const juce::MessageManagerLock messageThreadLock;

    auto frame = std::make_unique<HostOwnedFrame>();
    frame->adoptProduct (std::make_unique<MultiFxProduct> (*frame, std::make_unique<vantorilFX::Factory>()));
    return frame.release();
}
