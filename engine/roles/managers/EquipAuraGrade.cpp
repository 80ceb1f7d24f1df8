// The aura a role's equipment earns: complete sets of strongly enhanced or
// high-quality items give an aura class and level, the same pair the server
// sends with other players' looks; the role lobby computes it for its roles.
#include "roles/managers/EquipAuraGrade.h"

#include "roles/managers/FZkRoleMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum
{
    ENTRIES = 15,
    LEVELS = 6, // counters by item level 1 to 5 (0 unused)
    HIGH_QUALITY = 4,
};

// The three groups of a complete set, by equipment entry; the weapons
// (entries 0 and 1) belong to none.
enum EGroup : BYTE
{
    GROUP_None,
    GROUP_A,
    GROUP_B,
    GROUP_C,
};
constexpr EGroup GroupOf[ENTRIES] = {GROUP_None, GROUP_None, GROUP_A, GROUP_A, GROUP_A,
                                     GROUP_B,    GROUP_B,    GROUP_A, GROUP_A, GROUP_A,
                                     GROUP_C,    GROUP_B,    GROUP_B, GROUP_C, GROUP_C};

struct FAuraCounts
{
    BYTE N4[LEVELS]{}, N7[LEVELS]{}, N10[LEVELS]{}, AB10[LEVELS]{}, ABC10[LEVELS]{};
    BYTE H0[LEVELS]{}, H1[LEVELS]{}, H4[LEVELS]{}, H5[LEVELS]{}, HAB5[LEVELS]{}, HABC5[LEVELS]{};
    BYTE HABC5any{};
};

struct FItemGrade
{
    EGroup Group;
    BYTE Points; // enchant points
    INT Level;
    bool bHigh;
};

// A normal counter counts a normal item of that level with the points, and
// every high item of its groups.
void CountNormal(BYTE* Counter, const FItemGrade& I, INT FirstLevel, BYTE MinPoints)
{
    for (INT g = FirstLevel; g < LEVELS; g++)
        if (I.bHigh || (I.Level >= g && I.Points >= MinPoints))
            Counter[g]++;
}

void CountHigh(BYTE* Counter, const FItemGrade& I, INT FirstLevel, BYTE MinPoints)
{
    if (!I.bHigh || I.Points < MinPoints)
        return;
    for (INT g = FirstLevel; g < LEVELS; g++)
        if (I.Level >= g)
            Counter[g]++;
}

void Count(FAuraCounts& C, const FItemGrade& I)
{
    const bool bA = I.Group == GROUP_A, bAB = bA || I.Group == GROUP_B;
    if (bA)
    {
        CountNormal(C.N4, I, 1, 4);
        CountNormal(C.N7, I, 1, 7);
        CountNormal(C.N10, I, 1, 10);
        CountHigh(C.H0, I, 3, 0);
        CountHigh(C.H1, I, 3, 1);
        CountHigh(C.H4, I, 3, 4);
        CountHigh(C.H5, I, 3, 5);
    }
    if (bAB)
    {
        CountNormal(C.AB10, I, 2, 10);
        CountHigh(C.HAB5, I, 3, 5);
    }
    CountNormal(C.ABC10, I, 2, 10);
    CountHigh(C.HABC5, I, 4, 5);
    if (I.bHigh && I.Points >= 5 && I.Level >= 3)
        C.HABC5any++;
}

struct FAuraRule
{
    BYTE FAuraCounts::*Single; // the counter without levels, or null
    BYTE (FAuraCounts::*Counter)[LEVELS];
    INT Level;
    BYTE AtLeast;
    BYTE Class, AuraLevel;
};

// The first rule that holds names the aura; each asks for a complete set
// (6 group-A items, 10 of groups A and B, all 13).
const FAuraRule Rules[] = {
    {nullptr, &FAuraCounts::HABC5, 5, 13, 32, 0},    {nullptr, &FAuraCounts::HAB5, 5, 10, 31, 0},
    {nullptr, &FAuraCounts::H5, 5, 6, 30, 0},        {nullptr, &FAuraCounts::H4, 5, 6, 29, 0},
    {nullptr, &FAuraCounts::H1, 5, 6, 28, 0},        {nullptr, &FAuraCounts::H0, 5, 6, 27, 0},
    {nullptr, &FAuraCounts::HABC5, 4, 13, 24, 0},    {nullptr, &FAuraCounts::HAB5, 4, 10, 23, 0},
    {nullptr, &FAuraCounts::H5, 4, 6, 22, 0},        {nullptr, &FAuraCounts::H4, 4, 6, 21, 0},
    {nullptr, &FAuraCounts::H1, 4, 6, 20, 0},        {nullptr, &FAuraCounts::H0, 4, 6, 19, 0},
    {&FAuraCounts::HABC5any, nullptr, 0, 13, 18, 0}, {nullptr, &FAuraCounts::HAB5, 3, 10, 17, 0},
    {nullptr, &FAuraCounts::H5, 3, 6, 16, 0},        {nullptr, &FAuraCounts::H4, 3, 6, 15, 0},
    {nullptr, &FAuraCounts::H1, 3, 6, 14, 0},        {nullptr, &FAuraCounts::H0, 3, 6, 13, 0},
    {nullptr, &FAuraCounts::ABC10, 5, 13, 26, 0},    {nullptr, &FAuraCounts::AB10, 5, 10, 25, 0},
    {nullptr, &FAuraCounts::N10, 5, 6, 5, 10},       {nullptr, &FAuraCounts::N7, 5, 6, 5, 7},
    {nullptr, &FAuraCounts::N4, 5, 6, 5, 4},         {nullptr, &FAuraCounts::ABC10, 4, 13, 12, 0},
    {nullptr, &FAuraCounts::AB10, 4, 10, 11, 0},     {nullptr, &FAuraCounts::N10, 4, 6, 4, 10},
    {nullptr, &FAuraCounts::N7, 4, 6, 4, 7},         {nullptr, &FAuraCounts::N4, 4, 6, 4, 4},
    {nullptr, &FAuraCounts::ABC10, 3, 13, 10, 0},    {nullptr, &FAuraCounts::AB10, 3, 10, 9, 0},
    {nullptr, &FAuraCounts::N10, 3, 6, 3, 10},       {nullptr, &FAuraCounts::N7, 3, 6, 3, 7},
    {nullptr, &FAuraCounts::N4, 3, 6, 3, 4},         {nullptr, &FAuraCounts::ABC10, 2, 13, 8, 0},
    {nullptr, &FAuraCounts::AB10, 2, 10, 7, 0},      {nullptr, &FAuraCounts::N10, 2, 6, 2, 10},
    {nullptr, &FAuraCounts::N7, 2, 6, 2, 7},         {nullptr, &FAuraCounts::N4, 2, 6, 2, 4},
    {nullptr, &FAuraCounts::N10, 1, 6, 1, 10},       {nullptr, &FAuraCounts::N7, 1, 6, 1, 7},
    {nullptr, &FAuraCounts::N4, 1, 6, 1, 4},
};

BYTE ValueOf(const FAuraCounts& C, const FAuraRule& R)
{
    return R.Single ? C.*R.Single : (C.*R.Counter)[R.Level];
}
} // namespace

void ZkGradeEquipAura(const FZkAuraItem (&Items)[ENTRIES], BYTE* Out)
{
    Out[0] = Out[1] = 0;
    FAuraCounts Counts;
    for (INT i = 0; i < ENTRIES; i++)
        if (GroupOf[i] != GROUP_None && Items[i].bPresent)
            Count(Counts, {GroupOf[i], Items[i].Points, Items[i].Level, Items[i].Quality >= HIGH_QUALITY});
    for (const FAuraRule& R : Rules)
        if (ValueOf(Counts, R) >= R.AtLeast)
        {
            Out[0] = R.Class;
            Out[1] = R.AuraLevel;
            return;
        }
}

void FZkRoleMgr::CalcuItemAddDefForEquipEmitters(WORD* ItemIDs, WORD* WDValues, BYTE* Out)
{
    guard(FZkRoleMgr::CalcuItemAddDefForEquipEmitters);
    if (!Out)
        return;
    Out[0] = Out[1] = 0;
    if (!ItemIDs || !WDValues || !ZkGame::Items())
        return;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    FZkAuraItem Items[ENTRIES]{};
    for (INT i = 0; i < ENTRIES; i++)
    {
        const _ZK_ItemDataType* Item = ItemIDs[i] ? ZkGame::Items()->GetItemData(ItemIDs[i]) : nullptr;
        if (!Item)
            continue;
        const BYTE Points = GUIData ? GUIData->GetWDPoint(ItemIDs[i], WDValues[i]) : 0;
        Items[i] = {true, Points, Item->EquipClass, Item->Rank};
    }
    ZkGradeEquipAura(Items, Out);
    unguard;
}
