// The transformation's contribution records: what the owned stones give,
// what the active form gives, what complete grown groups give.
#include "items/VORN_HenshinMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"

namespace
{
// The attribute record's extras by their kinds: integers as they come,
// doubles in tenths.
INT* IntExtra(HenshinAttr& R, WORD Kind)
{
    // The result points into R, so the caller adds straight to the field. A null result means only
    // that the kind has no integer field here, and AttrAccumlator then tries TenthsExtra.
    switch (Kind)
    {
    case AK_CarryWeight:
        return &R.CarryWeight;
    case AK_HPMax:
        return &R.HPMax;
    case AK_HPRegen:
        return &R.HPRegen;
    case AK_MPMax:
        return &R.MPMax;
    case AK_MPRegen:
        return &R.MPRegen;
    case AK_RageGain:
        return &R.RageGain;
    case AK_MoveSpeed:
        return &R.MoveSpeed;
    case AK_AttackRange:
        return &R.AttackRange;
    case AK_AllAttributes:
        return &R.AllAttributes;
    case AK_EnhanceBonus:
        return &R.EnhanceBonus;
    default:
        return nullptr;
    }
}

// Tried after IntExtra. The fields returned here hold tenths already scaled, so the caller must
// multiply by 0.1 before adding.
DOUBLE* TenthsExtra(HenshinAttr& R, WORD Kind)
{
    switch (Kind)
    {
    case AK_HPMaxPercent:
        return &R.HPMaxPercent;
    case AK_MPMaxPercent:
        return &R.MPMaxPercent;
    case AK_PKReduce:
        return &R.PKReduce;
    case AK_MeleeCriticalResist:
        return &R.MeleeCriticalResist;
    case AK_InternalCriticalResist:
        return &R.InternalCriticalResist;
    case AK_StatusResist:
        return &R.StatusResist;
    case AK_HPPotion:
        return &R.HPPotion;
    case AK_MPPotion:
        return &R.MPPotion;
    default:
        return nullptr;
    }
}

void UpdateRoleAttributes()
{
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Totals, false);
}

// The bonus of a complete, fully grown group of forms 6, 7 and 8.
void AddGroupBonus(INT Form, HenshinAttr& R)
{
    // Form 7 gives 100 internal damage, 10 physique and 30 melee damage. The else branch gives any
    // remaining form 50, 10 and 70, so a further form would need its own case.
    INT* Ints = R.Attr.Ints;
    if (Form == 6)
        for (INT i = RAI_Strength; i <= RAI_Fortune; i++)
            Ints[i] += 10;
    else
    {
        Ints[RAI_InternalDamage] += Form == 7 ? 100 : 50;
        Ints[RAI_Physique] += 10;
        Ints[RAI_MeleeDamage] += Form == 7 ? 30 : 70;
    }
}
} // namespace

// Growth 0 gives a tenth of Value, growth 10 all of it, and the steps between rise evenly with the
// fraction cut off. Value 200 at growth 5 gives 20 + 180 * 0.1 * 5 = 110. A Value below 10 gives 0
// at growth 0.
WORD VORN_HenshinMgr::GetAttrValue(WORD Growth, WORD Value)
{
    const WORD Tenth = Value / 10;
    if (Growth == 0)
        return Tenth;
    // Full growth returns the value itself, so float rounding cannot take a point off it.
    if (Growth == 10)
        return Value;
    return static_cast<WORD>(Tenth + static_cast<INT>((Value - Tenth) * 0.1f * Growth));
}

// Adds to what Record already holds, so callers clear it before a new sum. A kind that neither
// extra table knows and that has no attribute index adds nothing.
void VORN_HenshinMgr::AttrAccumlator(WORD Kind, WORD Value, HenshinAttr& Record)
{
    if (INT* Extra = IntExtra(Record, Kind))
        *Extra += Value;
    else if (DOUBLE* Tenths = TenthsExtra(Record, Kind))
        *Tenths += Value * 0.1;
    else if (const INT Index = ZkAttrIndexOfKind(Kind); Index >= 0)
    {
        // Indexes run through the integers first and then the doubles, so index RAI_IntCount is
        // Doubles[0]. A double takes tenths: a Value of 25 adds 2.5.
        if (ZkAttrIsDouble(Index))
            Record.Attr.Doubles[Index - RAI_IntCount] += Value * 0.1;
        else
            Record.Attr.Ints[Index] += Value;
    }
}

// Slot counts from 1, while StoneSlots and StoneOfSlot count from 0. A change to one slot rebuilds
// both effect lists of its whole group.
void VORN_HenshinMgr::UpdateCeletialAttr(BYTE Slot)
{
    guard(VORN_HenshinMgr::UpdateCeletialAttr);
    if (Slot < 1 || Slot > SLOTS)
        return;
    const INT Group = (Slot - 1) / FORM_SLOTS;
    // The loop below only appends, so without this each update would list the group's effects
    // again.
    FreeGroupLists(Group);
    for (INT s = FORM_SLOTS * Group; s < FORM_SLOTS * (Group + 1); s++)
    {
        const CeletialStoneData* Stone = StoneOfSlot(s);
        if (!Stone)
            continue;
        const FStoneSlot& State = StoneSlots[s];
        // An unfilled slot still lists its stone's effects, with value 0 and Full unset. Only a
        // slot without a stone definition leaves no entry.
        const BYTE Full = State.bFilled && State.Level == 10;
        for (INT e = 0; e < 3; e++)
            if (Stone->OwnKind[e])
                OwnedEffects[Group].AddItem(
                    {Stone->OwnKind[e],
                     State.bFilled ? GetAttrValue(State.Level, Stone->OwnValue[e]) : WORD(0), Full});
        for (INT e = 0; e < 3; e++)
            if (Stone->FormKind[e])
                FormEffects[Group].AddItem(
                    {Stone->FormKind[e],
                     State.bFilled ? GetAttrValue(State.Level, Stone->FormValue[e]) : WORD(0), Full});
    }
    unguard;
}

// Sums directly from StoneSlots and not from the effect lists, so it does not depend on
// UpdateCeletialAttr having run. Unfilled slots give nothing.
void VORN_HenshinMgr::CalculateAttr()
{
    guard(VORN_HenshinMgr::CalculateAttr);
    OwnedAttr = {};
    for (INT s = 0; s < SLOTS; s++)
        if (const CeletialStoneData* Stone = StoneOfSlot(s); Stone && StoneSlots[s].bFilled)
            for (INT e = 0; e < 3; e++)
                if (Stone->OwnKind[e])
                    AttrAccumlator(Stone->OwnKind[e], GetAttrValue(StoneSlots[s].Level, Stone->OwnValue[e]),
                                   OwnedAttr);
    GroupAttr = {};
    for (INT Form = 6; Form <= FORMS; Form++)
    {
        // Form counts from 1, so form 6 owns the slots from FORM_SLOTS * 5 to FORM_SLOTS * 6 - 1.
        // One slot that is unfilled or not at level 10 loses the whole bonus.
        bool Complete = true;
        for (INT s = FORM_SLOTS * (Form - 1); s < FORM_SLOTS * Form; s++)
            Complete = Complete && StoneSlots[s].bFilled && StoneSlots[s].Level == 10;
        if (Complete)
            AddGroupBonus(Form, GroupAttr);
    }
    UpdateRoleAttributes();
    unguard;
}

// A Slot out of range leaves the lists alone, but the totals are still summed again.
void VORN_HenshinMgr::UpdateAttr(BYTE Slot)
{
    UpdateCeletialAttr(Slot);
    CalculateAttr();
}

// With bOn 0 or no valid form the record stays cleared, which is how a form's bonus is taken away.
// The values come from FormEffects, so that list must be up to date before this call.
void VORN_HenshinMgr::CalculateHenshinAttr(BYTE bOn)
{
    guard(VORN_HenshinMgr::CalculateHenshinAttr);
    FormAttr = {};
    if (bOn && HenshinForm >= 1 && HenshinForm <= FORMS)
        for (const FStoneEffect& Effect : FormEffects[HenshinForm - 1])
            AttrAccumlator(Effect.Kind, Effect.Value, FormAttr);
    UpdateRoleAttributes();
    unguard;
}

// Counts every defined stone as if filled and at level 10, whatever StoneSlots says. Group bonuses
// are left out, and the role's totals are not updated.
void VORN_HenshinMgr::CalculateMaxAttr()
{
    guard(VORN_HenshinMgr::CalculateMaxAttr);
    MaxOwnedAttr = {};
    for (INT s = 0; s < SLOTS; s++)
        if (const CeletialStoneData* Stone = StoneOfSlot(s))
            for (INT e = 0; e < 3; e++)
                if (Stone->OwnKind[e])
                    AttrAccumlator(Stone->OwnKind[e], GetAttrValue(10, Stone->OwnValue[e]), MaxOwnedAttr);
    unguard;
}
