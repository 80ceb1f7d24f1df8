// The own pet's martial arts: the configured arts sorted into heal, buff and
// attack lists, and the steps that use them on the master, the pet itself
// and the target.
#include "pets/FTzPetMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "pets/PetAIParts.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

using namespace ZkPetAI;

namespace
{
// Target kinds (byte 28).
const BYTE TK_Master = 11, TK_MasterToo = 12, TK_Pet = 14, TK_PetToo = 15, TK_PetHealer = 16, TK_Both = 28;
// Effect attributes (byte 26) of the heal list.
const BYTE EA_HP = 15, EA_PetHP = 37, EA_Mixed = 68;
const FLOAT ArtCheckSeconds = 0.5f, ArtRetrySeconds = 0.1f;

// A whole percent kept in a byte; 100 when there is no maximum.
BYTE Percent(QWORD Value, QWORD Max)
{
    return static_cast<BYTE>(Max ? Value * 100 / Max : 100);
}

using ZkGame::Fight;

// The art's record when it is usable now (known and not cooling down).
WogonDataType* ReadyArt(WORD ID)
{
    FZkFightMgr* F = Fight();
    FZkGUIDataMgr* G = ZkGame::Ui();
    WogonDataType* Art = F ? F->GetWogonData(ID) : nullptr;
    if (!Art || (G && G->CheckCD(CDTIME_Wugon, ID)))
        return nullptr;
    return Art;
}
} // namespace

void FTzPetMgr::NotifyUpdateKungfuIDs()
{
    guard(FTzPetMgr::NotifyUpdateKungfuIDs);
    BuffKungfuCount = HealKungfuCount = AttackKungfuCount = 0;
    FZkFightMgr* F = Fight();
    for (WORD ID : PetKungfuIDs)
    {
        const WogonDataType* Art = ID && F ? F->GetWogonData(ID) : nullptr;
        if (!Art)
            continue;
        if (Art->bHelpful != 1)
            AttackKungfuIDs[AttackKungfuCount++] = ID;
        else if (Art->ChannelStatusID)
            BuffKungfuIDs[BuffKungfuCount++] = ID;
        else if (Art->Type == EA_HP || Art->Type == EA_PetHP || Art->Type == EA_Mixed)
            HealKungfuIDs[HealKungfuCount++] = ID;
    }
    unguard;
}

// Whether the heal art is wanted now: the percent of its target (the master
// or the pet, HP for attribute 15, else MP) is below its threshold.
bool FTzPetMgr::NeedsHeal(const WogonDataType& Art, AActor*& Target)
{
    const VORN_Pet_Data* Pet = GetSummonPetSlotPet();
    const BYTE Slot = static_cast<BYTE>(SummonSlot - 1);
    const bool bHP = Art.Type == EA_HP;
    switch (Art.TargetKind)
    {
    case TK_Master:
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        FZkGUIDataMgr* G = ZkGame::Ui();
        if (!Role || !G)
            return false;
        Target = MasterPawn;
        return bHP ? G->PetHealMasterHPPercent > Percent(Role->Attrib.HP, Role->Lobby.MaxHP)
                   : G->PetHealMasterMPPercent > Percent(Role->Attrib.MP, Role->Lobby.MaxMP);
    }
    case TK_PetHealer:
        if (Art.Type != EA_PetHP)
            return false;
        [[fallthrough]];
    case TK_Pet:
        if (!Pet)
            return false;
        Target = MyPetPawn;
        if (bHP || Art.TargetKind == TK_PetHealer)
            return AutoHealHPPercent > Percent(Pet->PetHP, SlotMaxHP[Slot]);
        return AutoHealMPPercent > Percent(Pet->PetMP, SlotMaxMP[Slot]);
    default:
        return false;
    }
}

bool FTzPetMgr::CheckHealKungfu()
{
    guard(FTzPetMgr::CheckHealKungfu);
    if (!ZkGame::Root())
        return false;
    for (INT i = 0; i < HealKungfuCount; i++)
    {
        const WORD ID = HealKungfuIDs[i];
        const WogonDataType* Art = ReadyArt(ID);
        AActor* Target = nullptr;
        if (Art && NeedsHeal(*Art, Target) && PetTriggerKungfu(ID, false, Target))
            return true;
    }
    return false;
    unguard;
}

// A shared start of the two art steps: the timer, the pause while the pet
// charges or the common cooldown runs, and the heal arts first. True when
// the step goes on to its own list.
bool FTzPetMgr::ArtStepDue(FLOAT& Timer, FLOAT DeltaTime)
{
    if (!TimerDue(Timer, DeltaTime))
        return false;
    FZkGUIDataMgr* G = ZkGame::Ui();
    if ((MyPet && MyPet->bActivatingInnerKungfu) || (G && G->GetbCommonCDActived(ECCD_PetWugon)))
    {
        Timer = ArtRetrySeconds;
        return false;
    }
    Timer = ArtCheckSeconds;
    return !CheckHealKungfu();
}

void FTzPetMgr::CheckBuffKungfu(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckBuffKungfu);
    if (!ArtStepDue(BuffArtTimer, DeltaTime))
        return;
    for (INT i = 0; i < BuffKungfuCount; i++)
    {
        const WORD ID = BuffKungfuIDs[i];
        const WogonDataType* Art = ReadyArt(ID);
        if (!Art)
            continue;
        const WORD Status = Art->ChannelStatusID;
        const bool bMaster =
            Art->TargetKind == TK_Master || Art->TargetKind == TK_MasterToo || Art->TargetKind == TK_Both;
        const bool bPet = Art->TargetKind == TK_Pet || Art->TargetKind == TK_PetToo ||
                          Art->TargetKind == TK_PetHealer || Art->TargetKind == TK_Both;
        if (bMaster && MasterPlayer && !MasterPlayer->IsInStatus(Status) &&
            PetTriggerKungfu(ID, false, MasterPawn))
            return;
        if (bPet && MyPet && !MyPet->IsInStatus(Status) && PetTriggerKungfu(ID, false, MyPetPawn))
            return;
    }
    unguard;
}

void FTzPetMgr::CheckFightKungfu(FLOAT DeltaTime)
{
    guard(FTzPetMgr::CheckFightKungfu);
    if (!ArtStepDue(AttackArtTimer, DeltaTime))
        return;
    const FTarget* T = CommandTarget.IsSet() && !CommandTarget.IsDying() ? &CommandTarget
                       : AttackTarget.IsSet() && !AttackTarget.IsDying() ? &AttackTarget
                                                                         : nullptr;
    AActor* Actor = T ? T->GetActor() : nullptr;
    if (!Actor || !MyPetPawn)
        return;
    for (INT i = 0; i < AttackKungfuCount; i++)
    {
        const WORD ID = AttackKungfuIDs[i];
        WogonDataType* Art = ReadyArt(ID);
        if (!Art || (Art->ChannelStatusID && T->IsInStatus(Art->ChannelStatusID)))
            continue;
        const INT Reach = GetPetWogonAttackDistance(EPNT_SummonPet, ID, 0, Art, true) +
                          GetPetWogonEffectRange(EPNT_SummonPet, ID, 0, Art, true) - 10;
        if (FlatDist(MyPetPawn, Actor) < Reach && PetTriggerKungfu(ID, false, Actor))
            return;
    }
    unguard;
}
