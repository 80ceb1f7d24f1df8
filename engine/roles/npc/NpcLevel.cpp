// The NPC's level as its type record gives it.
#include "roles/npc/FZkNpc.h"

#include "roles/managers/NpcRecords.h"

WORD FZkNpc::GetLv() const
{
    return ClientData ? ClientData->Level() : 0;
}
