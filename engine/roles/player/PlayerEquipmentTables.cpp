/*
 * Looks up what a player's suits and auras show: the parts and weapon of a shadow suit, the item a
 * battle suit shows for a weapon kind, and the name of an aura emitter. The three functions check
 * their arguments before they index the constant tables, so a value out of range gives null, 0 or
 * an empty string instead of a read past the end. A suit's parts mean something only together with
 * ShadowSlots, which names the body slot for each position. Returned pointers refer to static
 * data, which callers must not free.
 */
#include "roles/player/PlayerEquipmentTables.h"

namespace ZkEquipmentTables
{
namespace
{
constexpr WORD X = PART_Cleared;

// By kind 0 to 22; kind 8 is the male's (the female's is below).
const FShadowSuit ShadowSuits[SHADOW_KINDS] = {
    {{62014, 62514, 63514, 64014, 61505, 0, X, X, X}, WEAPON_Off},
    {{62145, 62645, 63645, 64145, 0, 61129, X, X, X}, WEAPON_Off},
    {{62017, 62517, 63517, 64017, 61506, 61007, 60507, 63016, 60007}, 56108},
    {{62146, 62646, 63646, 64146, 61618, 61130, 60627, 63142, 60115}, 56221},
    {{62149, 62649, 63649, 64149, 61624, 61133, 60630, 63145, 60121}, 56519},
    {{62128, 62628, 63628, 64128, 61613, 61112, 60610, 63125, 60110}, 56011},
    {{62185, 62685, 63685, 64185, X, 61169, X, 63181, X}, WEAPON_Off},
    {{62187, 62687, 63687, 64187, X, 61171, X, 63183, X}, WEAPON_Off},
    {{62026, 62536, 63525, 64015, 61620, 61170, 60621, 0, 0}, 56620},
    {{62089, 62589, 63589, 64089, 61574, 61073, 60573, 63088, 60073}, 56142},
    {{62096, 62596, 63596, 64096, 61581, 61080, 60578, 63093, 60078}, 56404},
    {{62050, 62596, 63596, 64096, 61581, 61080, 60578, 63093, 60078}, 56240},
    {{62173, 62673, 63673, 64173, 61643, 61157, 60654, 63169, 60135}, 56535},
    {{62090, 62590, 63590, 64090, 61575, 61074, 60574, 63089, 60074}, 56003},
    {{62210, 62710, 63710, 64210, 61669, 64210, 60691, 63206, 60158}, 56623},
    {{62032, 62532, 63532, 64032, 61521, 61022, 60522, 63031, 60022}, 56302},
    {{62170, 62670, 63670, 64170, 64650, 61154, 60651, 63166, 60142}, 56807},
    {{62198, 62698, 63698, 64198, 61657, 61182, 60679, 63194, 60149}, 56535},
    {{62053, 62553, 63553, 64053, 61542, 61043, 60543, 63052, 60043}, 56240},
    {{62192, 62692, 63692, 64192, 61648, 61176, 60673, 63188, 60140}, 56807},
    {{62162, 62662, 63662, 64162, 61670, 61146, 60643, 63158, 60159}, 56240},
    {{62245, 62745, 63745, 64245, 61710, 61233, 60719, 63241, 60186}, WEAPON_Off},
    {{62246, 62746, 63746, 64246, 61711, 61234, 60722, 63242, 60189}, WEAPON_Off},
};
const FShadowSuit FemaleShadowSuit8 = {{62026, 62535, 63525, 64037, 0, 61001, 0, 63092, 0}, 56620};
constexpr INT GENDERED_KIND = 8;

// Weapon kinds 1 to 9.
const WORD BattleSuitWeapons[9] = {56100, 56200, 56300, 56400, 56500, 56600, 56700, 56800, 56900};

// A battle suit's aura by the tens digit of its class, 10 to 50.
const TCHAR* const BattleAuras[5] = {TEXT("T3001b"), TEXT("T3002b"), TEXT("T3003b"), TEXT("T3004b"),
                                     TEXT("T3005b")};
// The equipment's auras of classes 7 to 32.
const TCHAR* const ClassAuras[26] = {
    TEXT("T1607b"), TEXT("T1608b"), TEXT("T1612b"), TEXT("T1613b"), TEXT("T1617b"), TEXT("T1618b"),
    TEXT("T1619b"), TEXT("T1620b"), TEXT("T1621b"), TEXT("T1622b"), TEXT("T1623b"), TEXT("T1624b"),
    TEXT("T1625b"), TEXT("T1626b"), TEXT("T1627b"), TEXT("T1628b"), TEXT("T1629b"), TEXT("T1630b"),
    TEXT("T1636b"), TEXT("T1637b"), TEXT("T1638b"), TEXT("T1639b"), TEXT("T1640b"), TEXT("T1641b"),
    TEXT("T1642b"), TEXT("T1643b"),
};
// Classes 1 to 5 in three tiers of level: 4 to 6, 7 to 9, 10.
const TCHAR* const TieredAuras[5][3] = {
    {TEXT("T1601b"), TEXT("T1602b"), TEXT("T1603b")}, {TEXT("T1604b"), TEXT("T1605b"), TEXT("T1606b")},
    {TEXT("T1609b"), TEXT("T1610b"), TEXT("T1611b")}, {TEXT("T1614b"), TEXT("T1615b"), TEXT("T1616b")},
    {TEXT("T1633b"), TEXT("T1634b"), TEXT("T1635b")},
};
} // namespace

// Parts[i] of a suit belongs to body slot ShadowSlots[i]: Parts[4] goes to slot 10 and Parts[5] to
// slot 9. A change of order here must be made in each suit row too, or items land on the wrong
// slots.
const BYTE ShadowSlots[SHADOW_SLOTS] = {0, 1, 3, 5, 10, 9, 2, 4, 6};

const FShadowSuit* ShadowSuit(INT Kind, BYTE Gender)
{
    if (Kind < 0 || Kind >= SHADOW_KINDS)
        return nullptr;
    // Any nonzero Gender picks the separate record; for the other kinds Gender has no effect.
    if (Kind == GENDERED_KIND && Gender)
        return &FemaleShadowSuit8;
    return &ShadowSuits[Kind];
}

WORD BattleSuitWeapon(INT WeaponKind)
{
    // Kind 3 reads index 2 and gives 56300, while 0 and 10 give 0.
    return WeaponKind >= 1 && WeaponKind <= 9 ? BattleSuitWeapons[WeaponKind - 1] : 0;
}

const TCHAR* EquipAuraName(BYTE BattleSuitKind, BYTE BattleAuraClass, BYTE EquipAuraClass,
                           BYTE EquipAuraLevel)
{
    // A battle suit decides alone: a class outside 10 to 50 gives no aura and does not fall back
    // to the equipment's. The division drops the units digit, so class 27 gives index 1, T3002b.
    if (BattleSuitKind)
        return BattleAuraClass >= 10 && BattleAuraClass <= 50 ? BattleAuras[BattleAuraClass / 10 - 1]
                                                              : TEXT("");
    if (EquipAuraClass >= 7 && EquipAuraClass <= 32)
        return ClassAuras[EquipAuraClass - 7];
    // Class 6 matches neither this range nor the one above and ends with no aura. Class 3 at level
    // 8 reads row 2, tier 1, which is T1610b.
    if (EquipAuraClass >= 1 && EquipAuraClass <= 5 && EquipAuraLevel >= 4 && EquipAuraLevel <= 10)
        return TieredAuras[EquipAuraClass - 1][EquipAuraLevel <= 6 ? 0 : EquipAuraLevel <= 9 ? 1 : 2];
    return TEXT("");
}
} // namespace ZkEquipmentTables
