// Building a player from its look record: its pawn standing on its cell,
// the look's values kept, the states the record gives.
#include "Level.h"
#include "Pawn.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/RoleLookData.h"
#include "roles/RoleWorld.h"

namespace
{
// The values of the record that the player keeps for the other codes.
void KeepLookValues(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    Player.School = Look.School;
    Player.Camp = Look.Camp;
    Player.DisplayFlags = Look.DisplayFlags;
    Player.PKColour = Look.PKColorIndex;
    Player.AllyFlagMode = Look.AllyFlagMode;
    Player.PartyIconStyle = Look.PartyIconStyle;
    for (INT i = 0; i < _ZK_RoleLookData::EQUIP_SLOTS; i++)
        Player.ServerEquipIDs[i] = Look.Equip[i];
    Player.WeaponWDValue = Look.WeaponWDValue;
    Player.SecondWeaponWDValue = Look.SecondWeaponWDValue;
    Player.EquipAuraClass = Look.EquipAuraClass;
    Player.EquipAuraLevel = Look.EquipAuraLevel;
    Player.BattleAuraClass = Look.BattleAuraClass;
    Player.TitleID = Look.TitleID;
    Player.PKStatus = Look.PKStatus;
}

// The posture and the weapon as the record's state and flags give them.
void TakeStates(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    if (Look.State == _ZK_RoleLookData::STATE_Seated)
        Player.SitType = FZkPlayer::SIT_Seated;
    else if (Look.State == _ZK_RoleLookData::STATE_Meditating)
        Player.SitType = FZkPlayer::SIT_Meditation;
    else if (Look.State == _ZK_RoleLookData::STATE_Flying)
        Player.bFlying = true;
    if (Look.WeaponDrawn == 0)
        Player.bSheathed = !Player.bSheathed;
    if (Look.State == _ZK_RoleLookData::STATE_MountTransformed)
        Player.bMountTransformed = true;
}

// The pawn is put on its cell and its path mover stands on that turn.
void PlaceOnCell(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    const FVector Position = ZkRoles::WorldPos(Look.X, Look.Y, Player.Pawn, Look.Floor);
    if (Player.Pawn->XLevel)
        Player.Pawn->XLevel->FarMoveActor(Player.Pawn, Position, 0, 0, 0);
    const ZkMap::FI_PathTurn Turn = ZkRoles::TurnAt(Position, Look.Floor);
    Player.PathMove.SetMovePath(&Turn, 1);
}
} // namespace

FZkPlayer* FZkRoleMgr::InsertPlayer(_ZK_RoleLookData* Look)
{
    guard(FZkRoleMgr::InsertPlayer);
    if (!Look)
        return nullptr;
    RemovePlayer(Look->RoleID);
    const FVector Position = ZkRoles::WorldPos(Look->X, Look->Y, nullptr, Look->Floor);
    auto* Player = new FZkPlayer(Look->BaseLook, Position, FRotator(0, 0, 0),
                                 Look->State == _ZK_RoleLookData::STATE_Dead, nullptr);
    if (!Player->bPawnReady)
    {
        delete Player;
        return nullptr;
    }
    Player->RoleID = Look->RoleID;
    FZkPlayer::SetPawnOwner(Player);
    KeepLookValues(*Player, *Look);
    // Without the online roster the player has no name, guild or title.
    PlaceOnCell(*Player, *Look);
    Players.Set(Player->RoleID, Player);
    TakeStates(*Player, *Look);
    if (GZkGameMgr)
        GZkGameMgr->SetPawnBrightness(Player->Pawn);
    if (Look->BaseLook.Gender == 1)
    {
        Player->Pawn->CollisionHeight -= 3.f;
        Player->Pawn->PrePivot.Z += 3.f;
    }
    // The look's statuses appear with their visuals.
    Player->Clone(true, &Look->Statuses);
    const bool bHidden = GZkGameMgr && GZkGameMgr->IsInMatinee() ? true : CheckNeedHideBySysSet(Player);
    Player->ZkSetHidden(bHidden);
    return Player;
    unguard;
}
