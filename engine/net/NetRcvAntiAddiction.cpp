// The anti-addiction times and warnings of the system family, the slot
// machine's prize text, the item shop's values and the weariness value.
#include "Engine.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/LoginPending.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvSystemMiscParts.h"
#include "net/PacketReader.h"

#include <cstdio>
#include <cstring>

using namespace ZkRcvShow;

namespace
{
const TCHAR* const SysMsgPage = TEXT("ZKGUI.ZK_MessageBox_SysMsg");
const char* const OtherMessage = "ADDICTION MESSAGE";

const char* StateText(BYTE State)
{
    switch (State)
    {
    case 0:
        return "正常";
    case 1:
        return "收益50%";
    case 2:
        return "無收益";
    default:
        return nullptr;
    }
}

// The anti-addiction page shows a text only while the own pawn exists; an
// open one opens again with the new text.
void ShowSysMsg(FZkGameMgr& Mgr, const char* Big5)
{
    if (!Mgr.GetMyPawn())
        return;
    if (GGUIController && GGUIController->eventFindZKUI(FString(SysMsgPage)) != -1)
        ClosePage(SysMsgPage);
    OpenPage(SysMsgPage, FString(TEXT("1")), appBig5ToString(Big5));
}
} // namespace

bool ZkRcvAntiAddictionTimes(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD OnMinutes = In.Dword();
    const DWORD OffMinutes = In.Dword();
    const BYTE State = In.Byte();
    const BYTE Show = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.ResetChildAAAskServerCDSecond();
    Mgr.ResetChildAAUpdateTimeCDSecond();
    Mgr.SetChildAAOnTime(OnMinutes / 60, static_cast<BYTE>(OnMinutes % 60));
    Mgr.SetChildAAOffTime(OffMinutes / 60, static_cast<BYTE>(OffMinutes % 60));
    Mgr.UpdateChildAntiAddictionState();
    if (Show != 1)
        return true;
    char Text[256];
    if (const char* State_ = StateText(State))
        snprintf(Text, sizeof(Text),
                 "防沉迷系統時間||累計在線時間：%02u小時%02u分|累計下線時間：%02u小時%02u分|目前狀態：%s",
                 OnMinutes / 60, OnMinutes % 60, OffMinutes / 60, OffMinutes % 60, State_);
    else
        snprintf(Text, sizeof(Text), "%s", OtherMessage);
    ShowSysMsg(Mgr, Text);
    return true;
}

bool ZkRcvAntiAddictionWarning(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    const BYTE Hours = Kind == 1 ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    char Text[512];
    switch (Kind)
    {
    case 1:
        snprintf(Text, sizeof(Text), "防沉迷系統訊息||您累計在線時間已滿%d小時。", Hours);
        break;
    case 2:
        snprintf(Text, sizeof(Text),
                 "防沉迷系統訊息||您已經進入疲勞遊戲時間，您的遊戲收益將|降為正常值的50%%，"
                 "為了您的健康，請儘快下|線休息，做適當的身體活動，合理安排學習|生活。");
        break;
    case 3:
        snprintf(
            Text, sizeof(Text),
            "防沉迷系統訊息||您已進入不健康遊戲時間，為了您的健康，|請您立即下線休息。如不下線，您的身體將 "
            "|受到損害，您的收益已降為零，直到您的累|計下線時間滿5小時後，才能恢復正常。");
        break;
    default:
        snprintf(Text, sizeof(Text), "%s", OtherMessage);
        break;
    }
    ShowSysMsg(Mgr, Text);
    return true;
}

bool ZkRcvSystemValue15(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.ServerUIValues.SystemValue15 = Value;
    return true;
}

void ZkRcvSlotPrizeText(FZkGameMgr& Mgr, const FSMessagePacket& Packet)
{
    if (Packet.Length == 0 || Packet.Payload[0] != 7)
        return;
    // The text is cut to 255 bytes.
    char Text[256];
    const INT Len = Packet.Length - 1 < 255 ? Packet.Length - 1 : 255;
    std::memcpy(Text, Packet.Payload + 1, Len);
    Text[Len] = 0;
    ZkPending::ResetPrizeMsg(Mgr.m_CZkSlotMgr, Text);
}

bool ZkRcvTreasureShopValues(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD First = In.Dword();
    const DWORD Second = In.Dword();
    if (!In.Ok())
        return false;
    Mgr.TreasureShopValues[0] = First;
    Mgr.TreasureShopValues[1] = Second;
    if (GGUIController)
    {
        GGUIController->UpDateUI(FString(TEXT("ZKGUI.XQ_NewTreasure")), 0);
        GGUIController->UpDateUI(FString(TEXT("ZKGUI.XQ_Item")), 3);
        GGUIController->UpDateUI(FString(TEXT("ZKGUI.XQ_SkillShop")), 3);
    }
    return true;
}

bool ZkRcvWearyValue(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    Mgr.SetAntiAddictionWearyValue(Value);
    return true;
}
