// The login family: the login result, the role list of the lobby, role
// creation and deletion results, the entry into the world with the own role
// record, the shift to another server, the echo, the communication lock, the
// web check page and a few lobby values.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/LoginConnection.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FVornDeliveryMgr.h"
#include "items/VORN_HenshinMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvLobbyWay.h"
#include "net/NetRcvLoginParts.h"
#include "net/NetRcvLoginRecords.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/activity/ActivityPlayerCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string_view>

using namespace ZkRcvShow;

namespace
{
using ZkGame::Net;

// The family needs the lobby; every handler below may take it for granted.
bool HasLobby(const FZkGameMgr&)
{
    return ZkGame::Lobby() != nullptr;
}

// Returns a reference without a test, which holds because HasLobby is the family's condition. Do
// not call it from code that runs without that condition.
FZkRoleLobby& LobbyOf()
{
    return *ZkGame::Lobby();
}

bool LoginResult(FZkGameMgr& Mgr, FPacketReader& In)
{
    static const char* const Texts[7] = {
        "",          "帳號或密碼錯誤!", "目前無法登入!", "登入中，請稍待!", "目前服務器人數已滿!",
        "重覆登入!", "帳號或密碼錯誤!"};
    BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    // R indexes Texts below, so it must lie in 1 to 6 by then. A code such as 0 or 9 is shown as
    // LoginRefused.
    if (R < 1 || R > 6)
        R = ZkLobbyResult::LoginRefused;
    // An automatic relogin that is refused keeps its stage and sets the countdown to 5. Only an
    // ordinary login falls through to the message box and back to the server selection.
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
    {
        ZkUi::HudMsg(Yellow, 3.0f, Texts[R]);
        LobbyOf().ReLoginCountdown = 5;
        OpenPage(TEXT("ZKGUI.ZK_MessageShow"));
        return true;
    }
    // Must come before the message box, which it would otherwise close again.
    CloseAll();
    ZkUi::MessageBox(Texts[R], TEXT("OpenLoginUI"));
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    return true;
}

bool SecondPassword(FZkGameMgr& Mgr, FPacketReader&)
{
    // Closes what is open first, so that the two pages opened next remain.
    CloseAll();
    OpenPage(TEXT("ZKGUI.ZK_MkeyBoard"));
    OpenPage(TEXT("ZKGUI.XQ_LoginPassWord"), FString(TEXT("1")));
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    return true;
}

bool LoginAccepted(FZkGameMgr& Mgr, FPacketReader&)
{
    // A new session: the last account's trade lock code must not serve it.
    Mgr.ForgetTradeLock();
    // During an automatic relogin the stage stays 6: the role list that
    // follows must find it there to reselect the role.
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby || Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin)
        return true;
    // From here on it is a fresh login: what the lobby still holds of earlier roles is dropped
    // before the lobby is loaded or the matinee starts.
    FZkRoleLobby& Lobby = LobbyOf();
    Lobby.RemoveLobbyRole(0);
    Lobby.ClearLobbyData();
    ClosePage(TEXT("ZKGUI.ZKLoginPage"));
    ClosePage(TEXT("ZKGUI.ZK_MakePassWord"));
    // The first byte of a record is its slot, 1 to 3, so a zero there is enough to mark the record
    // as empty.
    for (auto& Record : Lobby.ListRoles)
        Record[0] = 0;
    // On the lobby's map already, the lobby loads at once. Otherwise the login matinee plays
    // first, and its end travels to that map.
    if (ZkLevelURLContains("LOBBY_MAP"))
        Lobby.LoadLoginLobby(false);
    else
        ZkStartLoginMatinee(Lobby);
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    return true;
}

bool PasswordChangeResult(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "修改密碼成功", "密碼錯誤", "修改暗碼成功", "暗碼錯誤"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    // Unlike in LoginResult, an unknown code is ignored and not turned into a known one.
    if (R < 1 || R > 4)
        return true;
    ZkUi::MessageBox(Texts[R]);
    if (R != ZkLobbyResult::PasswordChanged)
        return true;
    // The password buffer holds 12 characters and its terminator.
    FZkRoleLobby& Lobby = LobbyOf();
    // The whole buffer is zeroed and at most its size less one is copied, so the last byte stays
    // zero. A password of 12 characters fills bytes 0 to 11 and leaves byte 12 as the terminator.
    std::memset(GZK_GlobalData.Password, 0, sizeof(GZK_GlobalData.Password));
    std::memcpy(GZK_GlobalData.Password, Lobby.PendingPassword,
                strnlen(Lobby.PendingPassword, sizeof(GZK_GlobalData.Password) - 1));
    // The pending password has done its work once it is copied, and is wiped.
    std::memset(Lobby.PendingPassword, 0, sizeof(Lobby.PendingPassword));
    return true;
}

// All four texts are refusals; a creation that succeeds has no text here.
bool CreateRoleResult(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "名字重覆!", "名字不合法!", "服務器遊戲人數已達上限!",
                                         "此位置的角色已創過!"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    if (R < 1 || R > 4)
        return true;
    // A full server ends the creation: its pages are closed and the lobby is loaded again. The
    // other refusals leave the creation page open under a modal box, so the player can try again.
    if (R == ZkLobbyResult::CreateServerFull)
    {
        ZkUi::HudMsg(White, 3.0f, Texts[R]);
        ClosePage(TEXT("ZKGUI.VORN_LobbyCameraButton"));
        ClosePage(TEXT("ZKGUI.VORN_NewRole"));
        LobbyOf().LoadLoginLobby(false);
        return true;
    }
    ZkUi::MessageBox(Texts[R]);
    ZkUi::Modal(FString(TEXT("ZKGUI.VORN_NewRoleSub")), FString(TEXT("ZKGUI.ZK_MessageBox")), 1, 1);
    return true;
}

bool RoleList(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // Count is one byte, at most 255, so 256 records always have room for the list.
    BYTE Records[256][FZkRoleLobby::ROLE_RECORD_SIZE];
    for (INT i = 0; i < Count; ++i)
        In.Bytes(Records[i], sizeof(Records[i]), sizeof(Records[i]));
    // Every record is read before the lobby is touched, so a list that breaks off leaves the old
    // roles in place.
    if (!In.Ok())
        return false;

    FZkRoleLobby& Lobby = LobbyOf();
    // The same message serves two flows. In a relogin it also fills SelectedRoles and raises a
    // flag; otherwise it leads the player into the lobby.
    const bool bReLogin = Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin;
    std::memset(Lobby.SelectedRoles, 0, sizeof(Lobby.SelectedRoles));
    for (auto& Record : Lobby.ListRoles)
        Record[0] = 0;
    for (INT i = 0; i < Count; ++i)
    {
        // Runs on the record before it is copied, so ListRoles and SelectedRoles both receive the
        // treated texts.
        ZkLobbyRecordTexts(Records[i]);
        const BYTE Slot = Records[i][0];
        // A record whose slot byte names no slot 1-3 is not placed.
        if (Slot < 1 || Slot > FZkRoleLobby::ROLE_SLOTS)
            continue;
        // Slots count from 1: slot 3 goes to entry 2. If two records name the same slot, the later
        // one replaces the earlier.
        std::memcpy(Lobby.ListRoles[Slot - 1], Records[i], FZkRoleLobby::ROLE_RECORD_SIZE);
        if (bReLogin)
            std::memcpy(Lobby.SelectedRoles[Slot - 1], Records[i], FZkRoleLobby::ROLE_RECORD_SIZE);
    }
    // No page, travel or stage change in a relogin. The raised flag tells that the records have
    // arrived, and the stage stays at STAGE_ReLogin.
    if (bReLogin)
    {
        Lobby.bRoleListArrived = 1;
        return true;
    }
    ClosePage(TEXT("ZKGUI.ZKLoginPage"));
    // Taken once, before any travel is asked for, because it decides both the way to the lobby and
    // the loading further down.
    const bool bLoad = ZkLevelURLContains("LOBBY_MAP");
    if (!bLoad)
    {
        // From the opening map the matinee plays first and its end does the travelling; from
        // another map the travel starts directly.
        if (ZkOnOpeningMap(Mgr))
            ZkStartLoginMatinee(Lobby);
        else
            ZkTravelTo(TEXT("Lobby_Map"));
        // Belongs to the way from another map only. A list that arrives in the lobby itself must
        // not reset the managers.
        ZkFreshStartForLobby(Mgr);
    }
    ClosePage(TEXT("ZKGUI.VORN_LobbyCameraButton"));
    ClosePage(TEXT("ZKGUI.VORN_NewRole"));
    // Uses the flag before it is set to 1 below. After a deletion or a restore result it is 0 and
    // the lobby loads with false; for later lists it loads with true.
    if (bLoad)
        Lobby.LoadLoginLobby(Lobby.LoginFlag != 0);
    Lobby.LoginFlag = 1;
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    return true;
}

bool DeleteRoleResult(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[5] = {"", "刪除成功!", "密碼錯誤!", "目前狀態無法刪除!",
                                         "無此角色可刪除!"};
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    FZkRoleLobby& Lobby = LobbyOf();
    if (R == ZkLobbyResult::DeleteDone)
    {
        // Makes the next role list load the lobby with false.
        Lobby.LoginFlag = 0;
        if (GGUIController)
            GGUIController->DeleteRoleFile();
        Lobby.RemoveLobbyRole(Lobby.SelectedSlot);
    }
    else if (R >= ZkLobbyResult::DeleteWrongPassword && R <= ZkLobbyResult::DeleteNoRole)
    {
        // The box names OpenDelChar as its follow-up and is made modal over the lobby page. A code
        // outside the known results shows nothing, but still reaches the count of roles below.
        ZkUi::MessageBox(Texts[R], TEXT("OpenDelChar"));
        ZkUi::Modal(FString(TEXT("ZKGUI.Vorn_Lobby")), FString(TEXT("ZKGUI.ZK_MessageBox")), 1, 1);
    }
    // The last role gone: no lesson is left open.
    if (Lobby.GetLobbyRoleNum() == 0 && ZkGame::Guide())
        ZkGame::Guide()->ClearNotClosedLessons();
    return true;
}

bool WorldEntry(FZkGameMgr& Mgr, FPacketReader& In)
{
    char Line[] = "Rcv Player Role Data";
    Mgr.PrintCheckLog(Line, true);
    // The online players known so far are dropped before the new record is read, and stay dropped
    // if that read fails.
    if (ZkGame::Roles())
        ZkGame::Roles()->RemoveAllOnline();
    if (!ZkGame::MyRoleData())
        return true;
    FZkRoleLobby& Lobby = LobbyOf();
    // Stays null unless the selected slot is 1 to 3; slot 2 gives entry 1. The slot is tested
    // because it is used as an index.
    const BYTE* LobbyRecord = nullptr;
    if (Lobby.SelectedSlot >= 1 && Lobby.SelectedSlot <= FZkRoleLobby::ROLE_SLOTS)
        LobbyRecord = Lobby.ListRoles[Lobby.SelectedSlot - 1];
    FZkWorldEntryTail Tail;
    // A failed read leaves here, before the item counts, the GUI values and the world entry reset
    // are touched.
    if (!ZkReadOwnRoleRecord(In, LobbyRecord, *ZkGame::MyRoleData(), &Tail))
        return false;
    ZkLoginItemCounts();
    Mgr.LoginDate = FZkGameMgr::FZkServerClock{};
    if (ZkGame::Ui())
    {
        FZkGUIDataMgr& GUIData = *ZkGame::Ui();
        // Ranks of an earlier entry must not show for this role, so every slot goes back to the
        // no-rank mark.
        for (WORD& Rank : GUIData.RankingSlots)
            Rank = FZkGUIDataMgr::NO_RANK;
        GUIData.WorldEntryValue = Tail.GuiValue;
        GUIData.SetTpTime(Tail.TpTime, Tail.Tp[0], Tail.Tp[1], Tail.Tp[2], Tail.Tp[3]);
    }
    // Comes last, when the own role record and the GUI's entry values are already in place.
    ZkWorldEntryReset(Mgr);
    return true;
}

bool BackToLobby(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Refused = In.Byte();
    if (!In.Ok())
        return false;
    // The byte is a refusal flag: zero grants the return, and any other value shows the notice and
    // changes nothing.
    if (Refused)
    {
        ZkUi::HudMsg(Yellow, 5.0f, "無法回角色大廳!");
        return true;
    }
    // A granted return is answered to the server, and the team members are cleared. The lobby
    // itself is not loaded here.
    if (UZKNet* N = Net())
        N->Send_MapLoadDone();
    if (ZkGame::Fight())
        ZkGame::Fight()->ClearTeamMember(1);
    return true;
}

bool ShiftServer(FZkGameMgr& Mgr, FPacketReader& In)
{
    FZkRoleLobby& Lobby = LobbyOf();
    // The address is the rest of the payload and has no terminator of its own, so its length goes
    // along to the parser.
    const std::string_view Address = In.Rest();
    // Cleared before the parsing, so that the address of an earlier shift does not outlive a new
    // message.
    std::memset(Lobby.ShiftIPAddr, 0, sizeof(Lobby.ShiftIPAddr));
    if (!ZkParseShiftIP(Address.data(), static_cast<INT>(Address.size()), Lobby.ShiftIPAddr,
                        sizeof(Lobby.ShiftIPAddr)))
    {
        // A refused address is logged and the handler ends before bInEvent is set, so transfers
        // are not held back for a shift that will not come.
        GLog->Logf(TEXT("FZKNetRcv::RCV_Login: refused the shift address of sub 15 (not an IPv4 address)"));
        return true;
    }
    char Line[96];
    snprintf(Line, sizeof(Line), "Rcv Server given ShiftIP %s", Lobby.ShiftIPAddr);
    Mgr.PrintCheckLog(Line, true);
    // Transfers wait for the shifted role record.
    if (ZkGame::Events())
        ZkGame::Events()->bInEvent = 1;
    return true;
}

bool ShiftedRoleRecord(FZkGameMgr&, FPacketReader& In)
{
    BYTE Record[FZkRoleLobby::ROLE_RECORD_SIZE];
    In.Bytes(Record, sizeof(Record), sizeof(Record));
    if (!In.Ok())
        return false;
    // Ends the wait that ShiftServer began. It stands before the slot test, so a record with an
    // unusable slot still releases the transfers.
    if (ZkGame::Events())
        ZkGame::Events()->bInEvent = 0;
    ZkLobbyRecordName(Record);
    if (Record[0] < 1 || Record[0] > FZkRoleLobby::ROLE_SLOTS)
        return true;
    FZkRoleLobby& Lobby = LobbyOf();
    // The record's own slot becomes the selected one, and only SelectedRoles takes the record; the
    // lobby's ListRoles stays as it was.
    Lobby.SelectedSlot = Record[0];
    std::memcpy(Lobby.SelectedRoles[Record[0] - 1], Record, sizeof(Record));
    return true;
}

bool Echo(FZkGameMgr&, FPacketReader&)
{
    if (UZKNet* N = Net())
        N->Send_LoginEcho();
    return true;
}

bool FileCheck(FZkGameMgr& Mgr, FPacketReader&)
{
    Mgr.ZkCheckSum();
    return true;
}

// The byte is passed over, but a message without it still counts as a failed read.
bool UnusedByte(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(1);
    return In.Ok();
}

bool ArenaState(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Activity())
        ZkGame::Activity()->ChangeArenaState(State);
    if (State == ZkActivityPlayer::ArenaIn)
        LobbyOf().bNoReLogin = 1;
    return true;
}

bool RoleRestoreResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    FZkRoleLobby& Lobby = LobbyOf();
    // Reset for either result, so the next role list loads the lobby with false.
    Lobby.LoginFlag = 0;
    // Zero means success here, and any other value a failure.
    ZkUi::HudMsg(Yellow, 5.0f, R ? "恢復角色失敗" : "成功恢復角色");
    if (!R)
        Lobby.bRoleRestored = 1;
    return true;
}

bool ServerLine(FZkGameMgr&, FPacketReader& In)
{
    const WORD V = In.Word();
    const BYTE B = In.Byte();
    if (!In.Ok())
        return false;
    FZkRoleLobby& Lobby = LobbyOf();
    Lobby.ServerLine = V % 100;
    Lobby.ServerLineValue = B;
    if (V % 100 == 0)
        Lobby.bNoReLogin = 1;
    return true;
}

bool CommunicationLock(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    // Stored for every state, including those that open no page below.
    LobbyOf().CommLockState = State;
    const FString Title = appBig5ToString("通訊鎖");
    // While a matinee runs the lock page is not opened; the state is kept all the same.
    if (State == ZkLobbyResult::CommLockOn && !ZkGame::InMatinee())
    {
        // Closed first so that an open box of an earlier state is replaced by the new text.
        ClosePage(TEXT("ZKGUI.ZK_MessageBox_Line"));
        OpenPage(
            TEXT("ZKGUI.ZK_MessageBox_Line"), Title,
            appBig5ToString("您的帳號已啟用通訊鎖，請撥打開通電話：|台灣 (02)2799-1688|香港 (852)2799-1688|"
                            "（可由伺服選單返回登入畫面）"));
    }
    else if (State == ZkLobbyResult::CommLockReleased)
    {
        // The release is shown even during a matinee. The yes/no box is closed as well, before the
        // news is opened.
        ClosePage(TEXT("ZKGUI.ZK_MessageBox_Line"));
        ClosePage(TEXT("ZKGUI.ZK_YNBox"));
        OpenPage(TEXT("ZKGUI.ZK_MessageBox_Line"), Title,
                 appBig5ToString("您的通訊鎖已解鎖成功，祝您遊戲愉快"));
    }
    return true;
}

bool LobbyText(FZkGameMgr&, FPacketReader& In)
{
    BYTE Text[20];
    // 20 bytes of text and a value of 4 bytes are read whole before the lobby is changed; the text
    // is copied as it came, with no terminator added.
    In.Bytes(Text, sizeof(Text), sizeof(Text));
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    FZkRoleLobby& Lobby = LobbyOf();
    std::memcpy(Lobby.Block20, Text, sizeof(Text));
    Lobby.ServerTextValue = Value;
    return true;
}

bool WebCheckPage(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Len = In.Byte();
    if (!In.Ok())
        return false;
    // The terminator needs a place in the 64 bytes: a length of 63 puts it in Check[63], the last
    // one. A longer text is dropped before it is read.
    if (Len >= 64)
        return true;
    char Check[64];
    In.Bytes(Check, sizeof(Check), Len);
    if (!In.Ok())
        return false;
    Check[Len] = 0;
    const UZKNet* N = Net();
    const FString URL = ZkWebCheckURL(GZK_GlobalData.AccountID, N ? N->MacText : "", Check);
    // An empty URL is how ZkWebCheckURL refuses its input; it is logged and no page is launched.
    if (URL.Len() == 0)
    {
        GLog->Logf(TEXT("FZKNetRcv::RCV_Login: refused the check text of sub 42 (letters and digits only)"));
        return true;
    }
    ZkLaunchURL(URL);
    return true;
}

bool RGPS(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    // The value is written to the configuration and flushed at once. The answer to the server
    // below does not depend on it and is sent even without a configuration.
    if (GConfig)
    {
        GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("RGPS"), static_cast<INT>(Value));
        GConfig->Flush(0);
    }
    if (UZKNet* N = Net())
        N->Send_RGPS(Value);
    return true;
}

bool LobbyValue45(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    LobbyOf().ServerValue45 = Value;
    return true;
}

// Links each sub id to its handler; the ZkRcv ones are declared in the included headers. A new
// message needs its ELoginSub value and a row here, and its handler should read everything and
// test Ok() before it changes any state.
const FZkRcvCase LoginCases[] = {
    {ELoginSub::LoginResult, &LoginResult},
    {ELoginSub::SecondPassword, &SecondPassword},
    {ELoginSub::LoginAccepted, &LoginAccepted},
    {ELoginSub::WorldEntry, &WorldEntry},
    {ELoginSub::PasswordChangeResult, &PasswordChangeResult},
    {ELoginSub::CreateRoleResult, &CreateRoleResult},
    {ELoginSub::RoleList, &RoleList},
    {ELoginSub::DeleteRoleResult, &DeleteRoleResult},
    {ELoginSub::OnlinePlayer, &ZkRcvOnlinePlayer},
    {ELoginSub::PlayerLeft, &ZkRcvPlayerLeft},
    {ELoginSub::OnlinePlayerList, &ZkRcvOnlinePlayerList},
    {ELoginSub::SmallMapClock, &ZkRcvSmallMapClock},
    {ELoginSub::BackToLobby, &BackToLobby},
    {ELoginSub::ShiftServer, &ShiftServer},
    {ELoginSub::ShiftedRoleRecord, &ShiftedRoleRecord},
    {ELoginSub::Echo, &Echo},
    {ELoginSub::FileCheck, &FileCheck},
    {ELoginSub::UnusedByte, &UnusedByte},
    {ELoginSub::TreasureShop, &ZkRcvTreasureShop},
    {ELoginSub::AllyExpBonus, &ZkRcvAllyExpBonus},
    {ELoginSub::AllyExpValue, &ZkRcvAllyExpValue},
    {ELoginSub::ArenaState, &ArenaState},
    {ELoginSub::LoginValue26, &ZkRcvLoginValue26},
    {ELoginSub::ServerTime, &ZkRcvServerTime},
    {ELoginSub::RoleRestoreResult, &RoleRestoreResult},
    {ELoginSub::ServerDate, &ZkRcvServerDate},
    {ELoginSub::ServerLine, &ServerLine},
    {ELoginSub::CommunicationLock, &CommunicationLock},
    {ELoginSub::LobbyText, &LobbyText},
    {ELoginSub::LoginValue34, &ZkRcvLoginValue34},
    {ELoginSub::WebCheckPage, &WebCheckPage},
    {ELoginSub::RGPS, &RGPS},
    {ELoginSub::LobbyValue45, &LobbyValue45},
};

const FZkRcvFamily LoginFamily{TEXT("FZKNetRcv::RCV_Login"), LoginCases, &HasLobby};
} // namespace

void FZKNetRcv::RCV_Login(FSMessagePacket& Packet)
{
    ZkRcvDispatch(LoginFamily, Packet);
}
