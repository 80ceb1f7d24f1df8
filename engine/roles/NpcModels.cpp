/*
 * Builds and frees NPC roles for display, putting an empty role in place of one whose pawn failed,
 * so callers still get an object.
 */
#include "roles/NpcModels.h"

#include "events/EventNpcRecords.h"
#include "roles/npc/FZkNpc.h"

FZkNpc* CreateNpcModel(WORD NpcType, FVector Location, FRotator Rotation)
{
    FZkNpc* Model = new FZkNpc(0, NpcType, NO_LAYOUT_MEMBER, Location, Rotation, 0);
    if (!Model->bPawnReady)
    {
        delete Model;
        Model = new FZkNpc();
    }
    // The fallback role was built without a type, so both paths set it here.
    Model->ModelID = NpcType;
    return Model;
}

void DestroyNpcModel(FZkNpc* Model)
{
    delete Model;
}
