// NPC roles made only to be shown (the near look's model): not in the NPC
// manager, made and destroyed by their user.
#pragma once

#include "Core.h"

class FZkNpc;

// An NPC role of that type with its pawn in the current level (ID 0,
// variant 255); the pawn stays null when it can't be spawned.
ENGINE_API FZkNpc* CreateNpcModel(WORD NpcType, FVector Location, FRotator Rotation);
// Takes the pawn out of the level and frees the role.
ENGINE_API void DestroyNpcModel(FZkNpc* Model);
