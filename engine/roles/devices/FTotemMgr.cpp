// The totem manager: inserting and replacing, removing with a fade-out,
// relaying strikes, casts and count-downs, binding masters, and deleting
// a totem from both lists once it is done.
#include "roles/devices/FTotemMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "Pawn.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/TotemTargets.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FightQueueData.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Holds the living and dying totems in Totems, which owns them, and keeps in Orphans a second
// pointer to those waiting for their master to appear. InsertTotem, CheckMasterAppear and
// CheckPurgedMaster move totems between bound and waiting, with the master's bHasTotem counting
// the bound ones. RemoveTotem only unbinds and starts the fade-out; Tick deletes the object once
// the totem reports bDelete. The calls for strikes, casts and count-downs look a totem up by ID
// and do nothing to it if there is none.
const FLOAT FadeSeconds = 2.f;

// Does nothing to the count without a master, so it may be called on an orphan or twice on one
// totem. The test for 0 keeps the count from wrapping.
void Unbind(FTotem& Totem)
{
    if (Totem.Master && Totem.Master->bHasTotem)
        Totem.Master->bHasTotem--;
    Totem.Master = nullptr;
}
} // namespace

FTotemMgr::FTotemMgr() {}

FTotemMgr::~FTotemMgr()
{
    guard(FTotemMgr::~FTotemMgr);
    ClearTotems();
    unguard;
}

// Both lists must drop the pointer before the delete, or Orphans would still lead
// CheckMasterAppear to a freed totem.
void FTotemMgr::DeleteTotem(FTotem* Totem)
{
    Totems.RemoveItem(Totem);
    Orphans.RemoveItem(Totem);
    delete Totem;
}

void FTotemMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FTotemMgr::Tick);
    // Runs backwards because DeleteTotem shifts the later entries down. The check inside covers a
    // list that became shorter during a totem's tick.
    for (INT i = Totems.Num() - 1; i >= 0; i--)
    {
        if (i >= Totems.Num())
            continue;
        FTotem* Totem = Totems(i);
        Totem->Tick(DeltaSeconds);
        if (Totem->bDelete)
            DeleteTotem(Totem);
    }
    unguard;
}

// The manager owns the totem from here on. Unlike InsertTotem, this binds no master and starts no
// fade.
void FTotemMgr::AddTotem(FTotem* Totem)
{
    if (Totem)
        Totems.AddItem(Totem);
}

void FTotemMgr::InsertTotem(DWORD MasterID, WORD TotemID, WORD Type, WORD GridX, WORD GridY, BYTE Floor)
{
    guard(FTotemMgr::InsertTotem);
    if (FTotem* Old = GetTotemByID(TotemID))
    {
        // A totem with the same ID is replaced at once, without a fade-out. It must be unbound
        // first, since DeleteTotem does not lower the master's count.
        Unbind(*Old);
        DeleteTotem(Old);
    }
    FTotem* Totem = new FTotem(MasterID, TotemID, Type, GridX, GridY, Floor);
    if (!Totem->bValid)
    {
        GNull->Logf(TEXT("Spawn new totem type %d fail!"), Type);
        // Also destroys the pawn if the constructor got as far as spawning one.
        delete Totem;
        return;
    }
    Totems.AddItem(Totem);
    Totem->SetFade(FTotem::FADE_In, FadeSeconds);
    ZkGame::SetPawnBrightness(Totem->Pawn);
    if (Totem->Master)
        Totem->Master->bHasTotem++;
    else
        Orphans.AddItem(Totem);
    unguard;
}

void FTotemMgr::RemoveTotem(DWORD, WORD TotemID)
{
    guard(FTotemMgr::RemoveTotem);
    FTotem* Totem = GetTotemByID(TotemID);
    if (!Totem)
        return;
    Unbind(*Totem);
    // A dying totem waits for no master.
    Orphans.RemoveItem(Totem);
    // The totem stays in Totems during the fade, because Tick has to advance it and then delete
    // it.
    Totem->SetFade(FTotem::FADE_Out, FadeSeconds);
    unguard;
}

void FTotemMgr::TotemAttackTarget(WORD TotemID, DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind)
{
    guard(FTotemMgr::TotemAttackTarget);
    if (FTotem* Totem = GetTotemByID(TotemID))
        Totem->AttackTarget(TargetID, TargetKind, Damage, HitKind);
    unguard;
}

void FTotemMgr::BombCountDown(WORD TotemID, BYTE Count)
{
    guard(FTotemMgr::BombCountDown);
    if (FTotem* Totem = GetTotemByID(TotemID))
        Totem->BombCountDown(Count);
    unguard;
}

void FTotemMgr::TotemCastMove(WORD TotemID, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE HitKind,
                              WORD EffectSize, TArray<ZkInnerKungfuTargetData*>* List, BYTE CastKind)
{
    guard(FTotemMgr::TotemCastMove);
    // CastMove frees the list itself; without a totem it has to be freed here, so either way it is
    // freed once.
    if (FTotem* Totem = GetTotemByID(TotemID))
        Totem->CastMove(NpcCount, PlayerCount, PetCount, HitKind, EffectSize, List, CastKind);
    else
        ZkFreeTargetList(List);
    unguard;
}

void FTotemMgr::ResetAutoSelected()
{
    for (FTotem* Totem : Totems)
        Totem->AutoSelected = 0;
}

void FTotemMgr::CheckMasterAppear(DWORD MasterID, FZkPlayer* Master)
{
    guard(FTotemMgr::CheckMasterAppear);
    if (!Master)
        return;
    // Goes through all orphans, as one master may have several totems, and backwards because
    // Remove closes the gap.
    for (INT i = Orphans.Num() - 1; i >= 0; i--)
    {
        FTotem* Totem = Orphans(i);
        if (Totem->MasterID != MasterID)
            continue;
        Totem->Master = Master;
        Orphans.Remove(i);
        Master->bHasTotem++;
    }
    unguard;
}

void FTotemMgr::CheckPurgedMaster(AActor* MasterPawn)
{
    guard(FTotemMgr::CheckPurgedMaster);
    FZkPlayer* Master = ZkPlayerOf(MasterPawn);
    if (!Master || !Master->bHasTotem)
        return;
    // The count stays: the player object is going away. A dying totem
    // waits for no master.
    for (FTotem* Totem : Totems)
        if (Totem->MasterID == Master->RoleID)
        {
            // Cleared so that a later Unbind cannot reach into the departed player. AddUniqueItem
            // keeps a totem from waiting twice, which would raise the count twice when the master
            // returns.
            Totem->Master = nullptr;
            if (!Totem->bDying)
                Orphans.AddUniqueItem(Totem);
        }
    unguard;
}

void FTotemMgr::ClearTotems()
{
    guard(FTotemMgr::ClearTotems);
    Orphans.Empty();
    while (Totems.Num())
    {
        FTotem* Totem = Totems.Last();
        // Taken off the list before the delete, so Totems never holds a freed totem while the
        // destructor runs.
        Totems.Remove(Totems.Num() - 1);
        delete Totem;
    }
    unguard;
}

void FTotemMgr::SetMasterTotemsHidden(DWORD MasterID, bool bHidden)
{
    guard(FTotemMgr::SetMasterTotemsHidden);
    for (FTotem* Totem : Totems)
        if (Totem->MasterID == MasterID)
            Totem->SetHidden(bHidden);
    unguard;
}

FTotem* FTotemMgr::GetTotemByID(WORD TotemID)
{
    for (FTotem* Totem : Totems)
        if (Totem && Totem->TotemID == TotemID)
            return Totem;
    return nullptr;
}

// Returns the first match in list order, even if the master has more totems.
FTotem* FTotemMgr::GetTotemByMasterID(DWORD MasterID)
{
    for (FTotem* Totem : Totems)
        if (Totem && Totem->MasterID == MasterID)
            return Totem;
    return nullptr;
}
