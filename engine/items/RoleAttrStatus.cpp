// The status column of the attribute table, with the reductions and the
// reduction percentages the own player's statuses impose; a status of the
// suspending kind takes the equipment's bonuses away while it lasts.
#include "items/FJqRoleAttrMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"

#include <algorithm>

namespace RoleAttrStatusLocal
{
constexpr INT SuspendingStatusKind = 18;
constexpr WORD ReductionArt = 146; // an art that softens the damage reductions
// Upper bound on the learned entries SoftenDamageReductions visits, whatever count the fight
// manager reports.
constexpr INT MaxLearnedEntries = 255;

// A reduction kind and the attribute index whose reduction it raises by a
// tenth of its value.
struct FTenthReduction
{
    BYTE Kind;
    INT Index;
};
// Each Index must be 10 or above, because AddStatusValue subtracts RAI_IntCount from it to reach
// the doubles. Indexes 22 and 25 have no entry here.
constexpr FTenthReduction TenthReductions[] = {
    {48, 10}, {54, 11}, {67, 12}, {68, 13}, {49, 14}, {60, 15}, {55, 16}, {63, 17},
    {47, 18}, {53, 19}, {51, 20}, {50, 21}, {57, 23}, {56, 24}, {64, 26},
};

// The kinds that raise an attribute through the status column: 1 to 5, 14, 16 to 34, 65, 66 and
// 70. AddStatusValue tries the rest as reductions.
bool IsTranslatedKind(INT Kind)
{
    return (Kind >= AK_Strength && Kind <= AK_Fortune) || Kind == AK_AttackSpeed ||
           (Kind >= AK_MeleeEvasion && Kind <= AK_ChargeSpeed) || Kind == AK_MeleeDamageReduction ||
           Kind == AK_InternalDamageReduction || Kind == AK_AllAttributes;
}
} // namespace RoleAttrStatusLocal

// Adds one status parameter to the status column, to ReduceAttr or to ReducePercent, depending on
// its kind. Amounts accumulate, so the caller must have cleared all three first.
void FJqRoleAttrMgr::AddStatusValue(BYTE Kind, DWORD V)
{
    // Integer reductions take V whole, percentages and doubles take a tenth: kind 36 with 25 adds
    // 25 to Ints[1], kind 48 with 25 adds 2.5 to Doubles[0]. A kind that no branch knows changes
    // nothing.
    if (RoleAttrStatusLocal::IsTranslatedKind(Kind))
        AddToColumn(COL_Status, Kind, static_cast<DOUBLE>(V));
    else if (Kind >= 35 && Kind <= 39)
        ReduceAttr.Ints[Kind - 35] += static_cast<INT>(V);
    else if (Kind == 71)
        for (INT i = RAI_Strength; i <= RAI_Fortune; i++)
            ReduceAttr.Ints[i] += static_cast<INT>(V);
    else if (Kind == 58 || Kind == 61 || Kind == 45)
        ReduceAttr.Ints[Kind == 58   ? RAI_MeleeDamage
                        : Kind == 61 ? RAI_InternalDamage
                                     : 9] += static_cast<INT>(V);
    else if (Kind == 59 || Kind == 62 || Kind == 52)
        ReducePercent[Kind == 59 ? RP_Melee : Kind == 62 ? RP_Internal : RP_Defence] += V * 0.1;
    else
        for (const RoleAttrStatusLocal::FTenthReduction& Entry : RoleAttrStatusLocal::TenthReductions)
            if (Entry.Kind == Kind)
                ReduceAttr.Doubles[Entry.Index - RAI_IntCount] += V * 0.1;
}

// Scales the finished reduction totals down by the strength of the learned ReductionArt. It uses
// the fight manager unchecked, so the caller must have made sure there is one.
void FJqRoleAttrMgr::SoftenDamageReductions()
{
    FZkFightMgr* Fight = ZkGame::Fight();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return;
    const INT Entries = std::min<INT>(static_cast<INT>(Fight->GetRoleMaxMartialNum()),
                                      RoleAttrStatusLocal::MaxLearnedEntries);
    // Learned entries are read from 1; entry 0 is not looked at.
    for (INT e = 1; e <= Entries; e++)
    {
        if (Role->Learned[e].WogonID != RoleAttrStatusLocal::ReductionArt ||
            !Fight->GetWogonData(RoleAttrStatusLocal::ReductionArt))
            continue;
        WORD VariantID = 0;
        WogonDataType* Variant = nullptr;
        Fight->GetMostAdvancedWogonIDData(RoleAttrStatusLocal::ReductionArt, VariantID, &Variant, nullptr);
        if (!Variant)
            continue;
        // K is the percentage of the reductions that remains: a martial value of 30 leaves 70, so
        // a melee damage reduction of 50 becomes 35.
        const INT K =
            100 - Fight->CountMartialValue(VariantID, Variant->HurtFactor, 0, false, EPNT_SummonPet, nullptr);
        const DOUBLE Scale = K * 0.01f;
        for (DOUBLE& Percent : ReducePercent)
            Percent *= Scale;
        // 0.01f is not exact, so a product can land just under a whole number, where a plain cast
        // would lose a point.
        for (INT Index : {INT(RAI_MeleeDamage), INT(RAI_InternalDamage)})
            ReduceAttr.Ints[Index] = static_cast<INT>(FloorWithTolerance(ReduceAttr.Ints[Index] * Scale));
    }
}

// Rebuilds the status column and both reduction sets from nothing on each call, so ended statuses
// need no undoing. Without a fight manager they stay cleared.
void FJqRoleAttrMgr::f_CalcRoleStatusValue()
{
    guard(FJqRoleAttrMgr::f_CalcRoleStatusValue);
    ClearColumn(COL_Status);
    ReduceAttr = RoleAttrValues{};
    std::fill(std::begin(ReducePercent), std::end(ReducePercent), 0.0);
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight)
        return;
    FZkStatusArray& Own = Fight->OwnStatus;
    for (INT i = 0; i < Own.GetStatusCount(); i++)
    {
        const Status Entry = Own.GetStatus(i);
        // A status with ID 0 or a paused one gets no data and so contributes nothing, though it
        // still occupies its place in the array.
        const StatusDataType* Data =
            Entry.StatusID && !Entry.bPaused ? Fight->GetStatusData(Entry.StatusID) : nullptr;
        const StatusValueRecord* Values = Data && Fight->m_StatusValueTable
                                              ? Fight->m_StatusValueTable->GetRecordByID(Data->AttrValue)
                                              : nullptr;
        if (!Values)
            continue;
        const DWORD Params[3] = {Entry.Param1, Entry.Param2, Entry.Param3};
        // Parameter j belongs to effect kind j of the value record; a zero parameter is unused.
        for (INT j = 0; j < 3; j++)
            if (Params[j] >= 1)
                AddStatusValue(Values->EffectKinds[j], Params[j]);
    }
    // This must follow the loop, since it multiplies totals; statuses added afterwards would
    // escape the softening.
    if (ReducePercent[RP_Defence] != 0 || ReduceAttr.Ints[RAI_MeleeDamage] != 0 ||
        ReducePercent[RP_Melee] != 0 || ReduceAttr.Ints[RAI_InternalDamage] != 0 ||
        ReducePercent[RP_Internal] != 0)
        SoftenDamageReductions();
    if (Own.IsInStatusKind(RoleAttrStatusLocal::SuspendingStatusKind))
    {
        f_CalcRoleEquipValue();
        bEquipSuspended = 1;
    }
    else if (bEquipSuspended)
    {
        // The flag remembers that an earlier pass found the suspending status, so the equipment is
        // recalculated once when it ends and not on every later pass.
        f_CalcRoleEquipValue();
        bEquipSuspended = 0;
    }
    unguard;
}
