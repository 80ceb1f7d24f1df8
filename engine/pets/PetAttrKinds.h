// How the effect kinds of the role attribute table reach a pet's attribute
// fields, the fields' scale and access by number, and the sinks the pet
// attribute computations gather their contributions into.
#pragma once

#include "CoreTypes.h"

#include "pets/AllPetAttrData.h"

struct FPetEffSlot;

enum EPetKindUse : INT
{
    PKU_None,    // ignored
    PKU_Add,     // adds to its field
    PKU_Penalty, // takes from its field (statuses only)
    PKU_Percent  // a percent penalty: of melee damage, internal damage or defense
};

enum EPetPercent : INT
{
    PPC_MeleeDamage,
    PPC_InternalDamage,
    PPC_Defense
};

// Field PAF_Count stands for all five primaries; a percent kind gives its
// EPetPercent in Field.
struct FPetKindTarget
{
    EPetKindUse Use;
    INT Field;
};

FPetKindTarget PetKindTarget(INT Kind);
inline bool IsAllPrimaries(INT Field)
{
    return Field == PAF_Count;
}
bool IsPetIntField(INT Field);
// 1 for the INT fields, 0.1 for the DOUBLE ones: the scale of both the
// adding and the penalty kinds.
DOUBLE PetFieldScale(INT Field);
DOUBLE GetPetField(const AllPetAttrData& Data, INT Field);
void SetPetField(AllPetAttrData& Data, INT Field, DOUBLE Value); // an INT field takes it cut toward zero
void AddPetField(AllPetAttrData& Data, INT Field, DOUBLE Value);

enum EPetSource : INT
{
    PSR_Arts,
    PSR_Status,
    PSR_Item,
    PSR_Equip
};

// Where one computation gathers: the current pet's slot per field, or the
// summoned pet's nine slots, which take fewer kinds.
struct FPetAttrSink
{
    FPetEffSlot* Slots;
    bool bSummon;
};

// The sink's slot of a field, or -1.
INT PetSinkSlot(const FPetAttrSink& Sink, INT Field);
// Whether the sink takes the adding kind from that source: the current pet
// takes every one but 13 and 15 from statuses and equipment and every one
// but the primaries from arts; the summoned pet takes the primaries, 30, 32
// and 34 from statuses and equipment, and 13, 30, 32 and 34 from arts.
bool PetSinkTakes(const FPetAttrSink& Sink, INT Kind, EPetSource Source);
// Adds Value × scale to the source sum of every field the kind adds to,
// when the sink takes it.
void PetSinkAddKind(const FPetAttrSink& Sink, INT Kind, DOUBLE Value, EPetSource Source);
// Adds Value (unscaled) to the field's source sum, when the sink has it.
void PetSinkAddField(const FPetAttrSink& Sink, INT Field, DOUBLE Value, EPetSource Source);
void PetSinkClear(const FPetAttrSink& Sink, EPetSource Source);
DOUBLE& PetSlotSum(FPetEffSlot& Slot, EPetSource Source);
