// The activity family: the announcement of an activity, the players' states
// and effects, the end and the activity's time; the stages and the fight
// and game results go whole to the activity manager, which reads them
// itself. The notices, the boards and the football pages have files of
// their own (NetRcvActivitySubs.h).
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvActivitySubs.h"
#include "net/NetRcvFamily.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

namespace
{
using namespace ZkActivity;

const TCHAR* const FamilyName = TEXT("FZKNetRcv::RCV_Activity");

// The announcement's event string, its placeholders filled.
FString AnnouncementText(WORD StringNumber)
{
    const FString Text =
        ZkGame::Events() ? ZkGame::Events()->EventStr->GetEventString(StringNumber) : FString();
    return ZkGame::Ui() ? ZkGame::Ui()->TransStr(Text, false, 0, 0) : Text;
}

// Ignored in an arena and while the entry reminder is blocked; mode 0
// announces the day's activity, 1 the one about to start.
bool Announce(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    const WORD StringNumber = static_cast<WORD>(In.Dword());
    const BYTE Mode = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    if (Act.GetArenaState() || Act.EntryReminderBlock == ActivityCode::EntryReminderBlocked)
        return true;
    Act.EntryReminderBlock = 0;
    if (Mode == ActivityCode::AnnounceToday)
        Act.ShowMsg(ID, StringNumber);
    else if (Mode == ActivityCode::AnnounceStarting)
        Act.ReadyMsg(ID, 0);
    Open(TEXT("ZKGUI.JQ_ActMsg"), *AnnouncementText(StringNumber), *FString::Printf(TEXT("%d"), Mode + 1));
    Refresh(MainMenuPage, ZkMainMenuPage::ActivityButtons);
    Refresh(TEXT("ZKGUI.ZK_NewSmallMap"), ZkSmallMapPage::Activity);
    return true;
}

bool IsCurrent(WORD ActivityID)
{
    return Activity().getActivityID() == ActivityID;
}

bool PlayerState(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    const BYTE Kind = In.Byte();
    const DWORD RoleID = In.Dword();
    const WORD Value = In.Word();
    const BYTE State = In.Byte();
    const DWORD OtherRoleID = In.Dword();
    if (!In.Ok())
        return false;
    if (IsCurrent(ID))
        Activity().setPlayerState(Kind, RoleID, Value, State, OtherRoleID);
    return true;
}

bool EffectAdded(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    const WORD Effect = In.Word();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (IsCurrent(ID))
        Activity().AddEffect(Effect, Value);
    return true;
}

// An activity number and one word (an effect removed, an item used) that
// only the running activity takes.
template <void (FTzActivity::*Apply)(WORD)> bool CurrentWord(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (IsCurrent(ID))
        (Activity().*Apply)(Value);
    return true;
}

// 0: the end is being counted (its line stays until the end clears the
// HUD); else the activity is over.
bool Ending(FZkGameMgr&, FPacketReader& In)
{
    const WORD ID = In.Word();
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    if (Flag == 0)
    {
        ZkUi::HudMsg(Yellow, 255.f, Big5("活動結束中，請稍候‧‧"));
        Act.ShowScore();
        return true;
    }
    if (GGUIController)
        GGUIController->CleanHUDMsg();
    Act.End(ID);
    return true;
}

// Kind 1: minutes to the start (none at 0); 2: minutes the activity runs.
bool ActivityTime(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    const BYTE Kind = In.Byte();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.TimeKind = Kind;
    if (Kind == ActivityCode::TimeToStart && Value > 0)
        Act.setActivityTime(Value, ActivityCode::TimeToStart);
    else if (Kind == ActivityCode::TimeRunning)
        Act.setActivityTime(Value, ActivityCode::TimeRunning);
    return true;
}

const FZkRcvCase ActivityCases[] = {
    {EActivitySub::Announce, &Announce},
    {EActivitySub::Refused, &ZkRcvActivityRefused},
    {EActivitySub::PlayerState, &PlayerState},
    {EActivitySub::EffectAdded, &EffectAdded},
    {EActivitySub::Ending, &Ending},
    {EActivitySub::ActivityTime, &ActivityTime},
    {EActivitySub::ScoreBoard, &ZkRcvActivityScoreBoard},
    {EActivitySub::EffectRemoved, &CurrentWord<&FTzActivity::RemoveEffect>},
    {EActivitySub::ItemUsed, &CurrentWord<&FTzActivity::beUseItem>},
    {EActivitySub::GroupBoard, &ZkRcvActivityGroupBoard},
    {EActivitySub::GiftResult, &ZkRcvActivityGiftResult},
    {EActivitySub::MyScore, &ZkRcvActivityMyScore},
    {EActivitySub::DailyEvents, &ZkRcvActivityDailyEvents},
    {EActivitySub::MatchValue, &ZkRcvActivityMatchValue},
    {EActivitySub::BetClosed, &ZkRcvActivityBetClosed},
    {EActivitySub::EffectRefused, &ZkRcvActivityEffectRefused},
    {EActivitySub::Experience, &ZkRcvActivityExperience},
    {EActivitySub::Week, &ZkRcvActivityWeek},
    {EActivitySub::NewTitle, &ZkRcvActivityNewTitle},
    {EActivitySub::GuildFame, &ZkRcvActivityGuildFame},
    {EActivitySub::GuildContribution, &ZkRcvActivityGuildContribution},
    {EActivitySub::WorldCupFinal, &ZkRcvActivityWorldCupFinal},
    {EActivitySub::WorldCupRounds, &ZkRcvActivityWorldCupRounds},
    {EActivitySub::TeamScores, &ZkRcvActivityTeamScores},
    {EActivitySub::BoatRace, &ZkRcvActivityBoatRace},
};

const FZkRcvFamily ActivityFamily{FamilyName, ActivityCases, &HasActivity};

// The messages that the activity manager reads itself, given the whole
// message.
struct FPassOn
{
    EActivitySub Sub;
    void (FTzActivity::*Read)(const FSMessagePacket&);
};
const FPassOn PassedOn[] = {
    {EActivitySub::Action, &FTzActivity::beAttack},
    {EActivitySub::Stage, &FTzActivity::Stage},
    {EActivitySub::StageChange, &FTzActivity::StageChange},
};

// True when the message went to the manager.
bool PassOn(FSMessagePacket& Packet)
{
    for (const FPassOn& Row : PassedOn)
    {
        if (static_cast<BYTE>(Row.Sub) != Packet.SubID)
            continue;
        if (ZkGame::Activity())
        {
            // The family's guard frame, as the dispatcher's.
            try
            {
                (ZkGame::Activity()->*Row.Read)(Packet);
            }
            catch (...)
            {
                appUnwindThrow(FamilyName);
                appRethrow();
            }
        }
        return true;
    }
    return false;
}
} // namespace

void FZKNetRcv::RCV_Activity(FSMessagePacket& Packet)
{
    if (!PassOn(Packet))
        ZkRcvDispatch(ActivityFamily, Packet);
}
