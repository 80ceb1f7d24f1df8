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

void FZkPlayer::Tick(FLOAT DeltaSeconds)
{
    SpeechTimer += DeltaSeconds;
}
