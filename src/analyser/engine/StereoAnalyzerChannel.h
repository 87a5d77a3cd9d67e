#pragma once

#include "analyser/engine/AnalyserChannel.h"

namespace kerv
{

class StereoAnalyzer;

/** A channel item that is shown while its analyser's switch of the same name is on. Message thread. */
class StereoAnalyzerChannel final : public AnalyserChannel
{
public:
    explicit StereoAnalyzerChannel (StereoAnalyzer& owner);

    [[nodiscard]] bool isShown() const override;
};

} // namespace kerv
