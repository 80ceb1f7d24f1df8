#include "roles/player/FZkPlayer.h"

#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/DisappearEffects.h"
#include "roles/pawns/AZkBasePawn.h"

FZkPlayer::FZkPlayer(_ZK_RoleBaseLook InLook, FVector Location, FRotator Rotation, bool bInDead,
                     APawn* InPawn)
{
    guard(FZkPlayer::FZkPlayer);
    Pawn = InPawn;
    Look = InLook;
    bDead = bInDead;
    // The battle-suit body of the activities comes with the avatar code;
    // every player is built with the ordinary body.
    if (!SpawnSkeletalAvatarPawn(Location, Rotation))
        return;
    PathMove.SetPawn(Pawn);
    PathMove.SetKind(FZkPathMove::KIND_Player);
    bPawnReady = 1;
    unguard;
}

FZkPlayer::~FZkPlayer()
{
    guard(FZkPlayer::~FZkPlayer);
    ForgetDisappearEffect(*this);
    PathMove.SetPawn(nullptr);
    Pawn = ZkLiveActor(Pawn);
    if (!Pawn)
        return;
    ZkDestroyActor(Pawn->AllyFlagActor);
    if (GZkGameMgr)
        GZkGameMgr->PurgeSelectActor(Pawn);
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn); Own && Own->OwnerRole == this)
        Own->OwnerRole = nullptr;
    unguard;
}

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

void FZkPlayer::Tick(FLOAT DeltaSeconds)
{
    guard(FZkPlayer::Tick);
    FZkBaseRole::Tick(DeltaSeconds);
    // The disappear effect, which comes before the walk, and the actions,
    // speech and looks after it come with the role code.
    PathMove.CheckMove(DeltaSeconds);
    unguard;
}
