#pragma once

#include "foundation/model/OwnedList.h"

namespace kerv
{

/** Where a removed item waits, alive and unchanged, so that its removal can be undone. */
class TrashList final : public OwnedList<ListItem>
{
};

[[nodiscard]] inline bool isTrash (const List* list)
{
    return dynamic_cast<const TrashList*> (list) != nullptr;
}

} // namespace kerv
