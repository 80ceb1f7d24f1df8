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
#include "game/manager/GameRequests.h"
#include "game/login/LoginConnection.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleRequests.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "roles/player/FZkPlayer.h"
#include "ui/BagAccess.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const INT RoleStateMeditating = 256;

using ZkGame::Net;

INT RandomRetry(INT Base, INT Span)
{
    return appRand() % Span + Base;
}

void OpenMessageShow()
{
    ZkUi::OpenMenu(FString(TEXT("ZKGUI.ZK_MessageShow")), FString(), FString());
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

using ZkGame::Lobby;

using ZkGame::Simulator;

// An exit of automatic play chose to leave and log in again.
bool SimulatorWantsRelogin()
{
    const FZkSimulator* Sim = Simulator();
    return Sim && Sim->ReloginPending;
}

// The collector type (1 to 4) of a bag entry's item, 0 for anything else.
WORD CollectorType(const _ZK_ObjType& Entry)
{
    const _ZK_ItemDataType* Item = ZkBag::Item(Entry.ItemID);
    return Item ? Item->CollectorType() : 0;
}

// The 1-based bag slot of the first collector in stock of that type (any
// type for 0), or 0.
BYTE CollectorInStock(const _ZK_RoleObjType& Bag, WORD Type)
{
    for (INT i = 0; i < ZkBag::Capacity(Bag); i++)
    {
        const WORD Found = CollectorType(Bag.Items[i]);
        if (Found && (Type == 0 || Found == Type) && ZkBag::StackCount(Bag.Items[i]) > 0)
            return static_cast<BYTE>(i + 1);
    }
    return 0;
}

void ShowNoCollectorLeft()
{
    ZkUi::MessageBox("已沒有資源採集器可供使用！");
}

// The collector to gather with again: the saved slot while its collector
// lasts, then another of its type, then any; 0 when none is left or the
// saved slot holds no collector.
BYTE CollectorToResume(const _ZK_RoleObjType& Bag, BYTE Saved)
{
    if (Saved == 0 || Saved > ZkBag::Capacity(Bag))
        return 0;
    const _ZK_ObjType& Entry = Bag.Items[Saved - 1];
    const WORD Type = CollectorType(Entry);
    if (!Type)
        return 0;
    if (ZkBag::StackCount(Entry) > 0)
        return Saved;
    const BYTE Same = CollectorInStock(Bag, Type);
    return Same ? Same : CollectorInStock(Bag, 0);
}

// The interrupted gathering starts again with a collector of the bag; with
// none left the client says so and leaves the game.
bool ResumeCollecting(FZkRoleLobby& L)
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    const BYTE Slot =
        Bag && GGUIController ? CollectorToResume(*Bag, GGUIController->ReLoginCollectToolSlot) : 0;
    UZKNet* N = Net();
    L.ReLoginKind = FZkRoleLobby::RESUME_Nothing;
    if (!Slot)
    {
        ShowNoCollectorLeft();
        if (N)
            N->Send_ExitGame(ZkGameRequest::ExitGame);
        return false;
    }
    L.bReLoginAsked = 1;
    if (N)
        N->Send_ResourceCollect(ZkGameRequest::CollectStart, Slot, Bag->Items[Slot - 1].ItemID);
    return true;
}

// A gathering player relogs to gather again only when the bag holds a
// collector in stock; the slot in use is kept for the resume.
bool KeepCollectorForRelogin()
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    if (Bag && CollectorInStock(*Bag, 0))
    {
        if (GGUIController)
            GGUIController->ReLoginCollectToolSlot = GGUIController->CollectToolSlot;
        return true;
    }
    ShowNoCollectorLeft();
    if (GGUIController)
        GGUIController->eventSetPagBounds(FString(TEXT("ZKGUI.ZK_MessageBox")), 0.f, -200.f, 0.f, 0.f, 1);
    return false;
}

// The server-list entry of the switch's 1-based position, or null.
const _ZK_ServerItem* SwitchTarget(const FZkRoleLobby& L)
{
    const INT At = L.SwitchServerIndex;
    return At >= 1 && At <= L.ServerList.Num() ? L.ServerList(At - 1) : nullptr;
}

// A server switch asked from outside: the client leaves for the login scene
// and connects to the switch's server.
bool StartServerSwitch(FZkRoleLobby& L, FZkGameMgr& Mgr)
{
    Mgr.PreTravelMap(0, 0, 0, 0, 0);
    L.ReLoginCountdown = 7;
    ZkTravelToLoginScene();
    if (const _ZK_ServerItem* Server = SwitchTarget(L))
        snprintf(L.CurServerAddr, sizeof(L.CurServerAddr), "%s", Server->Address);
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Mgr.bTravelling = 0;
    return true;
}

// The switched-to server becomes the selected one, remembered in the main
// ini, and its line the player's; the model's server texts name it.
void SelectSwitchedServer(FZkRoleLobby& L, FZkGameMgr& Mgr)
{
    const _ZK_ServerItem* Listed = SwitchTarget(L);
    const _ZK_ServerItem* Server = Listed ? L.GetServerItemBySrvNo(Listed->SrvNo) : nullptr;
    L.SwitchServerIndex = 0;
    if (!Server || !GGUIController)
        return;
    if (FZkGUIDataMgr* Model = Mgr.m_FZkGUIDataMgr)
    {
        Model->WorldText = Server->WorldName;
        Model->SetSaveFolder(Server->ServerName);
        const INT Tag = Server->WorldName.InStr(TEXT("<"));
        Model->WorldTextShort = Tag >= 0 ? Server->WorldName.Left(Tag) : Server->WorldName;
    }
    const FString Current = GGUIController->SelectServerName;
    const INT Blank = Current.InStr(TEXT(" "));
    GGUIController->SelectServerNo = Server->SrvNo;
    GGUIController->ServerLineNo = Server->LineNo();
    GGUIController->SelectServerName =
        (Blank >= 0 ? Current.Left(Blank) : Server->WorldName) + TEXT(" ") + Server->ServerName;
    GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), Server->SrvNo, TEXT("Main"));
    GConfig->SetString(TEXT("ZKGameSetting"), TEXT("SelectServerName"), *GGUIController->SelectServerName,
                       TEXT("Main"));
    GConfig->Flush(0, TEXT("Main"));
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
        const char* Activity = Kind == RESUME_Meditation  ? "調息"
                               : Kind == RESUME_Gathering ? "資源採集"
                                                          : nullptr;
        if (Activity && ZkGame::Ui())
        {
            char Text[512];
            snprintf(Text, sizeof(Text),
                     "若連線中斷,是否要自動重新登入啟動%s?| |使用通訊安全鎖之玩家，若下次登入IP不變，|"
                     "將不需再撥打解鎖電話，即可自動重新登入。|公用網路不建議使用!",
                     Activity);
            ZkGame::Ui()->OpenMessageBox(appBig5ToString(Text), &AskReLoginYes, &AskReLoginNo, 0, 0, false);
        }
        bReLoginAsked = 1;
    }
    ReLoginKind = FZkRoleLobby::RESUME_Nothing;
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
    case RELOGIN_Lost:
    {
        if (Mgr->m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
            return true;
        if (SwitchServerIndex != 0)
            return StartServerSwitch(*this, *Mgr);
        if (bNoReLogin)
            return false;
        const BYTE Reason = Mgr->DisconnectReason;
        if (!Mgr->UserSetting.bAutoReconnecting &&
            !((Reason == ZkDisconnect::ReloginA || Reason == ZkDisconnect::ReloginB) &&
              SimulatorWantsRelogin()))
            return false;
        FZkPlayer* Player = Mgr->GetMyPlayer();
        if (Mgr->m_eZkGameStage != FZkGameMgr::STAGE_InWorld || !Player)
            return false;
        ReLoginKind = RESUME_Nothing;
        if (Player->IsCollecting())
            ReLoginKind = KeepCollectorForRelogin() ? RESUME_Gathering : RESUME_Nothing;
        else if (Player->RoleState == RoleStateMeditating)
            ReLoginKind = RESUME_Meditation;
        else if (SimulatorWantsRelogin())
            ReLoginKind = RESUME_AutoPlay;
        if (ReLoginKind == RESUME_Nothing)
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
    case RELOGIN_RoleList:
        Mgr->m_SceneNo = 0;
        Mgr->m_LoadSceneNo = 0;
        Mgr->m_MapName[0] = 0;
        if (SwitchServerIndex != 0)
            SelectSwitchedServer(*this, *Mgr);
        if (N)
            N->Send_SelectRole(static_cast<BYTE>(SelectedSlot));
        return false;
    case RELOGIN_Recreated:
        ReLoginCountdown = ReLoginKind == RESUME_Gathering ? 3 : ReLoginKind == RESUME_AutoPlay ? 5 : 15;
        return false;
    case RELOGIN_Resume:
    {
        FZkPlayer* Player = Mgr->GetMyPlayer();
        if (!Player)
            return false;
        if (ReLoginKind == RESUME_Meditation && Player->RoleState != RoleStateMeditating)
        {
            bReLoginAsked = 1;
            if (N)
                N->Send_Emotion(ZkRoleRequest::PostureKind, ZkRoleRequest::PostureMeditate, 0);
            ReLoginKind = FZkRoleLobby::RESUME_Nothing;
            return true;
        }
        if (ReLoginKind == RESUME_Gathering && !Player->IsCollecting())
            return ResumeCollecting(*this);
        FZkSimulator* Sim = Simulator();
        if (ReLoginKind == RESUME_AutoPlay && Sim && !Sim->IsOn())
        {
            Sim->ReloginPending = 1;
            Sim->SetOn(true);
            ReLoginKind = FZkRoleLobby::RESUME_Nothing;
            return true;
        }
        return false;
    }
    case RELOGIN_Wait:
        ReLoginCountdown = ReLoginKind == RESUME_AutoPlay ? 30 : RandomRetry(300, 300);
        OpenMessageShow();
        return false;
    case RELOGIN_AutoPlayLost:
        ReLoginKind = RESUME_AutoPlay;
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
        if (bRoleListArrived && (CommLockState == 0 || CommLockState == ZkLobbyResult::CommLockReleased))
        {
            SetReLogin(RELOGIN_RoleList);
            bRoleListArrived = 0;
            return;
        }
        if (OneSecondPassed(NoticeTime) && bRoleListArrived && CommLockState == ZkLobbyResult::CommLockOn)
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
        ZkUi::HudMsg(FColor(255, 255, 255, 255), 3.0f, appBig5ToString("自動連線中"));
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
            SetReLogin(RELOGIN_Resume);
            ReLoginCountdown = RandomRetry(300, 300);
        }
    }
    unguard;
}
