// Whether a click into the world may act now: the left and the right
// click's checks, which also end a pending GUI mode, and the right click
// that selects.
#include "Engine.h"

#include "CursorTable.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/clicks/ClickGUIModes.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/manager/ZkUi.h"
#include "pets/PetRequests.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>

namespace
{
// Decides whether a click may act on the world, and spends the click when it ends something
// pending instead. CanbeLeftClick and CanbeRightClick run their tests in a fixed order and stop at
// the first that refuses, so the order settles which pending thing a click uses up. They share the
// modes in GZkGUIClickModes and the times and counts in ClickCounters, which the helpers change as
// they test. OnRightClick builds on the right check and may pass the click on to OnLeftClick.
const TCHAR* const QuestTalkPage = TEXT("ZKGUI.XQ_QuestTalk");

// Ends the first pending GUI mode; false when none was pending.
bool EndPendingMode()
{
    FZkGUIClickModes& M = GZkGUIClickModes;
    bool bEnded = true;
    BYTE* Pick = std::find_if(std::begin(M.PendingPicks), std::end(M.PendingPicks), [](BYTE B) { return B; });
    BYTE* More = std::find_if(std::begin(M.PendingMore), std::end(M.PendingMore), [](BYTE B) { return B; });
    // One click ends one mode, in this order. With two picks set and PendingSlot at 3, the first
    // two clicks clear the picks and the third the slot. A PendingMode outside the three named
    // values is left alone and does not count as pending.
    if (Pick != std::end(M.PendingPicks))
        *Pick = 0;
    else if (M.PendingMode == M.MODE_Pick || M.PendingMode == M.MODE_DeleteKungfu ||
             M.PendingMode == M.MODE_DeleteKungfuEx)
        M.PendingMode = 0;
    else if (More != std::end(M.PendingMore))
        *More = 0;
    else if (M.PendingSlot != M.SLOT_None)
        M.PendingSlot = M.SLOT_None;
    else
        bEnded = false;
    if (bEnded)
        appSetCursor(ZkClick::CURSOR_Arrow);
    return bEnded;
}

bool Talking(FZkGameMgr& Mgr)
{
    return Mgr.m_FZkEventMgr && Mgr.m_FZkEventMgr->bEventRunning;
}

// The role window asked for a click: the click opens it instead.
bool TakeRoleWindowRequest()
{
    if (!GZkGUIClickModes.RoleWindowRequest)
        return false;
    GZkGUIClickModes.RoleWindowRequest = 0;
    appSetCursor(ZkClick::CURSOR_Arrow);
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.JQ_RoleAttr")), ZkRoleAttrPage::RequestTaken);
    return true;
}

// A role state that holds the left click (and what the click says to the
// server); false when the state lets it go.
bool HeldByRoleState(FZkGameMgr& Mgr, FZkPlayer& Own)
{
    UZKNet* Net = ZkClick::Net();
    FZkGameMgr::FClickCounters& C = Mgr.ClickCounters;
    // The sitting test leaves out both ends: standing and ZST_Zazen go on to the switch.
    if (Own.RoleState == FZkPlayer::STATE_Dead || (Own.SitStatus > ZST_Stand && Own.SitStatus < ZST_Zazen))
        return true;
    switch (Own.RoleState)
    {
    case FZkPlayer::STATE_CollectB:
    case FZkPlayer::STATE_CollectC:
        return true;
    case FZkPlayer::STATE_CollectA:
        // The role state is not changed here, so a further click in the same state sends the stop
        // again.
        if (Net)
            Net->Send_ResourceCollect(ZkGameRequest::CollectStop, 0, 0);
        return true;
    case FZkPlayer::STATE_MountSummon:
    {
        if (Net)
            Net->Send_Mount(ZkGameRequest::MountDismount, 0, 0);
        // Zero means that no click has been timed yet. A first click at 100.0 stores the time, one
        // at 103.0 only repeats the dismount request, and one at 104.5 gives up. Without a click
        // nothing times out.
        const DOUBLE Now = appSeconds();
        if (!C.MountSummonTime)
            C.MountSummonTime = Now;
        else if (Now - C.MountSummonTime > 4.0)
        {
            // The summon hangs: give it up.
            Own.RoleState = 0;
            GZkGUIClickModes.bCasting = 0;
            C.MountSummonTime = 0;
            if (Mgr.m_FZkFightMgr)
                Mgr.m_FZkFightMgr->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
        }
        return true;
    }
    case FZkPlayer::STATE_PetAction:
        if (Net)
            Net->Send_PetCommand(ZkPetRequest::TimedAction, ZkPetRequest::ActionBrokenOff, 0, 0, 0, 0, 0, 0,
                                 0);
        return true;
    default:
        // Forgets the old time, so that a later summon gets its own four seconds.
        C.MountSummonTime = 0;
        return false;
    }
}

// A click on the camera during the near look ends it when nothing is
// under the mouse or after the third slow click.
bool EndsNearLook(FZkGameMgr& Mgr, APlayerController& PC)
{
    FZkGameMgr::FClickCounters& C = Mgr.ClickCounters;
    if (!PC.NearLookPawn)
    {
        C.NearLookClicks = 0;
        return false;
    }
    const DOUBLE Now = appSeconds();
    // Clicks within half a second of the last counted one do not count. After a long pause, clicks
    // at 10.0, 10.3, 10.6 and 11.2 count as 1, 1, 2 and 3, so over an actor the last one ends the
    // near look.
    if (Now - C.NearLookClickTime > 0.5)
    {
        C.NearLookClicks++;
        C.NearLookClickTime = Now;
    }
    if (Talking(Mgr) || (Mgr.HitActor && C.NearLookClicks <= 2))
        return false;
    C.NearLookClicks = 0;
    Mgr.SetNearlookTarget(nullptr);
    return true;
}
} // namespace

bool FZkGameMgr::CanbeLeftClick()
{
    guard(FZkGameMgr::CanbeLeftClick);
    // Offline, none of the tests below apply and pending modes stay as they are.
    if (m_eZkGameStage == STAGE_Offline)
        return true;
    const INT Stage = m_eZkGameStage;
    if (bTravelling || !ZkClick::MapData() || Stage == STAGE_Idle || Stage == STAGE_ServerSelect ||
        Stage == STAGE_Connecting || Stage == STAGE_RoleLobby)
        return false;
    if (ZkClick::Connected() && Stage != STAGE_InWorld)
        return false;
    APlayerController* PC = ZkClick::ViewportController();
    // Only a fade of exactly 0 or 1 lets the click through; any value between refuses it.
    if (!PC || (PC->ScreenFade != 0.f && PC->ScreenFade != 1.f) || PC->bZkMatineeView)
        return false;
    if (MoveReplyPending1 || MoveReplyPending2)
    {
        // A lost move answer must not hold the player for ever.
        if (++ClickCounters.ReplyWaitClicks < 5)
            return false;
        ClickCounters.ReplyWaitClicks = 0;
        MoveReplyPending1 = MoveReplyPending2 = 0;
        return true;
    }
    // Comes before EndPendingMode, so a click during a modal window or a talk leaves the pending
    // modes untouched.
    if ((m_FZkGUIDataMgr && m_FZkGUIDataMgr->bModal) ||
        GZkGUIClickModes.ModalWindow == FZkGUIClickModes::MODAL_Holds || Talking(*this))
        return false;
    if (EndPendingMode())
        return false;
    if (m_FZkFightMgr && m_FZkFightMgr->GetFollowTargetPawn())
    {
        m_FZkFightMgr->StopFollowingTeamMember();
        return false;
    }
    // EndsNearLook must stay on the left: it counts the click and may end the near look even while
    // the quest talk page is open.
    if (EndsNearLook(*this, *PC) || ZkUi::PageOpen(QuestTalkPage))
        return false;
    FZkPlayer* Own = GetMyPlayer();
    if (Own && HeldByRoleState(*this, *Own))
        return false;
    // Reached only when the role state lets go, so the request outlasts clicks made while the role
    // is held.
    if (TakeRoleWindowRequest())
        return false;
    if (GZkGUIClickModes.OtherRequest)
    {
        GZkGUIClickModes.OtherRequest = 0;
        appSetCursor(ZkClick::CURSOR_Arrow);
        return false;
    }
    return true;
    unguard;
}

bool FZkGameMgr::CanbeRightClick()
{
    guard(FZkGameMgr::CanbeRightClick);
    const DOUBLE Now = appSeconds();
    // A click on the marked actor that is not yet the target is exempt from the 0.1 second
    // spacing.
    const bool bActsOnSelection = HitActor && HitActor == LClickActor && HitActor != TargetActor;
    if (Now - ClickCounters.LastRightClick < 0.1 && !bActsOnSelection)
        return false;
    // Refused clicks do not move this time: after one at 5.00, a click at 5.06 is refused but one
    // at 5.12 passes.
    ClickCounters.LastRightClick = Now;
    if (EndPendingMode())
        return false;
    FZkPlayer* Own = GetMyPlayer();
    // The range test relies on the order of the STATE_ values from STATE_CollectA to
    // STATE_MountSummon.
    if (Own &&
        (Own->SitStatus == ZST_Zazen || Own->SitStatus == ZST_Seat1 ||
         (Own->RoleState >= FZkPlayer::STATE_CollectA && Own->RoleState <= FZkPlayer::STATE_MountSummon) ||
         Own->IsCollecting()))
        return false;
    if (GZkGUIClickModes.ItemWindowRequest)
    {
        GZkGUIClickModes.ItemWindowRequest = 0;
        appSetCursor(ZkClick::CURSOR_Arrow);
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::RequestTaken);
        return false;
    }
    if (Talking(*this) || ZkUi::PageOpen(QuestTalkPage))
        return false;
    return !TakeRoleWindowRequest();
    unguard;
}

bool FZkGameMgr::OnRightClick()
{
    guard(FZkGameMgr::OnRightClick);
    UViewport* Viewport = ZkClick::FirstViewport();
    // PC is set only when there is a viewport, so testing PC first guards the IsMinimized call.
    APlayerController* PC = Viewport ? Viewport->Actor : nullptr;
    // A minimised window takes no right click (the window driver's query).
    if (!CanbeRightClick() || !GetMyPlayer() || !PC || Viewport->IsMinimized())
        return false;
    // Settles the hit actor before the test below reads it; over the user interface it is cleared,
    // so that nothing behind a page gets selected.
    if (ZkClick::MouseOverUI())
        ClearHitActor();
    else
        UpdateHitActor(PC);
    // The selecting right click returns the left click's result; over nothing or the own pawn, or
    // with the setting off, the answer is simply true.
    if (UserSetting.RightClickSelect && HitActor && HitActor != GetMyPawn())
    {
        RightClickPass = 1;
        UpdateLClickMark(HitActor, HitActorType);
        return OnLeftClick();
    }
    return true;
    unguard;
}
