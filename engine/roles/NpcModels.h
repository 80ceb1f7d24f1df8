// NPC roles made only to be shown (the near look's model): built from an
// NPC type as any NPC, but not in the NPC manager; made and destroyed by
// their user.
#pragma once

#include "Core.h"

class FZkNpc;

// An NPC of that type with its pawn in the current level (ID 0, no event
// layout); the pawn stays null when its looks can't be built.
ENGINE_API FZkNpc* CreateNpcModel(WORD NpcType, FVector Location, FRotator Rotation);
// Frees the role with its pawn.
ENGINE_API void DestroyNpcModel(FZkNpc* Model);
