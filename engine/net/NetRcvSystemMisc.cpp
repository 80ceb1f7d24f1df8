// The system family: the reason of a coming disconnection, missing game
// points, maintenance warnings, announcements and server texts; the
// store-card market and the anti-addiction messages have files of their own.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvSystemMiscParts.h"

#include <cstring>
#include <strings.h>

namespace
{
// The disconnect texts by reason; a reason not listed has none.
struct FReasonText
{
    BYTE Reason;
    const char* Text;
};
const FReasonText ReasonTexts[] = {
    {1, "密碼錯誤太多次!"},
    {2, "重覆登入!"},
    {3, "與資料中心連線中斷!"},
    {4, "不合法帳號!"},
    {6, "目前服務器擁擠中,是否要重新登入?"},
    {12, "目前服務器擁擠中,是否要重新登入?"},
    {46, "目前服務器擁擠中,是否要重新登入?"},
    {22, "檔案版本不符,遊戲結束!"},
    {25, "遊戲結束!連線中斷!"},
    {43, "此為封測帳號,請至官網申請公測帳號!"},
    {44, "被同一帳號強制登入斷線!"},
    {47, "不合法IP!"},
    {54, "登錄帳號密碼錯誤3次!"},
    {56, "超過通訊鎖登入時間"},
};
// The reasons whose text is "連線中斷: NO" and the reason's number.
const BYTE NumberedReasons[] = {11, 55, 61, 73};
// The server battle is full: the shift address is given up.
const BYTE ReasonBattleFull = 37;
// The server names the alternative address as the next shift address.
const BYTE ReasonUseAltServer = 45;
// Reasons that an automatic relogin expects and ignores.
const BYTE ReloginReasons[] = {25, 34};

template <size_t N> bool Listed(const BYTE (&List)[N], BYTE R)
{
    for (BYTE Entry : List)
        if (Entry == R)
            return true;
    return false;
}

const char* ReasonText(BYTE R)
{
    for (const FReasonText& Entry : ReasonTexts)
        if (Entry.Reason == R)
            return Entry.Text;
    return nullptr;
}

void StoreText(FZkGameMgr& Mgr, const FString& Text)
{
    appStrncpy(Mgr.m_DisconnectText, *Text, 128);
}

bool DisconnectReason(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    FZkRoleLobby& Lobby = *ZkGame::Lobby();
    if (R == ReasonBattleFull)
    {
        char Line[] = "Login Battle Full error:37 !";
        Mgr.PrintCheckLog(Line, true);
        std::memset(Lobby.ShiftIPAddr, 0, sizeof(Lobby.ShiftIPAddr));
    }
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin && Listed(ReloginReasons, R))
        return true;
    if (const char* Text = ReasonText(R))
        StoreText(Mgr, appBig5ToString(Text));
    else if (Listed(NumberedReasons, R))
    {
        char Numbered[64];
        snprintf(Numbered, sizeof(Numbered), "%s%d", "連線中斷: NO", R);
        StoreText(Mgr, appBig5ToString(Numbered));
    }
    else if (R == ReasonUseAltServer)
        std::memcpy(Lobby.ShiftIPAddr, Lobby.AltServerAddr, sizeof(Lobby.ShiftIPAddr));
    Mgr.DisconnectReason = R;
    return true;
}
bool NoGamePoints(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (Value == ZkSystemNotice::NoPointsAtLogin)
        ZkUi::MessageBox("登入時無點數!");
    else if (Value == ZkSystemNotice::NoPointsInGame)
        ZkUi::MessageBox("遊戲中無點數!");
    return true;
}

bool MaintenanceWarning(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    char Text[96];
    snprintf(Text, sizeof(Text), "注意:系統%d秒後,即將進行維護!", Value * 5);
    ZkUi::MessageBox(Text);
    return true;
}

// A text that takes the rest of the payload, cut to 255 bytes.
FString Big5Text(std::string_view Bytes)
{
    return appBig5ToString(Bytes.data(), Bytes.size() < 255 ? static_cast<INT>(Bytes.size()) : 255);
}

bool Announcement(FZkGameMgr&, FPacketReader& In)
{
    const FString Text = appBig5ToString("系統公告:") + Big5Text(In.Rest());
    ZkUi::ChatLine(Text);
    return true;
}

bool ServerText(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Bytes = In.Rest();
    ZkUi::HudMsg(ZkRcvShow::Red, 8.0f, Big5Text(Bytes));
    // The server's answer to a touch of an NPC out of reach ends the wait
    // for that touch.
    static const char TooFar[] = "觸發NPC,距離太遠";
    const size_t Len = sizeof(TooFar) - 1;
    if (Bytes.size() >= Len && strncasecmp(Bytes.data(), TooFar, Len) == 0 && ZkGame::Events())
        ZkGame::Events()->bTriggerPending = 0;
    return true;
}

// The family needs the lobby; every handler may take it for granted.
bool HasLobby(const FZkGameMgr&)
{
    return ZkGame::Lobby() != nullptr;
}

const FZkRcvCase SystemMiscCases[] = {
    {ESystemMiscSub::DisconnectReason, &DisconnectReason},
    {ESystemMiscSub::NoGamePoints, &NoGamePoints},
    {ESystemMiscSub::MaintenanceWarning, &MaintenanceWarning},
    {ESystemMiscSub::StoreCardsOnSale, &ZkRcvStoreCardsOnSale},
    {ESystemMiscSub::CardPurchaseResult, &ZkRcvCardPurchase},
    {ESystemMiscSub::CardSaleResult, &ZkRcvCardSale},
    {ESystemMiscSub::CardSaleEnded, &ZkRcvCardSaleEnded},
    {ESystemMiscSub::StoreCardValue, &ZkRcvStoreCardValue},
    {ESystemMiscSub::TopUpResult, &ZkRcvTopUpResult},
    {ESystemMiscSub::Announcement, &Announcement},
    {ESystemMiscSub::ServerText, &ServerText},
    {ESystemMiscSub::AntiAddictionTimes, &ZkRcvAntiAddictionTimes},
    {ESystemMiscSub::AntiAddictionWarning, &ZkRcvAntiAddictionWarning},
    {ESystemMiscSub::SystemValue15, &ZkRcvSystemValue15},
    {ESystemMiscSub::SlotPrizeText, &ZkRcvSlotPrizeText},
    {ESystemMiscSub::TreasureShopValues, &ZkRcvTreasureShopValues},
    {ESystemMiscSub::WearyValue, &ZkRcvWearyValue},
};

const FZkRcvFamily SystemMiscFamily{TEXT("FZKNetRcv::RCV_SystemMisc"), SystemMiscCases, &HasLobby};
} // namespace

void FZKNetRcv::RCV_SystemMisc(FSMessagePacket& Packet)
{
    ZkRcvDispatch(SystemMiscFamily, Packet);
}
