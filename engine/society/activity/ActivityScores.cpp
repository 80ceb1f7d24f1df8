// The activity's score boards on its pages: which page each activity's
// board refresh goes to, and the final score's end picture.
#include "society/activity/FTzActivity.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/SocietyNotices.h"
#include "society/activity/ActivityGamePages.h"
#include "society/games/ConGamePageCodes.h"
#include "society/games/FXqConGameMgr.h"
#include "society/games/FXqQAGameMgr.h"

namespace
{
// Sends a score change to the page that shows it, chosen by the running activity's ID.
// refreshScore handles the bomb, question and connect games on their own and looks the other page
// games up in a table of page names and redraw codes. The question game differs in that its
// manager holds a copy of the boards, which is filled from FTzActivity's before its page redraws.
// ShowScore serves the end of an activity: it locks the connect game and shows the end picture.
enum EBoardType : BYTE
{
    BOARD_Player = 1,
    BOARD_Group = 2,
    BOARD_Other = 3,
};

const TCHAR* const QAGamePage = TEXT("ZKGUI.XQ_QAGame");
const TCHAR* const ConnectGamePage = TEXT("ZKGUI.XQ_ConnectGame");

// The page games: their page and the code that redraws its board.
const struct
{
    WORD ActivityID;
    const TCHAR* Page;
    INT What;
} GamePages[] = {
    {FTzActivity::ACT_Shoot, TEXT("ZKGUI.XQ_Shoot"), 401},
    {FTzActivity::ACT_Bottle, TEXT("ZKGUI.XQ_ShootB"), 401},
    {FTzActivity::ACT_Bite, TEXT("ZKGUI.XQ_Bite"), 401},
    {FTzActivity::ACT_Flip, TEXT("ZKGUI.XQ_Flip"), 501},
    {FTzActivity::ACT_SameBlock, TEXT("ZKGUI.XQ_Same"), 501},
    {FTzActivity::ACT_Blocky, TEXT("ZKGUI.JQ_Activity_Blocky"), 501},
};

// The question game keeps its own copy of a board: each entry goes over
// and the page redraws after every one.
template <class Entry, class ToID>
void CopyToQAGame(const Entry (&Board)[FTzActivity::BoardSize], FXqQAGameMgr::FBoardEntry* Into,
                  INT EntryDone, ToID ID)
{
    for (INT i = 0; i < FTzActivity::BoardSize; i++)
    {
        // The two boards name their owner in different fields, so the caller's ID function picks
        // it: RoleID for players, ID for groups.
        Into[i] = FXqQAGameMgr::FBoardEntry{Board[i].Kind, ID(Board[i]), static_cast<DWORD>(Board[i].Score)};
        SocietyUi::Refresh(QAGamePage, QAPageCode::BoardEntry);
        SocietyUi::Refresh(QAGamePage, EntryDone);
    }
}

void RefreshQAGame(const FTzActivity& Act, BYTE Type)
{
    FXqQAGameMgr* QA = ZkGame::QAGame();
    // The other board is not copied, so its redraw goes out even without a question game manager.
    // The player and group boards need the manager and are skipped without it.
    if (Type == BOARD_Other)
        SocietyUi::Refresh(QAGamePage, QAPageCode::OtherBoard);
    else if (Type == BOARD_Player && QA)
        CopyToQAGame(Act.PlayerScoreBoard, QA->PlayerBoard, QAPageCode::PlayerBoardEntry,
                     [](const FPlayerScoreEntry& E) { return E.RoleID; });
    else if (Type == BOARD_Group && QA)
        CopyToQAGame(Act.GroupScoreBoard, QA->GroupBoard, QAPageCode::GroupBoardEntry,
                     [](const FGroupScoreEntry& E) { return static_cast<DWORD>(E.ID); });
}
} // namespace

void FTzActivity::refreshScore(BYTE Type)
{
    guard(FTzActivity::refreshScore);
    switch (ActivityID)
    {
    case ACT_Bomb:
        // The bomb game has three standing pages; all are told, whichever board Type names.
        for (const TCHAR* Page : {TEXT("ZKGUI.XQ_Activity_Standing"), TEXT("ZKGUI.XQ_Activity_GuildStanding"),
                                  TEXT("ZKGUI.XQ_Activity_PlayerStanding")})
            SocietyUi::Refresh(Page, 255);
        return;
    case ACT_QAGame:
        RefreshQAGame(*this, Type);
        return;
    case ACT_ConnectGame:
        // The connect game's page is told only while it is open; the other cases do not ask.
        if (ZkUi::PageOpen(ConnectGamePage))
            SocietyUi::Refresh(ConnectGamePage, ConGamePage::Score);
        return;
    default:
        // Type plays no part here: the page gets its one redraw code. An activity missing from the
        // table refreshes nothing.
        for (const auto& Game : GamePages)
            if (Game.ActivityID == ActivityID)
                SocietyUi::Refresh(Game.Page, Game.What);
    }
    unguard;
}

// Closes the activity's play. The effect manager may be missing, in which case the connect game is
// still locked but no end picture appears.
void FTzActivity::ShowScore()
{
    guard(FTzActivity::ShowScore);
    if (!ZkGame::Root())
        return;
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (ActivityID == ACT_ConnectGame)
    {
        FXqConGameMgr* Connect = ZkGame::ConGame();
        if (!Connect)
            return;
        // Locks the connect game and turns block deletion off before the page is told, so a redraw
        // finds the final state.
        Connect->SetCGLockState(true);
        Connect->SetDeleteBlockState(false);
        if (ZkUi::PageOpen(ConnectGamePage))
            SocietyUi::Refresh(ConnectGamePage, ConGamePage::BlockRemoval);
    }
    else if (ActivityID == ACT_Blocky && Effects)
        Effects->ShowActivityEnd();
    // Activities that ShowUI refuses, such as 2 or 4, get no end picture from here.
    if (Effects && ShowUI())
        Effects->ShowActivityEnd();
    unguard;
}
