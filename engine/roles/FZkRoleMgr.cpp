/*
 * Keeps the scene's players in a map from role ID to player and ticks, hides, revives and removes
 * them through it. Players enter by AddPlayer, and each removal ends in FreePlayer. FreePlayer
 * does not touch the map, so its callers must take the entry out or replace it themselves. Which
 * player is the own one is decided by GZkGameMgr's pointer, which FreePlayer clears when that
 * player goes.
 */
#include "roles/FZkRoleMgr.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/FZkGameMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/FZkPlayer.h"

namespace
{
// Without a game manager no player counts as the own one, so RemoveOtherPlayer then frees them
// all.
bool IsOwnPlayer(const FZkPlayer* Player)
{
    return GZkGameMgr && GZkGameMgr->GetMyPlayer() == Player;
}
} // namespace

FZkRoleMgr::FZkRoleMgr() {}

FZkRoleMgr::~FZkRoleMgr()
{
    guard(FZkRoleMgr::~FZkRoleMgr);
    RemoveAllPlayer();
    unguard;
}

void FZkRoleMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkRoleMgr::Tick);
    for (auto& Pair : Players)
        Pair.Value->Tick(DeltaSeconds);
    unguard;
}

FZkPlayer* FZkRoleMgr::GetPlayerbyID(DWORD RoleID)
{
    return Players.FindRef(RoleID);
}

bool FZkRoleMgr::IsPlayerOnline(DWORD RoleID)
{
    return GetPlayerbyID(RoleID) != nullptr;
}

FZkPlayer* FZkRoleMgr::InsertPlayer(_ZK_RoleLookData*)
{
    // The look record and the player's pawn come with the role code; until
    // then no player is made from it.
    return nullptr;
}

void FZkRoleMgr::AddPlayer(FZkPlayer* Player)
{
    if (!Player)
        return;
    // The old player is freed before Set overwrites the map's pointer to it; adding the same
    // object again must not free it.
    if (FZkPlayer* Old = GetPlayerbyID(Player->RoleID); Old && Old != Player)
        FreePlayer(Old);
    Players.Set(Player->RoleID, Player);
}

void FZkRoleMgr::RemovePlayer(DWORD RoleID)
{
    guard(FZkRoleMgr::RemovePlayer);
    FZkPlayer* Player = GetPlayerbyID(RoleID);
    if (!Player)
        return;
    // The entry goes first, so that a lookup during the free can't return a player being deleted.
    Players.Remove(RoleID);
    FreePlayer(Player);
    unguard;
}

void FZkRoleMgr::FreePlayer(FZkPlayer* Player)
{
    // The game manager's pointers are cleared while Player can still be read; after the delete
    // they would dangle.
    if (GZkGameMgr && GZkGameMgr->GetMyPlayer() == Player)
    {
        GZkGameMgr->SetMyPlayer(nullptr);
        if (GZkGameMgr->GetMyPawn() == Player->Pawn)
            GZkGameMgr->SetMyPawn(nullptr);
    }
    ZkDestroyActor(Player->Pawn);
    delete Player;
}

void FZkRoleMgr::RemoveAllPlayer()
{
    guard(FZkRoleMgr::RemoveAllPlayer);
    FZkFightMgr* Fight = GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;
    if (Fight && Fight->GetFollowTargetPawn())
        Fight->StopFollowingTeamMember();
    // Riding is undone for everyone before the first player is freed, while the map still finds
    // each of them by role ID.
    for (auto& Pair : Players)
    {
        Pair.Value->DisCoMount();
        Pair.Value->bCoMounting = false;
    }
    TMap<DWORD, FZkPlayer*> Gone = Players;
    Players.Empty();
    for (auto& Pair : Gone)
        FreePlayer(Pair.Value);
    unguard;
}

void FZkRoleMgr::RemoveOtherPlayer()
{
    guard(FZkRoleMgr::RemoveOtherPlayer);
    FZkFightMgr* Fight = GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;
    if (Fight && Fight->GetFollowTargetPawn())
        Fight->StopFollowingTeamMember();
    TMap<DWORD, FZkPlayer*> Gone = Players;
    Players.Empty();
    for (auto& Pair : Gone)
    {
        FZkPlayer* Player = Pair.Value;
        // The own player keeps no passenger and rides no other player.
        Player->DisCoMount();
        Player->bCoMounting = false;
        if (IsOwnPlayer(Player))
            Players.Set(Pair.Key, Player);
        else
            FreePlayer(Player);
    }
    unguard;
}

bool FZkRoleMgr::PlayerSetMove(DWORD RoleID, BYTE, WORD, WORD)
{
    // The walk towards the grid cell comes with the path mover of the role
    // code; a known player accepts the move.
    return GetPlayerbyID(RoleID) != nullptr;
}

void FZkRoleMgr::PlayerReborn(DWORD RoleID)
{
    guard(FZkRoleMgr::PlayerReborn);
    FZkPlayer* Player = GetPlayerbyID(RoleID);
    if (!Player)
        return;
    // Death is cleared before the checks below, so a player without a pawn revives too, just
    // without the effect. A state other than dead is kept.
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
        Pair.Value->AutoSelected = 0;
}

void FZkRoleMgr::HideAllPlayer()
{
    for (auto& Pair : Players)
        Pair.Value->ZkSetHidden(true);
}

void FZkRoleMgr::ShowAllPlayer()
{
    // Not a plain unhide: with ShowPlayerMode 1 or 2 the other players are hidden here and the own
    // one shows.
    for (auto& Pair : Players)
        Pair.Value->ZkSetHidden(CheckNeedHideBySysSet(Pair.Value));
}

void FZkRoleMgr::HideOtherPlayers(BYTE Mode)
{
    // Mode comes from the caller, not from ShowPlayerMode; other values return without showing
    // anyone again.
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
