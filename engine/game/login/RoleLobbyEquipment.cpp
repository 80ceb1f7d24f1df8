// The items a lobby role wears: each equipment position of its record goes
// on as one avatar part. Where the role's costume flag of a position is set,
// only a costume item of that position's kind is shown there.
#include "game/manager/ZkGame.h"
#include "game/login/FZkRoleLobby.h"
#include "items/FZkItemMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
struct FEquipPosition
{
    BYTE Part;
    INT CostumeBit; // -1: no costume choice, and the item table is not asked
    BYTE CostumeKind;
};

const FEquipPosition EquipPositions[_ZK_RoleLobbyData::EQUIP_NUM] = {
    {1, -1, 0},  {6, -1, 0}, {2, 0, 19}, {3, 1, 20}, {4, 5, 21},  {5, 2, 22},  {11, 9, 23},
    {10, 8, 24}, {7, 6, 25}, {9, 7, 26}, {8, 4, 27}, {12, -1, 0}, {13, -1, 0}, {14, -1, 0},
};

// The kind byte of an item record.
constexpr INT ITEM_KIND_OFFSET = 33;

bool ShowsItem(WORD ItemID, const FEquipPosition& Pos, WORD CostumeFlags)
{
    if (ItemID == 0)
        return false;
    if (Pos.CostumeBit < 0)
        return true;
    FZkItemMgr* Items = ZkGame::Items();
    const BYTE* Item = Items ? reinterpret_cast<const BYTE*>(Items->GetItemData(ItemID)) : nullptr;
    if (!Item)
        return false;
    return !(CostumeFlags & (1u << Pos.CostumeBit)) || Item[ITEM_KIND_OFFSET] == Pos.CostumeKind;
}
} // namespace

void FZkRoleLobby::PutOnLobbyEquipment(FZkPlayer& Player, const _ZK_RoleLobbyData& Role)
{
    for (INT i = 0; i < _ZK_RoleLobbyData::EQUIP_NUM; i++)
        if (ShowsItem(Role.EquipIDs[i], EquipPositions[i], Role.CostumeFlags))
            Player.PutOnEquipment(Role.EquipIDs[i], AvatarPartType(EquipPositions[i].Part), true);
}
