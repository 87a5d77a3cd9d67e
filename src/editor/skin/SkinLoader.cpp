#include "editor/skin/SkinLoader.h"

namespace kerv
{

void Skin::Loader::start (std::vector<SkinPicture*> picturesToLoad)
{
    stop();
    pictures = std::move (picturesToLoad);
    progress = 0.0;

    // Without a thread, each picture is decoded when it is first painted.
    if (pictures.empty() || ! startThread())
        progress = 1.0;
}

void Skin::Loader::stop()
{
    stopThread (-1);
    progress = 1.0;
}

void Skin::Loader::run()
{
    for (size_t done = 0; done < pictures.size() && ! threadShouldExit();)
    {
        pictures[done++]->load();
        progress = static_cast<double> (done) / static_cast<double> (pictures.size());
        sendChangeMessage();
    }
}

} // namespace kerv
