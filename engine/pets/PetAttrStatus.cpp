// What the summoned pet's statuses add to and take from the pets'
// attributes: the current pet's sums and penalties and the summoned pet's.
#include "pets/FVornPetAttrMgr.h"

#include "combat/CombatTables.h"
#include "combat/FZkFightMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/ZkGame.h"

namespace
{
// Calls Each(kind, value) for every positive effect value of the statuses
// on the summoned pet that have a status value record.
template <class TEach> void ForEachStatusEffect(TEach&& Each)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    // Without the combat manager or its value table Each is not called, and the callers keep
    // whatever they reset beforehand.
    if (!Fight || !Fight->m_StatusValueTable)
        return;
    FZkStatusArray& Statuses = Fight->PetStatus;
    const INT Count = Statuses.GetStatusCount();
    for (INT i = 0; i < Count; i++)
    {
        const Status Entry = Statuses.GetStatus(i);
        const StatusDataType* Data = Entry.StatusID ? Fight->GetStatusData(Entry.StatusID) : nullptr;
        // A status with no ID, no data or no value record is skipped as a whole.
        const StatusValueRecord* Values =
            Data ? Fight->m_StatusValueTable->GetRecordByID(Data->AttrValue) : nullptr;
        if (!Values)
            continue;
        const INT Params[3] = {static_cast<INT>(Entry.Param1), static_cast<INT>(Entry.Param2),
                               static_cast<INT>(Entry.Param3)};
        // The record supplies the kinds and the status entry the amounts, matched by position:
        // Param2 belongs to EffectKinds[1]. Zero and negative amounts are passed over.
        for (INT j = 0; j < 3; j++)
            if (Params[j] > 0)
                Each(Values->EffectKinds[j], Params[j]);
    }
}
} // namespace

void FVornPetAttrMgr::CalcStatusEffectValue()
{
    guard(FVornPetAttrMgr::CalcStatusEffectValue);
    const FPetAttrSink Sink{EffectSlots, false};
    PetSinkClear(Sink, PSR_Status);
    // Penalties and percents are added up below, so they must start from zero on every update,
    // like the status sums.
    UIPenalty = AllPetAttrData{};
    MeleeDamagePct = InternalDamagePct = DefensePct = 0;
    // Indexed by EPetPercent, so the order must stay melee damage, internal damage, defense.
    DOUBLE* Percents[] = {&MeleeDamagePct, &InternalDamagePct, &DefensePct};
    ForEachStatusEffect(
        [&](INT Kind, INT Value)
        {
            // Each kind goes one of three ways: adding kinds into the status sums, penalties into
            // UIPenalty, percents into their totals. Kind 59 with value 250 adds 25 percent to the
            // melee damage penalty; kind 49 with value 30 adds 3 to the melee crit penalty.
            const FPetKindTarget Target = PetKindTarget(Kind);
            if (Target.Use == PKU_Add)
                PetSinkAddKind(Sink, Kind, Value, PSR_Status);
            else if (Target.Use == PKU_Percent)
                *Percents[Target.Field] += Value * 0.1;
            else if (Target.Use == PKU_Penalty && IsAllPrimaries(Target.Field))
                for (INT Primary = PAF_Strength; Primary <= PAF_Fortune; Primary++)
                    AddPetField(UIPenalty, Primary, Value);
            else if (Target.Use == PKU_Penalty)
                AddPetField(UIPenalty, Target.Field, Value * PetFieldScale(Target.Field));
        });
    unguard;
}

void FVornPetAttrMgr::CalcSummonStatusEffVal()
{
    guard(FVornPetAttrMgr::CalcSummonStatusEffVal);
    // Unlike the current pet's version, nothing is cleared here, and everything below adds up.
    // UpdateSummonPetAttr therefore calls ClearSummonSet first.
    const FPetAttrSink Sink{SummonSlots, true};
    ForEachStatusEffect(
        [&](INT Kind, INT Value)
        {
            const FPetKindTarget Target = PetKindTarget(Kind);
            if (Target.Use == PKU_Add)
                return PetSinkAddKind(Sink, Kind, Value, PSR_Status);
            // The defense percent is left out, since the summoned set has no defense. A percent
            // kind then leaves at the next test.
            if (Target.Use == PKU_Percent && Target.Field != PPC_Defense)
                (Target.Field == PPC_MeleeDamage ? SummonMeleeDamagePct : SummonInternalDamagePct) +=
                    Value * 0.1;
            if (Target.Use != PKU_Penalty)
                return;
            // Relies on the primaries having the lowest field numbers. Single and all-primaries
            // penalties share the loop: kind 36 reaches agility alone, kind 71 all five. Penalties
            // on fields not handled below are dropped.
            if (IsAllPrimaries(Target.Field) || Target.Field <= PAF_Fortune)
            {
                for (INT Primary = PAF_Strength; Primary <= PAF_Fortune; Primary++)
                    if (IsAllPrimaries(Target.Field) || Primary == Target.Field)
                        SummonPenalty.Primary[Primary] += Value;
            }
            else if (Target.Field == PAF_MeleeDamage)
                SummonPenalty.MeleeDamage += Value;
            else if (Target.Field == PAF_InternalDamage)
                SummonPenalty.InternalDamage += Value;
            else if (Target.Field == PAF_CastSpeed)
                SummonPenalty.CastSpeed += Value * 0.1;
        });
    unguard;
}
