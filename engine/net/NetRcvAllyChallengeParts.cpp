/*
 * Carries out the steps that the challenge handlers have in common: reading a result code or a
 * time, telling the player and moving the pages along. Callers pass in what differs between
 * contests, such as a notice table, a count-down or the accessor of a side's record. The activity
 * object is reached through an unchecked dereference, so a handler that uses it has to be run
 * under the matching presence test.
 */
#include "net/NetRcvAllyChallengeParts.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace ZkAllyChallenge
{
bool HasActivity(const FZkGameMgr&)
{
    return ZkGame::Activity() != nullptr;
}

FTzActivity& Activity()
{
    return *ZkGame::Activity();
}

void Tell(const FString& Text)
{
    ZkUi::HudAndChat(Yellow, 10.f, Text);
}

void Open(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    ZkUi::OpenMenu(FString(Page), FString(First), FString(Second));
}

void OpenIfClosed(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    // The controller is tested before the page is looked up; without one nothing is opened.
    if (GGUIController && !ZkUi::PageOpen(Page))
        Open(Page, First, Second);
}

INT SideOf(FTzActivity& Act, ChallengeInfoType* (FTzActivity::*Sides)(BYTE), WORD ID)
{
    // Side 0 is tried first, so it wins if both records hold the same ID.
    for (BYTE Side = 0; Side < 2; Side++)
        if ((Act.*Sides)(Side)->ID == ID)
            return Side;
    return -1;
}

bool ShowCode(FPacketReader& In, std::span<const FNotice> Notices, BYTE* Code)
{
    const BYTE Read = In.Byte();
    if (!In.Ok())
        return false;
    // The code is handed over even when it has no notice, so callers can act on it; after a failed
    // read the caller's variable is untouched.
    if (Code)
        *Code = Read;
    // The size test guards the row access: code 9 against a table of four rows shows nothing and
    // still returns true.
    if (Read < Notices.size() && Notices[Read].Text)
    {
        const FNotice& Row = Notices[Read];
        ZkUi::LatestHudMsg(Yellow, Row.Seconds, ZkGuildAlly::Big5(Row.Text));
        if (Row.bChat)
            ZkUi::ChatLine(ZkGuildAlly::Big5(Row.Text));
    }
    return true;
}

bool CountDownToStart(FPacketReader& In, FLOAT FTzActivity::*CountDown)
{
    const DWORD Seconds = In.Dword();
    if (!In.Ok())
        return false;
    // A zero leaves a count-down that is already running as it is.
    if (Seconds > 0)
        Activity().*CountDown = static_cast<FLOAT>(Seconds);
    return true;
}

bool MinutesLeft(BYTE Kind, FLOAT& CountDown)
{
    if (Kind < ContestCode::CountDownFirstMinute || Kind > ContestCode::CountDownLastMinute)
        return false;
    ZkUi::HudMsg(Yellow, 5.f, FString::Printf(*ZkGuildAlly::Big5("結束倒數%d分鐘"), Kind));
    // The kind is itself the number of minutes: kind 3 shows 3 and sets 180 seconds.
    CountDown = 60.f * Kind;
    return true;
}

void FightBegins(const char* Text, FLOAT& CountDown, FLOAT FightSeconds)
{
    const FString Shown = ZkGuildAlly::Big5(Text);
    ZkUi::LatestHudMsg(Red, 5.f, Shown);
    ZkUi::ChatLine(Shown);
    CountDown = FightSeconds;
}

void HalfTimeNotice(INT Value0, INT Value1, const FString& Name0, const FString& Name1,
                    const char* LeadFormat)
{
    if (Value0 == Value1)
        ZkUi::HudMsg(Lilac, 5.f, ZkGuildAlly::Big5("中場戰績：雙方平手"));
    else if (Value0 > Value1)
        ZkUi::HudMsg(Lilac, 5.f, FString::Printf(*ZkGuildAlly::Big5(LeadFormat), *Name0, *Name1));
    else
        ZkUi::HudMsg(Lilac, 5.f, FString::Printf(*ZkGuildAlly::Big5(LeadFormat), *Name1, *Name0));
}

void ContestOver(const char* Text, const TCHAR* ResultPage)
{
    ZkUi::HudMsg(Yellow, 10.f, ZkGuildAlly::Big5(Text));
    OpenIfClosed(ResultPage);
    ZkClosePageIfOpen(BattleInfoPage);
    ZkClosePageIfOpen(BattleIconPage);
}

bool InChallengeScene()
{
    // Without a society manager the answer is false.
    return ZkGame::Society() && ZkGame::Society()->CheckInAllyChallengeScene();
}
} // namespace ZkAllyChallenge
