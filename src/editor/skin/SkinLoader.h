#pragma once

#include "editor/skin/Skin.h"

namespace kerv
{

/** Decodes a skin's pictures on a thread of its own, with a change message after each. Driven by the message thread. */
class Skin::Loader final : public juce::ChangeBroadcaster, private juce::Thread
{
public:
    Loader() : Thread ("skinloader") {}
    ~Loader() override { stop(); }

    /** The pictures must live until the loader has finished or is stopped. */
    void start (std::vector<SkinPicture*> picturesToLoad);

    /** Waits for the picture in hand, and gives up the rest. */
    void stop();

    /** Exactly 1 when nothing is left to load. */
    [[nodiscard]] double getProgress() const { return progress; }
    [[nodiscard]] bool isLoading() const { return getProgress() < 1.0; }

private:
    void run() override;

    std::vector<SkinPicture*> pictures;
    std::atomic<double> progress { 1.0 };
};

} // namespace kerv
