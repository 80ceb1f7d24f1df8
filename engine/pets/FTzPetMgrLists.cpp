// The live pets and follow NPCs of the scene: who comes, who goes, who is
// found, and the binding of pets to their master's player object.
#include "pets/FTzPetMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPet.h"
#include "pets/PetMgrWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"

namespace
{
constexpr FLOAT FadeInSeconds = 2.f;
constexpr FLOAT FadeOutSeconds = 2.f;
constexpr FLOAT PurgedMasterFadeSeconds = 1.f;

// Returns the first match in list order, or null. A follow NPC on its way out has PetID 0, so a
// search for its former ID passes over it.
FTzPet* FirstWithID(TArray<FTzPet*>& List, DWORD ID)
{
    for (FTzPet* Pet : List)
        if (Pet->PetID == ID)
            return Pet;
    return nullptr;
}

// Compares pointers, so an NPC whose Master was cleared is no longer found for that player.
FTzPet* FirstWithMaster(TArray<FTzPet*>& List, const FZkPlayer* Master)
{
    for (FTzPet* Pet : List)
        if (Pet->Master == Master)
            return Pet;
    return nullptr;
}

// A new pet or NPC appears: it fades in with the scene's brightness.
void ShowNewcomer(FTzPet* Pet)
{
    Pet->SetFade(FADE_In, FadeInSeconds);
    ZkGame::SetPawnBrightness(Pet->Pawn);
}

FZkPlayer* PlayerByID(DWORD ID)
{
    // Without a role manager the answer is null, the same as for an unknown player, so callers
    // need one check.
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
}

// The own follow NPC leaves by flight: Mode 2 it left, 3 its time ran out.
void ShowOwnNpcLeaving(FTzPet* Npc, BYTE Mode)
{
    if (!ZkUi::Present())
        return;
    const FString Name = Npc->Pawn ? Npc->Pawn->ShowName : FString();
    // The narrow literal is converted first because the result serves as the Printf format. Both
    // texts take the name through their single %s.
    const FString Format = appBig5ToString(Mode == 2 ? "%s離開！" : "限時時間已到，%s離開，任務失敗！");
    const FString Text = FString::Printf(*Format, *Name);
    ZkUi::HudAndChat(ZkPets::Yellow, 5.f, Text);
}
} // namespace

FTzPet* FTzPetMgr::InsertPet(DWORD PetID, WORD ValKey, WORD PetItemID, char* Name, WORD Power,
                             BYTE EnchantLevel, WORD X, WORD Y, BYTE Floor)
{
    guard(FTzPetMgr::InsertPet);
    // A repeated ID replaces the earlier pet. The old one goes before the new one is built, so it
    // is gone even if the new spawn then fails.
    if (FTzPet* Old = SearchPet(PetID))
    {
        if (Old->Master)
            LoseMaster(Old);
        DeletePet(Old);
    }
    FTzPet* Pet = new FTzPet(PetID, ValKey, PetItemID, Name, Power, EnchantLevel, X, Y, Floor);
    // The constructor reports failure through bSpawned. The pet is in no list yet, so deleting it
    // is enough.
    if (!Pet->bSpawned)
    {
        GNull->Logf(TEXT("Spawn new pet type %d fail!"), PetItemID);
        delete Pet;
        return nullptr;
    }
    PetList.AddItem(Pet);
    ShowNewcomer(Pet);
    // bHasPet is raised as a count. A pet whose master is not known yet waits in OrphanPetList
    // until CheckMasterAppear binds it.
    if (Pet->Master)
        Pet->Master->bHasPet++;
    else
        OrphanPetList.AddItem(Pet);
    return Pet;
    unguard;
}

FTzPet* FTzPetMgr::InsertNpc(DWORD PlayerID, WORD NpcRow)
{
    guard(FTzPetMgr::SummonNpcAll);
    FZkPlayer* Player = PlayerByID(PlayerID);
    if (!Player)
        return nullptr;
    // A player has one follow NPC at a time. The row is set back to 0 here and written again only
    // after a successful spawn, so a failed spawn leaves the player with neither NPC nor row.
    if (FTzPet* Old = FirstWithMaster(SummonNpcList, Player))
    {
        Old->Master = nullptr;
        SummonNpcList.RemoveItem(Old);
        delete Old;
        Player->SetFollowNpcData(0);
    }
    FTzPet* Npc = new FTzPet(Player, NpcRow);
    if (!Npc->bSpawned)
    {
        GNull->Logf(TEXT("Spawn new NPC type %d fail!"), NpcRow);
        delete Npc;
        return nullptr;
    }
    SummonNpcList.AddItem(Npc);
    ShowNewcomer(Npc);
    Player->SetFollowNpcData(NpcRow);
    return Npc;
    unguard;
}

void FTzPetMgr::SummonNpc(DWORD PlayerID, WORD NpcRow, BYTE Minutes)
{
    guard(FTzPetMgr::SummonNpc);
    // Converts minutes to seconds: 5 gives 300. An unknown player or a failed spawn gives 0.
    FollowNpcTimeLeft = InsertNpc(PlayerID, NpcRow) ? Minutes * 60.f : 0.f;
    unguard;
}

// Mode 1 fades the NPC out, 2 and 3 make it run away, and any other value deletes it at once.
void FTzPetMgr::RetrieveNpc(DWORD NpcID, BYTE Mode)
{
    guard(FTzPetMgr::RetrievePet);
    FTzPet* Npc = SearchNpc(NpcID);
    if (!Npc)
        return;
    if (IsOwnRole(NpcID) && (Mode == 2 || Mode == 3))
        ShowOwnNpcLeaving(Npc, Mode);
    // Mode 0 deletes the NPC but leaves the player's follow row as it was.
    if (Mode != 0 && Npc->Master)
        Npc->Master->SetFollowNpcData(0);
    // The NPC may stay in the list while its exit plays. Without a master, TickFollow stops
    // steering it, and with ID 0 neither SearchNpc nor InsertNpc takes it for the player's present
    // NPC.
    Npc->Master = nullptr;
    Npc->PetID = 0;
    if (Mode == 1)
        Npc->SetFade(FADE_Out, FadeOutSeconds);
    else if (Mode == 2 || Mode == 3)
        Npc->Flee();
    else
    {
        SummonNpcList.RemoveItem(Npc);
        delete Npc;
    }
    unguard;
}

// Mode 1 fades the pet out, 3 lets it die, and any other value deletes it at once.
void FTzPetMgr::RemovePet(DWORD PetID, BYTE Mode)
{
    guard(FTzPetMgr::RemovePet);
    FTzPet* Pet = SearchPet(PetID);
    if (!Pet)
        return;
    // An unbound pet must leave the waiting list here, or CheckMasterAppear could later bind a pet
    // that is going away.
    if (Pet->Master)
        LoseMaster(Pet);
    else
        OrphanPetList.RemoveItem(Pet);
    if (Mode == 1)
        Pet->SetFade(FADE_Out, FadeOutSeconds);
    else if (Mode == 3)
        Pet->SetDeath();
    else
        DeletePet(Pet);
    unguard;
}

FTzPet* FTzPetMgr::SearchPet(DWORD PetID)
{
    guard(FTzPetMgr::SearchPet);
    return FirstWithID(PetList, PetID);
    unguard;
}

FTzPet* FTzPetMgr::SearchNpc(DWORD NpcID)
{
    guard(FTzPetMgr::SearchNpc);
    return FirstWithID(SummonNpcList, NpcID);
    unguard;
}

void FTzPetMgr::CheckMasterAppear(DWORD PlayerID, FZkPlayer* Player)
{
    guard(FTzPetMgr::CheckMasterAppear);
    if (!Player)
        return;
    // A pet carries its master's role ID as PetID, so the player's ID finds it. At most one pet is
    // bound per call, and the return right after Remove means the shifted indices are not used
    // again.
    for (INT i = OrphanPetList.Num() - 1; i >= 0; i--)
    {
        FTzPet* Pet = OrphanPetList(i);
        if (Pet->PetID != PlayerID)
            continue;
        BindMaster(Pet, Player);
        OrphanPetList.Remove(i);
        return;
    }
    unguard;
}

// Separates pets from a player whose pawn is going away; other pawns are ignored. The pet stays in
// the scene and waits for the player to return, while the follow NPC loses its ID and fades out
// within a second.
void FTzPetMgr::CheckPurgedMaster(AActor* Pawn)
{
    guard(FTzPetMgr::CheckPurgedMaster);
    FZkPlayer* Player = ZkPlayerOf(Pawn);
    if (!Player)
        return;
    const DWORD RoleID = Player->RoleID;
    if (Player->bHasPet)
        if (FTzPet* Pet = FirstWithID(PetList, RoleID))
        {
            // The player object is going away: its count stays as it is. A
            // pet that waits already is not listed twice.
            Pet->Master = nullptr;
            OrphanPetList.AddUniqueItem(Pet);
        }
    if (Player->GetFollowNpcID())
        if (FTzPet* Npc = FirstWithID(SummonNpcList, RoleID))
        {
            Npc->Master = nullptr;
            Npc->PetID = 0;
            Npc->SetFade(FADE_Out, PurgedMasterFadeSeconds);
        }
    unguard;
}

void FTzPetMgr::ResetAutoSelected()
{
    guard(FTzPetMgr::ResetAutoSelected);
    for (FTzPet* Pet : PetList)
        Pet->bAutoSelected = 0;
    unguard;
}

void FTzPetMgr::SetPetHidden(DWORD PetID, bool bHidden)
{
    guard(FTzPetMgr::SetPetHidden);
    // An ID without a live pet is ignored, as in the two setters below.
    if (FTzPet* Pet = SearchPet(PetID))
        Pet->SetHidden(bHidden);
    unguard;
}

void FTzPetMgr::SetNpcHidden(DWORD NpcID, bool bHidden)
{
    guard(FTzPetMgr::SetNpcHidden);
    if (FTzPet* Npc = SearchNpc(NpcID))
        Npc->SetHidden(bHidden);
    unguard;
}

void FTzPetMgr::SetPetPower(DWORD PetID, WORD Power)
{
    guard(FTzPetMgr::SetPetPower);
    if (FTzPet* Pet = SearchPet(PetID))
        Pet->SetPower(Power);
    unguard;
}
