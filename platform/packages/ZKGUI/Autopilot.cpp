#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace
{
// The pages whose opening the autopilot waits for.
const TCHAR* const ServerSelectPage = TEXT("ZKGUI.XQ_ServerSelectGUI");
const TCHAR* const LoginPage = TEXT("ZKGUI.ZKLoginPage");
const TCHAR* const LobbyPage = TEXT("ZKGUI.VORN_Lobby");
// How long the role list may wait for the lobby map before the autopilot
// chooses from the list alone (an installation without a lobby map).
const DOUBLE LobbyMapWait = 5.0;
// Opened by the map arrival once the own role stands in its scene.
const TCHAR* const ArrivalPage = TEXT("ZKGUI.XQ_PlayerGoodStatusArrayGUI");

void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

FZkRoleLobby* Lobby()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkRoleLobby : nullptr;
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

FString ServerText(const _ZK_ServerItem& Item)
{
    return FString::Printf(TEXT("%d "), Item.SrvNo) + Item.WorldName + TEXT(" ") + Item.ServerName;
}

FString RoleName(const BYTE* Record)
{
    return appBig5ToString(reinterpret_cast<const char*>(Record + 5));
}

INT RoleLevel(const BYTE* Record)
{
    return Record[41] | (Record[42] << 8);
}
} // namespace

void FAutopilot::Init()
{
    Step = STEP_Off;
    Server = nullptr;
    NextClick = 0;
    if (!ReadAutopilotSettings(Settings))
        return;
    Step = STEP_ChooseServer;
    Say(FString::Printf(TEXT("on: server %d, account "), Settings.Server) + Settings.Account +
        FString::Printf(TEXT(", role slot %d, %d clicks"), Settings.RoleSlot,
                        static_cast<INT>(Settings.Clicks.size())));
}

void FAutopilot::Stop(const FString& Why)
{
    Say(Why);
    Step = STEP_Done;
}

void FAutopilot::Tick(UZK_GUIController& GUI)
{
    switch (Step)
    {
    case STEP_ChooseServer:
        return ChooseServer(GUI);
    case STEP_LogIn:
        return LogIn(GUI);
    case STEP_ChooseRole:
        return ChooseRole(GUI);
    case STEP_AwaitArrival:
        return AwaitArrival(GUI);
    case STEP_Click:
        return Click();
    case STEP_AwaitStop:
        return AwaitStop();
    default:
        return;
    }
}

// The server-selection page: the player reads the list and picks a server,
// and the page gives way to the login page.
void FAutopilot::ChooseServer(UZK_GUIController& GUI)
{
    FZkRoleLobby* L = Lobby();
    if (!L || !GUI.IsPageOpen(ServerSelectPage))
        return;
    for (INT i = 0; i < L->ServerList.Num(); ++i)
        Say(FString::Printf(TEXT("server list %d: "), i + 1) + ServerText(*L->ServerList(i)) +
            (L->ServerList(i)->IsOpen() ? TEXT("") : TEXT(" (closed)")));
    if (Settings.Server < 1 || Settings.Server > L->ServerList.Num() ||
        !L->ServerList(Settings.Server - 1)->IsOpen())
        return Stop(FString::Printf(TEXT("there is no open server %d in the list; stops"), Settings.Server));
    Server = L->ServerList(Settings.Server - 1);
    L->SelectServerNo = Server->SrvNo;
    L->SelectISPGroup = Server->ISPGroup;
    L->SelectServerName = Server->WorldName + TEXT(" ") + Server->ServerName;
    Say(FString(TEXT("chooses server ")) + ServerText(*Server));
    GUI.ClosePage(ServerSelectPage);
    GUI.OpenPage(LoginPage, FString(), FString());
    Step = STEP_LogIn;
}

// The login page: the account and password typed in, then "log in".
void FAutopilot::LogIn(UZK_GUIController& GUI)
{
    if (!GGameEngine || !GUI.IsPageOpen(LoginPage))
        return;
    Say(FString(TEXT("logs in as ")) + Settings.Account + TEXT(" on ") + appBig5ToString(Server->Address));
    MessageBoxesBeforeLogin = GUI.MessageBoxCount;
    RoleListTime = -1.0;
    GGameEngine->Send_Login_IDPW(Settings.Account, Settings.Password, Server->Address);
    Step = STEP_ChooseRole;
}

// The role lobby: the roles the server sent stand there; the player picks
// one and enters the world with it.
void FAutopilot::ChooseRole(UZK_GUIController& GUI)
{
    if (GUI.MessageBoxCount > MessageBoxesBeforeLogin && GUI.LastMessageBox.Second == TEXT("OpenLoginUI"))
        return Stop(FString(TEXT("the login was refused: ")) + GUI.LastMessageBox.Text + TEXT("; stops"));
    FZkRoleLobby* L = Lobby();
    UZKNet* N = Net();
    if (!L || !N || GZkGameMgr->m_eZkGameStage != FZkGameMgr::STAGE_RoleLobby)
        return;
    if (!GUI.IsPageOpen(LobbyPage))
    {
        if (RoleListTime < 0.0)
            RoleListTime = appSeconds();
        if (appSeconds() - RoleListTime < LobbyMapWait)
            return;
        Say(TEXT("the lobby map did not load; chooses from the role list"));
    }
    for (INT Slot = 1; Slot <= FZkRoleLobby::ROLE_SLOTS; ++Slot)
    {
        const BYTE* Record = L->ListRoles[Slot - 1];
        if (Record[0])
            Say(FString::Printf(TEXT("lobby role %d: "), Slot) + RoleName(Record) +
                FString::Printf(TEXT(", level %d"), RoleLevel(Record)));
    }
    if (Settings.RoleSlot < 1 || Settings.RoleSlot > FZkRoleLobby::ROLE_SLOTS ||
        !L->ListRoles[Settings.RoleSlot - 1][0])
        return Stop(FString::Printf(TEXT("role slot %d is empty; stops"), Settings.RoleSlot));
    L->SelectLobbyRole(Settings.RoleSlot);
    Say(FString::Printf(TEXT("enters the world with role %d: "), Settings.RoleSlot) +
        RoleName(L->ListRoles[Settings.RoleSlot - 1]));
    N->Send_SelectRole(static_cast<BYTE>(Settings.RoleSlot));
    Step = STEP_AwaitArrival;
}

void FAutopilot::AwaitArrival(UZK_GUIController& GUI)
{
    FZkGameMgr* Mgr = GZkGameMgr;
    const bool bArrived = GUI.IsPageOpen(ArrivalPage) || (Mgr && Mgr->GetMyPawn() && Mgr->m_SceneNo != 0 &&
                                                          Mgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld);
    if (!bArrived)
        return;
    Say(FString::Printf(TEXT("arrived in scene %d"), Mgr ? Mgr->m_SceneNo : 0));
    if (Settings.Clicks.empty())
        return Stop(TEXT("done"));
    NextClick = 0;
    NextClickTime = appSeconds() + Settings.ClickDelay;
    Step = STEP_Click;
}

// A click on the screen as the player's mouse makes it: the viewport's mouse
// goes to the point and the engine runs the click's word.
void FAutopilot::Click()
{
    if (appSeconds() < NextClickTime)
        return;
    // A spot is clicked where it shows once the camera looks its way (the
    // camera follows on the next frame).
    if (Settings.Clicks[NextClick].bSpot && !bAimed)
    {
        bAimed = AimAt(Settings.Clicks[NextClick]);
        if (bAimed)
            return;
    }
    bAimed = false;
    // The click asks the pages whether the mouse is over them, which ticks
    // the autopilot again: the step moves on first.
    ClickTime = appSeconds();
    Step = STEP_AwaitStop;
    const FAutopilotClick& Target = Settings.Clicks[NextClick];
    INT X = 0, Y = 0;
    if (!ScreenPoint(Target, X, Y))
        return Say(FString::Printf(TEXT("click %d: no scene for the spot (%d, %d)"), NextClick + 1, Target.X,
                                   Target.Y));
    if (Target.bSpot)
        Say(FString::Printf(TEXT("click %d on the spot (%d, %d) at (%d, %d)"), NextClick + 1, Target.X,
                            Target.Y, X, Y));
    else
        Say(FString::Printf(TEXT("click %d at (%d, %d)"), NextClick + 1, X, Y));
    if (GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0)
    {
        GGameEngine->Client->Viewports(0)->SetMousePosition(X, Y);
        GGameEngine->Exec(TEXT("LeftClick"), *GLog);
    }
}

// Turns the camera (the first viewport's controller) towards a spot as the
// player turns it; false when there is no camera or own pawn to turn from.
bool FAutopilot::AimAt(const FAutopilotClick& Target)
{
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    APawn* Pawn = GZkGameMgr ? GZkGameMgr->GetMyPawn() : nullptr;
    UViewport* Viewport = GGameEngine && GGameEngine->Client && GGameEngine->Client->Viewports.Num()
                              ? GGameEngine->Client->Viewports(0)
                              : nullptr;
    if (!Map || !Pawn || !Viewport || !Viewport->Actor)
        return false;
    const FVector Toward = Map->GetZKWorldPos(Target.X, Target.Y, nullptr, 0) - Pawn->Location;
    Viewport->Actor->Rotation.Yaw = Toward.Rotation().Yaw;
    Say(FString::Printf(TEXT("turns the camera towards the spot (%d, %d)"), Target.X, Target.Y));
    return true;
}

bool FAutopilot::ScreenPoint(const FAutopilotClick& Target, INT& X, INT& Y) const
{
    X = Target.X;
    Y = Target.Y;
    if (!Target.bSpot)
        return true;
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    if (!Map || !GZkGameMgr)
        return false;
    // The ground itself at the spot (the world position stands above it).
    FVector World = Map->GetZKWorldPos(Target.X, Target.Y, nullptr, 0);
    int Height = 0;
    if (Map->GetTerrainHeight(World, Height))
        World.Z = static_cast<FLOAT>(Height);
    const FVector Screen = GZkGameMgr->WorldToScreenPos(World);
    X = appRound(Screen.X);
    Y = appRound(Screen.Y);
    return true;
}

// After a click the own role walks (or not); once it stands again its cell
// goes to the play log and the next click follows.
void FAutopilot::AwaitStop()
{
    FZkGameMgr* Mgr = GZkGameMgr;
    APawn* Pawn = Mgr ? Mgr->GetMyPawn() : nullptr;
    const DOUBLE Waited = appSeconds() - ClickTime;
    // A frame or two for the click's move to start.
    if (Waited < 0.2 || (Pawn && Pawn->bZkMoving && Waited < Settings.WalkSeconds))
        return;
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    if (Pawn && Pawn->bZkMoving)
        Say(TEXT("the own role is still walking"));
    else if (Pawn && Map)
    {
        const FVector Spot = Map->GetRelative2DLocation(Pawn->Location);
        Say(FString::Printf(TEXT("the own role stands at (%d, %d)"), appRound(Spot.X), appRound(Spot.Y)));
    }
    if (++NextClick >= static_cast<INT>(Settings.Clicks.size()))
        return Stop(TEXT("done"));
    NextClickTime = appSeconds() + Settings.ClickDelay;
    Step = STEP_Click;
}
