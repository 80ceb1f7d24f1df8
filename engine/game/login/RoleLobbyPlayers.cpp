// The players that stand in the lobby: a shown role is built with the look of
// its record at its faction's stand place and takes the record's guild,
// weapons, costume flags and aura; the new-role models are built bare, one a
// gender. A player whose pawn does not spawn is dropped with an error box.
#include "game/login/FZkRoleLobby.h"
#include "game/manager/ZkGame.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include "Pawn.h"

namespace
{
// The players stand this much above their stand places and fall to the
// ground.
constexpr FLOAT STAND_RAISE = 50.f;
constexpr WORD COSTUME_NoAura = 0x0008;

// The faction indexes the stand places: a wrong one must not read past
// them.
BYTE StandOf(const _ZK_RoleLobbyData& Role)
{
    return Role.Faction < FZkRoleLobby::FACTIONS ? Role.Faction : 0;
}

// The weapons' pairs (item, enchant value) give their glow; the costume
// flags hide pieces and, with bit 3, the enchant glow.
void TakeRecord(FZkPlayer& Player, const _ZK_RoleLobbyData& Role)
{
    Player.School = StandOf(Role);
    Player.GuildID = Role.GuildID;
    Player.ServerEquipIDs[0] = Role.EquipValues[0][0];
    Player.WeaponWDValue = Role.EquipValues[0][1];
    Player.ServerEquipIDs[1] = Role.EquipValues[1][0];
    Player.SecondWeaponWDValue = Role.EquipValues[1][1];
    Player.DisplayFlags = Role.CostumeFlags;
}

// The lobby knows the equipment but not its aura: it grades the aura from
// the equipment pairs, unless costume bit 3 hides it.
void WearAura(FZkPlayer& Player, const _ZK_RoleLobbyData& Role)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    if ((Role.CostumeFlags & COSTUME_NoAura) || !Roles)
        return;
    WORD IDs[_ZK_RoleLobbyData::EQUIP_VALUE_NUM], Values[_ZK_RoleLobbyData::EQUIP_VALUE_NUM];
    for (INT i = 0; i < _ZK_RoleLobbyData::EQUIP_VALUE_NUM; i++)
    {
        IDs[i] = Role.EquipValues[i][0];
        Values[i] = Role.EquipValues[i][1];
    }
    BYTE Codes[2];
    Roles->CalcuItemAddDefForEquipEmitters(IDs, Values, Codes);
    Player.EquipAuraClass = Codes[0];
    Player.EquipAuraLevel = Codes[1];
    Player.CheckEquipEmitter();
}
} // namespace

FZkPlayer* FZkRoleLobby::SpawnLobbyPlayer(const _ZK_RoleBaseLook& Look, INT StandIndex)
{
    guard(FZkRoleLobby::SpawnLobbyPlayer);
    FVector Where = StandPositions[StandIndex];
    Where.Z += STAND_RAISE;
    auto* Player = new FZkPlayer(Look, Where, FRotator(0, 0, 0), false, nullptr);
    if (Player->bPawnReady && Player->Pawn)
        return Player;
    delete Player;
    ZkUi::MessageBox(FString(TEXT("LobbyRole Spawned Error!")));
    return nullptr;
    unguard;
}

FZkPlayer* FZkRoleLobby::BuildLobbyRole(const _ZK_RoleLobbyData& Role)
{
    guard(FZkRoleLobby::BuildLobbyRole);
    FZkPlayer* Player = SpawnLobbyPlayer(Role.Look, StandOf(Role));
    if (!Player)
        return nullptr;
    TakeRecord(*Player, Role);
    WearAura(*Player, Role);
    PutOnLobbyEquipment(*Player, Role);
    return Player;
    unguard;
}
