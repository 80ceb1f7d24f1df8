// The duel's display: the count-down before it starts, the flag that drops
// onto the duel's centre and rises when it ends (the fight manager's tick
// moves it and warns at the boundary).
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/RelayLookups.h"
#include "game/manager/ZkUi.h"
#include "roles/pawns/ZkActors.h"

namespace
{
const BYTE CountdownSeconds = 4; // the first line says one more
const FLOAT FlagHeight = 300.f;
const FLOAT FlagCollisionHeight = 200.f;
const FLOAT FlagCollisionRadius = 50.f;

void PlayAcceptSound()
{
    // A missing sound leaves Sound null and is passed over silently, as is an engine without
    // audio.
    USound* Sound = LoadObject<USound>(nullptr, TEXT("Other.Accept"), nullptr, LOAD_NoWarn);
    if (Sound && GGameEngine && GGameEngine->Audio)
        GGameEngine->Audio->PlaySound(nullptr, 6, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
}
} // namespace

// Restarts the count-down from its beginning, even if one is already running. The remaining
// seconds are stored as 4 and the text adds one, so the first message reads 5.
void FZkFightMgr::ReadyToDuel()
{
    guard(FZkFightMgr::ReadyToDuel);
    DuelCountdownTime = 0.f;
    DuelCountdownSeconds = CountdownSeconds;
    const FString Text =
        FString::Printf(*appBig5ToString("「切磋即將開始，還有%d秒」"), INT(DuelCountdownSeconds) + 1);
    if (ZkUi::Present())
    {
        ZkUi::HudAndChat(FColor(255, 255, 0, 255), 2.f, Text);
    }
    unguard;
}

void FZkFightMgr::CreateDuelFlag(FVector Location)
{
    guard(FZkFightMgr::CreateDuelFlag);
    ULevel* Level = ZkRoles::Level();
    // The flag actor is spawned once and reused by later duels. A failed spawn leaves the pointer
    // null, and the next call tries again.
    if (!DuelFlag && Level)
    {
        DuelFlag = Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, FVector(0, 0, 0), FRotator());
        if (DuelFlag)
        {
            DuelFlag->CollisionHeight = FlagCollisionHeight;
            DuelFlag->CollisionRadius = FlagCollisionRadius;
        }
    }
    if (!DuelFlag)
        return;
    // Checked apart from the spawn, so an actor whose mesh failed to load earlier gets another
    // attempt here.
    if (!DuelFlag->Mesh)
        if (USkeletalMesh* Mesh =
                LoadObject<USkeletalMesh>(nullptr, TEXT("j1_k.j1005_k"), nullptr, LOAD_NoWarn))
            DuelFlag->SetMesh(Mesh);
    // The flag starts 300 units above the centre, while DuelFlagBaseHeight keeps the centre's own
    // height as the reference for its movement.
    DuelFlag->SetLocation(Location + FVector(0, 0, FlagHeight));
    DuelFlag->LoopAnim(FName(TEXT("1")), 1.f, 0.f, 0);
    DuelFlagBaseHeight = Location.Z;
    DuelFlagTime = 0.f;
    bInDuel = 1;
    PlayAcceptSound();
    unguard;
}

// Clearing bInDuel turns the movement round, and the time restarts so that the rise is measured
// from this call. Without a flag neither value changes.
void FZkFightMgr::MoveUpDuelFlag()
{
    guard(FZkFightMgr::MoveUpDuelFlag);
    if (!DuelFlag)
        return;
    bInDuel = 0;
    DuelFlagTime = 0.f;
    unguard;
}
