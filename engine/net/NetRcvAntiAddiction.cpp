// The anti-addiction times and warnings of the system family, the slot
// machine's prize text, the item shop's values and the weariness value.
#include "Engine.h"
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvSystemMiscParts.h"
#include "society/games/CZkSlotMgr.h"
#include "ui/PageParts.h"

#include <cstdio>
#include <cstring>

using namespace ZkRcvShow;

namespace
{
const TCHAR* const SysMsgPage = TEXT("ZKGUI.ZK_MessageBox_SysMsg");
const char* const OtherMessage = "ADDICTION MESSAGE";

// The texts of the states 0 (normal), 1 (half income) and 2 (no income).
const char* const StateTexts[] = {"正常", "收益50%", "無收益"};

const char* StateText(BYTE State)
{
    return State < ARRAY_COUNT(StateTexts) ? StateTexts[State] : nullptr;
}

// The kinds of warning: the hours played, tired play, unhealthy play.
const BYTE WarnHours = 1;
const BYTE WarnTired = 2;
const BYTE WarnUnhealthy = 3;
// The slot machine's kind of prize text.
const BYTE PrizeTextKind = 7;

// The anti-addiction page shows a text only while the own pawn exists; an
// open one opens again with the new text.
void ShowSysMsg(const char* Big5)
{
    if (!ZkGame::MyPawn())
        return;
    if (ZkUi::PageOpen(SysMsgPage))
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
    if (Show != ZkSystemNotice::AntiAddictionShown)
        return true;
    char Text[256];
    if (const char* State_ = StateText(State))
        snprintf(Text, sizeof(Text),
                 "防沉迷系統時間||累計在線時間：%02u小時%02u分|累計下線時間：%02u小時%02u分|目前狀態：%s",
                 OnMinutes / 60, OnMinutes % 60, OffMinutes / 60, OffMinutes % 60, State_);
    else
        snprintf(Text, sizeof(Text), "%s", OtherMessage);
    ShowSysMsg(Text);
    return true;
}

bool ZkRcvAntiAddictionWarning(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    const BYTE Hours = Kind == WarnHours ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    // The texts go through the formatter, so "%%" shows as "%".
    char Text[512];
    if (Kind == WarnHours)
        snprintf(Text, sizeof(Text), "防沉迷系統訊息||您累計在線時間已滿%d小時。", Hours);
    else if (Kind == WarnTired)
        snprintf(Text, sizeof(Text),
                 "防沉迷系統訊息||您已經進入疲勞遊戲時間，您的遊戲收益將|降為正常值的50%%，"
                 "為了您的健康，請儘快下|線休息，做適當的身體活動，合理安排學習|生活。");
    else if (Kind == WarnUnhealthy)
        snprintf(
            Text, sizeof(Text),
            "防沉迷系統訊息||您已進入不健康遊戲時間，為了您的健康，|請您立即下線休息。如不下線，您的身體將 "
            "|受到損害，您的收益已降為零，直到您的累|計下線時間滿5小時後，才能恢復正常。");
    else
        snprintf(Text, sizeof(Text), "%s", OtherMessage);
    ShowSysMsg(Text);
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

bool ZkRcvSlotPrizeText(FZkGameMgr&, FPacketReader& In)
{
    if (In.Remaining() == 0)
        return true;
    const BYTE Kind = In.Byte();
    const std::string_view Rest = In.Rest();
    if (Kind != PrizeTextKind || !ZkGame::Slots())
        return true;
    // The text is cut to 255 bytes.
    char Text[256];
    const size_t Len = Rest.size() < 255 ? Rest.size() : 255;
    std::memcpy(Text, Rest.data(), Len);
    Text[Len] = 0;
    ZkGame::Slots()->ResetPrizeMsg(Text);
    return true;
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
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_NewTreasure")), 0);
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::Money);
        ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_SkillShop")), ZkSkillShopPage::Values);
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
