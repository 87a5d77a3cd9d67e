/*
 * Keeps each channel pointer once and broadcasts after every call, even one that left the list as
 * it was.
 */
#include "analyser/engine/AnalyzerChannelList.h"

namespace kerv
{

void AnalyzerChannelList::add (AnalyserChannel& channel)
{
    channels.addIfNotAlreadyThere (&channel);
    sendChangeMessage();
}

void AnalyzerChannelList::remove (AnalyserChannel& channel)
{
    channels.removeAllInstancesOf (&channel);
    sendChangeMessage();
}

} // namespace kerv
