// The ranking boards: rank replies copied into the buffers their
// definitions lay out, the pet look of a ranked player, the reset and the
// hanging board.
#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

namespace NetRcvRankTestLocal
{
enum : WORD
{
    BOARD = 3,       // the sub id of the board
    CLASS = 2,       // its class byte
    MIXED_RANK = 40, // four bytes and a text a row
    FIXED_RANK = 41, // two bytes a row
};
const BYTE HEADER = 2;

// A column: its size and its kind (1 a text).
WORD Column(BYTE Size, BYTE Kind)
{
    return WORD(Size * 256 + Kind);
}

class RankNet : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        AddRank(MIXED_RANK, 0, BOARD, CLASS, {Column(4, 0), Column(15, 1)});
        AddRank(FIXED_RANK, 1, 7, 8, {Column(2, 0)});
    }
    void AddRank(WORD ID, INT Set, BYTE Class, BYTE SubClass, std::vector<WORD> Columns)
    {
        TopRankData R;
        R.RankID = ID;
        R.ClassID = Class;
        R.SubClassID = SubClass;
        R.Bytes[0] = HEADER;
        for (WORD C : Columns)
        {
            R.Columns.AddItem(C);
            R.WidthSum += C >> 8;
        }
        Data().RankEntries[Set].Set(ID, R);
    }
    void Ask(WORD RankID) { Data().CurrentRankPage.Fields[0] = RankID; }
    void Rank(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_Rank, Sub, Payload);
        Rcv_.RCV_Rank(P);
    }
    // A reply of the mixed board: class, header, count, then rows.
    static std::string Mixed(BYTE Count, const std::string& Rows)
    {
        return std::string(1, char(CLASS)) + "HD" + char(Count) + Rows;
    }
    static std::string MixedRow(DWORD Value, const std::string& Name) { return Le(Value, 4) + Named(Name); }
    // A reply of the class board (sub 15): class, sub-class, header, count.
    static std::string Fixed(BYTE Count, const std::string& Rows)
    {
        return std::string("\x07\x08", 2) + "hd" + char(Count) + Rows;
    }
    const BYTE* Buffer(WORD RankID)
    {
        void* const* Held = Data().RankListBuffers.Find(RankID);
        return Held ? static_cast<const BYTE*>(*Held) : nullptr;
    }
    std::string RowText(WORD RankID, INT Row) // the mixed board's text
    {
        return reinterpret_cast<const char*>(Buffer(RankID) + HEADER + 1 + Row * 19 + 4);
    }
    FZKNetRcv Rcv_;
};

TEST_F(RankNet, AReplyFillsTheBufferOfTheBoardAskedFor)
{
    Ask(MIXED_RANK);
    Rank(BOARD, Mixed(2, MixedRow(500, "李逍遙") + MixedRow(400, "趙靈兒")));
    const BYTE* B = Buffer(MIXED_RANK);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(B), 2), "HD");
    EXPECT_EQ(B[HEADER], 2);
    EXPECT_EQ(B[HEADER + 1] + B[HEADER + 2] * 256, 500);
    EXPECT_EQ(RowText(MIXED_RANK, 1), "趙靈兒");
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_TopRank 2"));
}

TEST_F(RankNet, RepliesThatChangeNothing)
{
    Ask(MIXED_RANK);
    std::string Rows;
    for (int i = 0; i < 101; i++)
        Rows += MixedRow(i + 1, "甲");
    Rank(BOARD, Mixed(101, Rows));                                      // more than 100 rows
    Rank(BOARD, std::string("\x09", 1) + "HD\x01" + MixedRow(1, "甲")); // a class with no board
    Ask(FIXED_RANK);
    Rank(BOARD, Mixed(1, MixedRow(1, "甲")));       // a board not asked for
    Rank(BOARD, std::string(1, char(CLASS)) + "H"); // cut inside the header
    EXPECT_EQ(Data().RankListBuffers.Num(), 0);
    EXPECT_TRUE(GUI->Of("update").empty());
}

TEST_F(RankNet, TheTableEndsAtAnEmptyRowABadTextOrThePayloadsEnd)
{
    Ask(FIXED_RANK);
    Rank(15, Fixed(4, Le(5, 2) + Le(6, 2) + Le(0, 2) + Le(7, 2)));
    EXPECT_EQ(Buffer(FIXED_RANK)[HEADER], 2);
    Ask(MIXED_RANK);
    Rank(BOARD, Mixed(3, MixedRow(1, "甲") + MixedRow(2, "") + MixedRow(3, "乙")));
    Rank(BOARD, Mixed(3, MixedRow(1, "甲") + MixedRow(2, std::string(15, 'x'))));
    Rank(BOARD, Mixed(3, MixedRow(1, "甲") + Le(2, 4) +
                             "\x04"
                             "ab"));
    EXPECT_EQ(GUI->Of("update ZKGUI.VORN_TopRank"),
              (std::vector<std::string>{"update ZKGUI.VORN_TopRank 2", "update ZKGUI.VORN_TopRank 1",
                                        "update ZKGUI.VORN_TopRank 1", "update ZKGUI.VORN_TopRank 1"}));
}

TEST_F(RankNet, AKeptBufferGrowsForABiggerReply)
{
    Ask(MIXED_RANK);
    Rank(BOARD, Mixed(1, MixedRow(1, "甲")));
    std::string Rows;
    for (int i = 0; i < 30; i++)
        Rows += MixedRow(i + 1, "第" + std::to_string(i));
    Rank(BOARD, Mixed(30, Rows));
    EXPECT_EQ(Buffer(MIXED_RANK)[HEADER], 30);
    EXPECT_EQ(RowText(MIXED_RANK, 29), "第29");
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_TopRank 30"));
}

TEST_F(RankNet, ARowThatOutgrowsItsBufferIsWrittenButNotShown)
{
    // A text column of size 4 still takes 15 bytes a row.
    AddRank(42, 0, 5, CLASS, {Column(4, 1)});
    Ask(42);
    Rank(5, std::string(1, char(CLASS)) + "HD\x01" + Named("甲"));
    EXPECT_TRUE(GUI->Of("update").empty());
}

TEST_F(RankNet, ThePetLookAndItsLongName)
{
    FRankPageEntry Old{};
    Data().CurrentRankPage.Entries.AddItem(Old);
    const std::string Tail = std::string(1, '\x09') + Le(77, 4) + "abcde" + char(2) + std::string(21, 'p') +
                             std::string(21, 'q') + std::string(5, 'r');
    Rank(14, Le(11, 2) + Le(12, 2) + Named("小狗") + Tail);
    const FRankPetLook& Look = Data().RankPetLook;
    EXPECT_EQ(Big5(appBig5ToString(Look.Name)), "小狗");
    EXPECT_EQ(Look.Value, 77u);
    ASSERT_EQ(Data().CurrentRankPage.Entries.Num(), 2);
    EXPECT_EQ(Data().CurrentRankPage.Entries(1).Bytes[20], 'q');
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_TopRankPetLook 0"));
    GUI->Log.clear();
    Rank(14, Le(21, 2) + Le(22, 2) + Named(std::string(14, 'n')) + Tail);
    EXPECT_EQ(Look.First + Look.Second, 43);
    EXPECT_EQ(Big5(appBig5ToString(Look.Name)), "小狗");
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(RankNet, AResetFreesTheBuffersAndTellsAnOpenPage)
{
    Ask(MIXED_RANK);
    Rank(BOARD, Mixed(1, MixedRow(1, "甲")));
    GUI->Log.clear();
    Rank(20, "");
    EXPECT_EQ(Data().RankListBuffers.Num(), 0);
    EXPECT_TRUE(GUI->Of("update").empty()) << "the page is closed";
    GGUIController->eventOpenMenu(FString(TEXT("ZKGUI.VORN_TopRank")), FString(), FString());
    Ask(MIXED_RANK);
    Rank(20, "");
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_TopRank 1040"));
}

class HangRankNet : public RankNet
{
protected:
    // The hanging board: headers of two and one bytes, a 16-bit count, rows
    // of two bytes and a text.
    void SetUp() override
    {
        RankNet::SetUp();
        HangRankInfo H;
        H.Kind = 1;
        H.Bytes[0] = 2;
        H.Bytes[1] = 1;
        H.Columns.AddItem(Column(2, 0));
        H.Columns.AddItem(Column(15, 1));
        H.WidthSum = 17;
        Data().HangingRanks.Set(1, H);
    }
    static std::string Reply(WORD Count, const std::string& Rows) { return "ABc" + Le(Count, 2) + Rows; }
    static std::string Row(WORD Value, const std::string& Name) { return Le(Value, 2) + Named(Name); }
    std::string Held()
    {
        const TArray<BYTE>& B = Data().HangRankBuffer;
        return std::string(reinterpret_cast<const char*>(B.GetData()), B.Num());
    }
};

TEST_F(HangRankNet, TheBoardIsReplacedByEachReply)
{
    Rank(16, Reply(2, Row(9, "甲") + Row(0, "乙")));
    const std::string B = Held();
    ASSERT_EQ(B.size(), 2u + 3 + 2 * 17);
    EXPECT_EQ(B.substr(0, 5), std::string("\x02\x00", 2) + "ABc");
    EXPECT_EQ(B.substr(5 + 17 + 2, 3), std::string("乙") + '\0') << "an empty row is kept";
    Rank(17, Reply(1, Row(3, "丙")));
    EXPECT_EQ(Held().size(), 2u + 3 + 17);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_TreaNews 0").size(), 2u);
}

// A count far above the rows the reply carries gives the same board as the
// true count: the buffer is held to what the payload can fill.
TEST_F(HangRankNet, ACountAboveThePayloadTakesOnlyTheRowsItCarries)
{
    Rank(16, Reply(65535, Row(9, "甲") + Row(4, "乙")));
    const std::string B = Held();
    EXPECT_EQ(B.substr(0, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(B.substr(5 + 17 + 2, 3), std::string("乙") + '\0');
    EXPECT_LE(B.size(), 2u + 3 + 3 * 17) << "not 65535 rows";
}

TEST_F(HangRankNet, ABadTextEndsTheBoardWithTheRowsRead)
{
    Rank(16, Reply(3, Row(9, "甲") + Row(1, "")));
    EXPECT_EQ(Held().substr(0, 2), std::string("\x01\x00", 2));
    Rank(16, Reply(3, Row(9, "甲") + "\x01"));
    EXPECT_EQ(Held().substr(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_TreaNews 0").size(), 2u);
}
} // namespace NetRcvRankTestLocal
