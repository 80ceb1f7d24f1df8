#include "roles/managers/FZkRoleMgr.h"

#include <cstring>
#include <string>
#include "game/manager/ZkUi.h"

#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleLookData.h"
#include "roles/RoleWorld.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"

namespace
{
bool IsOwnPlayer(const FZkPlayer* Player)
{
    return ZkGame::MyPlayer() == Player;
}

void StopFollowingTeamMember()
{
    FZkFightMgr* Fight = ZkGame::Fight();
    if (Fight && Fight->GetFollowTargetPawn())
        Fight->StopFollowingTeamMember();
}

// The followed team member is this player (followers go by the name).
bool IsFollowed(const FZkPlayer& Player)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    const FZkPlayer* Followed = Fight ? ZkPlayerOf(Fight->GetFollowTargetPawn()) : nullptr;
    return Followed && std::strcmp(Followed->Name, Player.Name) == 0;
}

// The NPC search page lists the roles in sight while it is open.
void RefreshRoleSearch()
{
    if (ZkUi::GUIState() == 1)
        ZkUi::UpdatePage(TEXT("ZKGUI.XQ_NPCSearch"), 0);
}

// A passenger gets off its driver's mount where its pawn stands.
void LetOffOwnPassenger(FZkRoleMgr& Roles, FZkPlayer& Player)
{
    WORD X = 0, Y = 0;
    if (Player.Pawn)
    {
        const FVector Origin = ZkRoles::MapOrigin();
        X = static_cast<WORD>(static_cast<INT>(Player.Pawn->Location.X - Origin.X));
        Y = static_cast<WORD>(static_cast<INT>(Player.Pawn->Location.Y - Origin.Y));
    }
    Roles.PlayerDisCoMount(Player.RoleID, Player.Passengers[0], X, Y, 0);
}
} // namespace

FZkRoleMgr::FZkRoleMgr() : PlayerHash(8), OnlinePlayerHash(8) {}

FZkRoleMgr::~FZkRoleMgr()
{
    guard(FZkRoleMgr::~FZkRoleMgr);
    for (auto& Pair : OnlinePlayerHash)
        delete Pair.Value;
    OnlinePlayerHash.Empty();
    FreePlayers(false);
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
    if (!ZkGame::MyPawn())
        return;
    // A player's tick may ask for its deletion, never delete: the map
    // stays whole while it is walked.
    for (auto& Pair : PlayerHash)
        Pair.Value->Tick(DeltaSeconds);
    CheckLoad(DeltaSeconds, 0);
    unguard;
}

FZkPlayer* FZkRoleMgr::GetPlayerbyID(DWORD RoleID)
{
    guard(FZkRoleMgr::GetPlayerbyID);
    CheckLoad(0.f, RoleID);
    return GetPlayerHashbyID(RoleID);
    unguard;
}

FZkPlayer* FZkRoleMgr::GetPlayerHashbyID(DWORD RoleID)
{
    return PlayerHash.FindRef(RoleID);
}

APawn* FZkRoleMgr::GetPawnbyRoleID(DWORD RoleID)
{
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    return Player ? Player->Pawn : nullptr;
}

DWORD FZkRoleMgr::GetNearRoleIDbyName(const TCHAR* Name)
{
    guard(FZkRoleMgr::GetNearRoleIDbyName);
    if (!Name)
        return 0;
    const std::string Big5 = appStringToBig5(Name);
    for (auto& Pair : PlayerHash)
    {
        const char* Own = Pair.Value->Name;
        if (std::strncmp(Own, Big5.c_str(), sizeof(Pair.Value->Name)) == 0 &&
            Big5.size() < sizeof(Pair.Value->Name))
            return Pair.Value->RoleID;
    }
    return 0;
    unguard;
}

void FZkRoleMgr::AddPlayer(FZkPlayer* Player)
{
    if (!Player)
        return;
    if (FZkPlayer* Old = GetPlayerHashbyID(Player->RoleID); Old && Old != Player)
        FreePlayer(Old);
    PlayerHash.Set(Player->RoleID, Player);
}

bool FZkRoleMgr::RemovePlayer(DWORD RoleID)
{
    guard(FZkRoleMgr::RemovePlayer);
    if (const INT Queued = FindQueued(RoleID); Queued != INDEX_NONE)
    {
        delete Dequeue(Queued);
        return true;
    }
    FZkPlayer* Player = GetPlayerHashbyID(RoleID);
    if (!Player)
        return false;
    if (IsFollowed(*Player))
        ZkGame::Fight()->StopFollowingTeamMember();
    // Deleted while still listed: a driver lets its passengers off, and a
    // passenger gets off its driver, through the manager.
    FreePlayer(Player);
    PlayerHash.Remove(RoleID);
    RefreshRoleSearch();
    return true;
    unguard;
}

void FZkRoleMgr::EnqueuePlayerDeath(DWORD RoleID)
{
    PlayerDeathQue.AddItem(RoleID);
}

void FZkRoleMgr::FreePlayer(FZkPlayer* Player)
{
    if (ZkGame::MyPlayer() == Player)
    {
        ZkGame::SetMyPlayer(nullptr);
        if (ZkGame::MyPawn() == Player->Pawn)
            ZkGame::SetMyPawn(nullptr);
    }
    // No other player keeps aiming at the pawn that goes.
    for (auto& Pair : PlayerHash)
        if (Pair.Value->Target.TargetActor && Pair.Value->Target.TargetActor == Player->Pawn)
            Pair.Value->Target.TargetActor = nullptr;
    // The player's destructor takes its pawn out of the level.
    delete Player;
}

void FZkRoleMgr::FreePlayers(bool bKeepOwn)
{
    FZkPlayer* Own = nullptr;
    while (PlayerHash.Num())
    {
        const DWORD Key = PlayerHash.begin()->Key;
        FZkPlayer* Player = PlayerHash.begin()->Value;
        if (bKeepOwn && IsOwnPlayer(Player))
        {
            Own = Player;
            PlayerHash.Remove(Key);
            continue;
        }
        // Deleted while still listed, as RemovePlayer does.
        FreePlayer(Player);
        PlayerHash.Remove(Key);
    }
    if (!Own)
        return;
    Own->RoleID = 0;
    PlayerHash.Set(0, Own);
}

void FZkRoleMgr::RemoveAllPlayer()
{
    guard(FZkRoleMgr::RemoveAllPlayer);
    StopFollowingTeamMember();
    // Passengers get off first, while their drivers still exist.
    TArray<FZkPlayer*> Riding;
    for (auto& Pair : PlayerHash)
        if (Pair.Value->bCoMounting && Pair.Value->Passengers[0])
            Riding.AddItem(Pair.Value);
    for (FZkPlayer* Passenger : Riding)
        PlayerDisCoMount(Passenger->RoleID, Passenger->Passengers[0], 0, 0, 0);
    FreePlayers(false);
    FreeQueue();
    unguard;
}

void FZkRoleMgr::RemoveOtherPlayer()
{
    guard(FZkRoleMgr::RemoveOtherPlayer);
    StopFollowingTeamMember();
    // The own player keeps no passenger and rides no other player; its
    // driver is let go before the other players are deleted.
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (Own && GetPlayerHashbyID(Own->RoleID) == Own)
    {
        if (Own->CoMountCount)
            Own->ClearPassengers();
        else if (Own->bCoMounting && Own->Passengers[0])
            LetOffOwnPassenger(*this, *Own);
    }
    FreePlayers(true);
    FreeQueue();
    unguard;
}

void FZkRoleMgr::ResetAutoSelected()
{
    for (auto& Pair : PlayerHash)
        Pair.Value->bAutoSelected = 0;
}
