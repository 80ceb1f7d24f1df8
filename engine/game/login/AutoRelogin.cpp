// The automatic relogin: after a lost connection while meditating,
// gathering or playing automatically the client logs in again by itself,
// selects the same role and resumes the activity once the role is back in
// the world.
#include "game/login/FZkRoleLobby.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/login/LoginConnection.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const INT RoleStateMeditating = 256;

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

INT RandomRetry(INT Base, INT Span)
{
    return appRand() % Span + Base;
}

void OpenMessageShow()
{
    if (GGUIController)
        GGUIController->eventOpenMenu(FString(TEXT("ZKGUI.ZK_MessageShow")), FString(), FString());
}

// Whole seconds of appSeconds passed since Remembered; moves Remembered on.
bool OneSecondPassed(DOUBLE& Remembered)
{
    const DOUBLE Now = static_cast<DOUBLE>(static_cast<INT>(appSeconds()));
    if (Remembered < 0.0)
        Remembered = Now;
    if (Now - Remembered < 1.0)
        return false;
    Remembered = Now;
    return true;
}

DOUBLE NoticeTime = -1.0;
DOUBLE ReLoginTime = -1.0;
DOUBLE ResumeTime = -1.0;

FZkRoleLobby* Lobby()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkRoleLobby : nullptr;
}

FZkSimulator* Simulator()
{
    return GZkGameMgr ? GZkGameMgr->m_FZkSimulator : nullptr;
}

// An exit of automatic play chose to leave and log in again.
bool SimulatorWantsRelogin()
{
    const FZkSimulator* Sim = Simulator();
    return Sim && Sim->ReloginPending;
}
} // namespace

void AskReLoginYes()
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->UserSetting.bAutoReconnecting = 1;
    if (UZKNet* N = Net())
        N->Send_AllowReLogin();
}

void AskReLoginNo()
{
    if (GZkGameMgr)
        GZkGameMgr->UserSetting.bAutoReconnecting = 0;
}

void CheckReloginNo()
{
    FZkRoleLobby* L = Lobby();
    if (!L)
        return;
    L->SwitchServerIndex = 0;
    GZkGameMgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    BacktoServerSelectYes();
}

void FZkRoleLobby::AskReLogin(BYTE Kind)
{
    guard(FZkRoleLobby::AskReLogin);
    // Automatic play relogs by its own option: it is not asked while on.
    const FZkSimulator* Sim = Simulator();
    if ((Sim && Sim->IsOn()) || SwitchServerIndex != 0)
        return;
    if (!bReLoginAsked)
    {
        const char* Activity = Kind == 1 ? "調息" : Kind == 2 ? "資源採集" : nullptr;
        if (Activity && GZkGameMgr && GZkGameMgr->m_FZkGUIDataMgr)
        {
            char Text[512];
            snprintf(Text, sizeof(Text),
                     "若連線中斷,是否要自動重新登入啟動%s?| |使用通訊安全鎖之玩家，若下次登入IP不變，|"
                     "將不需再撥打解鎖電話，即可自動重新登入。|公用網路不建議使用!",
                     Activity);
            GZkGameMgr->m_FZkGUIDataMgr->OpenMessageBox(appBig5ToString(Text), &AskReLoginYes, &AskReLoginNo,
                                                        0, 0, false);
        }
        bReLoginAsked = 1;
    }
    ReLoginKind = 0;
    unguard;
}

bool FZkRoleLobby::SetReLogin(INT Mode)
{
    guard(FZkRoleLobby::SetReLogin);
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr)
        return false;
    UZKNet* N = Net();
    switch (Mode)
    {
    case 1:
    {
        if (Mgr->m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
            return true;
        if (bNoReLogin)
            return false;
        const BYTE Reason = Mgr->DisconnectReason;
        if (!Mgr->UserSetting.bAutoReconnecting &&
            !((Reason == 25 || Reason == 34) && SimulatorWantsRelogin()))
            return false;
        FZkPlayer* Player = Mgr->GetMyPlayer();
        if (Mgr->m_eZkGameStage != FZkGameMgr::STAGE_InWorld || !Player)
            return false;
        ReLoginKind = 0;
        if (Player->IsCollecting())
            ReLoginKind = 2;
        else if (Player->RoleState == RoleStateMeditating)
            ReLoginKind = 1;
        else if (SimulatorWantsRelogin())
            ReLoginKind = 3;
        if (ReLoginKind == 0)
            return false;
        // The simulator's relogin delay is in minutes.
        ReLoginCountdown = SimulatorWantsRelogin() ? Simulator()->ReloginDelay * 60 : RandomRetry(300, 300);
        Mgr->m_SceneNo = 0;
        Mgr->m_LoadSceneNo = 0;
        ZkTravelToLoginScene();
        OpenMessageShow();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
        if (Mgr->m_FZkFightMgr)
            Mgr->m_FZkFightMgr->ClearTeamMember(1);
        if (FZkSimulator* Sim = Simulator())
            Sim->SetOn(false);
        return true;
    }
    case 2:
        Mgr->m_SceneNo = 0;
        Mgr->m_LoadSceneNo = 0;
        Mgr->m_MapName[0] = 0;
        SwitchServerIndex = 0;
        if (N)
            N->Send_SelectRole(static_cast<BYTE>(SelectedSlot));
        return false;
    case 3:
        ReLoginCountdown = ReLoginKind == 2 ? 3 : ReLoginKind == 3 ? 5 : 15;
        return false;
    case 4:
    {
        FZkPlayer* Player = Mgr->GetMyPlayer();
        if (!Player)
            return false;
        if (ReLoginKind == 1 && Player->RoleState != RoleStateMeditating)
        {
            bReLoginAsked = 1;
            if (N)
                N->Send_Emotion(7, 3, 0);
            ReLoginKind = 0;
            return true;
        }
        FZkSimulator* Sim = Simulator();
        if (ReLoginKind == 3 && Sim && !Sim->IsOn())
        {
            Sim->ReloginPending = 1;
            Sim->SetOn(true);
            ReLoginKind = 0;
            return true;
        }
        return false;
    }
    case 5:
        ReLoginCountdown = ReLoginKind == 3 ? 30 : RandomRetry(300, 300);
        OpenMessageShow();
        return false;
    case 6:
        ReLoginKind = 3;
        ReLoginCountdown = 60;
        Mgr->m_SceneNo = 0;
        Mgr->m_LoadSceneNo = 0;
        if (!ZkInLoginScene())
            ZkTravelToLoginScene();
        OpenMessageShow();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
        if (Mgr->m_FZkFightMgr)
            Mgr->m_FZkFightMgr->ClearTeamMember(1);
        return true;
    default:
        return false;
    }
    unguard;
}

void FZkRoleLobby::CheckRelogin(FLOAT)
{
    guard(FZkRoleLobby::CheckRelogin);
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr)
        return;
    if (Mgr->m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
    {
        if (bRoleListArrived && (CommLockState == 0 || CommLockState == 2))
        {
            SetReLogin(2);
            bRoleListArrived = 0;
            return;
        }
        if (OneSecondPassed(NoticeTime) && bRoleListArrived && CommLockState == 1)
        {
            if (Mgr->m_FZkGUIDataMgr)
                Mgr->m_FZkGUIDataMgr->OpenMessageBox(
                    appBig5ToString("通訊鎖已啟動，請撥打開通電話解鎖。|（可由伺服選單返回登入畫面）"),
                    nullptr, &CheckReloginNo, 0, 0, false);
            return;
        }
        if (ReLoginCountdown >= 0)
        {
            if (OneSecondPassed(ReLoginTime))
                --ReLoginCountdown;
            if (ReLoginCountdown >= 0)
                return;
        }
        ReLoginCountdown = RandomRetry(60, 60);
        if (UZKNet* N = Net())
            N->Connect(CurServerAddr, ZK_GAME_SERVER_PORT);
        if (GGUIController)
            GGUIController->AddHUDMsg(FColor(255, 255, 255, 255), 3.0f, appBig5ToString("自動連線中"));
        CommLockState = 255;
    }
    else if (Mgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld)
    {
        if (ReLoginCountdown < 0)
            return;
        if (OneSecondPassed(ResumeTime))
            --ReLoginCountdown;
        if (ReLoginCountdown < 0)
        {
            SetReLogin(4);
            ReLoginCountdown = RandomRetry(300, 300);
        }
    }
    unguard;
}
