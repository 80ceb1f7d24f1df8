// The mini games' page natives over the games: the picture-matching board
// from the server's stage to the page's pick, its line and the removal it
// asks for, to the server's confirmation that empties the board; the hint's
// pair and a stuck board; the question page's list loaded and its question
// read with the best answer the activity set.
#include "../../ui/ChatFixture.h"

#include "game/hooks/MiniGamePageRecords.h"
#include "society/games/FXqConGameMgr.h"
#include "society/games/FXqQAGameMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Game = FXqConGameMgr;

class MiniGamePageNatives : public ChatTest
{
protected:
    template <class P> void Call(const TCHAR* Name, P& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    }
    // The server's first playing stage with pictures at server cells.
    void Board(const std::vector<std::pair<INT, BYTE>>& Pictures)
    {
        std::string IDs(Game::CELLS, '\0');
        for (const auto& [Cell, Picture] : Pictures)
            IDs[Cell - 1] = char(Picture);
        FSMessagePacket P = Packet(0, 0, std::string(2, '\0') + char(4) + IDs);
        Mgr->m_FXqConGameMgr->Rcv171_6_GetMapDataFromServer(P);
    }
    void Action(WORD Kind, const std::string& Data)
    {
        FSMessagePacket P =
            Packet(0, 0, std::string(6, '\0') + std::string(reinterpret_cast<const char*>(&Kind), 2) + Data);
        Mgr->m_FXqConGameMgr->Rcv171_5_GetActionResult(P);
    }
    void Removed(BYTE Cell1, BYTE Cell2) { Action(2, std::string{char(Cell1), char(Cell2), char(0)}); }
    FGUINativeConnectCountDown CountDown(bool bStart, FLOAT Elapsed)
    {
        FGUINativeConnectCountDown C;
        C.bStart = bStart;
        C.Elapsed = Elapsed;
        Call(TEXT("ConnectGameCountDown"), C);
        return C;
    }
    FGUINativeConnectGame Read()
    {
        FGUINativeConnectGame B;
        Call(TEXT("GetConnectGame"), B);
        return B;
    }
};

TEST_F(MiniGamePageNatives, APickedPairIsJoinedSentAndGoneOnceTheServerConfirmsIt)
{
    // Cells (2,2) and (2,5) of picture 7: a column with empty cells between.
    Board({{16 * 2 + 2 + 1, 7}, {16 * 5 + 2 + 1, 7}});
    FGUINativeConnectGame B = Read();
    EXPECT_EQ(B.Pictures, 2);
    EXPECT_EQ(B.bCountingDown, 1);
    EXPECT_EQ(B.Board[16 * 2 + 2], 7);

    FGUINativeConnectHint Hint;
    Call(TEXT("ConnectGameHint"), Hint);
    EXPECT_EQ(Hint.bStuck, 0);
    EXPECT_EQ(Hint.Pairs, 1);
    EXPECT_EQ(std::vector<INT>({Hint.X1, Hint.Y1, Hint.X2, Hint.Y2}), std::vector<INT>({2, 2, 2, 5}));

    Net->Calls.clear();
    FGUINativeConnectPick Pick{2, 2, 2, 5};
    Call(TEXT("PickConnectPair"), Pick);
    EXPECT_EQ(Pick.bStraight, 1);
    EXPECT_EQ(Pick.bSent, 1);
    EXPECT_NE(Pick.StartMaterial, -1) << "the ends carry a line picture";
    EXPECT_EQ(Net->CallsTo("Send_ConGameCommand"),
              (std::vector<FNetCall>{{"Send_ConGameCommand", {2, 6, 0, 0, 1, 35, 83}}}));
    EXPECT_EQ(Read().Pictures, 2) << "the server removes the pair";

    Removed(35, 83);
    B = Read();
    EXPECT_EQ(B.Pictures, 0);
    EXPECT_EQ(B.bEmpty, 1);
}

TEST_F(MiniGamePageNatives, AStuckBoardHasNoHintAndAPairWithoutALineIsNotSent)
{
    // Picture 1 at (0,0) and (2,0), walled in by pictures that match nothing.
    std::vector<std::pair<INT, BYTE>> Cells = {{1, 1}, {3, 1}, {2, 90}, {17, 91}, {18, 92}, {19, 93}};
    Board(Cells);
    FGUINativeConnectHint Hint;
    Call(TEXT("ConnectGameHint"), Hint);
    EXPECT_EQ(Hint.bStuck, 1);
    Net->Calls.clear();
    FGUINativeConnectPick Pick{0, 0, 2, 0};
    Call(TEXT("PickConnectPair"), Pick);
    EXPECT_EQ(Pick.Corner1X, -1);
    EXPECT_EQ(Pick.bSent, 0);
    EXPECT_TRUE(Net->CallsTo("Send_ConGameCommand").empty());
    FGUINativeConnectPick Outside{0, 0, 16, 0};
    Call(TEXT("PickConnectPair"), Outside);
    EXPECT_EQ(Outside.bSent, 0) << "a cell off the board";
}

// The page's count-down: full at the first board, the page's time taken
// off while the board is not locked, the bar shrinking with it.
TEST_F(MiniGamePageNatives, TheCountDownRunsFromTheGamesTimeWhileTheBoardIsNotLocked)
{
    Board({{1, 7}, {2, 7}});
    FGUINativeConnectCountDown C = CountDown(true, 0.f);
    EXPECT_FLOAT_EQ(C.SecondsLeft, 600.f);
    EXPECT_FLOAT_EQ(C.BarWidth, 445.f);
    C = CountDown(false, 300.f);
    EXPECT_FLOAT_EQ(C.SecondsLeft, 300.f);
    EXPECT_FLOAT_EQ(C.BarWidth, 222.5f);
    EXPECT_FLOAT_EQ(Read().CountDownBarWidth, 222.5f) << "the board's bar is the same";
    Mgr->m_FXqConGameMgr->SetCGLockState(true);
    EXPECT_FLOAT_EQ(CountDown(false, 100.f).SecondsLeft, 300.f) << "a locked board waits";
    Mgr->m_FXqConGameMgr->SetCGLockState(false);
    C = CountDown(false, 400.f);
    EXPECT_FLOAT_EQ(C.SecondsLeft, 0.f);
    EXPECT_FLOAT_EQ(C.BarWidth, 0.f);
}

// The block removal: each picture offered once, in board order; only an
// offered one is asked for, and the server's yes takes all its cells.
TEST_F(MiniGamePageNatives, TheBlockRemovalOffersEachPictureOnceAndTheServersYesRemovesIt)
{
    Board({{1, 9}, {2, 7}, {40, 9}, {41, 7}, {100, 9}, {150, 9}});
    FGUINativeConnectBlocks Blocks;
    Call(TEXT("GetConnectBlocks"), Blocks);
    EXPECT_EQ(std::vector<INT>(Blocks.Pictures, Blocks.Pictures + Blocks.Count), std::vector<INT>({9, 7}));

    Net->Calls.clear();
    FGUINativeConnectBlockChoice Other{5};
    Call(TEXT("ChooseConnectBlock"), Other);
    EXPECT_EQ(Other.bSent, 0) << "not on the board";
    FGUINativeConnectBlockChoice Nine{9};
    Call(TEXT("ChooseConnectBlock"), Nine);
    EXPECT_EQ(Nine.bSent, 1);
    EXPECT_EQ(Net->CallsTo("Send_ConGamePacket").size(), 1u);
    EXPECT_EQ(Read().Pictures, 6) << "the server removes the block";

    Action(12, std::string{char(1), char(1)});
    const FGUINativeConnectGame B = Read();
    EXPECT_EQ(B.Pictures, 2);
    EXPECT_EQ(B.DeleteBlockCount, 1);
    EXPECT_EQ(B.Board[0], 0);
    EXPECT_EQ(B.Board[1], 7);
}

TEST_F(MiniGamePageNatives, AFullBoardOffersTwentyPictures)
{
    std::vector<std::pair<INT, BYTE>> Cells;
    for (INT i = 1; i <= 25; i++)
        Cells.push_back({i, BYTE(i)});
    Board(Cells);
    FGUINativeConnectBlocks Blocks;
    Call(TEXT("GetConnectBlocks"), Blocks);
    EXPECT_EQ(Blocks.Count, 20);
    EXPECT_EQ(Blocks.Pictures[19], 20);
}

TEST_F(MiniGamePageNatives, TheQuestionPageLoadsTheListAndReadsTheQuestionAndTheBestAnswer)
{
    FGUINativeQAGame Q;
    Call(TEXT("GetQAGame"), Q);
    EXPECT_EQ(Q.ReturnValue, 0) << "nothing before the list is loaded";

    std::string Bytes("\x02\x00", 2);
    for (const char* Text : {"A?", "B?"})
    {
        FXQ_QAWords R{};
        std::copy(Text, Text + 2, R.Question);
        std::reverse(R.Question, R.Question + sizeof(R.Question));
        R.Answer[2][0] = 'c';
        std::reverse(R.Answer[2], R.Answer[2] + sizeof(R.Answer[2]));
        Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
    }
    WriteData("XQ_QA_C.dat", Bytes);
    Mgr->m_FXqQAGameMgr->SetQAGameQusNo(1);
    Mgr->m_FXqQAGameMgr->SetQAGameBestAns(3);
    Q.bLoad = 1;
    Call(TEXT("GetQAGame"), Q);
    ASSERT_EQ(Q.ReturnValue, 1);
    EXPECT_EQ(Q.Count, 2);
    EXPECT_EQ(Q.QuestionNo, 1);
    EXPECT_EQ(ZkTest::Big5(Q.Question), "B?");
    EXPECT_EQ(ZkTest::Big5(Q.Answers[2]), "c");
    EXPECT_EQ(Q.BestAnswer, 3);
}
} // namespace
