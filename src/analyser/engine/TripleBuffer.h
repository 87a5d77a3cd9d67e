#pragma once

#include <array>
#include <atomic>

namespace kerv
{

/** Hands the latest of a series of values from one writing thread to one reading thread. Neither ever waits. */
template <typename Value>
class TripleBuffer
{
public:
    explicit TripleBuffer (const Value& initial) : slots { initial, initial, initial } {}

    /** The writer's own slot, with outdated contents. */
    [[nodiscard]] Value& getDraft() { return slots[draft]; }

    /** The writer may go on reading what it published last, since the reader never writes a slot. */
    [[nodiscard]] const Value& getPublished() const { return slots[published]; }

    void publish()
    {
        published = draft;
        draft = spare.exchange (draft | freshFlag) & ~freshFlag;
    }

    /** Moves the reader on to the last value published. Returns whether there was a new one. */
    bool fetch()
    {
        if ((spare & freshFlag) == 0)
            return false;

        latest = spare.exchange (latest) & ~freshFlag;
        return true;
    }

    [[nodiscard]] const Value& getLatest() const { return slots[latest]; }

private:
    static constexpr unsigned freshFlag = 4;

    std::array<Value, 3> slots;
    unsigned draft = 0, latest = 1, published = 2;
    std::atomic<unsigned> spare { 2 };
};

} // namespace kerv
