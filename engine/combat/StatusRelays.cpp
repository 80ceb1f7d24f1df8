// The fight manager's status relays: statuses gained, lost and cleared and
// the ticks of statuses, passed to the player, NPC or pet of the ID. Only
// statuses with a record are added. The own player's statuses are mirrored
// in OwnStatus (and the attributes recomputed), the own summoned pet's in
// PetStatus (and its page refreshed).
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "combat/StatusDataType.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "pets/FTzPet.h"
#include "pets/FVornPetAttrMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// Status kinds whose end closes the activity page.
const BYTE ActivityStatusKindA = 16;
const BYTE ActivityStatusKindB = 22;

// The refresh that goes with OwnStatus: the attribute manager recomputes after the mirror has
// changed, and nothing happens while there is no manager.
void UpdateOwnAttributes()
{
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Status, false);
}

// The own pet's page and attributes after a change of its statuses.
void UpdateOwnPet()
{
    if (ZkUi::Present())
    {
        FZkGUIDataMgr* Data = ZkGame::Ui();
        // Without a UI model the page is still updated, with part 0.
        const INT Part = Data ? Data->GetUISetting()->PetStatusValue : 0;
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.JQ_Pet")), Part);
    }
    // Stands outside the UI test, so the attributes are recomputed even when no UI is present.
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateSummonPetAttr();
}

// Makes one change of statuses (Change takes any holder of statuses) on the
// role found and, when it is the own one, on its mirror, which Refresh then
// shows.
template <class TRole, class TChange>
void ChangeStatuses(TRole* Role, bool bOwn, FZkStatusArray& Mirror, void (*Refresh)(), TChange&& Change)
{
    // A role that is not found does not end the call: the mirror below must follow the change even
    // while the own role has no object.
    if (Role)
        Change(*Role);
    if (!bOwn)
        return;
    // Change runs a second time here, so it must not use up what it captures. Refresh comes last
    // because it has to see the changed mirror.
    Change(Mirror);
    Refresh();
}
} // namespace

void FZkFightMgr::PlayerAddStatus(DWORD RoleID, WORD StatusID, FLOAT Seconds, DWORD P1, DWORD P2, DWORD P3,
                                  BYTE Slot)
{
    guard(FZkFightMgr::PlayerAddStatus);
    const StatusDataType* Record = GetStatusData(StatusID);
    if (!Record)
        return;
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    // The lambda takes auto& because it is called with two types, the FZkPlayer and the
    // FZkStatusArray mirror.
    ChangeStatuses(Player, ZkRelay::IsOwn(RoleID), OwnStatus, UpdateOwnAttributes,
                   [&](auto& Statuses) { Statuses.AddStatus(StatusID, Seconds, P1, P2, P3, Slot); });
    if (Player && Record->VisualMode == SVM_Listed)
        Player->ListedStatusIDs.AddItem(StatusID);
    unguard;
}

void FZkFightMgr::PlayerRemoveStatus(DWORD RoleID, WORD StatusID, BYTE Slot)
{
    guard(FZkFightMgr::PlayerRemoveStatus);
    // An ID without a record changes nothing, neither player nor mirror; past this test Record can
    // be read for its Kind.
    const StatusDataType* Record = GetStatusData(StatusID);
    if (!Record)
        return;
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    const bool bOwn = ZkRelay::IsOwn(RoleID);
    ChangeStatuses(Player, bOwn, OwnStatus, UpdateOwnAttributes,
                   [&](auto& Statuses) { Statuses.RemoveStatus(StatusID, Slot); });
    if (Player)
    {
        // The list is searched whatever the record's visual mode; an ID that was not listed gives
        // INDEX_NONE and leaves the list as it is.
        const INT Listed = Player->ListedStatusIDs.FindItemIndex(StatusID);
        if (Listed != INDEX_NONE)
            Player->ListedStatusIDs.Remove(Listed);
    }
    // Asks for the own role ID, not for a found player. For example, losing a status of kind 16 or
    // 22 closes the page, one of kind 17 leaves it open.
    if (bOwn && (Record->Kind == ActivityStatusKindA || Record->Kind == ActivityStatusKindB) &&
        ZkUi::Present())
        ZkUi::CloseMenu(FString(TEXT("ZKGUI.JQ_Activity")));
    unguard;
}

void FZkFightMgr::PlayerClearStatus(DWORD RoleID)
{
    guard(FZkFightMgr::PlayerClearStatus);
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    ChangeStatuses(Player, ZkRelay::IsOwn(RoleID), OwnStatus, UpdateOwnAttributes,
                   [](auto& Statuses) { Statuses.ClearStatus(); });
    // The listed IDs are kept apart from the statuses, so they are emptied separately.
    if (Player)
        Player->ListedStatusIDs.Empty();
    unguard;
}

void FZkFightMgr::NpcAddStatus(DWORD NpcID, WORD StatusID)
{
    guard(FZkFightMgr::NpcAddStatus);
    if (!GetStatusData(StatusID))
        return;
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->AddStatus(StatusID);
    // Does not depend on the NPC being found: the ID is noted anyway, and each further add of this
    // status sets the timer back to 0.
    if (NpcID == MARKED_NPC_ID && StatusID == MARKED_NPC_STATUS)
    {
        MarkedNpcID = NpcID;
        MarkedNpcTimer = 0.f;
    }
    unguard;
}

void FZkFightMgr::NpcRemoveStatus(DWORD NpcID, WORD StatusID)
{
    guard(FZkFightMgr::NpcRemoveStatus);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->RemoveStatus(StatusID);
    unguard;
}

void FZkFightMgr::NpcClearStatus(DWORD NpcID)
{
    guard(FZkFightMgr::NpcClearStatus);
    // The qualified name calls the base role's version directly, past any override in FZkNpc.
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->FZkBaseRole::ClearStatus();
    unguard;
}

void FZkFightMgr::PetAddStatus(DWORD PetID, WORD StatusID, FLOAT Seconds, DWORD P1, DWORD P2, DWORD P3,
                               BYTE Slot)
{
    guard(FZkFightMgr::PetAddStatus);
    if (!GetStatusData(StatusID))
        return;
    // The own summoned pet is recognised by the own role ID: PetID is compared with it, and a
    // match also changes PetStatus.
    ChangeStatuses(ZkRelay::Pet(PetID), ZkRelay::IsOwn(PetID), PetStatus, UpdateOwnPet,
                   [&](auto& Statuses) { Statuses.AddStatus(StatusID, Seconds, P1, P2, P3, Slot); });
    unguard;
}

void FZkFightMgr::PetRemoveStatus(DWORD PetID, WORD StatusID, BYTE Slot)
{
    guard(FZkFightMgr::PetRemoveStatus);
    // No record is looked up here, so a status without one is still taken off the pet and the
    // mirror.
    ChangeStatuses(ZkRelay::Pet(PetID), ZkRelay::IsOwn(PetID), PetStatus, UpdateOwnPet,
                   [&](auto& Statuses) { Statuses.RemoveStatus(StatusID, Slot); });
    unguard;
}

// A tick goes to the player object alone: OwnStatus is not touched, and for an unknown ID the tick
// is dropped.
void FZkFightMgr::PlayerStatusEffect(DWORD RoleID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PlayerStatusEffect);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->StatusEffect(StatusID, Kind, Value, TargetHPAfter);
    unguard;
}

void FZkFightMgr::NpcStatusEffect(DWORD NpcID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::NpcStatusEffect);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->StatusEffect(StatusID, Kind, Value, TargetHPAfter);
    unguard;
}

void FZkFightMgr::PetStatusEffect(DWORD PetID, WORD StatusID, BYTE Kind, WORD Value, DWORD TargetHPAfter)
{
    guard(FZkFightMgr::PetStatusEffect);
    if (FTzPet* Pet = ZkRelay::Pet(PetID))
        Pet->StatusEffect(StatusID, Kind, Value, TargetHPAfter);
    unguard;
}
