// The current pet's full attribute set for the interface: base, bonus and
// penalty parts and their totals.
#include "pets/FVornPetAttrMgr.h"

#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetAttrFormulas.h"
#include "pets/VORN_Pet_Data.h"

#include <cmath>

using namespace PetAttrMath;

namespace
{
constexpr INT LiftedCapMark = 6698; // set: the primaries' points may pass 200
// Points above 200 count as 200 until the mark is found. With the mark set, 320 points count as
// 320.
constexpr INT PointCap = 200, LiftedPointCap = 500;

// Stores a field's parts after the penalty rule; the total is their sum.
template <class T> void Store(FVornPetAttrMgr& M, INT Field, T Base, T Bonus)
{
    // Both parts must arrive as the same T, which is why callers cast or round before the call.
    // Base 40, bonus 10 and penalty 25 are stored as base 25, bonus 0, total 25.
    ApplyPenalty(Base, Bonus, static_cast<T>(GetPetField(M.UIPenalty, Field)));
    SetPetField(M.UIBase, Field, Base);
    SetPetField(M.UIBonus, Field, Bonus);
    SetPetField(M.UIAttr, Field, Base + Bonus);
}

bool PointCapLifted()
{
    FZkEventMgr* Events = ZkGame::Events();
    // Without an event manager the cap stays at 200.
    return Events && Events->FindMyBoolMarkData(LiftedCapMark);
}
} // namespace

void FVornPetAttrMgr::UpdateUIPetAttr()
{
    guard(FVornPetAttrMgr::UpdateUIPetAttr);
    FTzPetMgr* Pets = ZkGame::Pets();
    const BYTE Slot = Pets ? Pets->CurrentSlot : 0;
    // A null manager gives slot 0, so the first test returns before Pets is dereferenced. Slots
    // count from 1. Returning here leaves the values of the previous update in place.
    if (Slot < 1 || Slot > PET_SLOTS || !Pets->PetSlots[Slot - 1].PetSerial)
        return;
    const VORN_Pet_Data& Pet = Pets->PetSlots[Slot - 1];
    // Each of these three calls refills its own source of EffectSlots. This one also resets and
    // refills UIPenalty and the percent penalties, which the steps below read.
    CalcStatusEffectValue();
    CalcEquipEffectValue(Pet);
    CalcItemEffectValue(Pet);
    UIAttr = UIBase = UIBonus = AllPetAttrData{};
    UpdateUIPrimaries(Pet);
    // The arts' values read the primaries just stored.
    CalcPetWugonEffectValue(Pet);
    // Must run before UpdateUIRest, which reads the move speed stored here.
    UpdateUIDamagesAndSpeeds(Pet.PetLevel);
    UpdateUIRest(Pet.PetLevel);
    unguard;
}

void FVornPetAttrMgr::UpdateUIPrimaries(const VORN_Pet_Data& Pet)
{
    const bool bLifted = PointCapLifted();
    // Indexed by field number, so the order must be that of the PAF primaries: strength, physique,
    // agility, spirit, fortune.
    const WORD Points[PRIMARIES] = {Pet.StrengthPoints, Pet.PhysiquePoints, Pet.AgilityPoints,
                                    Pet.SpiritPoints, Pet.FortunePoints};
    for (INT Field = PAF_Strength; Field <= PAF_Fortune; Field++)
    {
        // Above 500 the points count as 500 whether or not the mark is set.
        INT Base = Points[Field] + PreviewPoints[Field];
        if (Base > LiftedPointCap)
            Base = LiftedPointCap;
        else if (Base > PointCap && !bLifted)
            Base = PointCap;
        const FPetEffSlot& S = EffectSlots[Field];
        // ArtsValue is left out because the sink refuses primary kinds from arts.
        INT Bonus = F(S.EquipValue + S.ItemValue + S.StatusValue);
        ApplyPenalty(Base, Bonus, static_cast<INT>(GetPetField(UIPenalty, Field)));
        SetPetField(UIBase, Field, Base);
        SetPetField(UIBonus, Field, Bonus);
        // Only the total is held at 0 or above. A negative bonus stays visible in UIBonus.
        SetPetField(UIAttr, Field, std::max(Base + Bonus, 0));
    }
}

void FVornPetAttrMgr::UpdateUIDamagesAndSpeeds(WORD Level)
{
    // These two come first because rage gain scales the damages and speeds below. Their base is
    // what arts give and their bonus what items give; the sink refuses both kinds from statuses
    // and equipment, and no penalty kind targets them.
    for (INT Field : {PAF_RageGain, PAF_MoveSpeed})
    {
        const INT Base = F(EffectSlots[Field].ArtsValue), Bonus = F(EffectSlots[Field].ItemValue);
        SetPetField(UIBase, Field, Base);
        SetPetField(UIBonus, Field, Bonus);
        SetPetField(UIAttr, Field, std::max(Base + Bonus, 0));
    }
    const INT R = UIAttr.RageGain;
    const INT Strength = UIAttr.Strength, Agility = UIAttr.Agility, Spirit = UIAttr.Spirit,
              Fortune = UIAttr.Fortune;

    // Several statuses can add up to more than 100 percent. The cap keeps the factor K from
    // turning negative.
    MeleeDamagePct = CapPercent(MeleeDamagePct);
    // Rage gain 20 and a 30 percent penalty give about 1.1 × 0.7 = 0.77.
    const DOUBLE K = (1 + RageDamageFactor * R) * (1 - MeleeDamagePct * 0.01);
    const FPetEffSlot& Melee = EffectSlots[PAF_MeleeDamage];
    // Base and bonus are rounded separately, so parts of 12.6 and 3.7 total 15, not 16. The
    // strength curve belongs to the bonus and moves in steps of 50 points: 120 / 50 is 2, half of
    // that is 1, and 1 × 1 × 10 adds 10.
    Store(*this, PAF_MeleeDamage, F(K * (Strength * 0.5 + (Level + Agility) * 0.25 + 1 + Melee.ArtsValue)),
          F(K * (Melee.EquipValue + Melee.ItemValue + Melee.StatusValue + Curve(Strength))));

    const FPetEffSlot& Attack = EffectSlots[PAF_AttackSpeed];
    // The cast makes both arguments INT, as Store needs one type for both parts. The fixed 30
    // counts as base, the share from rage gain as bonus.
    Store(*this, PAF_AttackSpeed, static_cast<INT>(Attack.ArtsValue + 30),
          F(R * RageAttackSpeedFactor + Attack.EquipValue + Attack.StatusValue));

    // Cast speed has no floor and no bonus part.
    const FPetEffSlot& Cast = EffectSlots[PAF_CastSpeed];
    // The penalty is subtracted directly instead of through Store, so the result may be negative.
    // UIBonus.CastSpeed keeps the 0 of the reset.
    UIBase.CastSpeed = UIAttr.CastSpeed =
        R * RageCastSpeedFactor + Cast.EquipValue + Cast.StatusValue + Cast.ArtsValue - UIPenalty.CastSpeed;

    const std::pair<INT, INT> Hits[] = {{PAF_MeleeHit, Agility}, {PAF_InternalHit, Fortune}};
    for (auto [Field, By] : Hits)
    {
        const FPetEffSlot& S = EffectSlots[Field];
        // These are DOUBLE fields and stay unrounded: agility 85 gives a base melee hit of 8.5
        // before arts.
        Store(*this, Field, By * 0.1 + S.ArtsValue, S.EquipValue + S.StatusValue);
    }

    InternalDamagePct = CapPercent(InternalDamagePct);
    const DOUBLE N = (1 + RageDamageFactor * R) * (1 - InternalDamagePct * 0.01);
    const FPetEffSlot& Internal = EffectSlots[PAF_InternalDamage];
    // Same shape as melee damage, but level and spirit count half, fortune a quarter, and there is
    // no constant 1.
    Store(*this, PAF_InternalDamage, F(N * (Fortune * 0.25 + (Level + Spirit) * 0.5 + Internal.ArtsValue)),
          F(N * (Internal.EquipValue + Internal.ItemValue + Internal.StatusValue + Curve(Spirit))));
}

void FVornPetAttrMgr::UpdateUIRest(WORD Level)
{
    const INT M = UIAttr.MoveSpeed;
    DefensePct = CapPercent(DefensePct);
    const DOUBLE D = 1 - DefensePct * 0.01;
    const FPetEffSlot& Defense = EffectSlots[PAF_Defense];
    const DOUBLE MoveShare = M * 0.1;
    // The move-speed part grows with the square: 15 gives 1.5 × 1.5 × 20 = 45.
    Store(*this, PAF_Defense, F(D * (2 * Level + Defense.ArtsValue)),
          F(D * (MoveShare * MoveShare * 20 + Defense.EquipValue + Defense.StatusValue)));

    // The damage reductions take a penalty from the base only.
    for (INT Field : {PAF_MeleeDamageReduction, PAF_InternalDamageReduction})
    {
        const FPetEffSlot& S = EffectSlots[Field];
        DOUBLE Base = S.ArtsValue;
        const DOUBLE Bonus = M * 0.16 + S.EquipValue + S.StatusValue;
        const DOUBLE Penalty = GetPetField(UIPenalty, Field);
        // Arts 3, bonus 6 and penalty 5 leave base 0 and total 6. Store would have taken the 5
        // from the bonus and ended at 4.
        if (Penalty > 0)
            Base = std::max(Base - Penalty, 0.0);
        SetPetField(UIBase, Field, Base);
        SetPetField(UIBonus, Field, Bonus);
        SetPetField(UIAttr, Field, Bonus + Base);
    }

    const DOUBLE Agility = UIAttr.Agility, Fortune = UIAttr.Fortune, Physique = UIAttr.Physique,
                 Strength = UIAttr.Strength;
    // What the pet has of its own before any effect. The second member is DOUBLE so that Store is
    // called with DOUBLE parts.
    const std::pair<INT, DOUBLE> Bases[] = {
        {PAF_MeleeCrit, Agility * 0.1 + 1},
        {PAF_MeleeCritDamage, Strength * 0.05 + 130},
        {PAF_InternalCrit, Fortune * 0.1 + 1},
        {PAF_InternalCritDamage, Fortune * 0.05 + 130},
        {PAF_MeleeEvasion, Agility * 0.1 + 1},
        {PAF_InternalEvasion, Fortune * 0.1 + 1},
        {PAF_BlockRate, Physique * 0.035 + 1},
        {PAF_BlockPower, 30},
        {PAF_Penetration, 0},
        {PAF_DeflectRate, Physique * 0.035 + 1},
        {PAF_DeflectPower, 30},
        {PAF_Neutralise, 0},
    };
    for (auto [Field, Own] : Bases)
    {
        const FPetEffSlot& S = EffectSlots[Field];
        // Arts raise the base; equipment and statuses make up the bonus. ItemValue is not read
        // because pet items add to none of these fields.
        Store(*this, Field, Own + S.ArtsValue, S.EquipValue + S.StatusValue);
    }
}
