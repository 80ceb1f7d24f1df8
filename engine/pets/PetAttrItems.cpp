// What pet items left in the slot record: bonuses to the attributes and the
// damage that the fed items add, more per item the fewer were fed.
#include "pets/FVornPetAttrMgr.h"

#include "pets/VORN_Pet_Data.h"

#include <utility>

namespace
{
struct FFeedStep
{
    INT UpTo; // the n-th item up to here adds Each
    INT Each;
};

constexpr FFeedStep MeleeFeeds[] = {{20, 1}, {60, 2}, {100, 3}, {140, 4}, {180, 5}, {200, 6}};
constexpr FFeedStep InternalFeeds[] = {{40, 2}, {80, 3}, {120, 4}, {160, 5}, {200, 6}};

template <size_t N> INT FeedBonus(INT Count, const FFeedStep (&Steps)[N])
{
    INT Sum = 0, From = 0;
    for (const FFeedStep& Step : Steps)
    {
        const INT Upto = Count < Step.UpTo ? Count : Step.UpTo;
        if (Upto > From)
            Sum += (Upto - From) * Step.Each;
        From = Step.UpTo;
    }
    return Sum;
}

void AddItems(const FPetAttrSink& Sink, const VORN_Pet_Data& Pet)
{
    PetSinkClear(Sink, PSR_Item);
    const std::pair<INT, BYTE> Bonuses[] = {
        {PAF_Strength, Pet.BonusStrength},   {PAF_Agility, Pet.BonusAgility},
        {PAF_Physique, Pet.BonusPhysique},   {PAF_Spirit, Pet.BonusSpirit},
        {PAF_Fortune, Pet.BonusFortune},     {PAF_RageGain, Pet.BonusRageGain},
        {PAF_MoveSpeed, Pet.BonusMoveSpeed},
    };
    for (auto [Field, Value] : Bonuses)
        PetSinkAddField(Sink, Field, Value, PSR_Item);
    PetSinkAddField(Sink, PAF_MeleeDamage, FeedBonus(Pet.MeleeDamageFeeds, MeleeFeeds), PSR_Item);
    PetSinkAddField(Sink, PAF_InternalDamage, FeedBonus(Pet.InternalDamageFeeds, InternalFeeds), PSR_Item);
}
} // namespace

void FVornPetAttrMgr::CalcItemEffectValue(const VORN_Pet_Data& Pet)
{
    AddItems(FPetAttrSink{EffectSlots, false}, Pet);
}

// The summoned pet has no slot for the move-speed bonus.
void FVornPetAttrMgr::CalcSummonItemEffVal(const VORN_Pet_Data* Pet)
{
    const FPetAttrSink Sink{SummonSlots, true};
    if (Pet)
        AddItems(Sink, *Pet);
    else
        PetSinkClear(Sink, PSR_Item);
}
