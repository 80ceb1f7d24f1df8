#include "roles/devices/FTotemMgr.h"

#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/devices/FTotem.h"
#include "roles/base/FZkBaseRole.h"

FTotemMgr::FTotemMgr() {}

FTotemMgr::~FTotemMgr()
{
    guard(FTotemMgr::~FTotemMgr);
    ClearTotems();
    unguard;
}

void FTotemMgr::Tick(FLOAT)
{
    // The totems' life times come with the totem code.
}

void FTotemMgr::AddTotem(FTotem* Totem)
{
    if (Totem)
        Totems.AddItem(Totem);
}

void FTotemMgr::ResetAutoSelected()
{
    for (FTotem* Totem : Totems)
        Totem->AutoSelected = 0;
}

void FTotemMgr::FreeTotem(FTotem* Totem)
{
    ZkDestroyActor(Totem->Pawn);
    delete Totem;
}

FTotem* FTotemMgr::GetTotemByID(WORD TotemID)
{
    for (FTotem* Totem : Totems)
        if (Totem && Totem->TotemID == TotemID)
            return Totem;
    return nullptr;
}

void FTotemMgr::CheckPurgedMaster(AActor* MasterPawn)
{
    guard(FTotemMgr::CheckPurgedMaster);
    if (!MasterPawn)
        return;
    for (INT i = Totems.Num() - 1; i >= 0; i--)
    {
        FTotem* Totem = Totems(i);
        if (!Totem->Master || Totem->Master->Pawn != MasterPawn)
            continue;
        Totems.Remove(i);
        PendingTotems.RemoveItem(Totem);
        FreeTotem(Totem);
    }
    unguard;
}

void FTotemMgr::ClearTotems()
{
    guard(FTotemMgr::ClearTotems);
    PendingTotems.Empty();
    for (FTotem* Totem : Totems)
        FreeTotem(Totem);
    Totems.Empty();
    unguard;
}
