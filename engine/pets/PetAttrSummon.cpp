// The summoned pet's compact set that the combat manager reads: primaries,
// maximum HP, both damages and cast speed.
#include "pets/FVornPetAttrMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetAttrFormulas.h"
#include "pets/VORN_Pet_Data.h"

#include <algorithm>

using namespace PetAttrMath;

namespace
{
} // namespace

void FVornPetAttrMgr::UpdateSummonPetAttr()
{
    guard(FVornPetAttrMgr::UpdateSummonPetAttr);
    // Done before any test, so a missing pet doesn't keep the previous one's values, and the
    // gathering below starts from a cleared set.
    ClearSummonSet();
    FTzPetMgr* Pets = ZkGame::Pets();
    const BYTE Slot = Pets ? Pets->SummonSlot : 0;
    if (Slot)
    {
        // Slots count from 1. A slot out of range or an empty record ends the update here, before
        // the role's attributes are refreshed.
        if (Slot > PET_SLOTS || !Pets->PetSlots[Slot - 1].PetKind || !Pets->PetSlots[Slot - 1].PetSerial)
            return;
        const VORN_Pet_Data& Pet = Pets->PetSlots[Slot - 1];
        CalcSummonStatusEffVal();
        CalcSummonEquipEffVal(Pet);
        CalcSummonItemEffVal(&Pet);
        // The pointers, the points, the first five summon slots and the penalties share one index,
        // so all must keep the same order of primaries.
        INT* Primaries[PRIMARIES] = {&SummonStrength, &SummonPhysique, &SummonAgility, &SummonSpirit,
                                     &SummonFortune};
        const WORD Points[PRIMARIES] = {Pet.StrengthPoints, Pet.PhysiquePoints, Pet.AgilityPoints,
                                        Pet.SpiritPoints, Pet.FortunePoints};
        for (INT i = 0; i < PRIMARIES; i++)
        {
            // The penalty is taken from the effects before rounding, then the points are added:
            // effects 12, penalty 50 and 30 points give -8, stored as 0. The caps of 200 and 500
            // are not applied here.
            const FPetEffSlot& S = SummonSlots[i];
            *Primaries[i] = std::max(
                F(S.EquipValue + S.ItemValue + S.StatusValue - SummonPenalty.Primary[i]) + Points[i], 0);
        }
        SummonMaxHP = Pets->SlotMaxHP[Slot - 1];
        // Has to stay before UpdateSummonValues, which reads the ArtsValue sums.
        CalcSummonWugonEffVal();
        UpdateSummonValues(Pet);
    }
    // Also reached with slot 0, so the role is updated when no pet is summoned.
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Pet, false);
    unguard;
}

void FVornPetAttrMgr::UpdateSummonValues(const VORN_Pet_Data& Pet)
{
    const FPetEffSlot& Rage = SummonSlots[SPS_RageGain];
    // Rage gain comes from items and arts alone; this sink refuses its kind from statuses and
    // equipment.
    const INT A = F(Rage.ItemValue + Rage.ArtsValue);
    const DOUBLE J = 1 + RageDamageFactor * A;
    const INT Level = Pet.PetLevel;
    // The summoned pet's percents are not capped: above 100 the product
    // turns negative and the damage stays at 0.
    const FPetEffSlot& Melee = SummonSlots[SPS_MeleeDamage];
    // One sum with the flat penalty inside, rounded once, where the current pet rounds base and
    // bonus apart. Strength 100, agility 40 and level 20 give 50 + 10 + 5 + 10 + 1 = 76; a 25
    // percent penalty without rage gain makes it 57.
    const DOUBLE MeleeSum = SummonStrength * 0.5 + SummonAgility * 0.25 + Level * 0.25 +
                            Curve(SummonStrength) + 1 + Melee.EquipValue + Melee.ItemValue +
                            Melee.StatusValue + Melee.ArtsValue - SummonPenalty.MeleeDamage;
    SummonMeleeDamage = std::max(F(MeleeSum * (1 - SummonMeleeDamagePct * 0.01) * J), 0);
    const FPetEffSlot& Internal = SummonSlots[SPS_InternalDamage];
    const DOUBLE InternalSum = SummonSpirit * 0.5 + Level * 0.5 + SummonFortune * 0.25 + Curve(SummonSpirit) +
                               Internal.EquipValue + Internal.ItemValue + Internal.StatusValue +
                               Internal.ArtsValue - SummonPenalty.InternalDamage;
    SummonInternalDamage = std::max(F(InternalSum * (1 - SummonInternalDamagePct * 0.01) * J), 0);
    const FPetEffSlot& Cast = SummonSlots[SPS_CastSpeed];
    // Neither rounded nor held at 0, as for the current pet.
    SummonCastSpeed = A * RageCastSpeedFactor + Cast.EquipValue + Cast.StatusValue + Cast.ArtsValue -
                      SummonPenalty.CastSpeed;
}
