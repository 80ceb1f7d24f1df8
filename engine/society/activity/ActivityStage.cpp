// An activity from its first stage to its end: the stage messages, the
// start that clears the last activity's boards and opens the activity's
// pages, the end with the player's place, and the activity clock.
#include "society/activity/FTzActivity.h"

#include "CodePage.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/DropLog.h"
#include "data/PacketReader.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"
#include "society/activity/ActivityBomb.h"
#include "society/activity/ActivityChallengeScenes.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityNotices.h"
#include "society/games/FXqConGameMgr.h"
#include "ui/PageParts.h"

#include <cstring>

using namespace ActivityUi;

namespace
{
// Start stands at 3, so a stage number less 3 counts the stages after it: stage 4 gives 1 and
// stage 6 gives 3 in ActivityFlag. The end's 99 lies outside that run.
enum : BYTE
{
    StageStart = 3,
    StageEnd = 99,
};

const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const TCHAR* const SmallMap = TEXT("ZKGUI.ZK_NewSmallMap");
namespace ActivityStageLocal
{
const TCHAR* const QAGamePage = TEXT("ZKGUI.XQ_QAGame");
} // namespace ActivityStageLocal
// Held as Big5 bytes, so it has to pass through appBig5ToString wherever an FString is built from
// it, as in ColouredEndLine.
const char* const EndText = "活動結束";

// The page of each page game and the quiz, which Start opens.
struct FActivityPage
{
    WORD ID;
    const TCHAR* Page;
};
// Start opens a page and calls GameStart only for the IDs listed here, so a new page game needs a
// row. Both quiz IDs share one page. The bomb battle, the king alliance and the massacre have
// their own cases in Start instead.
const FActivityPage ActivityPages[] = {
    {FTzActivity::ACT_QAGame, TEXT("ZKGUI.XQ_QAGame")},
    {FTzActivity::ACT_Puzzle, TEXT("ZKGUI.XQ_Puzzle")},
    {FTzActivity::ACT_ConnectGame, TEXT("ZKGUI.XQ_ConnectGame")},
    {FTzActivity::ACT_Shoot, TEXT("ZKGUI.XQ_Shoot")},
    {FTzActivity::ACT_Bottle, TEXT("ZKGUI.XQ_ShootB")},
    {FTzActivity::ACT_Bite, TEXT("ZKGUI.XQ_Bite")},
    {FTzActivity::ACT_Flip, TEXT("ZKGUI.XQ_Flip")},
    {FTzActivity::ACT_OXQuiz, TEXT("ZKGUI.XQ_ActRank")},
    {FTzActivity::ACT_OXQuiz191, TEXT("ZKGUI.XQ_ActRank")},
    {FTzActivity::ACT_SameBlock, TEXT("ZKGUI.XQ_Same")},
    {FTzActivity::ACT_Blocky, TEXT("ZKGUI.JQ_Activity_Blocky")},
    {FTzActivity::ACT_Rotate, TEXT("ZKGUI.VORN_RotateGame")},
};

// Null is a normal answer, meaning an activity without a page of its own; Start then opens nothing
// and skips GameStart.
const TCHAR* PageOf(WORD ID)
{
    for (const FActivityPage& Entry : ActivityPages)
        if (Entry.ID == ID)
            return Entry.Page;
    return nullptr;
}

// The bomb battle's standing pages: the activity's, the guilds' and the
// players'.
const TCHAR* const BombStandingPages[] = {
    TEXT("ZKGUI.XQ_Activity_Standing"),
    TEXT("ZKGUI.XQ_Activity_GuildStanding"),
    TEXT("ZKGUI.XQ_Activity_PlayerStanding"),
};

using ZkGame::Effects;

namespace ActivityStageLocal
{
DWORD OwnRoleID()
{
    const _ZK_RoleDataType* Own = ZkGame::MyRoleData();
    return Own ? Own->Lobby.RoleID : 0;
}
} // namespace ActivityStageLocal

// The end's chat line: the text between the chat's colour codes (27 and
// three colour bytes before it, and after it the usual colour again).
FString ColouredEndLine()
{
    // The last 0 of each array is the string's terminator, which FString needs to find the end. A
    // colour byte can therefore not be 0 itself, or the code would be cut short.
    const TCHAR Before[] = {27, 255, 255, 1, 0};
    const TCHAR After[] = {27, 255, 200, 38, 0};
    return FString(Before) + appBig5ToString(EndText) + FString(After);
}

// The king alliance's end: the society no longer counts the player in it,
// with the advice to wait before changing lines. False without the society
// manager (the end goes no further then).
bool EndKingAlly()
{
    // Checked before anything is changed, so a false return leaves the flag and the pages as they
    // were.
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society)
        return false;
    Society->SetbInKingAlly(false);
    Open(TEXT("ZKGUI.ZK_MessageBox"),
         appBig5ToString("活動結束後建議您稍等3分鐘再換線，以避免獎勵無法正常發放至身上喔!"));
    Close(TEXT("ZKGUI.JQ_KingAllyRank"));
    return true;
}

// The old data and scores go before the flag is raised, so the player is never marked as in the
// alliance with the last one's scores. Without the society manager it does nothing and Start
// carries on, while End stops in that case.
void StartKingAlly()
{
    if (FXqSocietyMgr* Society = ZkGame::Society())
    {
        Society->ClearKingAllyData();
        Society->ClearKingAllyScore();
        Society->ClearMyKingAllyScore();
        Society->SetbInKingAlly(true);
    }
}
} // namespace

void FTzActivity::Stage(const FSMessagePacket& Packet)
{
    guard(FTzActivity::Stage);
    FPacketReader In(Packet);
    const WORD ID = In.Word();
    const BYTE StageNo = In.Byte();
    // GameStage gets the same packet later, so the bytes it needs for this ID and stage are
    // checked here, before any state changes. A short packet leaves the running activity
    // untouched.
    if (!In.Ok() || In.Remaining() < GameStageBytes(ID, StageNo))
    {
        ZkRcvDropped(TEXT("FTzActivity::Stage"), Packet);
        return;
    }
    ActivityID = ID;
    // The flag only rises here: after stage 5 has set it to 2, a repeated stage 4 (value 1) leaves
    // it alone. The subtraction is done as int, so a stage below 3 gives a negative number and
    // changes nothing.
    if (ActivityFlag < StageNo - StageStart)
        ActivityFlag = static_cast<BYTE>(StageNo - StageStart);
    if (StageNo == StageStart)
    {
        Start();
        return;
    }
    if (StageNo == StageEnd)
    {
        Clear();
        Yellow(EndText, 5.f);
        Chat(EndText);
        return;
    }
    // A later stage can arrive without the start stage before it. Start then runs first, so that
    // the boards are cleared and the page is open before GameStage handles the message.
    if (!bStarted)
        Start();
    // The start notice belongs to the first stage after the start, not to the start stage, which
    // has returned above. bStartShown keeps it to one showing, and the count-down is stopped
    // because the activity is now under way.
    if (!bStartShown)
    {
        Yellow("活動開始", 6.f);
        bStartShown = 1;
        CountDownLeft = 0.f;
        if (ActivityID == ACT_QAGame)
        {
            if (CI_ZkEffectMgr* Fx = Effects())
                Fx->ShowActivityStart();
            Refresh(ActivityStageLocal::QAGamePage, 0);
        }
    }
    GameStage(Packet, StageNo);
    unguard;
}

void FTzActivity::StageChange(const FSMessagePacket& Packet)
{
    guard(FTzActivity::StageChange);
    // Its three fields are read and kept nowhere.
    FPacketReader In(Packet);
    (void)In.Word();
    (void)In.Dword();
    (void)In.Byte();
    // The reads above serve this length check alone: a packet shorter than the 7 bytes of a word,
    // a double word and a byte is logged as dropped.
    if (!In.Ok())
        ZkRcvDropped(TEXT("FTzActivity::StageChange"), Packet);
    unguard;
}

// The ID has to be stored first, since the other Start takes it from ActivityID both for bStarted
// and for choosing what to open.
void FTzActivity::Start(WORD ID)
{
    ActivityID = ID;
    Start();
}

void FTzActivity::Start()
{
    // Stage and Start(WORD) both end up here with ActivityID already set. State is reset first and
    // pages are opened last, so a page that opens finds empty boards and no announcement left
    // over.
    guard(FTzActivity::Start);
    // With ID 0 bStarted is not set, so Stage would call Start again at the next message.
    if (ActivityID)
        bStarted = 1;
    ClearButt();
    std::memset(PlayerScoreBoard, 0, sizeof(PlayerScoreBoard));
    std::memset(GroupScoreBoard, 0, sizeof(GroupScoreBoard));
    std::memset(StartArea, 0, sizeof(StartArea));
    MyScore = 0;
    MsgActivityID = 0;
    bMsgShown = 0;
    MsgCountDown = 0.f;
    EntryCountDown = 0.f;
    Refresh(MainMenu, ZkMainMenuPage::ActivityButtons);
    Refresh(SmallMap, ZkSmallMapPage::Activity);
    // The counterpart is DestroyActivityTexture in End.
    if (CI_ZkEffectMgr* Fx = Effects())
        Fx->InitActivityTexture();
    switch (ActivityID)
    {
    case ACT_Bomb:
        for (const TCHAR* Page : BombStandingPages)
            Open(Page);
        // Comes after the ClearButt above, so the bomb button is added to a fresh set.
        AddButt(ActivityBomb::BombEffect, TEXT("p100"), appBig5ToString("丟擲炸彈"), false, true);
        break;
    case ACT_KingAlly:
        StartKingAlly();
        break;
    case ACT_Massacre:
        Open(TEXT("ZKGUI.JQ_Massacre"));
        break;
    default:
        // GameStart follows Open, so the page is there when the game begins. An ID without a row
        // in ActivityPages gets only the common reset above.
        if (const TCHAR* Page = PageOf(ActivityID))
        {
            Open(Page);
            GameStart();
        }
        break;
    }
    unguard;
}

// Works from the ID it is given and not from ActivityID. The king alliance and the connect game
// need their managers: without them it returns before the messages and Clear.
void FTzActivity::End(WORD ID)
{
    guard(FTzActivity::End);
    if (ID == ACT_KingAlly && !EndKingAlly())
        return;
    if (ID == ACT_ConnectGame)
    {
        FXqConGameMgr* ConGame = ZkGame::ConGame();
        if (!ConGame)
            return;
        ConGame->SetCGLockState(false);
    }
    if (ID == ACT_Rotate)
        RotateEnd = ActivityGames::RotateEnds::Ended;
    if (CI_ZkEffectMgr* Fx = Effects())
        Fx->DestroyActivityTexture();
    Yellow(EndText, 5.f);
    Chat(ColouredEndLine());
    if (ShowUI())
    {
        const DWORD Own = ActivityStageLocal::OwnRoleID();
        INT Place = 0;
        // The board's order is the ranking, so the place is the index plus 1: a match at index 2
        // gives place 3. Place stays 0 when the player is not among the BoardSize entries, and it
        // also stops the loop at the first match.
        for (INT i = 0; i < BoardSize && !Place; ++i)
            if (PlayerScoreBoard[i].RoleID == Own)
                Place = i + 1;
        if (Place)
            Chat(Format("<恭喜您在本次活動獲得第%d名>", Place));
        else
            Chat("<您在本次活動未得到名次，請再努力>");
    }
    // Clear comes last, after the player's place has been read from the score board.
    Clear();
    unguard;
}

void FTzActivity::setActivityTime(BYTE Minutes, BYTE Mode)
{
    guard(FTzActivity::setActivityTime);
    if (Mode == ActivityCode::TimeToStart)
    {
        const FString Text = Format("活動將於 %d 分鐘後開始", Minutes);
        // In the last minute the text is shown for just 3 seconds and a count-down takes over: 1
        // minute gives 1 * 60 - 1 = 59 seconds. Otherwise the text stays for 30 seconds.
        if (ShowETA() && Minutes < 2)
        {
            Yellow(Text, 3.f);
            CountDown(static_cast<FLOAT>(Minutes * 60 - 1), false, 0.f);
        }
        else
            Yellow(Text, 30.f);
    }
    else if (Mode == ActivityCode::TimeRunning)
    {
        // The first running-time message stores the total and nothing else. The last minute's
        // count-down needs a later message, so an activity whose first message already says 1
        // minute gets none.
        if (ActivityTimeTotal == 0)
            ActivityTimeTotal = Minutes;
        else if (Minutes == 1 && ZkActivityScene::CountsDownLastMinute(ActivityID))
            CountDown(60.f, true, 0.f);
    }
    // The clock shows the minute that has just begun: 5 minutes left becomes 4 minutes and 59
    // seconds. Tick lowers the seconds and stops at 0; the minutes change with the next message.
    ActivityTime.Minutes = static_cast<BYTE>(Minutes - 1);
    ActivityTime.Seconds = 59.f;
    unguard;
}
