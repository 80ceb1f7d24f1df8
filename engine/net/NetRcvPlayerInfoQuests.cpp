// The own attribute messages of quests and lessons: a quest mark with the
// pages and activities it concerns, an event flag, the new-player lesson
// marks and a learned-art mark.
#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventPlot.h"
#include "events/QuestMarkCodes.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "net/NetRcvShow.h"
#include "roles/managers/FZkNpcMgr.h"
#include "society/achievements/AchievementRecords.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/ActivityPlayerCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace ZkPlayerInfo
{
namespace
{
// Stores quest marks, event flags, lesson marks and learned-art marks sent by the server, and
// passes each change on to whatever depends on it. A reader first takes its whole message and
// returns false if it was short, before anything is changed. The quest mark has the longest path:
// the old quest ID is saved, the entry is overwritten, and then pages, hints, lessons,
// achievements, activities and the item shop follow, some of them needing both the old and the new
// ID.
const INT LastMark = 200;
const BYTE QuestCondition = 2;
// RcvLearnedMark indexes the array with an unchecked byte, up to 255, so at least 256 entries are
// needed.
static_assert(_ZK_RoleDataType::LEARNED_MARKS > 255, "every byte value names a mark");

// Both ends belong to the range, so a single ID is written with the same number twice.
struct FRange
{
    INT First;
    INT Last;
    bool Has(INT ID) const { return ID >= First && ID <= Last; }
};

bool AnyHas(std::initializer_list<FRange> Ranges, INT ID)
{
    for (const FRange& R : Ranges)
        if (R.Has(ID))
            return true;
    return false;
}

// The quests whose marks count for the quest achievements.
bool CountsForAchievements(INT QuestID)
{
    // The ranges have gaps: 209 and 211 count, 210 does not.
    return AnyHas(
        {{160, 209}, {20001, 20100}, {50001, 50010}, {211, 211}, {282, 282}, {401, 401}, {1751, 1751}},
        QuestID);
}

// An empty title also stands for a missing event manager or plot; RcvQuestMark then does not treat
// the quest as changed.
FString QuestTitle(INT QuestID)
{
    FZkEventPlot* Plot = ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
    return Plot ? Plot->GetDTitle(QuestID) : FString();
}

// A new quest opens in the quest book, and is tracked when its step has a
// track and the player tracks quests.
void OpenNewQuest(const _ZK_RoleEventDynaMark& Mark)
{
    FZkEventPlot* Plot = ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
    const INT QuestID = Mark.MarkID;
    const INT Step = Mark.Step;
    const BYTE Kind = Plot ? Plot->GetDKind(QuestID) : 0;
    ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_QuestBook"), FString::Printf(TEXT("%d:%d"), 0, QuestID),
                        FString::Printf(TEXT("%d"), Kind));
    const FString Track = Plot ? Plot->GetDStepTrack(QuestID, Step) : FString();
    // An empty track and "-" both mean that the step has nothing to track.
    if (Track.Len() && Track != TEXT("-") && ZkGame::Ui() && ZkGame::Ui()->bAutoTrack && GGUIController)
    {
        GGUIController->eventChangeDPlotTrack(0, QuestID);
        ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_QuestTrack"));
    }
}

// The activity pages that a mark's quest ID (New, Old before it) concerns.
void RefreshActivities(const _ZK_RoleEventDynaMark& Mark, INT New, INT Old)
{
    FTzActivity* Activity = ZkGame::Activity();
    if (!Activity)
        return;
    // A mark that enters or leaves an activity's range is finished here; the fixed ID lists below
    // are not tried for it.
    if (Activity->InActRange(static_cast<WORD>(New)) || Activity->InActRange(static_cast<WORD>(Old)))
    {
        const ActMark* Record = Activity->getActMarkInfo(static_cast<WORD>(New));
        // The copy takes the size of ShownActMark, so the mark must be at least that large.
        if (Record && Record->Kind == ZkActivityPlayer::MarkShown)
            std::memcpy(Activity->ShownActMark, &Mark, sizeof(Activity->ShownActMark));
        Refresh(TEXT("ZKGUI.JQ_Activity"), 0);
        return;
    }
    // Testing the old ID as well refreshes a page when its quest goes away: with New 0 and Old
    // 40042 the page is still updated.
    const auto Either = [&](std::initializer_list<FRange> R) { return AnyHas(R, New) || AnyHas(R, Old); };
    if (New == ZkActivityPlayer::MassacreA || New == ZkActivityPlayer::MassacreB)
    {
        // The step is stored before the refreshes so that the pages can show the new one.
        Activity->MassacreStep = Mark.Step;
        Refresh(TEXT("ZKGUI.JQ_Massacre"), 0);
        Refresh(TEXT("ZKGUI.JQ_DragonGate"), 0);
    }
    if (New == ZkActivityPlayer::UnfearedA || New == ZkActivityPlayer::UnfearedB)
    {
        // The page is opened only if it is closed, but refreshed in both cases.
        if (GGUIController && !ZkUi::PageOpen(TEXT("ZKGUI.JQ_VornUnfeared")))
            ZkRcvShow::OpenPage(TEXT("ZKGUI.JQ_VornUnfeared"), FString::Printf(TEXT("%d"), New));
        Refresh(TEXT("ZKGUI.JQ_VornUnfeared"), 0);
    }
    if (Either({{40042, 40042}}))
        Refresh(TEXT("ZKGUI.JQ_Activity"), ActivityCode::PageScene1017);
    if (Either({{40048, 40052}}))
        Refresh(TEXT("ZKGUI.JQ_Activity"), ActivityCode::PageSceneGetaway);
    if (Either({{374, 375}}))
        Refresh(TEXT("ZKGUI.JQ_Activity"), ActivityCode::PageScene1021);
    // The first two ranges react to the new ID only: with New 0, an Old of 40055 refreshes nothing
    // here, while 40059 does.
    if (AnyHas({{40054, 40057}, {40095, 40106}}, New) || Either({{40059, 40059}, {40107, 40107}}))
        Refresh(TEXT("ZKGUI.JQ_Activity"), 0);
    if (New == ZkActivityPlayer::Pumpkin)
        Refresh(TEXT("ZKGUI.JQ_Pumpkin"), 0);
    if (New == ZkActivityPlayer::BoatRich)
        Refresh(TEXT("ZKGUI.JQ_BoatRich"), 0);
}

void ItemShopQuest(INT New, INT Old)
{
    FWTreasureMgr* Shop = ZkGame::Treasure();
    if (!Shop)
        return;
    // This only prints the line; no experience is changed here.
    if (Shop->bQuestFlag && Shop->QuestID == New)
        Chat(Format("經驗值+100000"));
    if (Shop->QuestID == New || Shop->QuestID == Old)
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Shop);
}
} // namespace

// A mark index above 200 names no entry: the message is passed over.
bool RcvQuestMark(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Index = In.Byte();
    _ZK_RoleEventDynaMark Mark{};
    In.Bytes(&Mark, sizeof(Mark), sizeof(Mark));
    if (!In.Ok())
        return false;
    if (Index > LastMark)
        return true;
    _ZK_RoleEventDynaMark& Stored = ZkGame::MyRoleData()->DynaMarks[Index];
    // Must be read before the entry is overwritten, since Stored refers to the record itself. An
    // ID of 0 is an empty entry.
    const INT Old = Stored.MarkID;
    const INT New = Mark.MarkID;
    const FString Title = QuestTitle(New);
    const bool bNew = Old == 0;
    const bool bChanged = Title.Len() && Old != New;
    Stored = Mark;
    // The quest list is rebuilt when a titled quest replaces another ID or the entry is emptied. A
    // quest that merely goes from step 2 to 3 keeps its ID, so only the details are refreshed.
    Refresh(TEXT("ZKGUI.VORN_QuestBook"),
            bChanged || New == 0 ? ZkQuestBookPage::Quests : ZkQuestBookPage::Details);
    if (bNew && New >= ZkQuestMark::BookQuestFirst && New <= ZkQuestMark::BookQuestLast)
        OpenNewQuest(Mark);
    if (GGUIController)
        GGUIController->CheckTrack();
    Refresh(TEXT("ZKGUI.VORN_QuestTrack"), 0);
    Refresh(TEXT("ZKGUI.XQ_ScenarioTree"), ZkScenarioTreePage::Marks);
    if (ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
    Lesson(Mgr, XQ_RookieGuideMgr::ERGC_DynMark);
    if (CountsForAchievements(New) && ZkGame::Achievements())
        ZkGame::Achievements()->CondiCaculator(QuestCondition, New);
    RefreshActivities(Mark, New, Old);
    ItemShopQuest(New, Old);
    return true;
}

bool RcvEventFlag(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Index = In.Word();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Events())
        ZkGame::Events()->SetMyBoolMarkData(Index, Value);
    if (ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
    Refresh(TEXT("ZKGUI.XQ_ScenarioTree"), ZkScenarioTreePage::Marks);
    Lesson(Mgr, XQ_RookieGuideMgr::ERGC_BoolMark);
    if (FVORN_AchievementMgr* Achievements = ZkGame::Achievements())
    {
        // The range is half open: its end is already outside. Flags outside it recount two
        // conditions, while those inside have the whole achievement list worked out again.
        if (Index < ZkQuestMark::AchievementFlagsFirst || Index >= ZkQuestMark::AchievementFlagsEnd)
        {
            Achievements->CondiCaculator(AchieveKind::BoolMark, 0);
            Achievements->CondiCaculator(AchieveKind::MarkGroups, 0);
        }
        else
        {
            Achievements->CheckUnableList();
            Achievements->ReCaculateAllAchieve();
        }
    }
    if ((Index == ZkQuestMark::GiftFlagA || Index == ZkQuestMark::GiftFlagB) && ZkGame::Ui())
        ZkGame::Ui()->RefreshTakeGiftNum();
    return true;
}

// Pairs {1-based lesson, mark}; the whole list is read before the guide's
// marks are cleared.
bool RcvLessonMarks(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // A byte count cannot exceed 255, so the array holds any list. Reading on past a short payload
    // is harmless to the guide, because Ok is tested before it is touched.
    struct FLessonMark
    {
        BYTE Lesson;
        BYTE Mark;
    } Marks[255];
    for (INT i = 0; i < Count; i++)
    {
        Marks[i].Lesson = In.Byte();
        Marks[i].Mark = In.Byte();
    }
    if (!In.Ok())
        return false;
    XQ_RookieGuideMgr* Guide = ZkGame::Guide();
    if (!Guide)
        return true;
    // The message replaces all marks: a count of 0 leaves them cleared.
    Guide->ClearRookieGuideLessonMark();
    for (INT i = 0; i < Count; i++)
    {
        // The guide counts lessons from 0, so lesson 3 of the message is its index 2.
        Guide->SetRookieGuideLessonMarkByBYTE(Marks[i].Lesson - 1, Marks[i].Mark);
        GLog->Logf(*Format("1:傳老師教學標記 = 索引:%d + 標記數值:%d", Marks[i].Lesson, Marks[i].Mark));
    }
    // The cache is filled after the last mark is set and before lessons are triggered.
    Guide->FillLessonDataToCacheArray();
    Guide->TriggerLesson(XQ_RookieGuideMgr::ERGC_AllLessons);
    return true;
}

// Learned-art mark i := 1 (a byte of the learned-art list's entries; every
// byte value names a mark inside the record).
bool RcvLearnedMark(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Index = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::MyRoleData()->LearnedMarks[Index].Mark = 1;
    return true;
}
} // namespace ZkPlayerInfo
