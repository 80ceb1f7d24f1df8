// The natives of the mini games' pages: the picture-matching page's board,
// its picks with their lines, its hint and aids, its count-down, the block
// removal's pictures and its closing; the
// question page's list and question; the OX quiz box's texts and times;
// and joining a game's activity and adding the buttons a game page answers
// with.
#include "game/hooks/MiniGamePageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/ZkGame.h"
#include "society/activity/FTzActivity.h"
#include "society/games/FXqConGameMgr.h"
#include "society/games/FXqQAGameMgr.h"

#include <algorithm>
#include <cstring>

namespace
{
// A Big5 field of a fixed width, up to its terminator.
template <size_t N> FString Field(const char (&Text)[N])
{
    return appBig5ToString(Text, static_cast<INT>(strnlen(Text, N)));
}

FString Wide(const TCHAR* Text)
{
    return Text ? FString(Text) : FString();
}

bool OnBoard(INT X, INT Y)
{
    return X >= 0 && X < FXqConGameMgr::COLUMNS && Y >= 0 && Y < FXqConGameMgr::ROWS;
}

// Two cells in one row or column with nothing between them (the line test
// covers its ends, so it is asked for the cells between).
bool Straight(const FXqConGameMgr& G, INT X1, INT Y1, INT X2, INT Y2)
{
    if (X1 == X2 && Y1 != Y2)
    {
        const INT Low = std::min(Y1, Y2), High = std::max(Y1, Y2);
        return High - Low == 1 || G.ConnectTest(X1, Low + 1, X1, High - 1);
    }
    if (Y1 == Y2 && X1 != X2)
    {
        const INT Low = std::min(X1, X2), High = std::max(X1, X2);
        return High - Low == 1 || G.ConnectTest(Low + 1, Y1, High - 1, Y1);
    }
    return false;
}

void GetConnectGame(UObject*, void* Parms)
{
    guard(GetConnectGame);
    FGUINativeConnectGame& P = *static_cast<FGUINativeConnectGame*>(Parms);
    P = FGUINativeConnectGame();
    FXqConGameMgr* G = ZkGame::ConGame();
    if (!G)
        return;
    P.Level = G->GetLevel();
    P.bCountingDown = G->GetCGCountDownState() ? 1 : 0;
    P.CountDownBarWidth = G->GetCDSBarWidth();
    P.HintCount = G->GetHintNum();
    P.DoublePointCount = G->GetDoublePointNum();
    P.DeleteBlockCount = G->GetDeleteBlockNum();
    P.bLocked = G->GetCGLockState() ? 1 : 0;
    P.bEmpty = G->CheckCGMapEmpty() ? 1 : 0;
    P.bDoubleScore = G->GetDoublePointState() ? 1 : 0;
    P.DoubleScoreSeconds = G->GetDoublePointSec();
    for (INT Y = 0; Y < FXqConGameMgr::ROWS; ++Y)
        for (INT X = 0; X < FXqConGameMgr::COLUMNS; ++X)
            if (const ConGame_MapData* Cell = G->GetMapData(X, Y))
            {
                P.Board[Y * FXqConGameMgr::COLUMNS + X] = Cell->PicID;
                P.Pictures += Cell->PicID ? 1 : 0;
            }
    unguard;
}

void ConnectGameHint(UObject*, void* Parms)
{
    guard(ConnectGameHint);
    FGUINativeConnectHint& P = *static_cast<FGUINativeConnectHint*>(Parms);
    P = FGUINativeConnectHint();
    FXqConGameMgr* G = ZkGame::ConGame();
    if (!G)
        return;
    P.bStuck = G->AutoSearchNextStep() ? 1 : 0;
    P.Pairs = G->GetAutoSearchDataCount();
    if (const ConGame_PointData* Pair = G->GetAutoSearchData(0))
    {
        P.X1 = Pair->StartX;
        P.Y1 = Pair->StartY;
        P.X2 = Pair->EndX;
        P.Y2 = Pair->EndY;
    }
    unguard;
}

// The page's pick of two cells: the line is found and drawn into the
// cells' line codes (the page picks each cell's line picture by its code),
// then the pair goes to the server, which confirms the removal.
void PickConnectPair(UObject*, void* Parms)
{
    guard(PickConnectPair);
    FGUINativeConnectPick& P = *static_cast<FGUINativeConnectPick*>(Parms);
    FXqConGameMgr* G = ZkGame::ConGame();
    P.bSent = 0;
    if (!G || !OnBoard(P.X1, P.Y1) || !OnBoard(P.X2, P.Y2) || G->GetCGLockState())
        return;
    P.bStraight = Straight(*G, P.X1, P.Y1, P.X2, P.Y2) ? 1 : 0;
    G->GetPoint(P.X1, P.Y1, P.X2, P.Y2);
    const ConGame_PointData& Line = G->GetAllPoint();
    P.Corner1X = Line.Corner1X;
    P.Corner1Y = Line.Corner1Y;
    P.Corner2X = Line.Corner2X;
    P.Corner2Y = Line.Corner2Y;
    if (Line.Corner1X < 0)
        return;
    G->SetCanDrawLine(1);
    P.StartMaterial = FXqConGameMgr::FindDrawLineMaterial(G->GetMapData(P.X1, P.Y1)->LineCode);
    P.EndMaterial = FXqConGameMgr::FindDrawLineMaterial(G->GetMapData(P.X2, P.Y2)->LineCode);
    G->Send171_2_1_DeletePic(P.X1, P.Y1, P.X2, P.Y2);
    P.bSent = 1;
    unguard;
}

void ConnectGameAid(UObject*, void* Parms)
{
    guard(ConnectGameAid);
    const FGUINativeConnectAid& P = *static_cast<FGUINativeConnectAid*>(Parms);
    if (FXqConGameMgr* G = ZkGame::ConGame())
        G->Send171_2_1_DoSpecialEffect(static_cast<WORD>(P.Effect), static_cast<BYTE>(P.A),
                                       static_cast<WORD>(P.B), static_cast<BYTE>(P.C),
                                       static_cast<BYTE>(P.D));
    unguard;
}

// The game's whole time: the count-down bar is full at 600 seconds.
constexpr FLOAT GameSeconds = 600.f;

void ConnectGameCountDown(UObject*, void* Parms)
{
    guard(ConnectGameCountDown);
    FGUINativeConnectCountDown& P = *static_cast<FGUINativeConnectCountDown*>(Parms);
    FXqConGameMgr* G = ZkGame::ConGame();
    if (!G)
        return;
    if (P.bStart)
        G->SetCGCountDownSec(GameSeconds);
    else if (G->GetCGCountDownState() && !G->GetCGLockState())
        G->SetCGCountDownSec(std::max(0.f, G->GetCGCountDownSec() - std::max(0.f, P.Elapsed)));
    G->CalculateCDSBarWidth(G->GetCGCountDownSec());
    P.SecondsLeft = G->GetCGCountDownSec();
    P.BarWidth = G->GetCDSBarWidth();
    unguard;
}

// The board's pictures, each recorded once as it is met.
void GetConnectBlocks(UObject*, void* Parms)
{
    guard(GetConnectBlocks);
    FGUINativeConnectBlocks& P = *static_cast<FGUINativeConnectBlocks*>(Parms);
    P = FGUINativeConnectBlocks();
    FXqConGameMgr* G = ZkGame::ConGame();
    if (!G)
        return;
    G->ClearAllRecordTmpID();
    for (INT Y = 0; Y < FXqConGameMgr::ROWS; ++Y)
        for (INT X = 0; X < FXqConGameMgr::COLUMNS; ++X)
        {
            const ConGame_MapData* Cell = G->GetMapData(X, Y);
            constexpr INT Most = sizeof(P.Pictures);
            if (Cell && Cell->PicID && P.Count < Most && !G->CheckRecordTmpID(Cell->PicID))
                P.Pictures[P.Count++] = Cell->PicID;
        }
    unguard;
}

// The block removal for one of the board's pictures: the game keeps the
// picture for the server's answer; the aid's first byte names it.
void ChooseConnectBlock(UObject*, void* Parms)
{
    guard(ChooseConnectBlock);
    FGUINativeConnectBlockChoice& P = *static_cast<FGUINativeConnectBlockChoice*>(Parms);
    P.bSent = 0;
    FXqConGameMgr* G = ZkGame::ConGame();
    FGUINativeConnectBlocks Offered;
    GetConnectBlocks(nullptr, &Offered);
    if (!G || G->GetCGLockState() || P.Picture <= 0 ||
        std::find(Offered.Pictures, Offered.Pictures + Offered.Count, P.Picture) ==
            Offered.Pictures + Offered.Count)
        return;
    constexpr WORD BlockRemoval = 12;
    G->SetDeleteBlockPicID(static_cast<BYTE>(P.Picture));
    G->SetDeleteBlockState(true);
    G->Send171_2_1_DoSpecialEffect(BlockRemoval, 0, 0, static_cast<BYTE>(P.Picture), 0);
    P.bSent = 1;
    unguard;
}

void CloseConnectGame(UObject*, void*)
{
    guard(CloseConnectGame);
    if (FXqConGameMgr* G = ZkGame::ConGame())
        G->CloseConnectGame();
    unguard;
}

// ResetConnectPage: the closed page lets go of its chosen aid item and its
// death state; the page gets the death state back (always 0).
void ResetConnectPage(UObject*, void* Parms)
{
    guard(ResetConnectPage);
    INT& Death = *static_cast<INT*>(Parms);
    Death = 0;
    if (FXqConGameMgr* G = ZkGame::ConGame())
    {
        G->ClearTmpDeleteBlockData();
        G->SetDeathState(0);
        Death = G->GetDeathState();
    }
    unguard;
}

void GetQAGame(UObject*, void* Parms)
{
    guard(GetQAGame);
    FGUINativeQAGame& P = *static_cast<FGUINativeQAGame*>(Parms);
    const UBOOL bLoad = P.bLoad;
    P = FGUINativeQAGame();
    FXqQAGameMgr* G = ZkGame::QAGame();
    if (!G)
        return;
    if (bLoad)
        G->LoadQAWords();
    P.Count = G->GetQAWordCount();
    P.QuestionNo = G->GetQAGameQusNo();
    P.Narrowed[0] = G->GetQAGame2to1(0);
    P.Narrowed[1] = G->GetQAGame2to1(1);
    P.BestAnswer = G->GetQAGameBestAns();
    const FXQ_QAWords* Q = G->GetQAData();
    if (!Q)
        return;
    P.Number = Field(Q->Number);
    P.Question = Field(Q->Question);
    for (INT i = 0; i < 4; ++i)
        P.Answers[i] = Field(Q->Answer[i]);
    P.ReturnValue = 1;
    unguard;
}

void GetOXQuiz(UObject*, void* Parms)
{
    guard(GetOXQuiz);
    FGUINativeOXQuiz& P = *static_cast<FGUINativeOXQuiz*>(Parms);
    FTzActivity* A = ZkGame::Activity();
    if (!A)
        return;
    P.Text = Wide(A->GetOXQuestion(P.Question));
    P.Author = Wide(A->GetOXAuthor(P.Question));
    P.Kind = A->GetOXKindIdx(P.Question);
    P.KindTitle = Wide(A->GetOXTitleByKindIdx(P.Kind));
    P.AnswerSeconds = A->GetOXCDSec();
    P.ShowSeconds = A->GetOXShowSec();
    P.Answer = A->GetOXAns();
    P.bPlayDeath = A->GetOXPlayDeath() ? 1 : 0;
    P.DeathKind = A->GetOXDeathKind();
    unguard;
}

// The OX box's count-down starts when it shows, and it tells when it closes.
void StartOXCountDown(UObject*, void*)
{
    guard(StartOXCountDown);
    if (FTzActivity* A = ZkGame::Activity())
        A->SetOXStartCountDown();
    unguard;
}

void CloseOXBox(UObject*, void*)
{
    guard(CloseOXBox);
    if (FTzActivity* A = ZkGame::Activity())
        A->SetCloesedOXBoxUI();
    unguard;
}

// Joining as the activity's join box's yes does.
void JoinActivity(UObject*, void* Parms)
{
    guard(JoinActivity);
    const INT ID = static_cast<FGUINativeActivityJoin*>(Parms)->ActivityID;
    if (FTzActivity* A = ZkGame::Activity(); A && ID > 0 && ID <= 0xFFFF)
        A->Join(static_cast<WORD>(ID));
    unguard;
}

void AddActivityButton(UObject*, void* Parms)
{
    guard(AddActivityButton);
    const FGUINativeActivityButton& P = *static_cast<FGUINativeActivityButton*>(Parms);
    if (FTzActivity* A = ZkGame::Activity(); A && P.Command > 0 && P.Command <= 0xFFFF)
        A->AddButt(static_cast<WORD>(P.Command), P.Icon, P.Label, true, false);
    unguard;
}
} // namespace

void ZkRegisterMiniGamePageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetConnectGame"), &GetConnectGame},
        {TEXT("ConnectGameHint"), &ConnectGameHint},
        {TEXT("PickConnectPair"), &PickConnectPair},
        {TEXT("ConnectGameAid"), &ConnectGameAid},
        {TEXT("ConnectGameCountDown"), &ConnectGameCountDown},
        {TEXT("GetConnectBlocks"), &GetConnectBlocks},
        {TEXT("ChooseConnectBlock"), &ChooseConnectBlock},
        {TEXT("CloseConnectGame"), &CloseConnectGame},
        {TEXT("ResetConnectPage"), &ResetConnectPage},
        {TEXT("GetQAGame"), &GetQAGame},
        {TEXT("GetOXQuiz"), &GetOXQuiz},
        {TEXT("StartOXCountDown"), &StartOXCountDown},
        {TEXT("CloseOXBox"), &CloseOXBox},
        {TEXT("JoinActivity"), &JoinActivity},
        {TEXT("AddActivityButton"), &AddActivityButton},
    };
    ZkBindPageNatives(Natives);
}
