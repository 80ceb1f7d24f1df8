// What the pets' passive martial arts add: of each learned art of a class
// that raises attributes, the most advanced learned art of its line gives
// the effects of its status values.
#include "pets/FVornPetAttrMgr.h"

#include "combat/CombatTables.h"
#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"

namespace
{
bool RaisesAttributes(const WogonDataType& Art)
{
    return Art.Type == 6 || Art.Type == 8 || Art.Type == 9;
}
} // namespace

// Only adds to the sink, so a caller must clear the PSR_Arts source first, as both callers here
// do; otherwise each recalculation would add the same effects again.
void FVornPetAttrMgr::CalcArts(const FPetAttrSink& Sink, const VORN_Pet_Data& Pet, EPetNdxType PetNdx)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight)
        return;
    for (const VORN_Pet_Wugon& Entry : Pet.LearnedWugon)
    {
        WogonDataType* Art = Entry.WogonID ? Fight->GetWogonData(Entry.WogonID) : nullptr;
        if (!Art || !RaisesAttributes(*Art))
            continue;
        WORD AdvID = 0;
        WogonDataType* Advanced = nullptr;
        // AdvID and Advanced start empty so that a lookup that finds nothing is noticed below. The
        // values are then counted for the advanced art's ID, not the learned entry's.
        Fight->GetPetMostAdvancedWogonIDData(PetNdx, Entry.WogonID, AdvID, &Advanced, Art);
        if (!AdvID || !Advanced || !Fight->m_StatusValueTable)
            continue;
        for (WORD Key : {Advanced->StatusValueID1, Advanced->StatusValueID2})
        {
            const StatusValueRecord* Values = Fight->m_StatusValueTable->GetRecordByID(Key);
            // A key without a record leaves Values null, which ends the loop before its first
            // pass. The sink is asked first, so values it does not take are not computed.
            for (INT j = 0; Values && j < 3; j++)
                if (PetSinkTakes(Sink, Values->EffectKinds[j], PSR_Arts))
                    PetSinkAddKind(
                        Sink, Values->EffectKinds[j],
                        Fight->CountMartialValue(AdvID, Values->EffectValues[j], 0, false, PetNdx, nullptr),
                        PSR_Arts);
        }
    }
}

void FVornPetAttrMgr::CalcPetWugonEffectValue(const VORN_Pet_Data& Pet)
{
    guard(FVornPetAttrMgr::CalcPetWugonEffectValue);
    const FPetAttrSink Sink{EffectSlots, false};
    PetSinkClear(Sink, PSR_Arts);
    CalcArts(Sink, Pet, EPNT_CurrentPet);
    unguard;
}

void FVornPetAttrMgr::CalcSummonWugonEffVal()
{
    guard(FVornPetAttrMgr::CalcSummonWugonEffVal);
    const FPetAttrSink Sink{SummonSlots, true};
    // Cleared before the slot is checked, so with no summoned pet the former one's art effects do
    // not remain.
    PetSinkClear(Sink, PSR_Arts);
    FTzPetMgr* Pets = ZkGame::Pets();
    const BYTE Slot = Pets ? Pets->SummonSlot : 0;
    // SummonSlot counts from 1, with 0 for no summoned pet: slot 3 reads PetSlots[2]. The range
    // test must come before the index.
    if (Slot >= 1 && Slot <= PET_SLOTS && Pets->PetSlots[Slot - 1].PetKind)
        CalcArts(Sink, Pets->PetSlots[Slot - 1], EPNT_SummonPet);
    unguard;
}
