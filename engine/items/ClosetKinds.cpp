// Which wardrobe kind an item type belongs to, and the starter numbers.
#include "items/FJqClosetMgr.h"

#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"

namespace
{
// The costume looks and mounts; weapon looks depend on the role.
struct FTypeKind
{
    WORD ItemType;
    INT Kind;
};
// Kinds 0, 1 and 14 are absent here because they belong to weapon looks, whose kind follows from
// party and martial type. The three types 49 to 51 share kind 15.
constexpr FTypeKind LookKinds[] = {
    {65, 2},  {68, 3},   {64, 4},   {69, 5},   {66, 6},  {62, 7},  {67, 8},  {70, 9},
    {63, 10}, {103, 11}, {104, 12}, {105, 13}, {49, 15}, {50, 15}, {51, 15},
};

bool IsWeaponLook(WORD ItemType)
{
    return (ItemType >= 33 && ItemType <= 38) || (ItemType >= 95 && ItemType <= 97);
}

// Each party's two martial types with the weapon-look type of each.
struct FPartyWeapons
{
    BYTE MartialType[2];
    WORD LookType[2];
};
constexpr FPartyWeapons PartyWeapons[5] = {
    {{1, 2}, {34, 37}}, {{3, 4}, {33, 36}}, {{5, 6}, {35, 38}}, {{7, 8}, {37, 95}}, {{9, 10}, {96, 97}},
};

struct FStarterRange
{
    WORD First, Last;
};
constexpr FStarterRange StarterRanges[] = {{1, 9}, {20, 28}, {38, 46}, {56, 64}, {74, 82}, {588, 617}};
} // namespace

INT FJqClosetMgr::GetClosetKindByItemType(WORD ItemType)
{
    for (const FTypeKind& Entry : LookKinds)
        if (Entry.ItemType == ItemType)
            return Entry.Kind;
    return IsWeaponLook(ItemType) ? GetClosetKindByPartyAndMartialType(ItemType, 0, 0) : -1;
}

// Gives 0 for the look of the role's own martial type, 1 for that of the party's other type and 14
// for any other item kind. Party 1 with martial type 2 gets 0 for type 37, 1 for 34 and 14 for 33.
// The result is -1 without role data, or when the party is out of range or does not own the
// martial type.
INT FJqClosetMgr::GetClosetKindByPartyAndMartialType(WORD ItemKind, BYTE Party, BYTE MartialType)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return -1;
    // One zero is enough to replace both values with the own role's, so a party is not paired with
    // another role's martial type.
    if (Party == 0 || MartialType == 0)
    {
        // The martial type is the class (1-10), two to each party.
        Party = Role->Lobby.Faction;
        MartialType = Role->Lobby.BodyType();
    }
    if (Party < 1 || Party > 5)
        return -1;
    const FPartyWeapons& Weapons = PartyWeapons[Party - 1];
    for (INT Own = 0; Own < 2; Own++)
        if (Weapons.MartialType[Own] == MartialType)
        {
            if (ItemKind == Weapons.LookType[Own])
                return 0;
            return ItemKind == Weapons.LookType[1 - Own] ? 1 : 14;
        }
    return -1;
}

// Unlike GetClosetKindByItemType, it judges weapon looks by the given party and martial type, so
// another player's pieces sort by that player's class.
INT FJqClosetMgr::GetPlayerClosetKindByItemType(WORD ItemType, BYTE Party, BYTE MartialType)
{
    if (IsWeaponLook(ItemType))
        return GetClosetKindByPartyAndMartialType(ItemType, Party, MartialType);
    for (const FTypeKind& Entry : LookKinds)
        if (Entry.ItemType == ItemType)
            return Entry.Kind;
    return -1;
}

bool FJqClosetMgr::IsStarterCloth(WORD Number)
{
    for (const FStarterRange& Range : StarterRanges)
        if (Number >= Range.First && Number <= Range.Last)
            return true;
    return false;
}

// Number 0 stands for no wardrobe number and is turned down along with the starter pieces.
bool FJqClosetMgr::CheckFilterPlayerCloth(WORD Number)
{
    return Number != 0 && !IsStarterCloth(Number);
}
