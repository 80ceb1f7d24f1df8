// The picture-matching game: the joining lines and their codes, the search
// for pairs left, the server's boards and action results, and the bars and
// timers of its page.
#include "../../ui/ChatFixture.h"

#include "society/games/FXqConGameMgr.h"

#include <gtest/gtest.h>

namespace
{
using Game = FXqConGameMgr;

// G is borrowed from the manager that the base fixture builds, so the base SetUp has to run before
// G is read.
class ConGame : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        G = Mgr->m_FXqConGameMgr;
    }
    // A cell with a picture (occupied) or an empty one (ID 0).
    void Put(INT X, INT Y, BYTE PicID) { G->SetMapData(X, Y, ConGame_MapData{PicID != 0, PicID, X, Y, 0}); }
    // Every cell filled with pictures that match nothing.
    void FillWithBlockers()
    {
        // Each cell gets its own number from 60 up, row by row, so no two blockers pair up. A
        // board of more than 196 cells would pass 255 and wrap to 0, which means empty.
        for (INT Y = 0; Y < Game::ROWS; Y++)
            for (INT X = 0; X < Game::COLUMNS; X++)
                Put(X, Y, BYTE(60 + Y * Game::COLUMNS + X));
    }
    // The cell pointer is used unchecked, so the coordinates must lie on the board.
    BYTE Code(INT X, INT Y) { return G->GetMapData(X, Y)->LineCode; }
    // An action result: the two values the game does not read, the kind,
    // then its data.
    void Action(WORD Kind, const std::string& Data)
    {
        // The kind sits at bytes 6 and 7 in host byte order. The zero bytes are built with an
        // explicit length, as a plain literal would end at the first of them.
        FSMessagePacket P =
            Packet(0, 0, std::string(6, '\0') + std::string(reinterpret_cast<char*>(&Kind), 2) + Data);
        G->Rcv171_5_GetActionResult(P);
    }
    void Board(BYTE Stage, const std::string& PicIDs)
    {
        // Two skipped bytes, the stage in one byte, then one picture byte per cell in row order.
        FSMessagePacket P = Packet(0, 0, std::string(2, '\0') + char(Stage) + PicIDs);
        G->Rcv171_6_GetMapDataFromServer(P);
    }
    // A board of one joinable pair of picture 1 at cells 1 and 2.
    static std::string OnePair()
    {
        // Indexes 0 and 1 are cells (0, 0) and (1, 0); the server counts the same cells from 1.
        std::string IDs(Game::CELLS, '\0');
        IDs[0] = IDs[1] = 1;
        return IDs;
    }
    // This counts every packet sent under that name, so it equals the stuck notices only while a
    // test sends nothing else through it.
    size_t StuckNotices() const { return Net->CallsTo("Send_ConGamePacket").size(); }

    Game* G = nullptr;
};

TEST_F(ConGame, AdjacentPicturesAreJoinedStraight)
{
    FillWithBlockers();
    Put(3, 5, 1);
    Put(4, 5, 1);
    // No bend is needed between neighbours, so both corners fall on the end cell, column 4.
    G->GetPoint(3, 5, 4, 5);
    const ConGame_PointData& L = G->GetAllPoint();
    EXPECT_EQ(L.Corner1X, 4);
    EXPECT_EQ(L.Corner2X, 4);
    EXPECT_EQ(Code(3, 5), 3) << "the start's neighbour to the right carries the line";
    EXPECT_EQ(Code(4, 5), 9);
    EXPECT_EQ(Game::FindDrawLineMaterial(9), 3);
    EXPECT_EQ(Game::FindDrawLineMaterial(7), -1);
}

TEST_F(ConGame, NoLineRunsAroundTheBoardsEdge)
{
    FillWithBlockers();
    Put(0, 0, 1);
    Put(15, 0, 1);
    // The blockers at columns 1 to 14 close row 0, and a way above the board does not count.
    // Corner1X of -1 reports that no line was found, while the end point is stored all the same.
    G->GetPoint(0, 0, 15, 0);
    EXPECT_EQ(G->GetAllPoint().Corner1X, -1);
    EXPECT_EQ(G->GetAllPoint().EndX, 15);
    EXPECT_TRUE(G->GetMapData(0, 0)->bOccupied) << "the picked cells are blocking again";
}

TEST_F(ConGame, OfEquallyLongLinesTheLeftOneIsDrawn)
{
    // A at (5, 3), B at (5, 5): the straight column between them blocked,
    // columns 4 and 6 free between the rows.
    FillWithBlockers();
    Put(5, 3, 1);
    Put(5, 5, 1);
    // Both side columns are opened over rows 3 to 5, which gives two detours of four steps each.
    // The blocker at (5, 4) stays and closes the direct way.
    for (INT Y = 3; Y <= 5; Y++)
    {
        Put(4, Y, 0);
        Put(6, Y, 0);
    }
    // The line runs (5, 3), (4, 3), (4, 5), (5, 5), so the first corner is in column 4 and the
    // second in row 5.
    G->GetPoint(5, 3, 5, 5);
    EXPECT_EQ(G->GetAllPoint().Corner1X, 4);
    EXPECT_EQ(G->GetAllPoint().Corner2Y, 5);
    EXPECT_EQ(Code(4, 4), Game::LINE_Vertical);
    EXPECT_EQ(Code(4, 3), 8) << "right and below";
}

TEST_F(ConGame, TheSearchTriesEachPictureWithItsFirstLaterPartnerOnly)
{
    // In server order: (0, 0), then (5, 5) walled in, then (2, 6). The
    // first and the third could join, but neither is the other's first
    // later partner.
    Put(0, 0, 5);
    Put(5, 5, 5);
    Put(2, 6, 5);
    // The four walls get the numbers 145, 165, 154 and 156, which differ from each other and from
    // picture 5, so they add no pair of their own.
    for (const auto& [X, Y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        Put(X, Y, BYTE(100 + X * 10 + Y));
    // True means that no pair was found: (0, 0) tries (5, 5), (5, 5) tries (2, 6), and the walls
    // block both.
    EXPECT_TRUE(G->AutoSearchNextStep());
    // With the middle picture gone, (2, 6) becomes the first later partner of (0, 0) and the pair
    // is found.
    Put(5, 5, 0);
    EXPECT_FALSE(G->AutoSearchNextStep());
    ASSERT_EQ(G->GetAutoSearchDataCount(), 1);
    EXPECT_EQ(G->GetAutoSearchData(0)->EndY, 6);
    EXPECT_EQ(G->GetAutoSearchData(1), nullptr);
}

TEST_F(ConGame, AStageOutsideTheGameClearsItAndTheFirstStageStartsFresh)
{
    Board(5, OnePair());
    EXPECT_TRUE(G->GetCGCountDownState());
    EXPECT_EQ(G->GetLevel(), 1);
    // The count is capped at 100, which also leaves a nonzero value to follow through the next two
    // boards.
    G->SetDoublePointNum(150);
    EXPECT_EQ(G->GetDoublePointNum(), 100);
    // The packet carries a joinable pair, yet the board ends up empty: the stage decides before
    // the pictures do.
    Board(34, OnePair());
    EXPECT_FALSE(G->GetCGCountDownState());
    EXPECT_TRUE(G->CheckCGMapEmpty());
    EXPECT_EQ(G->GetDoublePointNum(), 100) << "only the first stage forgets the aids";
    Board(4, OnePair());
    EXPECT_EQ(G->GetDoublePointNum(), 0);
    EXPECT_EQ(G->GetMapData(1, 0)->PicID, 1);
    // Neither playable board was stuck, and the board cleared by stage 34 sends no notice although
    // it has no pair left.
    EXPECT_EQ(StuckNotices(), 0u);
}

TEST_F(ConGame, AStuckBoardIsToldToTheServer)
{
    std::string IDs(Game::CELLS, '\0');
    // Two single pictures without partners: the board is not empty, but nothing on it can be
    // joined.
    IDs[0] = 1;
    IDs[5] = 2;
    Board(4, IDs);
    ASSERT_EQ(StuckNotices(), 1u);
    const std::string Wire = Net->CallsTo("Send_ConGamePacket")[0].Wire;
    // The length 10 is passed because the literal contains zero bytes.
    EXPECT_EQ(Wire.substr(Wire.size() - 10), std::string("\x06\x00\x00\x00\x00\x00\x00\x0d\x00\x00", 10));
    EXPECT_EQ(G->GetDeathState(), 1);
}

TEST_F(ConGame, ARemovalEmptiesItsCellsAndAnIndexOffTheBoardChangesNothing)
{
    Board(4, OnePair());
    // The data is a success flag and two cells counted from 1. With flag 0 the pair stays.
    Action(2, std::string("\x00\x02\x01", 3));
    EXPECT_EQ(G->GetMapData(1, 0)->PicID, 1);
    // Cell 0xc1 is 193, past the board. The other cell, 1, is valid but is kept too, so both must
    // be checked before either is emptied.
    Action(2, std::string("\x01\xc1\x01", 3));
    EXPECT_EQ(G->GetMapData(0, 0)->PicID, 1);
    Action(2, std::string("\x01\x02\x01", 3));
    EXPECT_TRUE(G->CheckCGMapEmpty());
    Action(2, std::string("\x01", 1));
    // A hundred bytes are still too few for kind 13; nothing of them may reach the board.
    Action(13, std::string(100, '\x01'));
    EXPECT_TRUE(G->CheckCGMapEmpty()) << "short action results are dropped";
}

TEST_F(ConGame, EachAidActionSetsItsCountAndAShortOneChangesNothing)
{
    struct FCase
    {
        const char* Name;
        WORD Kind;
        std::string Data;
        BYTE (Game::*Count)() const;
        BYTE Expected;
    };
    const FCase Cases[] = {
        {"11: double points", 11, std::string("\x02", 1), &Game::GetDoublePointNum, 2},
        {"12: block removals, none used", 12, std::string("\x03\x00", 2), &Game::GetDeleteBlockNum, 3},
        {"14: hints, none used", 14, std::string("\x01\x00", 2), &Game::GetHintNum, 1},
        {"15: automatic changes", 15, std::string("\x04", 1), &Game::GetAutoChangeNum, 4},
    };
    for (const FCase& Case : Cases)
    {
        // The first stage sets the aids back to 0, so no case sees the count of the one before.
        Board(4, OnePair());
        Action(Case.Kind, Case.Data);
        EXPECT_EQ((G->*Case.Count)(), Case.Expected) << Case.Name;
        // One byte less than the kind needs: the count just set must remain, not fall to 0 or take
        // a partly read value.
        Action(Case.Kind, Case.Data.substr(0, Case.Data.size() - 1));
        EXPECT_EQ((G->*Case.Count)(), Case.Expected) << Case.Name << ": cut short";
    }
}

TEST_F(ConGame, TheBarsOnlyShrinkAndALineShowsForAFifthOfASecond)
{
    // A bar of 445 for 600 seconds gives 445 * 300 / 600 = 222.5. At 400 seconds it would be about
    // 296.7, wider than now, so the second call is ignored.
    G->CalculateCDSBarWidth(300.f);
    EXPECT_FLOAT_EQ(G->GetCDSBarWidth(), 222.5f);
    G->CalculateCDSBarWidth(400.f);
    EXPECT_FLOAT_EQ(G->GetCDSBarWidth(), 222.5f);
    Board(4, OnePair());
    G->GetPoint(0, 0, 1, 0);
    G->SetCanDrawLine(1);
    // After 0.15 seconds the line is still there; the next tick brings the sum to 0.25, past 0.2,
    // and clears both the codes and the drawing flag.
    G->Tick(0.15f);
    EXPECT_NE(Code(0, 0), 0);
    G->Tick(0.1f);
    EXPECT_EQ(Code(0, 0), 0);
    EXPECT_FALSE(G->GetCanDrawLine());
}

TEST_F(ConGame, TheDoubleScoreWindowRunsItsSecondsAndEnds)
{
    Board(4, OnePair());
    G->Rcv171_4_DoublePointStart(1, 2);
    EXPECT_FLOAT_EQ(G->GetDoublePointBarWidth(), Game::FullBarWidth);
    G->Tick(1.f);
    EXPECT_TRUE(G->GetDoublePointState());
    // The sum is now 2.5 seconds and the window is over. The seconds then take the idle value
    // rather than staying at or below 0.
    G->Tick(1.5f);
    EXPECT_FALSE(G->GetDoublePointState());
    EXPECT_FLOAT_EQ(G->GetDoublePointSec(), Game::DoublePointIdleSeconds);
}
} // namespace
