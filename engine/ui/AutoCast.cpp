// The automatic cast of the player's chosen buffs: once a second, the first
// art of the automatic-cast list whose status the player (or the summoned
// pet) lacks and which may be used now is cast.
#include "ui/FZkGUIDataMgr.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "combat/FightRequests.h"
#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
const FLOAT AutoCastPace = 1.f;
// The pet's range lies inside the self range, so an art of kind 14 or 15 is checked against the
// pet's status but still sent as a self request.
const BYTE SelfFirst = 10, SelfLast = 19;
const BYTE PetTargetFirst = 14, PetTargetLast = 15;

// Whether the own player can cast at all now.
bool CanCastNow(FZkGUIDataMgr& Gui, const FZkPlayer* Own)
{
    return Own && ZkGame::MyRoleData() && !Gui.GetbCommonCDActived(ECCD_Wugon) && !Own->IsMounting() &&
           !Own->IsFlying() && !Own->IsDead() && !Own->IsCollecting() && !Own->IsCharging();
}
} // namespace

// Sends at most one cast per check. The order of AutoWogonList is the priority, since the search
// starts from its first entry each time.
void FZkGUIDataMgr::CheckUseWugon(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::CheckUseWugon);
    FZkFightMgr* F = ZkGame::Fight();
    if (!F || (ZkGame::Simulator() && ZkGame::Simulator()->IsOn()))
        return;
    // The call that brings the countdown to zero or below still returns; the check runs on the
    // next call.
    if (AutoCastCountdown > 0.f)
    {
        AutoCastCountdown -= DeltaSeconds;
        return;
    }
    // Restarted before the remaining tests, so a check that finds nothing to cast, or a player
    // unable to cast, also waits the full second.
    AutoCastCountdown = AutoCastPace;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!CanCastNow(*this, Own))
        return;
    FTzPetMgr* Pets = ZkGame::Pets();
    // Taken by reference, because an art that may not be cast automatically is erased from the
    // list itself below.
    for (WORD& ListedID : AutoWogonList)
    {
        WogonDataType* Art = ListedID ? F->GetWogonData(ListedID) : nullptr;
        // An art barred here is only passed over and keeps its place in the list for a later
        // check.
        if (!Art || !ZkGame::CanBeUsetheMartialHere(ListedID))
            continue;
        if (!Art->bAutoCastable)
        {
            ListedID = 0;
            continue;
        }
        WORD AdvancedID = 0;
        WogonDataType* Advanced = nullptr;
        // Status, limits and costs are judged on the advanced form of the art, while the cooldown
        // and the request use the listed ID.
        F->GetMostAdvancedWogonIDData(ListedID, AdvancedID, &Advanced, Art);
        const WORD Status = GetWogonItemStatusID(AdvancedID);
        // Without a status there is no way to tell whether the buff is already running, so such an
        // art is not cast.
        if (!Status || CheckCD(CDTIME_Wugon, ListedID))
            continue;
        const bool bOnPet = Art->TargetKind >= PetTargetFirst && Art->TargetKind <= PetTargetLast;
        // A pet art is also passed over while no pet is summoned.
        if (bOnPet ? !Pets || !Pets->GetSummonPetSlotPet() || F->PetStatus.IsInStatus(Status)
                   : Own->IsInStatus(Status))
            continue;
        if (Advanced && ((F->m_TriggerLimitTable && !F->m_TriggerLimitTable->CheckTriggerLimit(
                                                        AdvancedID, Advanced, F->OwnStatus, false)) ||
                         !F->IsHPEnoughToTriggerKungfu(AdvancedID, Advanced, false) ||
                         !F->IsMPEnoughToTriggerKungfu(AdvancedID, Advanced, false) ||
                         !F->IsSPEnoughToTriggerKungfu(AdvancedID, Advanced, false)))
            continue;
        UZKNet* N = ZkGame::Net();
        if (!N)
            return;
        // Kind 12, for example, goes out as a self request with no target; a kind outside 10 to 19
        // names the own role's ID as its target.
        if (Art->TargetKind >= SelfFirst && Art->TargetKind <= SelfLast)
            N->Send_KungfuAttack(ZkFightRequest::RQ_Self, ListedID, 0, 0, 0);
        else
            N->Send_KungfuAttack(ZkFightRequest::RQ_Role, ListedID, ZkGame::MyRoleData()->Lobby.RoleID, 0, 0);
        // Later arts get their turn in following checks, once this one's status or cooldown makes
        // the loop pass it over.
        return;
    }
    unguard;
}
