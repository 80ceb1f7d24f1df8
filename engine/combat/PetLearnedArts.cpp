// The arts the own pets have learned: the pet slot's list marked in the art
// records (re-marked when the current or summoned slot changes), the level a
// pet has learned and the most advanced rank of a chain it has learned.
#include "combat/FZkFightMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"

namespace
{
const INT MaxChainSteps = 50;

// The raw slot byte of the current (PetNdx 0) or the summoned pet (1); 0
// for another selector or without a pet manager.
INT PetSlotByte(EPetNdxType PetNdx)
{
    const FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets)
        return 0;
    return PetNdx == EPNT_CurrentPet ? Pets->CurrentSlot : PetNdx == EPNT_SummonPet ? Pets->SummonSlot : 0;
}
} // namespace

void FZkFightMgr::UpdateNowUsePetLearnedNdx(EPetNdxType PetNdx, INT PetSlot)
{
    ClearPetLearnedWogonNdx(PetNdx);
    FTzPetMgr* Pets = ZkGame::Pets();
    if (!Pets || (PetNdx != EPNT_CurrentPet && PetNdx != EPNT_SummonPet) || PetSlot < 1 || PetSlot > 3)
        return;
    const VORN_Pet_Data& Pet = Pets->PetSlots[PetSlot - 1];
    for (INT i = 0; i < VORN_Pet_Data::WUGONS; i++)
        if (Pet.LearnedWugon[i].WogonID)
            SetPetLearnedWogonNdx(Pet.LearnedWugon[i].WogonID, static_cast<BYTE>(i), PetNdx);
}

VORN_Pet_Wugon FZkFightMgr::GetPetLearnedWogonByID(WORD WogonID, EPetNdxType PetNdx)
{
    const INT Slot = PetSlotByte(PetNdx);
    const WogonDataType* Art = GetWogonData(WogonID);
    if (Slot < 1 || Slot > 3 || !Art)
        return {};
    INT& Marked = PetNdx == EPNT_CurrentPet ? CurPetLearnedSlot : SummonPetLearnedSlot;
    if (Marked != Slot)
    {
        UpdateNowUsePetLearnedNdx(PetNdx, Slot);
        Marked = Slot;
    }
    const BYTE Position = PetNdx == EPNT_CurrentPet ? Art->CurPetSlot : Art->SummonPetSlot;
    if (Position >= VORN_Pet_Data::WUGONS)
        return {};
    return ZkGame::Pets()->PetSlots[Slot - 1].LearnedWugon[Position];
}

INT FZkFightMgr::GetPetLearnedWogonLVByID(WORD WogonID, EPetNdxType PetNdx)
{
    const VORN_Pet_Wugon Learned = GetPetLearnedWogonByID(WogonID, PetNdx);
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Learned.WogonID || !Art)
        return -1;
    // A lower rank than the learned one counts as complete.
    if (Art->Rank < Learned.Rank)
        return Art->FullLevel;
    return Art->Rank == Learned.Rank ? Learned.Level : -1;
}

void FZkFightMgr::GetPetMostAdvancedWogonIDData(EPetNdxType PetNdx, WORD WogonID, WORD& OutID,
                                                WogonDataType** OutRecord, WogonDataType* Record)
{
    WogonDataType* Art = Record ? Record : GetWogonData(WogonID);
    OutID = WogonID;
    if (OutRecord)
        *OutRecord = Art;
    for (INT Step = 0; Art && Step < MaxChainSteps; Step++)
    {
        const WORD Next = Art->NextRankID;
        if (!Next || GetPetLearnedWogonLVByID(Next, PetNdx) <= 0)
            return;
        OutID = Next;
        Art = GetWogonData(Next);
        if (OutRecord)
            *OutRecord = Art;
    }
}
