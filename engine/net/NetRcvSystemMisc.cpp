// The system family: the reason of a coming disconnection, missing game
// points, maintenance warnings, announcements and server texts; the
// store-card market and the anti-addiction messages have files of their own.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "net/LoginPending.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvSystemMiscParts.h"
#include "net/PacketReader.h"

#include <cstring>
#include <strings.h>

namespace
{
const TCHAR* const Handler = TEXT("FZKNetRcv::RCV_SystemMisc");

// The disconnect text of a reason, or null for a reason without one.
const char* ReasonText(BYTE R)
{
    switch (R)
    {
    case 1:
        return "密碼錯誤太多次!";
    case 2:
        return "重覆登入!";
    case 3:
        return "與資料中心連線中斷!";
    case 4:
        return "不合法帳號!";
    case 6:
    case 12:
    case 46:
        return "目前服務器擁擠中,是否要重新登入?";
    case 22:
        return "檔案版本不符,遊戲結束!";
    case 25:
        return "遊戲結束!連線中斷!";
    case 43:
        return "此為封測帳號,請至官網申請公測帳號!";
    case 44:
        return "被同一帳號強制登入斷線!";
    case 47:
        return "不合法IP!";
    case 54:
        return "登錄帳號密碼錯誤3次!";
    case 56:
        return "超過通訊鎖登入時間";
    default:
        return nullptr;
    }
}

void StoreText(FZkGameMgr& Mgr, const FString& Text)
{
    appStrncpy(Mgr.m_DisconnectText, *Text, 128);
}

void DisconnectReason(FZkGameMgr& Mgr, FZkRoleLobby& Lobby, BYTE R)
{
    if (R == 37)
    {
        char Line[] = "Login Battle Full error:37 !";
        Mgr.PrintCheckLog(Line, true);
        std::memset(Lobby.ShiftIPAddr, 0, sizeof(Lobby.ShiftIPAddr));
    }
    if (Mgr.m_eZkGameStage == FZkGameMgr::STAGE_ReLogin && (R == 25 || R == 34))
        return;
    if (const char* Text = ReasonText(R))
        StoreText(Mgr, appBig5ToString(Text));
    else if (R == 11 || R == 55 || R == 61 || R == 73)
    {
        char Text[64];
        snprintf(Text, sizeof(Text), "%s%d", "連線中斷: NO", R);
        StoreText(Mgr, appBig5ToString(Text));
    }
    else if (R == 45)
        std::memcpy(Lobby.ShiftIPAddr, Lobby.AltServerAddr, sizeof(Lobby.ShiftIPAddr));
    Mgr.DisconnectReason = R;
}
// The whole payload as a Big5 text, cut to 255 bytes.
FString PayloadText(const FSMessagePacket& Packet)
{
    return appBig5ToString(Packet.Payload, Packet.Length < 255 ? Packet.Length : 255);
}

void Announcement(const FSMessagePacket& Packet)
{
    if (!GGUIController)
        return;
    const FString Text = appBig5ToString("系統公告:") + PayloadText(Packet);
    GGUIController->MsgRcv(*Text, 0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr, 0, 0, 0);
}

void ServerText(FZkGameMgr& Mgr, const FSMessagePacket& Packet)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(ZkRcvShow::Red, 8.0f, PayloadText(Packet));
    // The server's answer to a touch of an NPC out of reach ends the wait
    // for that touch.
    static const char TooFar[] = "觸發NPC,距離太遠";
    const size_t Len = sizeof(TooFar) - 1;
    if (Packet.Length >= Len && strncasecmp(Packet.Payload, TooFar, Len) == 0)
        ZkPending::ClearTriggerPending(Mgr.m_FZkEventMgr);
}

using FSystemPart = bool (*)(FZkGameMgr&, FPacketReader&);
struct FSystemPartEntry
{
    BYTE SubID;
    FSystemPart Read;
};
const FSystemPartEntry SystemParts[] = {
    {5, &ZkRcvStoreCardsOnSale},    {6, &ZkRcvCardPurchase},          {7, &ZkRcvCardSale},
    {8, &ZkRcvCardSaleEnded},       {9, &ZkRcvStoreCardValue},        {10, &ZkRcvTopUpResult},
    {13, &ZkRcvAntiAddictionTimes}, {14, &ZkRcvAntiAddictionWarning}, {15, &ZkRcvSystemValue15},
    {17, &ZkRcvTreasureShopValues}, {22, &ZkRcvWearyValue},
};

bool RunSystemPart(FZkGameMgr& Mgr, const FSMessagePacket& Packet)
{
    for (const FSystemPartEntry& Part : SystemParts)
        if (Part.SubID == Packet.SubID)
        {
            FPacketReader In(Packet);
            if (!Part.Read(Mgr, In))
                ZkLogDroppedMessage(Handler, Packet);
            return true;
        }
    return false;
}
} // namespace

void FZKNetRcv::RCV_SystemMisc(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_SystemMisc);
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr || !Mgr->m_FZkRoleLobby)
        return;
    if (Packet.SubID == 11)
        return Announcement(Packet);
    if (Packet.SubID == 12)
        return ServerText(*Mgr, Packet);
    if (Packet.SubID == 16)
        return ZkRcvSlotPrizeText(*Mgr, Packet);
    if (RunSystemPart(*Mgr, Packet))
        return;
    FPacketReader In(Packet);
    const BYTE Value = In.Byte();
    if (!In.Ok())
    {
        if (Packet.SubID >= 1 && Packet.SubID <= 3)
            ZkLogDroppedMessage(Handler, Packet);
        return;
    }
    switch (Packet.SubID)
    {
    case 1:
        DisconnectReason(*Mgr, *Mgr->m_FZkRoleLobby, Value);
        break;
    case 2:
        if (Value == 1 || Value == 2)
            ZkRcvShow::MessageBox(Value == 1 ? "登入時無點數!" : "遊戲中無點數!");
        break;
    case 3:
    {
        char Text[96];
        snprintf(Text, sizeof(Text), "注意:系統%d秒後,即將進行維護!", Value * 5);
        ZkRcvShow::MessageBox(Text);
        break;
    }
    default:
        break;
    }
    unguard;
}
