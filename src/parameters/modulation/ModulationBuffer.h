#pragma once

#include <span>
#include <vector>

namespace kerv
{

/** A block of modulation values. Its storage only grows. */
class ModulationBuffer
{
public:
    /** Sizes the block and sets every value. */
    void assign (int numSamples, double value) { samples.assign (static_cast<std::size_t> (numSamples), value); }

    [[nodiscard]] int size() const { return static_cast<int> (samples.size()); }
    [[nodiscard]] std::span<double> getSamples() { return samples; }
    [[nodiscard]] std::span<const double> getSamples() const { return samples; }

private:
    std::vector<double> samples;
};

} // namespace kerv
