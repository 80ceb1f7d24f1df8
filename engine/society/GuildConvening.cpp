// Convening orders: sending one (with its cool-down and the bought order),
// receiving them as calls for help that age out after two minutes, the
// guild's paid convening minutes, and the teleport to a convener with its
// own rules (events, gathering, scene, money, one teleport an hour).
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "society/GuildNotices.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/UiDataRecords.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

#include <cmath>

namespace
{
// Seconds; an order is dropped once its age is strictly above this.
const FLOAT OrderLifetime = 120.f;
const FLOAT SendCoolDown = 120.f;
const FLOAT MinuteSeconds = 60.f;
const DOUBLE HoursBetweenRescues = 1.0;
const DWORD RescueMoney = 50;
// The key under which the GUI data manager finds the price of a bought order.
const WORD ConveneCostFunction = 12;
// Sent along with the go-to-convener question only; the other two boxes opened here pass 0.
const INT ConveneBoxNumber = 15;

// The frame times gathered towards the next convening minute (one for the
// whole program).
FLOAT GMinuteClock = 0.f;

using ZkGame::Society;

using ZkGame::Net;

// Whether the current scene blocks convening and going to a convener.
bool SceneBlocksTeleport()
{
    // A missing scene record counts as blocking, so nothing is sent while the scene is unknown.
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    return !Scene || (Scene->NoTeleportIn && Scene->NoTeleport);
}

bool IsGathering()
{
    const FZkPlayer* Me = ZkGame::MyPlayer();
    return Me && Me->IsCollecting();
}

const sCostGleafData* ConveneCost()
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    return Model ? Model->GetCostGleafDataByFuncID(ConveneCostFunction) : nullptr;
}

// The server's date at login as a day number, moved on by the clock.
DOUBLE NowDay()
{
    if (!ZkGame::Root())
        return -1.0;
    const FZkServerClock& C = *ZkGame::ServerClock();
    const DOUBLE Login = appSystemDay(C.Year, C.Month, C.Day, C.Hour, C.Minute, 0);
    // Day numbers count whole days, so seconds are divided by 86400: 21600 seconds add 0.25.
    return Login + appSeconds() / 86400.0;
}

// A day number cut to its minute, as the rescue rules compare them.
DOUBLE MinuteDay(DOUBLE Day)
{
    // The stored rescue time has no seconds, so the current time loses its own before the two are
    // subtracted.
    INT Y, Mo, W, D, H, Mi, S, Ms;
    appDateToTime(Day, Y, Mo, W, D, H, Mi, S, Ms);
    return appSystemDay(Y, Mo, D, H, Mi, 0);
}

void SendOrder()
{
    if (FXqSocietyMgr* S = Society())
    {
        if (UZKNet* N = Net())
            N->Send_GuildConvene();
        // The cool-down starts with the sending, not with a reply; UpdateGuildSOS counts it down.
        S->SetGuildSOSCDTime(SendCoolDown);
    }
}

void BuyOrder()
{
    const sCostGleafData* Cost = ConveneCost();
    if (!Cost || !ZkGame::Root())
        return;
    // Price and balance are read again at the confirmation, since either may have changed while
    // the box stood open. A zero balance is refused whatever the price.
    const DWORD Balance = ZkGame::GoldLeafBalance();
    if (Balance > 0 && Balance >= Cost->Cost)
    {
        if (UZKNet* N = Net())
            N->Send_BuyGuildConvene();
    }
    else
        GuildUi::Red(true, "大洋不足", 5.f);
}

void GoToConvener()
{
    FXqSocietyMgr* S = Society();
    // The box may have been open for a while, so the rules are checked a second time: the order
    // can have aged out, or an event begun, since the question was asked.
    if (!S || !S->IsValidSaveGuildMember(S->GetConvener(), true))
        return;
    if (UZKNet* N = Net())
        N->Send_GoToGuildConvener(S->GetConvener());
    // The rescue time is set from the client's own reckoning as soon as the request goes out, so a
    // second try within the hour is refused without waiting for the server.
    INT Y, Mo, W, D, H, Mi, Sec, Ms;
    appDateToTime(NowDay(), Y, Mo, W, D, H, Mi, Sec, Ms);
    _XQ_ServerTime Now{static_cast<WORD>(Y), static_cast<BYTE>(Mo), static_cast<BYTE>(D),
                       static_cast<BYTE>(H), static_cast<BYTE>(Mi)};
    S->UpdateLastRescueTime(Now);
}
} // namespace

void FXqSocietyMgr::UseGuildSOS()
{
    guard(FXqSocietyMgr::UseGuildSOS);
    if (!RoleGuild.GuildID)
        return GuildUi::Red(true, "尚未具備幫會成員身份 ");
    const DWORD Rank = RoleGuild.MyRank;
    if (Rank != GUILD_RANK_Leader && Rank != GUILD_RANK_ViceLeader && Rank != GUILD_RANK_Counsellor)
        return GuildUi::Red(true, "您的幫會位階不足 ");
    // False can also mean that the offer to buy an order has just been opened; going on would
    // close that box and replace it.
    if (!IsValidUseGuildSOS(true))
        return;
    GuildUi::CloseYesNo();
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
        Model->OpenMessageBox(
            appBig5ToString("召集令|可對同分流所有在線幫會成員發出召集令，|特定場景無法召集|您確定要使用？"),
            SendOrder, nullptr, 0, 0, false);
    ZkUi::Modal(FString(GuildUi::SocietyPage), FString(GuildUi::YesNoPage), 1, 0);
    unguard;
}

bool FXqSocietyMgr::IsValidUseGuildSOS(bool)
{
    // The comma shows the reason first and then yields false as the result.
    if (IsGathering())
        return GuildUi::Red(true, "啟動能源聚合中，不可使用傳送功能 "), false;
    if (SceneBlocksTeleport())
        return GuildUi::Red(true, "此場景無法召集"), false;
    // This stands before the purchase offer, so no order can be bought while the cool-down runs.
    if (GuildSOSCDTime > 0.f)
        return GuildUi::Red(true, "使用間隔太短，請稍後再試"), false;
    if (RoleGuild.SOSMinutes >= 1)
        return true;
    // No convening time left: the player may buy an order.
    FZkGUIDataMgr* Model = ZkGame::Ui();
    const sCostGleafData* Cost = ConveneCost();
    if (!Model || !Cost)
        return false;
    GuildUi::CloseYesNo();
    TCHAR* Text = appStaticString1024();
    appSnprintf(Text, STATIC_STRING_SIZE,
                *appBig5ToString("購買召集令|購買此功能一次需消費%d大洋，|確定購買？ "), INT(Cost->Cost));
    Model->OpenMessageBox(FString(Text), BuyOrder, nullptr, 0, 0, false);
    return false;
}

FXQ_GuildSOSDatum* FXqSocietyMgr::GetGuildSOSDatum(INT Index)
{
    // The pointer leads into the array: adding or removing an order can move the elements, so it
    // must not be kept across frames.
    return GuildSOSData.IsValidIndex(Index) ? &GuildSOSData(Index) : nullptr;
}

INT FXqSocietyMgr::FindGuildSOS(DWORD RoleID)
{
    for (INT i = 0; i < GuildSOSData.Num(); i++)
        if (GuildSOSData(i).RoleID == RoleID)
            return i;
    return -1;
}

void FXqSocietyMgr::AddGuildSOS(const FXQ_GuildSOSDatum& Datum)
{
    // One entry per convener: a repeated call restarts the age instead of adding a second line. An
    // order aged 100 seconds thus gets its full 120 seconds again.
    const INT i = FindGuildSOS(Datum.RoleID);
    if (i < 0)
        GuildSOSData.AddItem(Datum);
    else
        GuildSOSData(i).Age = 0.f;
    GuildUi::Refresh(GuildUi::SmallMapPage, ZkSmallMapPage::Guild);
}

// The ID is taken by value, so UpdateGuildSOS can pass the field of the very entry that is removed
// here. An unknown ID removes nothing.
void FXqSocietyMgr::RemoveGuildSOS(DWORD RoleID)
{
    const INT i = FindGuildSOS(RoleID);
    if (i >= 0)
        GuildSOSData.Remove(i);
    GuildUi::Refresh(GuildUi::SmallMapPage, ZkSmallMapPage::Guild);
}

void FXqSocietyMgr::CheckGoConvene(const FXQ_GuildSOSDatum& Datum)
{
    guard(FXqSocietyMgr::CheckGoConvene);
    CI_ZkSceneMgr* Scenes = ZkGame::Scene();
    const SceneAttrRecord* Scene = Scenes ? Scenes->GetSceneAttr(Datum.SceneNo) : nullptr;
    if (!Scene)
        return;
    TCHAR* Text = appStaticString1024();
    appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("召集令|幫會的%s召集您|至%s (%d,%d)|是否前往？"),
                Datum.Name, *appBig5ToString(Scene->Name, sizeof(Scene->Name)), INT(Datum.X), INT(Datum.Y));
    // An older question is closed before the convener is replaced. GoToConvener takes no arguments
    // and reads this single field when the player answers, so an old box left open would act for
    // the new convener.
    GuildUi::CloseYesNo();
    Convener = Datum.RoleID;
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
        Model->OpenMessageBox(FString(Text), GoToConvener, nullptr, ConveneBoxNumber, 0, false);
    unguard;
}

bool FXqSocietyMgr::IsValidSaveGuildMember(DWORD ConvenerID, bool bShow)
{
    if (ZkGame::Events() && ZkGame::Events()->bEventRunning)
        return GuildUi::Red(bShow, "事件中，無法傳送"), false;
    if (IsGathering())
        return GuildUi::Red(bShow, "啟動能源聚合中，不可使用傳送功能 "), false;
    // The order must still be in the list, which ties the teleport to the order's lifetime.
    if (FindGuildSOS(ConvenerID) < 0)
        return GuildUi::Red(bShow, "已無此召集令資料"), false;
    const _XQ_ServerTime& Last = RoleGuild.LastRescueTime;
    const DOUBLE LastDay = appSystemDay(Last.Year, Last.Month, Last.Day, Last.Hour, Last.Minute, 0);
    // Day difference times 24 gives hours. With a last rescue at 14:10, 15:09:50 is cut to 15:09,
    // which gives 59 minutes or about 0.98 hours, and is refused. Taking the absolute value also
    // refuses a current time that lies less than an hour before the stored one.
    const DOUBLE Hours = std::fabs(MinuteDay(NowDay()) - LastDay) * 24.0;
    if (Hours < HoursBetweenRescues)
        return GuildUi::Red(bShow, "距離上次召集時間未滿一小時，無法傳送"), false;
    if (SceneBlocksTeleport())
        return GuildUi::Red(bShow, "此場景無法傳送"), false;
    // Money is only compared here, not taken. Without a role record it reads as 0 and the teleport
    // is refused.
    if (GuildUi::OwnMoney() < RescueMoney)
        return GuildUi::Red(bShow, "身上金錢不足"), false;
    return true;
}

void FXqSocietyMgr::UpdateGuildSOS(FLOAT DeltaSeconds)
{
    // The last step may leave this slightly below zero, so readers test for greater than zero
    // rather than for equality.
    if (GuildSOSCDTime > 0.f)
        GuildSOSCDTime -= DeltaSeconds;
    // The walk re-reads the count: an order moved into a removed place ages
    // on the next frame.
    for (INT i = 0; i < GuildSOSData.Num(); i++)
    {
        GuildSOSData(i).Age += DeltaSeconds;
        if (GuildSOSData(i).Age > OrderLifetime)
            RemoveGuildSOS(GuildSOSData(i).RoleID);
    }
    GMinuteClock += DeltaSeconds;
    if (GMinuteClock >= MinuteSeconds)
    {
        // Subtracting keeps the remainder: 60.02 leaves 0.02 for the next minute. One call takes
        // off one minute at most, so a frame of 130 seconds leaves 70, and the next frame takes
        // the second minute.
        GMinuteClock -= MinuteSeconds;
        // The minutes are unsigned; without this test a count of 0 would wrap to 4294967295.
        if (RoleGuild.SOSMinutes > 0)
        {
            RoleGuild.SOSMinutes--;
            GuildUi::Refresh(GuildUi::MainMenuPage, ZkMainMenuPage::Convening);
        }
    }
}
