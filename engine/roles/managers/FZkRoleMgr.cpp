#include "roles/managers/FZkRoleMgr.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/RoleLookData.h"

namespace
{
bool IsOwnPlayer(const FZkPlayer* Player)
{
    return GZkGameMgr && GZkGameMgr->GetMyPlayer() == Player;
}

void StopFollowingTeamMember()
{
    FZkFightMgr* Fight = GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;
    if (Fight && Fight->GetFollowTargetPawn())
        Fight->StopFollowingTeamMember();
}
} // namespace

FZkRoleMgr::FZkRoleMgr() {}

FZkRoleMgr::~FZkRoleMgr()
{
    guard(FZkRoleMgr::~FZkRoleMgr);
    TMap<DWORD, FZkPlayer*> Gone = Players;
    Players.Empty();
    for (auto& Pair : Gone)
        FreePlayer(Pair.Value);
    FreeQueue();
    PlayerDeathQue.Empty();
    unguard;
}

void FZkRoleMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkRoleMgr::Tick);
    while (PlayerDeathQue.Num())
    {
        const DWORD RoleID = PlayerDeathQue.Last();
        PlayerDeathQue.Remove(PlayerDeathQue.Num() - 1);
        RemovePlayer(RoleID);
    }
    if (!GZkGameMgr || !GZkGameMgr->GetMyPawn())
        return;
    for (auto& Pair : Players)
        Pair.Value->Tick(DeltaSeconds);
    CheckLoad(DeltaSeconds, 0);
    unguard;
}

FZkPlayer* FZkRoleMgr::GetPlayerbyID(DWORD RoleID)
{
    CheckLoad(0.f, RoleID);
    return GetPlayerHashbyID(RoleID);
}

FZkPlayer* FZkRoleMgr::GetPlayerHashbyID(DWORD RoleID)
{
    return Players.FindRef(RoleID);
}

APawn* FZkRoleMgr::GetPawnbyRoleID(DWORD RoleID)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    return Player ? Player->Pawn : nullptr;
}

bool FZkRoleMgr::IsPlayerOnline(DWORD RoleID)
{
    // The online roster comes with the role code; until then a role counts
    // as online while it is a player in sight.
    return GetPlayerHashbyID(RoleID) != nullptr;
}

void FZkRoleMgr::AddPlayer(FZkPlayer* Player)
{
    if (!Player)
        return;
    if (FZkPlayer* Old = GetPlayerHashbyID(Player->RoleID); Old && Old != Player)
        FreePlayer(Old);
    Players.Set(Player->RoleID, Player);
}

bool FZkRoleMgr::RemovePlayer(DWORD RoleID)
{
    guard(FZkRoleMgr::RemovePlayer);
    if (const INT Queued = FindQueued(RoleID); Queued != INDEX_NONE)
    {
        delete RoleLoadQue(Queued);
        RoleLoadQue.Remove(Queued);
        return true;
    }
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    // A followed team member is let go with its pawn (PurgeSelectActor).
    Players.Remove(RoleID);
    FreePlayer(Player);
    return true;
    unguard;
}

void FZkRoleMgr::EnqueuePlayerDeath(DWORD RoleID)
{
    PlayerDeathQue.AddItem(RoleID);
}

void FZkRoleMgr::FreePlayer(FZkPlayer* Player)
{
    if (GZkGameMgr && GZkGameMgr->GetMyPlayer() == Player)
    {
        GZkGameMgr->SetMyPlayer(nullptr);
        if (GZkGameMgr->GetMyPawn() == Player->Pawn)
            GZkGameMgr->SetMyPawn(nullptr);
    }
    // The player's destructor takes its pawn out of the level.
    delete Player;
}

void FZkRoleMgr::RemoveAllPlayer()
{
    guard(FZkRoleMgr::RemoveAllPlayer);
    StopFollowingTeamMember();
    for (auto& Pair : Players)
    {
        Pair.Value->ClearPassengers();
        Pair.Value->bCoMounting = false;
    }
    TMap<DWORD, FZkPlayer*> Gone = Players;
    Players.Empty();
    for (auto& Pair : Gone)
        FreePlayer(Pair.Value);
    FreeQueue();
    unguard;
}

void FZkRoleMgr::RemoveOtherPlayer()
{
    guard(FZkRoleMgr::RemoveOtherPlayer);
    StopFollowingTeamMember();
    TMap<DWORD, FZkPlayer*> Gone = Players;
    Players.Empty();
    for (auto& Pair : Gone)
    {
        FZkPlayer* Player = Pair.Value;
        if (!IsOwnPlayer(Player))
        {
            FreePlayer(Player);
            continue;
        }
        // The own player keeps no passenger and rides no other player; the
        // next area message removes it by the ID 0 and builds it anew.
        Player->ClearPassengers();
        Player->bCoMounting = false;
        Player->RoleID = 0;
        Players.Set(0, Player);
    }
    FreeQueue();
    unguard;
}

void FZkRoleMgr::PlayerReborn(DWORD RoleID)
{
    guard(FZkRoleMgr::PlayerReborn);
    FZkPlayer* Player = GetPlayerbyID(RoleID);
    if (!Player)
        return;
    Player->bDead = false;
    if (Player->RoleState == FZkPlayer::STATE_Dead)
        Player->RoleState = 0;
    CI_ZkEffectMgr* Effects = GZkGameMgr ? GZkGameMgr->m_CI_ZkEffectMgr : nullptr;
    if (!Effects || !Player->Pawn)
        return;
    if (AEmitter* Emitter = Effects->SpawnEmitter(TEXT("L318b"), 1.0f))
        Player->Pawn->AttachToBone(Emitter, FName(TEXT("Bip01 Spine1")));
    unguard;
}

void FZkRoleMgr::ResetAutoSelected()
{
    for (auto& Pair : Players)
        Pair.Value->bAutoSelected = 0;
}

void FZkRoleMgr::HideAllPlayer()
{
    for (auto& Pair : Players)
        Pair.Value->ZkSetHidden(true);
}

void FZkRoleMgr::ShowAllPlayer()
{
    for (auto& Pair : Players)
        Pair.Value->ZkSetHidden(CheckNeedHideBySysSet(Pair.Value));
}

void FZkRoleMgr::HideOtherPlayers(BYTE Mode)
{
    if (Mode != 1 && Mode != 2)
        return;
    for (auto& Pair : Players)
        if (!IsOwnPlayer(Pair.Value))
            Pair.Value->ZkSetHidden(true);
}

bool FZkRoleMgr::CheckNeedHideBySysSet(FZkPlayer* Player)
{
    // The player-display setting hides the other players in its modes 1 and
    // 2; the own player is always shown.
    if (!GZkGameMgr || IsOwnPlayer(Player))
        return false;
    return GZkGameMgr->ShowPlayerMode == 1 || GZkGameMgr->ShowPlayerMode == 2;
}
