// The natives of the pet page "ZKGUI.JQ_Pet": the call-out of a slot, the
// pet commands, and after each summon reply the summoned pet's learned arts
// set as the arts its AI uses; and whether the own follow NPC is there.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"

#include <algorithm>

namespace
{
using ZkGame::Pets;

FGUINativePetOrder& Order(void* Parms)
{
    return *static_cast<FGUINativePetOrder*>(Parms);
}

void CallOutPet(UObject*, void* Parms)
{
    FGUINativePetOrder& P = Order(Parms);
    if (FTzPetMgr* M = Pets(); M && P.Value >= 0 && P.Value <= FTzPetMgr::SLOTS)
        M->CallOutPet(P.Value);
}

void UsePetCommand(UObject*, void* Parms)
{
    FGUINativePetOrder& P = Order(Parms);
    if (FTzPetMgr* M = Pets(); M && P.Value >= PETCMD_Attack && P.Value <= PETCMD_Stay)
        M->UsePetCommand(static_cast<PetCommandType>(P.Value));
}

// The summoned slot's learned arts, in their order, become the AI's arts;
// ReturnValue is how many there are.
void UpdatePetKungfuIDs(UObject*, void* Parms)
{
    FGUINativePetOrder& P = Order(Parms);
    P.ReturnValue = 0;
    FTzPetMgr* M = Pets();
    if (!M || M->SummonSlot < 1 || M->SummonSlot > FTzPetMgr::SLOTS)
        return;
    const VORN_Pet_Data& Pet = M->PetSlots[M->SummonSlot - 1];
    std::fill(std::begin(M->PetKungfuIDs), std::end(M->PetKungfuIDs), WORD(0));
    INT Count = 0;
    for (const VORN_Pet_Wugon& Art : Pet.LearnedWugon)
        if (Art.WogonID && Count < FTzPetMgr::PET_KUNGFUS)
            M->PetKungfuIDs[Count++] = Art.WogonID;
    M->NotifyUpdateKungfuIDs();
    P.ReturnValue = Count;
}

// The kind of the pet in that slot, 0 for an empty slot.
void GetPetSlotKind(UObject*, void* Parms)
{
    FGUINativePetOrder& P = Order(Parms);
    const FTzPetMgr* M = Pets();
    P.ReturnValue = M && P.Value >= 1 && P.Value <= FTzPetMgr::SLOTS ? M->PetSlots[P.Value - 1].PetKind : 0;
}

void GetSummonPetSlot(UObject*, void* Parms)
{
    const FTzPetMgr* M = Pets();
    Order(Parms).ReturnValue = M ? M->SummonSlot : 0;
}

// A follow NPC that is leaving is no longer found (its ID is 0).
void HasFollowNpc(UObject*, void* Parms)
{
    FTzPetMgr* M = Pets();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    Order(Parms).ReturnValue = M && Role && Role->Lobby.RoleID && M->SearchNpc(Role->Lobby.RoleID) ? 1 : 0;
}
} // namespace

void UBaseGUIController::RegisterPetNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("CallOutPet"), &CallOutPet},
        {TEXT("UsePetCommand"), &UsePetCommand},
        {TEXT("UpdatePetKungfuIDs"), &UpdatePetKungfuIDs},
        {TEXT("GetSummonPetSlot"), &GetSummonPetSlot},
        {TEXT("GetPetSlotKind"), &GetPetSlotKind},
        {TEXT("HasFollowNpc"), &HasFollowNpc},
    };
    BindNatives(Natives);
}
