// The clocks and values of the login family: the small-map clock, the item
// shop's availability, the alliance experience bonus, the server's time and
// date with the speed check, and values kept for the GUI package.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvLoginParts.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiSwitchCodes.h"

namespace
{
const TCHAR* const TreasurePage = TEXT("ZKGUI.JQ_Treasure");

using ZkGame::Net;

// The speed check compares the time that passed on the server since a
// reference with the time that passed on the local clock. The client's clock
// counts as running ahead when it shows more than 1.5 times the server's time
// plus 10 seconds (two messages a second apart must not trip it); after a
// report the reference starts over.
const DOUBLE SpeedCheckFactor = 1.5;
const DOUBLE SpeedCheckSlack = 10.0;
const DOUBLE SecondsPerDay = 86400.0;
} // namespace

bool ZkRcvSmallMapClock(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    Mgr.SmallMapClock = Value;
    if (GGUIController)
        GGUIController->SetUpdateZkSmallMapTime(true);
    return true;
}

bool ZkRcvTreasureShop(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE On = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.bItemShopOpened = On == ZkSystemNotice::ItemShopOpen ? 1 : 0;
    if (On != ZkSystemNotice::ItemShopOpen && GGUIController)
        ZkUi::CloseMenu(FString(TreasurePage));
    return true;
}

void ZkClearAllyExpBonus()
{
    if (ZkGame::Ui())
        ZkGame::Ui()->ClearExPGet_Ally();
}

// The UI model claims the bonus each interval while it is on.
bool ZkRcvAllyExpBonus(FZkGameMgr&, FPacketReader& In)
{
    const BYTE On = In.Byte();
    const WORD Interval = On == ZkUiSwitch::AllyExpBonusOn ? In.Word() : 0;
    if (!In.Ok())
        return false;
    if (On != ZkUiSwitch::AllyExpBonusOn)
        ZkClearAllyExpBonus();
    else if (FZkGUIDataMgr* GUIData = ZkGame::Ui())
    {
        GUIData->bAllyExpOn = 1;
        GUIData->AllyExpInterval = Interval;
    }
    return true;
}

bool ZkRcvAllyExpValue(FZkGameMgr&, FPacketReader& In)
{
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::Ui())
        ZkGame::Ui()->AllyExpValue = Value;
    return true;
}

bool ZkRcvLoginValue26(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    Mgr.ServerUIValues.LoginValue26 = Value;
    return true;
}

bool ZkRcvLoginValue34(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.ServerUIValues.LoginValue34 = Value;
    return true;
}

bool ZkSpeedCheck(FZkGameMgr& Mgr, DOUBLE ServerSeconds, DOUBLE LocalSeconds)
{
    if (!Mgr.bSpeedCheckStarted)
    {
        Mgr.bSpeedCheckStarted = 1;
        Mgr.SpeedCheckServerSeconds = ServerSeconds;
        Mgr.SpeedCheckLocalSeconds = LocalSeconds;
        return false;
    }
    DOUBLE ServerPassed = ServerSeconds - Mgr.SpeedCheckServerSeconds;
    if (ServerPassed < 0.0)
        ServerPassed += SecondsPerDay; // past midnight
    const DOUBLE LocalPassed = LocalSeconds - Mgr.SpeedCheckLocalSeconds;
    if (LocalPassed <= ServerPassed * SpeedCheckFactor + SpeedCheckSlack)
        return false;
    Mgr.SpeedCheckServerSeconds = ServerSeconds;
    Mgr.SpeedCheckLocalSeconds = LocalSeconds;
    return true;
}

bool ZkRcvServerTime(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Hour = In.Byte();
    const BYTE Minute = In.Byte();
    const BYTE Second = In.Byte();
    if (!In.Ok())
        return false;
    Mgr.ServerClock.Hour = Hour;
    Mgr.ServerClock.Minute = Minute;
    if (ZkGame::Activity())
        ZkGame::Activity()->CheckTime();
    if (FZkGUIDataMgr* GUIData = ZkGame::Ui(); GUIData && GUIData->bIsCountDownByC())
        GUIData->AddInLineTime();
    const DOUBLE ServerSeconds = Hour * 3600.0 + Minute * 60.0 + Second;
    if (ZkSpeedCheck(Mgr, ServerSeconds, appSeconds()))
        if (UZKNet* N = Net())
            N->Send_SpeedCheckFail();
    return true;
}

bool ZkRcvServerDate(FZkGameMgr& Mgr, FPacketReader& In)
{
    FZkGameMgr::FZkServerClock Date{};
    Date.Year = In.Word();
    Date.Month = In.Byte();
    Date.Day = In.Byte();
    Date.Hour = In.Byte();
    Date.Minute = In.Byte();
    if (!In.Ok())
        return false;
    if (Mgr.LoginDate.Year == 0)
        Mgr.LoginDate = Date;
    Mgr.ServerClock = Date;
    if (ZkGame::Activity())
        ZkGame::Activity()->CheckTime();
    if (ZkUi::PageOpen(TreasurePage))
    {
        if (UZKNet* N = Net())
            N->Send_AskTreasureData();
    }
    else if (ZkGame::Treasure())
        ZkGame::Treasure()->SetbFirstOpenTreasure(true);
    return true;
}
