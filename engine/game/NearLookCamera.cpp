// The near-look camera on an NPC; the camera work comes with the near-look
// code.
#include "game/FZkGameMgr.h"

void FZkGameMgr::SetNearlookTarget(FZkNpc* Npc)
{
    NearlookNpc = Npc;
}

void FZkGameMgr::TickNearlookEye(FLOAT) {}
