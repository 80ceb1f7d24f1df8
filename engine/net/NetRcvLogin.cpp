// The login family: the login result, the role list of the lobby, role
// creation and deletion results, the entry into the world with the own role
// record, the shift to another server, the echo, the communication lock, the
// web check page and a few lobby values.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "net/LoginPending.h"
#include "net/NetRcvLoginParts.h"
#include "net/NetRcvLoginRecords.h"
#include "net/NetRcvShow.h"
#include "net/PacketReader.h"
#include "SceneManager.h"
#include "items/FWTreasureMgr.h"
#include "world/VORN_ScenePathMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "game/login/LoginConnection.h"

#include <cctype>
#include <cstring>
#include <string>

using namespace ZkRcvShow;

namespace
{
const TCHAR* const Handler = TEXT("FZKNetRcv::RCV_Login");
// The message being handled, for the log line of a dropped one.
const FSMessagePacket* Current = nullptr;

void Drop()
{
    ZkLogDroppedMessage(Handler, *Current);
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

bool LevelURLContains(const char* Upper)
{
    if (!GGameEngine || !GGameEngine->GLevel)
        return false;
    std::string Map = appToAnsi(*GGameEngine->GLevel->URL.Map);
    for (char& C : Map)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Map.find(Upper) != std::string::npos;
}

void TravelTo(const TCHAR* Map)
{
    if (!GGameEngine)
        return;
    UPlayer* Viewport = GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
                            ? GGameEngine->Client->Viewports(0)
                            : nullptr;
    GGameEngine->SetClientTravel(Viewport, Map, 0, TRAVEL_Absolute);
}

// The end of the login matinee: on to the lobby's map, unless the last
// disconnect (reasons 22 and 50) keeps the player on the login scene, whose
// matinees are wound on to the login loop.
void OnLoginMatineeEnd()
{
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr)
        return;
    if (Mgr->DisconnectReason != 22 && Mgr->DisconnectReason != 50)
        return TravelTo(TEXT("Lobby_Map"));
    if (!GGameEngine || !GGameEngine->GLevel)
        return;
    for (AActor* Actor : GGameEngine->GLevel->Actors)
        if (ASceneManager* Scene = Cast<ASceneManager>(Actor))
        {
            Scene->CurrentTime = Scene->TotalSceneTime;
            Scene->NextSceneTag = TEXT("1001_mat");
            Scene->SceneFlags |= 1;
        }
}

void StartLoginMatinee(FZkGameMgr& Mgr, FZkRoleLobby& Lobby)
{
    Lobby.bWaitLoginMatinee = 1;
    if (Mgr.m_CI_ZkSceneMgr)
        Mgr.m_CI_ZkSceneMgr->ExecuteMatinee(TEXT("login_mat"), &OnLoginMatineeEnd);
}

// Whether the current level is the opening map of the login scene.
bool OnOpeningMap(const FZkGameMgr& Mgr)
{
    std::string Upper = appToAnsi(ZkLoginSceneMap(Mgr.OpeningType));
    for (char& C : Upper)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return LevelURLContains(Upper.c_str());
}

// A role list that takes the player from the login scene to the lobby's map
// starts the managers of a new session afresh.
void ResetForLobby(FZkGameMgr& Mgr)
{
    ZkPending::ResetFightMgr(Mgr.m_FZkFightMgr);
    ZkPending::ResetExtractMgr(Mgr.m_FXqExtractMgr, 0);
    ZkPending::ResetConGameMgr(Mgr.m_FXqConGameMgr, 0);
    Mgr.InitUpdateRipple();
    ZkPending::ResetPetMgr(Mgr.m_FTzPetMgr);
    ZkPending::ResetSlotMgr(Mgr.m_CZkSlotMgr);
    if (Mgr.m_FWTreasureMgr)
        Mgr.m_FWTreasureMgr->SetbFirstOpenTreasure(true);
    if (Mgr.m_VORN_ScenePathMgr)
        Mgr.m_VORN_ScenePathMgr->Reset();
    if (GGameEngine && !GGameEngine->MapDataManager)
        GGameEngine->MapDataManager = new CI_ZKGameMapDataManager();
    ZkPending::ClearLobbyEventFlags(Mgr.m_FZkEventMgr);
}

void LoginResult(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, FPacketReader& In)
{
    static const char* const Texts[7] = {
        "",          "帳號或密碼錯誤!", "目前無法登入!", "登入中，請稍待!", "目前服務器人數已滿!",
        "重覆登入!", "帳號或密碼錯誤!"};
    BYTE R = In.Byte();
    if (!In.Ok())
        return Drop();
    if (R < 1 || R > 6)
        R = 2;
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
    {
        Hud(Yellow, 3.0f, Texts[R]);
        Lobby.ReLoginCountdown = 5;
        OpenPage(TEXT("ZKGUI.ZK_MessageShow"));
        return;
    }
    CloseAll();
    MessageBox(Texts[R], TEXT("OpenLoginUI"));
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
}

void SecondPassword(FZkGameMgr& Mgr)
{
    CloseAll();
    OpenPage(TEXT("ZKGUI.ZK_MkeyBoard"));
    OpenPage(TEXT("ZKGUI.XQ_LoginPassWord"), FString(TEXT("1")));
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
}

void LoginAccepted(FZkGameMgr& Mgr, FZkRoleLobby& Lobby)
{
    // During an automatic relogin the stage stays 6: the role list that
    // follows must find it there to reselect the role.
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby || Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
        return;
    Lobby.RemoveLobbyRole(0);
    Lobby.ClearLobbyData();
    ClosePage(TEXT("ZKGUI.ZKLoginPage"));
    ClosePage(TEXT("ZKGUI.ZK_MakePassWord"));
    for (auto& Record : Lobby.ListRoles)
        Record[0] = 0;
    if (LevelURLContains("LOBBY_MAP"))
        Lobby.LoadLoginLobby(false);
    else
        StartLoginMatinee(Mgr, Lobby);
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
}

void PasswordChangeResult(FZkRoleLobby& Lobby, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "修改密碼成功", "密碼錯誤", "修改暗碼成功", "暗碼錯誤"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return Drop();
    if (R < 1 || R > 4)
        return;
    MessageBox(Texts[R]);
    if (R != 1)
        return;
    // The password buffer holds 12 characters and its terminator.
    std::memset(GZK_GlobalData.Password, 0, sizeof(GZK_GlobalData.Password));
    std::memcpy(GZK_GlobalData.Password, Lobby.PendingPassword,
                strnlen(Lobby.PendingPassword, sizeof(GZK_GlobalData.Password) - 1));
    std::memset(Lobby.PendingPassword, 0, sizeof(Lobby.PendingPassword));
}

void CreateRoleResult(FZkRoleLobby& Lobby, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "名字重覆!", "名字不合法!", "服務器遊戲人數已達上限!",
                                         "此位置的角色已創過!"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return Drop();
    if (R < 1 || R > 4)
        return;
    if (R == 3)
    {
        Hud(White, 3.0f, Texts[R]);
        ClosePage(TEXT("ZKGUI.VORN_LobbyCameraButton"));
        ClosePage(TEXT("ZKGUI.VORN_NewRole"));
        Lobby.LoadLoginLobby(false);
        return;
    }
    MessageBox(Texts[R]);
    if (GGUIController)
        GGUIController->eventSetModal(FString(TEXT("ZKGUI.VORN_NewRoleSub")),
                                      FString(TEXT("ZKGUI.ZK_MessageBox")), 1, 1);
}

void RoleList(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    BYTE Records[256][FZkRoleLobby::ROLE_RECORD_SIZE];
    for (INT i = 0; i < Count; ++i)
        In.Bytes(Records[i], sizeof(Records[i]), sizeof(Records[i]));
    if (!In.Ok())
        return Drop();

    const bool bReLogin = Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin;
    std::memset(Lobby.SelectedRoles, 0, sizeof(Lobby.SelectedRoles));
    for (auto& Record : Lobby.ListRoles)
        Record[0] = 0;
    for (INT i = 0; i < Count; ++i)
    {
        ZkLobbyRecordTexts(Records[i]);
        const BYTE Slot = Records[i][0];
        // A record whose slot byte names no slot 1-3 is not placed.
        if (Slot < 1 || Slot > FZkRoleLobby::ROLE_SLOTS)
            continue;
        std::memcpy(Lobby.ListRoles[Slot - 1], Records[i], FZkRoleLobby::ROLE_RECORD_SIZE);
        if (bReLogin)
            std::memcpy(Lobby.SelectedRoles[Slot - 1], Records[i], FZkRoleLobby::ROLE_RECORD_SIZE);
    }
    if (bReLogin)
    {
        Lobby.bRoleListArrived = 1;
        return;
    }
    ClosePage(TEXT("ZKGUI.ZKLoginPage"));
    const bool bLoad = LevelURLContains("LOBBY_MAP");
    if (!bLoad)
    {
        if (OnOpeningMap(Mgr))
            StartLoginMatinee(Mgr, Lobby);
        else
            TravelTo(TEXT("Lobby_Map"));
        ResetForLobby(Mgr);
    }
    ClosePage(TEXT("ZKGUI.VORN_LobbyCameraButton"));
    ClosePage(TEXT("ZKGUI.VORN_NewRole"));
    if (bLoad)
        Lobby.LoadLoginLobby(Lobby.LoginFlag != 0);
    Lobby.LoginFlag = 1;
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
}

void DeleteRoleResult(FZkRoleLobby& Lobby, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "刪除成功!", "密碼錯誤!", "目前狀態無法刪除!",
                                         "無此角色可刪除!"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return Drop();
    if (R == 1)
    {
        Lobby.LoginFlag = 0;
        if (GGUIController)
            GGUIController->DeleteRoleFile();
        Lobby.RemoveLobbyRole(Lobby.SelectedSlot);
        return;
    }
    if (R < 1 || R > 4)
        return;
    MessageBox(Texts[R], TEXT("OpenDelChar"));
    if (GGUIController)
        GGUIController->eventSetModal(FString(TEXT("ZKGUI.Vorn_Lobby")), FString(TEXT("ZKGUI.ZK_MessageBox")),
                                      1, 1);
}

void WorldEntry(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, FPacketReader& In)
{
    char Line[] = "Rcv Player Role Data";
    Mgr.PrintCheckLog(Line, true);
    if (!Mgr.GetMyRoleData())
        return;
    const BYTE* LobbyRecord = nullptr;
    if (Lobby.SelectedSlot >= 1 && Lobby.SelectedSlot <= FZkRoleLobby::ROLE_SLOTS)
        LobbyRecord = Lobby.ListRoles[Lobby.SelectedSlot - 1];
    if (!ZkReadOwnRoleRecord(In, LobbyRecord, *Mgr.GetMyRoleData()))
        return Drop();
    Mgr.LoginDate = FZkGameMgr::FZkServerClock{};
    Lobby.bReLoginAsked = 0;
    Lobby.bInSpecialScene = 0;
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
}

void BackToLobby(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Refused = In.Byte();
    if (!In.Ok())
        return Drop();
    if (Refused)
        return Hud(Yellow, 5.0f, "無法回角色大廳!");
    if (UZKNet* N = Net())
        N->Send_MapLoadDone();
    if (Mgr.m_FZkFightMgr)
        Mgr.m_FZkFightMgr->ClearTeamMember(1);
}

void ShiftServer(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, const FSMessagePacket& Packet)
{
    std::memset(Lobby.ShiftIPAddr, 0, sizeof(Lobby.ShiftIPAddr));
    if (!ZkParseShiftIP(Packet.Payload, Packet.Length, Lobby.ShiftIPAddr, sizeof(Lobby.ShiftIPAddr)))
    {
        GLog->Logf(TEXT("FZKNetRcv::RCV_Login: refused the shift address of sub 15 (not an IPv4 address)"));
        return;
    }
    char Line[96];
    snprintf(Line, sizeof(Line), "Rcv Server given ShiftIP %s", Lobby.ShiftIPAddr);
    Mgr.PrintCheckLog(Line, true);
}

void ShiftedRoleRecord(FZkRoleLobby& Lobby, FPacketReader& In)
{
    BYTE Record[FZkRoleLobby::ROLE_RECORD_SIZE];
    In.Bytes(Record, sizeof(Record), sizeof(Record));
    if (!In.Ok())
        return Drop();
    ZkLobbyRecordName(Record);
    if (Record[0] < 1 || Record[0] > FZkRoleLobby::ROLE_SLOTS)
        return;
    Lobby.SelectedSlot = Record[0];
    std::memcpy(Lobby.SelectedRoles[Record[0] - 1], Record, sizeof(Record));
}

void CommunicationLock(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, FPacketReader& In)
{
    const BYTE State = In.Byte();
    if (!In.Ok())
        return Drop();
    Lobby.CommLockState = State;
    const FString Title = appBig5ToString("通訊鎖");
    if (State == 1 && !Mgr.IsInMatinee())
    {
        ClosePage(TEXT("ZKGUI.ZK_MessageBox_Line"));
        OpenPage(
            TEXT("ZKGUI.ZK_MessageBox_Line"), Title,
            appBig5ToString("您的帳號已啟用通訊鎖，請撥打開通電話：|台灣 (02)2799-1688|香港 (852)2799-1688|"
                            "（可由伺服選單返回登入畫面）"));
    }
    else if (State == 2)
    {
        ClosePage(TEXT("ZKGUI.ZK_MessageBox_Line"));
        ClosePage(TEXT("ZKGUI.ZK_YNBox"));
        OpenPage(TEXT("ZKGUI.ZK_MessageBox_Line"), Title,
                 appBig5ToString("您的通訊鎖已解鎖成功，祝您遊戲愉快"));
    }
}

void WebCheckPage(FPacketReader& In)
{
    const BYTE Len = In.Byte();
    if (!In.Ok())
        return Drop();
    if (Len >= 64)
        return;
    char Check[64];
    In.Bytes(Check, sizeof(Check), Len);
    if (!In.Ok())
        return Drop();
    Check[Len] = 0;
    const UZKNet* N = Net();
    const FString URL = ZkWebCheckURL(GZK_GlobalData.AccountID, N ? N->MacText : "", Check);
    if (URL.Len() == 0)
    {
        GLog->Logf(TEXT("FZKNetRcv::RCV_Login: refused the check text of sub 42 (letters and digits only)"));
        return;
    }
    ZkLaunchURL(URL);
}

// The subs whose fields go into the game manager alone.
using FLoginPart = bool (*)(FZkGameMgr&, FPacketReader&);
struct FLoginPartEntry
{
    BYTE SubID;
    FLoginPart Read;
};
const FLoginPartEntry LoginParts[] = {
    {9, &ZkRcvOnlinePlayer},   {10, &ZkRcvPlayerLeft},   {11, &ZkRcvOnlinePlayerList},
    {12, &ZkRcvSmallMapClock}, {20, &ZkRcvTreasureShop}, {21, &ZkRcvAllyExpBonus},
    {22, &ZkRcvAllyExpValue},  {26, &ZkRcvLoginValue26}, {27, &ZkRcvServerTime},
    {30, &ZkRcvServerDate},    {34, &ZkRcvLoginValue34},
};

bool RunLoginPart(FZkGameMgr& Mgr, BYTE SubID, FPacketReader& In)
{
    for (const FLoginPartEntry& Part : LoginParts)
        if (Part.SubID == SubID)
        {
            if (!Part.Read(Mgr, In))
                Drop();
            return true;
        }
    return false;
}
} // namespace

void FZKNetRcv::RCV_Login(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_Login);
    FZkGameMgr* Mgr = GZkGameMgr;
    FZkRoleLobby* Lobby = Mgr ? Mgr->m_FZkRoleLobby : nullptr;
    if (!Lobby)
        return;
    Current = &Packet;
    FPacketReader In(Packet);
    if (RunLoginPart(*Mgr, Packet.SubID, In))
        return;
    switch (Packet.SubID)
    {
    case 1:
        LoginResult(*Mgr, *Lobby, In);
        break;
    case 2:
        SecondPassword(*Mgr);
        break;
    case 3:
        LoginAccepted(*Mgr, *Lobby);
        break;
    case 4:
        WorldEntry(*Mgr, *Lobby, In);
        break;
    case 5:
        PasswordChangeResult(*Lobby, In);
        break;
    case 6:
        CreateRoleResult(*Lobby, In);
        break;
    case 7:
        RoleList(*Mgr, *Lobby, In);
        break;
    case 8:
        DeleteRoleResult(*Lobby, In);
        break;
    case 13:
        BackToLobby(*Mgr, In);
        break;
    case 15:
        ShiftServer(*Mgr, *Lobby, Packet);
        break;
    case 16:
        ShiftedRoleRecord(*Lobby, In);
        break;
    case 17:
        if (UZKNet* N = Net())
            N->Send_LoginEcho();
        break;
    case 18:
        Mgr->ZkCheckSum();
        break;
    case 19:
        In.Byte(); // read and not used
        break;
    case 24:
    {
        const BYTE State = In.Byte();
        if (!In.Ok())
            return Drop();
        ZkPending::ChangeArenaState(Mgr->m_FTzActivity, State);
        if (State == 1)
            Lobby->bNoReLogin = 1;
        break;
    }
    case 29:
    {
        const BYTE R = In.Byte();
        if (!In.Ok())
            return Drop();
        Lobby->LoginFlag = 0;
        Hud(Yellow, 5.0f, R ? "恢復角色失敗" : "成功恢復角色");
        if (!R)
            Lobby->bRoleRestored = 1;
        break;
    }
    case 31:
    {
        const WORD V = In.Word();
        const BYTE B = In.Byte();
        if (!In.Ok())
            return Drop();
        Lobby->ServerLine = V % 100;
        Lobby->ServerLineValue = B;
        if (V % 100 == 0)
            Lobby->bNoReLogin = 1;
        break;
    }
    case 32:
        CommunicationLock(*Mgr, *Lobby, In);
        break;
    case 33:
    {
        BYTE Text[20];
        In.Bytes(Text, sizeof(Text), sizeof(Text));
        const DWORD Value = In.Dword();
        if (!In.Ok())
            return Drop();
        std::memcpy(Lobby->Block20, Text, sizeof(Text));
        Lobby->ServerTextValue = Value;
        break;
    }
    case 42:
        WebCheckPage(In);
        break;
    case 44:
    {
        const DWORD Value = In.Dword();
        if (!In.Ok())
            return Drop();
        if (GConfig)
        {
            GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("RGPS"), static_cast<INT>(Value));
            GConfig->Flush(0);
        }
        if (UZKNet* N = Net())
            N->Send_RGPS(Value);
        break;
    }
    case 45:
    {
        const DWORD Value = In.Dword();
        if (!In.Ok())
            return Drop();
        Lobby->ServerValue45 = Value;
        break;
    }
    default:
        break;
    }
    unguard;
}
