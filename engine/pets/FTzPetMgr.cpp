// The pet manager's lifecycle: its tables, the fresh start of a login, the
// clearing of the scene's pets and the per-frame tick.
#include "pets/FTzPetMgr.h"

#include "pets/FTzPet.h"
#include "pets/PetMgrWorld.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
// Every shipped table is read the same way: indexed, sized by the last record.
template <class Record> CExternalTable<Record, WORD>* LoadPetTable(const char* FileName)
{
    return new (std::nothrow)
        CExternalTable<Record, WORD>(FileName, DataFolder, ETI_Index, EMS_LastRecord, 0);
}

template <class Table> void FreeTable(Table*& T)
{
    delete T;
    T = nullptr;
}

// A call-out request without a reply is given up after this long.
constexpr FLOAT CallOutTimeout = 6.f;
} // namespace

FTzPetMgr::FTzPetMgr()
{
    guard(FTzPetMgr::FTzPetMgr);
    CommandTarget.Clear();
    AttackTarget.Clear();
    EnemyCandidate.Clear();
    Reset();
    PetLookTable = LoadPetTable<VORN_Pet_Look_Table>("Pets_Ext.dat");
    PetValTable = LoadPetTable<VORN_Pet_Val_Table>("Pets_Val.dat");
    PetExpTable = LoadPetTable<VORN_Pet_Exp_Table>("Pets_Exp.dat");
    PetAssWogonTable = LoadPetTable<VORN_Pet_AssWogon_Table>("Pet_AssWogon.dat");
    unguard;
}

FTzPetMgr::~FTzPetMgr()
{
    guard(FTzPetMgr::~FTzPetMgr);
    Reset();
    FreeTable(PetLookTable);
    FreeTable(PetValTable);
    FreeTable(PetExpTable);
    FreeTable(PetAssWogonTable);
    unguard;
}

void FTzPetMgr::ClearStateBytes()
{
    bRenaming = 0;
    bRefineConfirm = 0;
    NewTamingLookID = 0;
    bPetItemPending = 0;
}

void FTzPetMgr::Reset()
{
    guard(FTzPetMgr::Reset);
    std::memset(PetSlots, 0, sizeof(PetSlots));
    std::memset(SlotMaxHP, 0, sizeof(SlotMaxHP));
    std::memset(SlotMaxMP, 0, sizeof(SlotMaxMP));
    std::memset(TamingFlags, 0, sizeof(TamingFlags));
    CurrentSlot = SummonSlot = HotkeySlot = 0;
    bCallOutPending = 0;
    CallOutPendingTime = 0.f;
    FollowNpcTimeLeft = 0.f;
    ClearStateBytes();
    bFirstPetInfo = 1;
    ClearPets();
    ResetAIData();
    unguard;
}

void FTzPetMgr::ClearPets()
{
    guard(FTzPetMgr::ClearPets);
    OrphanPetList.Empty();
    for (INT i = PetList.Num() - 1; i >= 0; i--)
    {
        FTzPet* Pet = PetList(i);
        PetList.Remove(i);
        delete Pet;
    }
    for (INT i = SummonNpcList.Num() - 1; i >= 0; i--)
    {
        FTzPet* Npc = SummonNpcList(i);
        SummonNpcList.Remove(i);
        delete Npc;
    }
    ClearStateBytes();
    unguard;
}

void FTzPetMgr::Tick(FLOAT DeltaTime)
{
    guard(FTzPetMgr::Tick);
    for (INT i = PetList.Num() - 1; i >= 0; i--)
    {
        FTzPet* Pet = PetList(i);
        Pet->Tick(DeltaTime);
        if (!Pet->bDeleteMe)
            continue;
        // A fade can end on a path that did not let the pet go first; the
        // orphan list must not keep a pointer to it.
        OrphanPetList.RemoveItem(Pet);
        PetList.Remove(i);
        delete Pet;
    }
    for (INT i = SummonNpcList.Num() - 1; i >= 0; i--)
    {
        FTzPet* Npc = SummonNpcList(i);
        Npc->Tick(DeltaTime);
        if (!Npc->bDeleteMe)
            continue;
        SummonNpcList.Remove(i);
        delete Npc;
    }
    if (FollowNpcTimeLeft > 0.f)
        FollowNpcTimeLeft = Max(FollowNpcTimeLeft - DeltaTime, 0.f);
    if (bCallOutPending)
    {
        CallOutPendingTime += DeltaTime;
        if (CallOutPendingTime >= CallOutTimeout)
        {
            bCallOutPending = 0;
            CallOutPendingTime = 0.f;
        }
    }
    AI_Tick(DeltaTime);
    unguard;
}

bool FTzPetMgr::IsOwnRole(DWORD ID) const
{
    return ID != 0 && ID == ZkPets::OwnRoleID();
}

void FTzPetMgr::DeletePet(FTzPet* Pet)
{
    OrphanPetList.RemoveItem(Pet);
    PetList.RemoveItem(Pet);
    delete Pet;
}

void FTzPetMgr::BindMaster(FTzPet* Pet, FZkPlayer* Player)
{
    Pet->Master = Player;
    Player->bHasPet++;
}

void FTzPetMgr::LoseMaster(FTzPet* Pet)
{
    if (Pet->Master->bHasPet)
        Pet->Master->bHasPet--;
    Pet->Master = nullptr;
}
