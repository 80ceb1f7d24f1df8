#include "roles/FZkPlayer.h"

#include "Pawn.h"
#include "game/FZkGameMgr.h"

void FZkPlayer::ZkSetHidden(bool bHidden)
{
    if (GZkGameMgr && GZkGameMgr->IsInMatinee())
        bHidden = GZkGameMgr->GetMyPlayer() == this || GZkGameMgr->GetbHideOtherPlayerInMatinee();
    if (Pawn)
        Pawn->bHidden = bHidden;
}

void FZkPlayer::AnimEndNotify(INT)
{
    // The ends of knock-backs, queued fight actions and revive prompts come
    // with the role code.
}

void FZkPlayer::Tick(FLOAT)
{
    // The role's actions, speech and looks come with the role code.
}
