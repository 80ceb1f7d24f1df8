// The engine object's login entry points that the network module calls: the
// login request, the connection being up, and the connection having ended,
// with what the client does for each disconnect reason.
#include "game/login/LoginConnection.h"
#include "game/startup/ClientVersionGate.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "items/FWTreasureMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
const FColor LoginRefusalColor(255, 64, 64, 255);
const TCHAR* const MessageBoxPage = TEXT("ZKGUI.ZK_MessageBox");
// Appended to the reason texts that send the player to customer service.
const char* const ServiceContact = "|客服專線：(02)2799-1688";

// Stores a text as ANSI, lower-cased, into a 13-byte account buffer; a text
// longer than 12 characters keeps its first 12 and reports its full length.
INT StoreAccountText(char (&Dest)[13], const FString& Text)
{
    // An ANSI character of a double-byte code page takes up to two bytes, hence twice the length
    // plus the terminator.
    std::string Ansi(Text.Len() * 2 + 1, '\0');
    Ansi.resize(winToANSI(Ansi.data(), *Text, static_cast<INT>(Ansi.size())));
    // Zeroing all 13 bytes and copying at most 12 keeps the buffer terminated and leaves nothing
    // of a longer earlier entry behind.
    std::memset(Dest, 0, sizeof(Dest));
    for (size_t i = 0; i < Ansi.size() && i < sizeof(Dest) - 1; ++i)
        Dest[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(Ansi[i])));
    // The uncut length lets Send_Login_IDPW refuse an entry that was too long: 15 characters leave
    // 12 in the buffer but return 15.
    return static_cast<INT>(Ansi.size());
}

void CloseAllPages()
{
    if (GGUIController)
        GGUIController->eventCloseAll(0, 1);
}

void OpenPage(const TCHAR* Page, const FString& First, const FString& Second)
{
    ZkUi::OpenMenu(FString(Page), First, Second);
}

void HudRefusal(const char* Big5)
{
    ZkUi::HudMsg(LoginRefusalColor, 3.0f, appBig5ToString(Big5));
}

void MessagePage(const FString& Text, const TCHAR* Command)
{
    OpenPage(MessageBoxPage, Text, FString(Command));
}

void Big5MessagePage(const std::string& Big5, const TCHAR* Command)
{
    MessagePage(appBig5ToString(Big5.c_str()), Command);
}

// The attribute has the compiler check the arguments against the format string, as it does for
// printf.
__attribute__((format(printf, 1, 2))) void PrintCheckLine(const char* Format, ...)
{
    if (!GZkGameMgr)
        return;
    // vsnprintf cuts a longer line to 127 characters and still terminates it.
    char Line[128];
    va_list Args;
    va_start(Args, Format);
    vsnprintf(Line, sizeof(Line), Format, Args);
    va_end(Args);
    GZkGameMgr->PrintCheckLog(Line, true);
}

void ClearFightState(FZkGameMgr& Mgr)
{
    // The fight manager keeps no status arrays of its own in this client:
    // only its team is cleared.
    if (Mgr.m_FZkFightMgr)
        Mgr.m_FZkFightMgr->ClearTeamMember(1);
}

// False means that the question did not reach the player, be it for want of a GUI manager or
// because the box was not opened. Yes leads to the server selection, No ends the client.
bool OpenYesNo(FZkGameMgr& Mgr, const FString& Text, INT Kind)
{
    return Mgr.m_FZkGUIDataMgr &&
           Mgr.m_FZkGUIDataMgr->OpenMessageBox(Text, &BacktoServerSelectYes, &ExitGameNo, 0, Kind, false);
}

// The lost connection's question must reach the player: while another
// question holds the box the lobby keeps it, and the server selection's
// tick asks again once the box is free.
void AskLostConnection(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, const FString& Text, INT Kind)
{
    const bool bAsked = OpenYesNo(Mgr, Text, Kind);
    // On a repeat, Text refers to LostLinkQuestion itself. The conditional builds a separate
    // string before the assignment, so the kept question is not lost while it is being replaced. A
    // question that was shown leaves the field empty, which ends the repeats.
    Lobby.LostLinkQuestion = bAsked ? FString() : Text;
    Lobby.LostLinkQuestionKind = Kind;
}

// The disconnect with a reconnect address the server named.
void ReconnectToShiftIP(UGameEngine& Engine, FZkGameMgr& Mgr, FZkRoleLobby& Lobby)
{
    // Reason 22 overrides the named address: no reconnect is tried, the server's text is shown
    // with the Quit command, and the stage goes idle instead of to STAGE_ShiftIP.
    if (Mgr.DisconnectReason == ZkDisconnect::Final)
    {
        MessagePage(FString(Mgr.m_DisconnectText), TEXT("Quit"));
        Mgr.m_eZkGameStage = FZkGameMgr::STAGE_Idle;
        return;
    }
    if (GGUIController)
    {
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_ChatRoomControl")), 999);
        ZkUi::CloseMenu(FString(TEXT("ZKGUI.ZK_MainMenu")));
    }
    if (UZKNet* Net = Engine.GetZKNet())
        Net->ConnectShiftIP(Lobby.ShiftIPAddr, ZK_GAME_SERVER_PORT);
    PrintCheckLine("Connect to ShiftIP %s", Lobby.ShiftIPAddr);
    // The team belonged to the connection that just ended, so it is cleared before play goes on at
    // the new address.
    ClearFightState(Mgr);
    CloseAllPages();
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_ShiftIP;
    if (Mgr.m_FZkSimulator)
        Mgr.m_FZkSimulator->SetOn(false);
}

// A drop while automatic play runs with the model's reconnect flag: the
// automatic-play relogin takes over (not in a special scene, not for 22).
bool SimulatorReconnects(const FZkGameMgr& Mgr, const FZkRoleLobby& Lobby)
{
    const FZkSimulator* Sim = Mgr.m_FZkSimulator;
    // ShowDisconnectReason handles the locked accounts and reason 42 before it asks this, so they
    // never start this relogin. Each pointer is tested before its use, and a missing simulator or
    // GUI manager simply means no.
    return Mgr.DisconnectReason != ZkDisconnect::Final && Sim && Sim->IsOn() && Mgr.m_FZkGUIDataMgr &&
           Mgr.m_FZkGUIDataMgr->bAutoPlayReconnect && !Lobby.bInSpecialScene;
}

// An exit of automatic play chose to log in again, and the server closed
// the connection with reason 25 or 34.
bool SimulatorRelogs(const FZkGameMgr& Mgr)
{
    const FZkSimulator* Sim = Mgr.m_FZkSimulator;
    return (Mgr.DisconnectReason == ZkDisconnect::ReloginA ||
            Mgr.DisconnectReason == ZkDisconnect::ReloginB) &&
           Sim && Sim->ReloginPending;
}

// The disconnect reasons without a reconnect address; false when a relogin
// took over the stage.
bool ShowDisconnectReason(FZkGameMgr& Mgr, FZkRoleLobby& Lobby)
{
    // The return value decides the stage: on true OnDisConnectZkServer sets STAGE_ServerSelect, on
    // false it leaves the stage as the relogin set it. A new case must therefore return false only
    // when something else has taken over the stage.
    const BYTE Reason = Mgr.DisconnectReason;
    const FString Text(Mgr.m_DisconnectText);
    if (Reason == ZkDisconnect::AccountLockedB || Reason == ZkDisconnect::AccountLockedA)
    {
        const INT Stage = Mgr.m_eZkGameStage;
        OpenPage(TEXT("ZKGUI.ZK_AccountLocked"), FString(), FString());
        // The page is told where it was opened from: 1 for the server selection, 2 for the role
        // lobby. In other stages it opens without such a value.
        if (GGUIController &&
            (Stage == FZkGameMgr::STAGE_ServerSelect || Stage == FZkGameMgr::STAGE_RoleLobby))
            ZkUi::UpdatePage(FString(TEXT("ZKGUI.ZK_AccountLocked")),
                             Stage == FZkGameMgr::STAGE_ServerSelect ? 1 : 2);
        return true;
    }
    if (Reason == ZkDisconnect::BackToServers)
    {
        BacktoServerSelectYes();
        return true;
    }
    if (Mgr.m_FZkNpcMgr)
        Mgr.m_FZkNpcMgr->StopAllNpc();
    // Tested before the reasons are told apart, so while automatic play qualifies, even a reason
    // with its own message, such as 28 or 53, goes to the relogin and its message is not shown.
    if (SimulatorReconnects(Mgr, Lobby))
    {
        Lobby.SetReLogin(FZkRoleLobby::RELOGIN_AutoPlayLost);
        return false;
    }
    // Reasons without a case, among them 22, 25 and 34, leave through the default and are decided
    // by the text below.
    switch (Reason)
    {
    case ZkDisconnect::ServerText:
        MessagePage(Text, TEXT("OpenLoginUI"));
        return true;
    case ZkDisconnect::InvalidAccount:
        Big5MessagePage("不合法帳號!", TEXT("OpenLoginUI"));
        return true;
    case ZkDisconnect::AskBackToServers:
        // Box kind 1 marks the server's own question; the plain lost connection further down uses
        // kind 0. The kind is kept with the text, so a repeat opens the same sort of box.
        AskLostConnection(Mgr, Lobby, Text, 1);
        return true;
    case ZkDisconnect::VerificationFailed:
        Big5MessagePage(
            std::string("帳號登入資料驗證錯誤,無法登入,為確保您的帳號使用安全性,請玩家與客服中心聯絡處理。") +
                ServiceContact,
            TEXT("Quit"));
        return true;
    case ZkDisconnect::CommunicationLock:
        if (GGUIController)
        {
            // An earlier lock page is closed first, so the new one opens with fresh text. The Quit
            // box that follows does not depend on the GUI controller test.
            ZkUi::CloseMenu(FString(TEXT("ZKGUI.ZK_MessageBox_Line")));
            OpenPage(
                TEXT("ZKGUI.ZK_MessageBox_Line"), appBig5ToString("通訊鎖"),
                appBig5ToString((std::string("目前有同電話號碼綁定之其他遊戲帳號同時進行登入動作，為保障|"
                                             "您資料安全請勿再撥打該通電話，請立即與客服中心連絡，將協助|"
                                             "您相關作業處理。") +
                                 ServiceContact)
                                    .c_str()));
        }
        Big5MessagePage("遊戲結束!連線中斷!", TEXT("Quit"));
        return true;
    case ZkDisconnect::AddressOutsideRange:
        Big5MessagePage(
            std::string("您登入的IP位址不在此帳號所設定的IP區段，請查明後再進行登入動作，若您仍無法排除問題，"
                        "請洽客服人員為您處理。") +
                ServiceContact,
            TEXT("Quit"));
        return true;
    default:
        break;
    }
    // An empty text is a drop without an explanation from the server. Reasons 25 and 34 count as
    // one even with a text, provided that automatic play has a relogin pending; without it, a
    // reason 25 with text ends in the Quit message below.
    if (Text.Len() == 0 || SimulatorRelogs(Mgr))
    {
        // Saved before the relogin is tried, so it happens whether the relogin starts or the
        // player is asked.
        if (GGUIController)
            GGUIController->SaveRoleDate();
        // True means that the relogin has begun and owns the stage; otherwise the player decides
        // in the yes/no box.
        if (Lobby.SetReLogin(FZkRoleLobby::RELOGIN_Lost))
            return false;
        AskLostConnection(Mgr, Lobby, appBig5ToString("連線中斷,需要重新登入?"), 0);
        return true;
    }
    MessagePage(Text, TEXT("Quit"));
    return true;
}
} // namespace

const TCHAR* ZkLoginSceneMap(INT OpeningType)
{
    // A type outside the table falls back to the first map, so -1 gives the map of type 0.
    return OpeningMapNames[OpeningType >= 0 && OpeningType < OPENING_COUNT ? OpeningType : 0];
}

void ZkTravelToLoginScene()
{
    if (!GGameEngine || !GZkGameMgr)
        return;
    // Without a client or an open viewport the travel is still requested, with a null player.
    UPlayer* Viewport = GGameEngine->Client && GGameEngine->Client->Viewports.Num() > 0
                            ? GGameEngine->Client->Viewports(0)
                            : nullptr;
    const FString Map = ZkLoginSceneMap(GZkGameMgr->OpeningType);
    GGameEngine->SetClientTravel(Viewport, *Map, 0, TRAVEL_Absolute);
}

bool ZkInLoginScene()
{
    if (!GGameEngine || !GGameEngine->GLevel || !GZkGameMgr)
        return false;
    // Both names are upper-cased copies and the scene's name need only occur within the URL's map,
    // so differences in case, a leading path or an extension do not matter.
    std::string Current = appToAnsi(*GGameEngine->GLevel->URL.Map);
    std::string Scene = appToAnsi(ZkLoginSceneMap(GZkGameMgr->OpeningType));
    for (char& C : Current)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    for (char& C : Scene)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return Current.find(Scene) != std::string::npos;
}

void ZkAskLostConnectionAgain()
{
    FZkGameMgr* Mgr = GZkGameMgr;
    FZkRoleLobby* Lobby = Mgr ? Mgr->m_FZkRoleLobby : nullptr;
    // An empty text means that no question waits. When the box is still taken, AskLostConnection
    // stores the same text and kind again for the next tick.
    if (Lobby && Lobby->LostLinkQuestion.Len() > 0)
        AskLostConnection(*Mgr, *Lobby, Lobby->LostLinkQuestion, Lobby->LostLinkQuestionKind);
}

void BacktoServerSelectYes()
{
    if (GZkGameMgr && GZkGameMgr->m_FZkRoleLobby)
        GZkGameMgr->m_FZkRoleLobby->BacktoServerSelect();
}

void ExitGameNo()
{
    if (GGameEngine)
        GGameEngine->Exec(TEXT("EXIT"), *GLog);
}

// Takes one login attempt from the typed texts to the network. The account is stored in
// GZK_GlobalData, because on a new connection the login is sent later, by OnConnectZkServer. The
// checks run in order: offline entry, ID length, password length; a refused entry changes neither
// the connection nor the stage.
void UGameEngine::Send_Login_IDPW(FString ID, FString Password, char* Address)
{
    guard(UGameEngine::Send_Login_IDPW);
    FZkGameMgr* Mgr = GZkGameMgr;
    FZkRoleLobby* Lobby = Mgr ? Mgr->m_FZkRoleLobby : nullptr;
    if (!Lobby || !Address)
        return;
    // Compared here because CurServerAddr is overwritten further down once a connect is started.
    const bool bServerChanged = std::strcmp(Address, Lobby->CurServerAddr) != 0;
    // A new attempt makes a waiting question about the old connection pointless, so it must not
    // pop up later.
    Lobby->LostLinkQuestion = FString();
    const INT IDLen = StoreAccountText(GZK_GlobalData.AccountID, ID);
    const INT PasswordLen = StoreAccountText(GZK_GlobalData.Password, Password);

    // The length test keeps out an entry that matches only after being cut to 12 characters. This
    // path comes before the password checks, so the password may be anything, even empty.
    if (appToAnsi(*ZkOfflineEntryID()) == GZK_GlobalData.AccountID && IDLen < 13)
    {
        if (Mgr->m_FZkGUIDataMgr)
            Mgr->m_FZkGUIDataMgr->OpenMenu(FZkGUIDataMgr::MENU_Main);
        ZkUi::CloseMenu(FString(TEXT("ZKGUI.ZKLoginPage")));
        if (ZKNet)
            ZKNet->Disconnect();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Offline;
        return;
    }
    // Four to 12 characters pass, for the ID as for the password; 13 fails although the buffer
    // holds a valid-looking 12.
    if (IDLen < 4 || IDLen > 12)
        return HudRefusal("不合法帳號!");
    if (PasswordLen < 4 || PasswordLen > 12)
        return HudRefusal("輸入的密碼有誤,請重新輸入!");

    // Only after the length check, and once per attempt: the scrambling is an XOR, so a second
    // pass with the same key would restore the plain text. Each attempt stores the typed password
    // afresh before it gets here.
    ZkScramblePassword(GZK_GlobalData.Password, ZkPasswordKey());
    // The selected server's name names the save folder (the blacklist's);
    // its line is the player's, which the friends' lines are compared with.
    if (const _ZK_ServerItem* Server =
            GGUIController ? Lobby->GetServerItemBySrvNo(WORD(GGUIController->SelectServerNo)) : nullptr)
    {
        GGUIController->ServerLineNo = Server->LineNo();
        if (Mgr->m_FZkGUIDataMgr)
            Mgr->m_FZkGUIDataMgr->SetSaveFolder(Server->ServerName);
    }
    if (!ZKNet)
        return;
    // A second try on the same server, say after a mistyped password, reuses the open connection;
    // stage, pages and wait time stay as they are. Another address always goes through a new
    // connect.
    if (ZKNet->GetConnectState() == UZKNet::CONNECT_Connected && !bServerChanged)
    {
        ZKNet->Send_Login(GZK_GlobalData.AccountID, GZK_GlobalData.Password);
        return;
    }
    ZKNet->Connect(Address, ZK_GAME_SERVER_PORT);
    snprintf(Lobby->CurServerAddr, sizeof(Lobby->CurServerAddr), "%s", Address);
    // Must precede the opening of the wait page, which it would otherwise close as well.
    CloseAllPages();
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    OpenPage(TEXT("ZKGUI.XQ_WaitConnectMsg"), FString(), FString());
    // Starts the 20-second wait that WaitConnectCoount counts down; when it runs out, the client
    // disconnects and returns to the server selection.
    Lobby->ConnectWaitTime = 20.0f;
    unguard;
}

void UGameEngine::OnConnectZkServer()
{
    guard(UGameEngine::OnConnectZkServer);
    // Sends what Send_Login_IDPW left in GZK_GlobalData, the password already scrambled, so it
    // must not be scrambled again here. As the account stays stored, a reconnect can log in
    // without asking the player.
    if (ZKNet)
        ZKNet->Send_Login(GZK_GlobalData.AccountID, GZK_GlobalData.Password);
    if (GZkGameMgr && GZkGameMgr->m_FZkRoleLobby)
    {
        char Line[128];
        snprintf(Line, sizeof(Line), "Connect Server %s OK and Sendback IDPW",
                 GZkGameMgr->m_FZkRoleLobby->ShiftIPAddr);
        GZkGameMgr->PrintCheckLog(Line, true);
    }
    unguard;
}

void UGameEngine::OnDisConnectZkServer()
{
    guard(UGameEngine::OnDisConnectZkServer);
    FZkGameMgr* Mgr = GZkGameMgr;
    FZkRoleLobby* Lobby = Mgr ? Mgr->m_FZkRoleLobby : nullptr;
    if (!Lobby)
        return;
    if (Mgr->m_FWTreasureMgr)
        Mgr->m_FWTreasureMgr->SetbFirstOpenTreasure(true);
    // A named reconnect address comes before the handling of the separate reasons;
    // ReconnectToShiftIP sets the stage itself, so the line below must not run after it.
    if (Lobby->ShiftIPAddr[0])
        return ReconnectToShiftIP(*this, *Mgr, *Lobby);
    // The stage changes only after the reason was handled, since the locked-account page still
    // looks at the stage in which the connection ended.
    if (ShowDisconnectReason(*Mgr, *Lobby))
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    unguard;
}
