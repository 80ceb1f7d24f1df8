/*
 * Translates effect kind numbers into pet attribute fields and adds their values to per-source
 * sums, for the current pet or the summoned one. PetSinkAddKind filters a kind through
 * PetSinkTakes, looks up its field, scales the value and passes it to PetSinkAddField, which adds
 * to one sum of one slot. Callers that already know the field use PetSinkAddField directly and
 * bypass filter and scale. The field accessors reach AllPetAttrData members by number through a
 * constant table. No state is kept here: sums live in the slots the sink points to.
 */
#include "pets/PetAttrKinds.h"

#include "pets/FVornPetAttrMgr.h"

namespace
{
// Use decides how Field is read: as a field number, as AllPrimaries, or for PKU_Percent as an
// EPetPercent.
struct FKindRow
{
    BYTE Kind;
    EPetKindUse Use;
    INT Field;
};

// One past the last field. It must not index Fields or a slot array, so test for it with
// IsAllPrimaries first.
constexpr INT AllPrimaries = PAF_Count;

// PetKindTarget takes the first match, so a kind should have a single row; the order of rows is
// otherwise free. A kind without a row is ignored everywhere.
constexpr FKindRow KindRows[] = {
    {1, PKU_Add, PAF_Strength},
    {2, PKU_Add, PAF_Agility},
    {3, PKU_Add, PAF_Physique},
    {4, PKU_Add, PAF_Spirit},
    {5, PKU_Add, PAF_Fortune},
    {70, PKU_Add, AllPrimaries},
    {13, PKU_Add, PAF_RageGain},
    {14, PKU_Add, PAF_AttackSpeed},
    {15, PKU_Add, PAF_MoveSpeed},
    {16, PKU_Add, PAF_MeleeEvasion},
    {17, PKU_Add, PAF_MeleeHit},
    {18, PKU_Add, PAF_MeleeCrit},
    {19, PKU_Add, PAF_Penetration},
    {20, PKU_Add, PAF_BlockPower},
    {21, PKU_Add, PAF_BlockRate},
    {22, PKU_Add, PAF_Defense},
    {24, PKU_Add, PAF_InternalEvasion},
    {25, PKU_Add, PAF_InternalHit},
    {26, PKU_Add, PAF_InternalCrit},
    {27, PKU_Add, PAF_Neutralise},
    {28, PKU_Add, PAF_DeflectPower},
    {29, PKU_Add, PAF_DeflectRate},
    {30, PKU_Add, PAF_MeleeDamage},
    {31, PKU_Add, PAF_MeleeCritDamage},
    {32, PKU_Add, PAF_InternalDamage},
    {33, PKU_Add, PAF_InternalCritDamage},
    {34, PKU_Add, PAF_CastSpeed},
    {65, PKU_Add, PAF_MeleeDamageReduction},
    {66, PKU_Add, PAF_InternalDamageReduction},
    {35, PKU_Penalty, PAF_Strength},
    {36, PKU_Penalty, PAF_Agility},
    {37, PKU_Penalty, PAF_Physique},
    {38, PKU_Penalty, PAF_Spirit},
    {39, PKU_Penalty, PAF_Fortune},
    {71, PKU_Penalty, AllPrimaries},
    {58, PKU_Penalty, PAF_MeleeDamage},
    {45, PKU_Penalty, PAF_AttackSpeed},
    {61, PKU_Penalty, PAF_InternalDamage},
    {64, PKU_Penalty, PAF_CastSpeed},
    {48, PKU_Penalty, PAF_MeleeHit},
    {54, PKU_Penalty, PAF_InternalHit},
    {67, PKU_Penalty, PAF_MeleeDamageReduction},
    {68, PKU_Penalty, PAF_InternalDamageReduction},
    {49, PKU_Penalty, PAF_MeleeCrit},
    {60, PKU_Penalty, PAF_MeleeCritDamage},
    {55, PKU_Penalty, PAF_InternalCrit},
    {63, PKU_Penalty, PAF_InternalCritDamage},
    {47, PKU_Penalty, PAF_MeleeEvasion},
    {53, PKU_Penalty, PAF_InternalEvasion},
    {51, PKU_Penalty, PAF_BlockRate},
    {50, PKU_Penalty, PAF_BlockPower},
    {57, PKU_Penalty, PAF_DeflectRate},
    {56, PKU_Penalty, PAF_DeflectPower},
    {59, PKU_Percent, PPC_MeleeDamage},
    {62, PKU_Percent, PPC_InternalDamage},
    {52, PKU_Percent, PPC_Defense},
};

// Each field of AllPetAttrData as a pointer to its INT or its DOUBLE member.
struct FFieldRef
{
    // Exactly one of the two pointers is set, and IsPetIntField tells the type of the field by
    // this one.
    INT AllPetAttrData::*Int;
    DOUBLE AllPetAttrData::*Double;
};

constexpr FFieldRef I(INT AllPetAttrData::*Member)
{
    return {Member, nullptr};
}
constexpr FFieldRef D(DOUBLE AllPetAttrData::*Member)
{
    return {nullptr, Member};
}

using A = AllPetAttrData;
constexpr FFieldRef Fields[PAF_Count] = {
    I(&A::Strength),
    I(&A::Physique),
    I(&A::Agility),
    I(&A::Spirit),
    I(&A::Fortune),
    I(&A::MeleeDamage),
    I(&A::AttackSpeed),
    D(&A::CastSpeed),
    D(&A::MeleeHit),
    D(&A::InternalHit),
    I(&A::Defense),
    D(&A::MeleeDamageReduction),
    D(&A::InternalDamageReduction),
    I(&A::InternalDamage),
    D(&A::MeleeCrit),
    D(&A::MeleeCritDamage),
    D(&A::InternalCrit),
    D(&A::InternalCritDamage),
    D(&A::MeleeEvasion),
    D(&A::InternalEvasion),
    D(&A::BlockRate),
    D(&A::BlockPower),
    D(&A::Penetration),
    D(&A::DeflectRate),
    D(&A::DeflectPower),
    D(&A::Neutralise),
    I(&A::RageGain),
    I(&A::MoveSpeed),
};

// The summoned pet's slot of a field, or -1 for a field it does not keep.
INT SummonSlotOf(INT Field)
{
    // A field that ends at -1, such as move speed or defense, is silently dropped by
    // PetSinkAddField.
    switch (Field)
    {
    case PAF_Strength:
        return SPS_Strength;
    case PAF_Physique:
        return SPS_Physique;
    case PAF_Agility:
        return SPS_Agility;
    case PAF_Spirit:
        return SPS_Spirit;
    case PAF_Fortune:
        return SPS_Fortune;
    case PAF_MeleeDamage:
        return SPS_MeleeDamage;
    case PAF_InternalDamage:
        return SPS_InternalDamage;
    case PAF_CastSpeed:
        return SPS_CastSpeed;
    case PAF_RageGain:
        return SPS_RageGain;
    default:
        return -1;
    }
}

bool IsPrimaryKind(INT Kind)
{
    // Kinds 1 to 5 add to one primary each and 70 adds to all five. Their penalty counterparts are
    // not included.
    return (Kind >= 1 && Kind <= 5) || Kind == 70;
}
} // namespace

FPetKindTarget PetKindTarget(INT Kind)
{
    for (const FKindRow& Row : KindRows)
        if (Row.Kind == Kind)
            return {Row.Use, Row.Field};
    // The 0 is also a valid field number, so callers must check Use before they read Field.
    return {PKU_None, 0};
}

bool IsPetIntField(INT Field)
{
    return Fields[Field].Int != nullptr;
}

DOUBLE PetFieldScale(INT Field)
{
    // Values come as whole numbers: 35 for melee crit, a DOUBLE field, means 3.5, while 35 for
    // defense stays 35.
    return IsPetIntField(Field) ? 1.0 : 0.1;
}

DOUBLE GetPetField(const AllPetAttrData& Data, INT Field)
{
    return IsPetIntField(Field) ? Data.*Fields[Field].Int : Data.*Fields[Field].Double;
}

void SetPetField(AllPetAttrData& Data, INT Field, DOUBLE Value)
{
    if (IsPetIntField(Field))
        Data.*Fields[Field].Int = static_cast<INT>(Value);
    else
        Data.*Fields[Field].Double = Value;
}

void AddPetField(AllPetAttrData& Data, INT Field, DOUBLE Value)
{
    // An INT field cuts each addition separately, so fractions don't add up: two additions of 0.6
    // leave it unchanged.
    if (IsPetIntField(Field))
        Data.*Fields[Field].Int += static_cast<INT>(Value);
    else
        Data.*Fields[Field].Double += Value;
}

INT PetSinkSlot(const FPetAttrSink& Sink, INT Field)
{
    return Sink.bSummon ? SummonSlotOf(Field) : Field;
}

bool PetSinkTakes(const FPetAttrSink& Sink, INT Kind, EPetSource Source)
{
    // Penalty, percent and unknown kinds stop here. Statuses handle the first two on their own
    // path before they reach a sink.
    if (PetKindTarget(Kind).Use != PKU_Add)
        return false;
    const bool bArts = Source == PSR_Arts;
    // Kinds 13 and 15 are rage gain and move speed. Pet items still reach those fields because
    // they add by field and don't pass this test.
    if (!Sink.bSummon)
        return bArts ? !IsPrimaryKind(Kind) : Kind != 13 && Kind != 15;
    const bool bDamageOrCast = Kind == 30 || Kind == 32 || Kind == 34;
    return bDamageOrCast || (bArts ? Kind == 13 : IsPrimaryKind(Kind));
}

DOUBLE& PetSlotSum(FPetEffSlot& Slot, EPetSource Source)
{
    // Returns a reference into the slot, so the same function serves adding and clearing.
    // PSR_Equip is covered by the default branch.
    switch (Source)
    {
    case PSR_Arts:
        return Slot.ArtsValue;
    case PSR_Status:
        return Slot.StatusValue;
    case PSR_Item:
        return Slot.ItemValue;
    default:
        return Slot.EquipValue;
    }
}

void PetSinkAddField(const FPetAttrSink& Sink, INT Field, DOUBLE Value, EPetSource Source)
{
    const INT Slot = PetSinkSlot(Sink, Field);
    if (Slot >= 0)
        PetSlotSum(Sink.Slots[Slot], Source) += Value;
}

void PetSinkAddKind(const FPetAttrSink& Sink, INT Kind, DOUBLE Value, EPetSource Source)
{
    // Past this test the kind is an adding one, so Field is a field number or AllPrimaries and
    // can't be a percent index.
    if (!PetSinkTakes(Sink, Kind, Source))
        return;
    const INT Field = PetKindTarget(Kind).Field;
    // AllPrimaries has to be sorted out before PetFieldScale, which would index past the end of
    // Fields with it.
    if (!IsAllPrimaries(Field))
        return PetSinkAddField(Sink, Field, Value * PetFieldScale(Field), Source);
    // The primaries are INT fields with scale 1, so the value goes in as it is: kind 70 with value
    // 4 adds 4 to each of the five.
    for (INT Primary = PAF_Strength; Primary <= PAF_Fortune; Primary++)
        PetSinkAddField(Sink, Primary, Value, Source);
}

void PetSinkClear(const FPetAttrSink& Sink, EPetSource Source)
{
    // The summoned pet's array is the shorter one; clearing PAF_Count slots there would write past
    // its end.
    const INT Count = Sink.bSummon ? static_cast<INT>(SPS_Count) : static_cast<INT>(PAF_Count);
    for (INT i = 0; i < Count; i++)
        PetSlotSum(Sink.Slots[i], Source) = 0;
}
