// The own player's entry into the world: binding the player and its pawn
// when the area messages created it, and putting the pawn at its grid
// position with the HUD pages when a game map has been loaded.
#include "game/travel/SceneTravel.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/VORN_ScenePathMgr.h"

#include <cstring>

namespace
{
// Brings the own player into the world in two steps that share the game manager's state.
// MyPlayerPostLogin ends a running travel, stores the player and its pawn in MyPlayer and MyPawn,
// aims the camera and then runs the helpers for the escape notice, the scene pages and the
// visibility of other players. SyncMyPlayertoWorld works from the stored scene number and target
// cell and can place only a pawn that is already bound. Managers are tested before use, so a
// missing one skips just its own step.
DWORD OwnRoleID(const FZkGameMgr& Mgr)
{
    return Mgr.MyRoleData ? Mgr.MyRoleData->Lobby.RoleID : 0;
}

// The pages of the special scenes, each with its second text.
struct FScenePage
{
    WORD Scene;
    const TCHAR* Page;
    const TCHAR* First;
};
const FScenePage ScenePages[] = {
    {1006, TEXT("ZKGUI.JQ_DragonGate"), TEXT("")},
    {1006, TEXT("ZKGUI.JQ_DragonGate_Massacre"), TEXT("")},
    {1014, TEXT("ZKGUI.JQ_ChinatownMassacre"), TEXT("")},
    {1016, TEXT("ZKGUI.JQ_ChinatownMassacreII"), TEXT("")},
    {1017, TEXT("ZKGUI.JQ_Activity"), TEXT("1017")},
    {1019, TEXT("ZKGUI.JQ_BlastRun"), TEXT("")},
    {1020, TEXT("ZKGUI.JQ_Activity"), TEXT("1020")},
    {1020, TEXT("ZKGUI.JQ_Getaway"), TEXT("")},
    {1021, TEXT("ZKGUI.JQ_Activity"), TEXT("1021")},
    {1022, TEXT("ZKGUI.JQ_WinningBao"), TEXT("")},
};

void OpenSpecialScenePages(const FZkGameMgr& Mgr)
{
    bool bSpecial = false;
    // The loop runs on after a match because a scene may own several rows: 1006 opens both of its
    // pages, in table order.
    for (const FScenePage& Entry : ScenePages)
        if (Entry.Scene == Mgr.m_SceneNo)
        {
            ZkTravel::OpenPage(Entry.Page, Entry.First);
            bSpecial = true;
        }
    // Fallback for scenes without a row in the table; both activity tests must hold.
    if (!bSpecial && Mgr.m_FTzActivity && Mgr.m_FTzActivity->InActScene(Mgr.m_SceneNo) &&
        Mgr.m_FTzActivity->isInPvP())
        ZkTravel::OpenPage(TEXT("ZKGUI.JQ_Activity"));
}

// The pet slot chosen by number 1 to 3 holds a pet.
bool SelectedPetShown(FTzPetMgr* Pets)
{
    return Pets && Pets->GetCurrentPetSlotPet();
}

void ShowEscapeNotice(FZkGameMgr& Mgr)
{
    // Nothing to announce: a void-battle notice that is still marked is withdrawn, and no page
    // opens.
    if (Mgr.EscapeCount == 0)
    {
        if (Mgr.m_FZkGUIDataMgr && Mgr.m_FZkGUIDataMgr->bVoidBattleNotice)
        {
            Mgr.m_FZkGUIDataMgr->bVoidBattleNotice = 0;
            Mgr.m_FZkGUIDataMgr->VoidBattleNoticeKind = 0;
        }
        return;
    }
    char Notice[256];
    // Counts 1 to 3 are printed in the text, so 2 gives a message with the number 2; from 4 on a
    // fixed text without a number is used.
    if (Mgr.EscapeCount <= 3)
        snprintf(Notice, sizeof(Notice),
                 "您是第%d次從時空黑洞脫離，衷心的希望您能繼續支持我們防堵外掛的決心，同時也感謝您的配合!",
                 static_cast<INT>(Mgr.EscapeCount));
    else
        snprintf(Notice, sizeof(Notice), "%s",
                 "您從時空黑洞脫離已4次以上，衷心的希望您能繼續支持我們防堵外掛的決心，同時也感謝您的配合!");
    ZkTravel::OpenPage(TEXT("ZKGUI.ZK_MessageBox"), *ZkTravel::Text(Notice));
    // The count is used up here, so the next entry shows no message unless the count has been set
    // again.
    Mgr.EscapeCount = 0;
}

void ApplyShowPlayerMode(FZkGameMgr& Mgr)
{
    if (!Mgr.m_FZkRoleMgr)
        return;
    // Three modes share one filter call, so this switch does not tell them apart. A value outside
    // the listed modes leaves the visibility as it is.
    switch (static_cast<EShowPlayerMode>(Mgr.ShowPlayerMode))
    {
    case EShowPlayerMode::HideEveryone:
        Mgr.m_FZkRoleMgr->HideOtherPlayers(FZkRoleMgr::REFILTER_HideEveryone);
        break;
    case EShowPlayerMode::ShowTeamOnly:
    case EShowPlayerMode::HideOwnGuild:
    case EShowPlayerMode::HideOwnAlliance:
        Mgr.m_FZkRoleMgr->HideOtherPlayers(FZkRoleMgr::REFILTER_TeamShown);
        break;
    case EShowPlayerMode::ShowEveryone:
        Mgr.m_FZkRoleMgr->ShowAllPlayer();
        break;
    default:
        break;
    }
}
} // namespace

// A null Player clears both MyPlayer and MyPawn, and the steps that need the own pawn are then
// skipped.
void FZkGameMgr::MyPlayerPostLogin(FZkPlayer* Player)
{
    guard(FZkGameMgr::MyPlayerPostLogin);
    if (bTravelling == 1)
    {
        bTravelling = 0;
        // TravelStartTime changes its meaning here, from the start time to the seconds spent: a
        // start at 100.0 and a clock of 112.5 leave 12.5, which both status lists are then
        // advanced by. The bTravelling test keeps a second call from subtracting again.
        TravelStartTime = static_cast<FLOAT>(appSeconds()) - TravelStartTime;
        // The effects keep counting while the map loads.
        if (m_FZkFightMgr)
        {
            m_FZkFightMgr->OwnStatus.Tick(TravelStartTime);
            m_FZkFightMgr->PetStatus.Tick(TravelStartTime);
        }
    }
    // A writable array, because PrintCheckLog takes a non-const pointer; false writes the line
    // whether or not a shift-IP address is held.
    char Line[] = "Recv MyPlayer OutLook";
    PrintCheckLog(Line, false);
    // Once the address is zeroed, PrintCheckLog drops the lines meant only for the shift-IP phase.
    if (m_FZkRoleLobby)
        std::memset(m_FZkRoleLobby->ShiftIPAddr, 0, sizeof(m_FZkRoleLobby->ShiftIPAddr));

    MyPlayer = Player;
    MyPawn = Player ? Player->Pawn : nullptr;
    if (Player)
        Player->ZkSetHidden(false);
    if (m_VORN_ScenePathMgr)
        m_VORN_ScenePathMgr->ResumeScenePathMove();
    if (MyPawn)
    {
        if (m_FZkEventMgr)
            MyPawn->DesiredRotation.Yaw = m_FZkEventMgr->StartValue;
        // Copying the desired rotation makes the pawn face that way at once instead of turning
        // towards it over the next frames.
        MyPawn->Rotation = MyPawn->DesiredRotation;
    }

    APlayerController* PC = ZkTravel::FirstController();
    // The controller's pawn is looked up separately and need not be the pawn bound above.
    APawn* Controlled = PC ? PC->Pawn : nullptr;
    if (Controlled)
        Controlled->bUprightOnSlope = 1; // as mounting keeps it
    if (PC)
    {
        // The camera follows the own pawn by default. While co-mounting it follows the first
        // passenger's pawn, but only if that player is found and has a pawn.
        AActor* View = MyPawn;
        if (Player && Player->IsCoMounting() && m_FZkRoleMgr)
            if (FZkPlayer* Rider = m_FZkRoleMgr->GetPlayerbyID(Player->GetFirstPassenger());
                Rider && Rider->Pawn)
                View = Rider->Pawn;
        PC->SetViewTarget(View);
    }
    // Runs once for each time the flag is set: it is cleared here, so later map arrivals send no
    // further post-login message.
    if (bPostLoginPending)
    {
        if (Controlled && !GZK_GlobalData.bSiSChip)
            Controlled->bZkLoginEntry = 1;
        bPostLoginPending = 0;
        if (UZKNet* Net = ZkTravel::Net())
            Net->Send_PostLogin();
        if (GConfig)
        {
            GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("ZkViewDist"), 200);
            // Writes the changed setting to disk now rather than at some later flush.
            GConfig->Flush(0);
        }
    }
    if (PC)
        PC->ClickTiming = -1.f;
    if (GGUIController)
        GGUIController->eventSetVisible(1);

    ShowEscapeNotice(*this);
    OpenAutoPlayPage();
    // Must come after the binding above, so that the revival finds the new player and pawn; the ID
    // is 0 without a role record.
    if (bRebornPending && m_FZkRoleMgr)
        m_FZkRoleMgr->PlayerReborn(OwnRoleID(*this));
    if (m_FZkRoleLobby)
    {
        // Only a re-login already under way moves on to the recreated state; an ordinary login
        // keeps RESUME_Nothing.
        if (m_FZkRoleLobby->ReLoginKind != FZkRoleLobby::RESUME_Nothing)
            m_FZkRoleLobby->SetReLogin(FZkRoleLobby::RELOGIN_Recreated);
        // else the GUI controller's saved collector slot := 0, a value the
        // GUI package keeps on its side.
    }
    OpenSystemAskPage();
    OpenSpecialScenePages(*this);
    ApplyShowPlayerMode(*this);
    unguard;
}

void FZkGameMgr::SyncMyPlayertoWorld()
{
    guard(FZkGameMgr::SyncMyPlayertoWorld);
    // Scene 0 means that no scene has been named yet: no page opens and the server gets no
    // message.
    if (!m_SceneNo)
        return;
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    // Turns the target cell into a world position. Without map data or a pawn the position stays,
    // but the pages below still open.
    if (Map && MyPawn)
        MyPawn->Location = Map->GetZKWorldPos(m_TargetX, m_TargetY, MyPawn, 0);

    if (GGameEngine && !GGameEngine->MainMenuClass.IsEmpty())
        ZkTravel::OpenPage(*GGameEngine->MainMenuClass);
    ZkTravel::OpenPage(TEXT("ZKGUI.XQ_PlayerGoodStatusArrayGUI"));
    ZkTravel::OpenPage(TEXT("ZKGUI.XQ_PlayerBadStatusArrayGUI"));
    ZkTravel::OpenPage(TEXT("ZKGUI.XQ_TargetStatusArrayGUI"));
    ZkTravel::OpenPage(TEXT("ZKGUI.JQ_SummonPetStatusArrayGUI"));
    // One of the two updates is sent in either case, so an indicator left on from before is also
    // switched off; a missing activity manager counts as off.
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), m_FTzActivity && m_FTzActivity->getActivityFlag()
                                                    ? ZkMainMenuPage::ActivityOn
                                                    : ZkMainMenuPage::ActivityOff);
    ZkTravel::OpenPage(TEXT("ZKGUI.XQ_RookieGuide_LessonsIconGroup"));
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::LessonsIcons);
    // Reported only after the pawn has been placed and the status pages have been opened.
    if (UZKNet* Net = ZkTravel::Net())
        Net->Send_WorldSyncDone(ZkGameRequest::WorldSynced);
    ZkUi::UpdatePage(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);

    // A member count of 1 is not treated as a team and opens none of these windows.
    if (m_FZkFightMgr && m_FZkFightMgr->GetTeamMemberCount() > 1)
    {
        ZkTravel::OpenPage(TEXT("ZKGUI.ZK_TeamMemberStatus"));
        if (GGUIController)
        {
            ZkUi::UpdatePage(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Values);
            ZkUi::UpdatePage(TEXT("ZKGUI.ZK_TeamMemberStatus"), ZkTeamWindowPage::Online);
        }
        // Opens all six pages whatever the member count, from XQ_TeamMemberStatusArray0GUI to
        // XQ_TeamMemberStatusArray5GUI; each full name has 34 characters and fits the buffer.
        for (INT i = 0; i < 6; i++)
        {
            TCHAR Page[64];
            appSprintf(Page, TEXT("ZKGUI.XQ_TeamMemberStatusArray%dGUI"), i);
            ZkTravel::OpenPage(Page);
        }
    }
    if (m_FZkGUIDataMgr && m_FZkGUIDataMgr->bQuestTrack)
        ZkTravel::OpenPage(TEXT("ZKGUI.VORN_QuestTrack"));
    if (SelectedPetShown(m_FTzPetMgr))
        ZkTravel::OpenPage(TEXT("ZKGUI.JQ_PetMiniBar"));
    if (GGUIController)
        GGUIController->OpenMessageBoxByQueue();
    if (m_FZkChatMgr)
        m_FZkChatMgr->CheckLoadMapMissMsg();
    unguard;
}
