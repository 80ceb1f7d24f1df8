// First version of the shown NPC models: a plain pawn stands in the place;
// the NPC's looks come with the NPC code.
#include "roles/NpcModels.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "roles/npc/FZkNpc.h"

namespace
{
const WORD ModelVariant = 255;

ULevel* CurrentLevel()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}
} // namespace

FZkNpc* CreateNpcModel(WORD NpcType, FVector Location, FRotator Rotation)
{
    FZkNpc* Model = new FZkNpc(0, NpcType, ModelVariant, Location, Rotation, 0);
    Model->ModelID = NpcType;
    if (ULevel* Level = CurrentLevel())
        Model->Pawn =
            Cast<APawn>(Level->SpawnActor(APawn::StaticClass(), NAME_None, Location, Rotation, nullptr, 1));
    return Model;
}

void DestroyNpcModel(FZkNpc* Model)
{
    if (!Model)
        return;
    if (Model->Pawn && CurrentLevel())
        CurrentLevel()->DestroyActor(Model->Pawn);
    delete Model;
}
