#pragma once

#include <functional>
#include <string_view>

namespace kerv::test
{

/** Hands a document to one of the plug-in's readers, and then saves, and perhaps draws, whatever that made of it.

    The first byte picks the reader: 'c' for the state chunk's text, 'p' for a preset, 's' for a skin, 'm' for the
    frequency marks, 't' for the text table and anything else for a raw chunk. Needs JUCE and DataFolders.
    Each step that a user could take alone is announced as it ends.
*/
void feedReader (std::string_view input, bool shouldDraw,
                 const std::function<void (std::string_view step)>& stepEnded = {});

} // namespace kerv::test
