// The checks before the own summoned pet uses a martial art, and the
// request sent for each kind of target.
#include "pets/FTzPetMgr.h"

#include "combat/FZkFightMgr.h"
#include "combat/KungfuGateRules.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "pets/PetAIParts.h"
#include "roles/devices/FTotem.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <initializer_list>

using namespace ZkPetAI;
using namespace ZkKungfuGate;

namespace
{
const BYTE PetKungfuRequest = 11;
// Target kinds in this inclusive range need no actor: their request goes out with target 0 and
// type 0.
const BYTE SelfFirst = 10, SelfLast = 19;
const char* WrongKind = "施展目標類型錯誤";

bool KindIn(BYTE K, std::initializer_list<BYTE> Kinds)
{
    for (BYTE Each : Kinds)
        if (Each == K)
            return true;
    return false;
}
} // namespace

// Runs the checks that need no target first, then chooses the target. True means that the checks
// passed and the request was handed on, not that the server accepted it. Some refusals are silent
// even with bShowMsg, such as a missing record or a dead pet.
bool FTzPetMgr::PetTriggerKungfu(WORD ArtID, bool bShowMsg, AActor* Target)
{
    guard(FTzPetMgr::PetTriggerKungfu);
    if (!SummonSlot || !ZkGame::Root())
        return false;
    if (!MyPet)
        return Refuse(bShowMsg, "神獸不在視野範圍內");
    FZkFightMgr* Fight = ZkGame::Fight();
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    WogonDataType* R = Fight ? Fight->GetWogonData(ArtID) : nullptr;
    const VORN_Pet_Data* S = GetSummonPetSlotPet();
    if (!R || !MasterPlayer || !S || !Gui)
        return false;
    WORD A = 0;
    WogonDataType* AR = nullptr;
    // Two records are used from here on: the advanced form (A, AR) gives the level, cost and
    // distance limits, while the asked art (R) gives the use kind, target kind and helpful flag.
    // The request and the cooldown test keep ArtID.
    Fight->GetPetMostAdvancedWogonIDData(EPNT_SummonPet, ArtID, A, &AR, R);
    if (!A || !AR)
        return false;
    // Level 0 counts as learned; only a negative answer means that the pet lacks the art.
    if (Fight->GetPetLearnedWogonLVByID(ArtID, EPNT_SummonPet) < 0)
        return Refuse(bShowMsg, "神獸未習得此武功");
    if (R->UseKind == 2)
        return Refuse(bShowMsg, "永久型武功不需使用");
    if (S->PetLevel < AR->NeedLevel)
        return Refuse(bShowMsg, "神獸等級不足無法使用");
    if (!ZkGame::CanBeUsetheMartialHere(ArtID) || MyPet->bDead)
        return false;
    if (Gui->GetbCommonCDActived(ECCD_PetWugon) || Gui->CheckCD(CDTIME_Wugon, ArtID))
        return Refuse(bShowMsg, "冷卻中無法使用");
    if (!IsPetHPEnoughToTriggerKungfu(EPNT_SummonPet, A, AR, bShowMsg) ||
        !IsPetMPEnoughToTriggerKungfu(EPNT_SummonPet, A, AR, bShowMsg))
        return false;
    const BYTE K = R->TargetKind;
    if (K >= SelfFirst && K <= SelfLast)
        return SendPetKungfu(ArtID, 0, 0);
    // A target given by the caller wins over the actor last clicked.
    AActor* Actor = Target ? Target : ZkGame::LClickActor();
    if (!Actor)
    {
        // With nothing selected, these two kinds fall back to the own pet, without a distance
        // check.
        if (K == 22 || K == 28)
            return SendPetKungfu(ArtID, OwnPetTargetID(), ETT_Pet);
        return Refuse(bShowMsg, "未選擇神獸施展目標");
    }
    const FPetKungfuAim Aim{ArtID, A, AR, bShowMsg, Actor, R->bHelpful == 1, K};
    return AimPetKungfu(Aim);
    unguard;
}

// The own pet is addressed by its master's role ID, sent together with ETT_Pet; 0 without role
// data.
DWORD FTzPetMgr::OwnPetTargetID() const
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    return Role ? Role->Lobby.RoleID : 0;
}

// Answers true even without a connection, so callers can return it as their own result.
bool FTzPetMgr::SendPetKungfu(WORD ArtID, DWORD TargetID, BYTE TargetType)
{
    if (UZKNet* N = Net())
        N->Send_KungfuAttack(PetKungfuRequest, ArtID, TargetID, TargetType, 0);
    return true;
}

// The distance check, then the request on that target.
bool FTzPetMgr::SendPetKungfuAt(const FPetKungfuAim& Aim, DWORD TargetID, BYTE TargetType)
{
    if (!IsPetFitDistanceToTriggerKungfu(EPNT_SummonPet, Aim.AdvancedID, Aim.Advanced, Aim.bShowMsg,
                                         Aim.Actor))
        return false;
    return SendPetKungfu(Aim.ArtID, TargetID, TargetType);
}

// Skips the distance check, because the actor aimed at is no longer the target.
bool FTzPetMgr::SendPetKungfuOnOwnPet(const FPetKungfuAim& Aim)
{
    return SendPetKungfu(Aim.ArtID, OwnPetTargetID(), ETT_Pet);
}

// Whether a support art aimed at player P (or at P's totem or pet) goes to
// the own pet instead: P is an enemy outside the team, or the duel opponent.
bool FTzPetMgr::SupportGoesToOwnPet(const FZkPlayer& P) const
{
    // Used without a null test: PetTriggerKungfu gets this far only with a fight manager and a
    // MasterPlayer.
    FZkFightMgr* Fight = ZkGame::Fight();
    // An enemy is a player in PK status while the master is too, or the one the master has
    // targeted.
    const bool bEnemy =
        (MasterPlayer->GetPKStatus() && P.GetPKStatus()) || MasterPlayer->Target.ID == P.RoleID;
    if (bEnemy)
    {
        bool bMember = false;
        for (INT i = 0; i < Fight->GetTeamMemberCount() && !bMember; i++)
            bMember = Fight->GetTeamMemberID(i) == P.RoleID;
        if (!bMember)
            return true;
    }
    // Tested after the team, so a duel opponent who is also a team member still sends the support
    // art to the own pet.
    return Fight->IsInDuel() && Fight->DuelOpponentID == P.RoleID;
}

// Takes the actor's class first, then the art's target kind. For support arts the turn to the own
// pet comes before the kind test, so a helpful art aimed at an enemy is redirected rather than
// refused as a wrong kind.
bool FTzPetMgr::AimPetKungfu(const FPetKungfuAim& Aim)
{
    AActor* Actor = Aim.Actor;
    const BYTE K = Aim.TargetKind;
    if (Actor->IsAZkNpcPawn())
    {
        const FZkNpc* Npc = ZkNpcOf(Actor);
        if (!Npc)
            return false;
        if (Aim.bSupport)
        {
            // Camp 0 is no camp: without the first test, an NPC and a master both at 0 would count
            // as friends.
            const bool bFriend =
                Npc->GetNPCMode() == FriendlyNpcMode || (Npc->Camp && Npc->Camp == MasterPlayer->Camp);
            return bFriend ? SendPetKungfuAt(Aim, Npc->NpcID, ETT_Npc) : SendPetKungfuOnOwnPet(Aim);
        }
        FZkGUIDataMgr* Gui = ZkGame::Ui();
        // Reached by attacking arts only, as support arts have returned above. PetTriggerKungfu
        // has already made sure that Gui exists.
        if (IsGuard(Npc->GetNPCMode()) && Gui->PKSwitch != 1)
            return Refuse(Aim.bShowMsg, "未開啟PK狀態，無法攻擊守衛");
        if (!KindIn(K, {23, 24, 27}))
            return Refuse(Aim.bShowMsg, WrongKind);
        return SendPetKungfuAt(Aim, Npc->NpcID, ETT_Npc);
    }
    if (Cast<AZkDevicePawn>(Actor))
        return Aim.bSupport ? SendPetKungfuOnOwnPet(Aim) : Refuse(Aim.bShowMsg, WrongKind);
    if (Actor->IsAZkBasePawn())
    {
        const FZkPlayer* P = ZkPlayerOf(Actor);
        if (!P)
            return false;
        if (Aim.bSupport && SupportGoesToOwnPet(*P))
            return SendPetKungfuOnOwnPet(Aim);
        if (!KindIn(K, {22, 23, 24, 26, 28}))
            return Refuse(Aim.bShowMsg, WrongKind);
        return SendPetKungfuAt(Aim, P->RoleID, ETT_Player);
    }
    if (Cast<ATotem>(Actor))
    {
        const FTotem* Totem = ZkTotemOf(Actor);
        if (!Totem)
            return false;
        // A totem without a master has no player to judge, so it goes on to the plain kind test.
        if (Aim.bSupport && Totem->Master && SupportGoesToOwnPet(*Totem->Master))
            return SendPetKungfuOnOwnPet(Aim);
        if (K != 23)
            return Refuse(Aim.bShowMsg, WrongKind);
        return SendPetKungfuAt(Aim, Totem->TotemID, ETT_Totem);
    }
    if (Actor->IsAZkPetPawn())
    {
        const FTzPet* Pet = ZkPetOf(Actor);
        if (!Pet)
            return false;
        if (Aim.bSupport && Pet->Master && SupportGoesToOwnPet(*Pet->Master))
            return SendPetKungfuOnOwnPet(Aim);
        if (!KindIn(K, {23, 28}))
            return Refuse(Aim.bShowMsg, WrongKind);
        return SendPetKungfuAt(Aim, Pet->PetID, ETT_Pet);
    }
    return Refuse(Aim.bShowMsg, WrongKind);
}
