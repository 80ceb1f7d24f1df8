// The scenario tree's missions and their states, the rank boards' two sets,
// the hanging boards and the owned titles; files built from their layouts,
// some claiming more than they hold.
#include "ChatFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Builds the scenario, rank and hanging-board files byte by byte, lets the model load them and
// checks what it kept. The helpers take their counts apart from the records, so a file can claim
// more than it holds or end inside a record. Mission states are asked for in two ways: with the
// Role of the fixture, whose flags come from this set, and with the player's own record. Some
// tests write a file again and call its loader, which must replace what was loaded before.
std::set<WORD> GFlags;
// A plain function over a global set, because Role.FlagSet is given a function address and that
// cannot carry any state.
bool FlagSet(WORD Flag)
{
    return GFlags.count(Flag) != 0;
}

// The four bytes of V as they lie in memory, which is how the file stores a count.
std::string U32(DWORD V)
{
    return std::string(reinterpret_cast<const char*>(&V), 4);
}

// All nodes belong to group 7, the group of title 2, so they all end up in that title's list.
_MyNode Node(WORD ID, WORD MinLevel, WORD DoneFlag, BYTE Career = 0, WORD Prerequisite = 0)
{
    _MyNode N{};
    N.NodeID = ID;
    N.GroupID = 7;
    N.MinLevel = MinLevel;
    N.DoneFlag = DoneFlag;
    N.Career = Career;
    N.Prerequisites[0] = Prerequisite;
    return N;
}

// ScenarioTree.dat: titles, skipped words, nodes; each count as given.
std::string Tree(const std::vector<_NodeTitle>& Titles, const std::vector<_MyNode>& Nodes, DWORD TitleCount,
                 DWORD NodeCount)
{
    std::string Out = U32(TitleCount);
    for (const _NodeTitle& T : Titles)
        Out.append(reinterpret_cast<const char*>(&T), sizeof(T));
    // The part the loader skips: a count of 2 and then two words of two bytes each.
    Out += U32(2) + std::string(4, '\x05');
    Out += U32(NodeCount);
    for (const _MyNode& N : Nodes)
        Out.append(reinterpret_cast<const char*>(&N), sizeof(N));
    return Out;
}

// A Rank.dat record: rank ID, class, sub-class and C columns (C may claim
// more than six).
std::string RankRecord(WORD RankID, BYTE Class, BYTE SubClass, BYTE Columns)
{
    // The six column pairs fill bytes 103 to 114, the end of the record. They are written whatever
    // count Columns claims.
    std::string R(115, '\0');
    std::memcpy(&R[0], &RankID, 2);
    R[2] = char(Class);
    R[20] = char(SubClass);
    R[102] = char(Columns);
    for (INT i = 0; i < 6; i++)
    {
        R[103 + 2 * i] = char(10 + i); // W
        R[104 + 2 * i] = char(i);      // V
    }
    return R;
}

// Two bytes that stay zero, then the count as a word, then the records.
std::string Counted(WORD Count, const std::string& Records)
{
    return std::string(2, '\0') + std::string(reinterpret_cast<const char*>(&Count), 2) + Records;
}

class ScenarioRanks : public ChatTest
{
protected:
    void WriteFiles() override
    {
        const _NodeTitle Story{2, 7, {}};
        const _NodeTitle Other{3, 9, {}};
        const std::vector<_MyNode> Nodes = {
            Node(1, 30, 100),      // row 0: level 30
            Node(2, 0, 101, 0, 3), // row 1: done, its prerequisite 3 not
            Node(3, 0, 102),       // row 2: the prerequisite
            Node(4, 0, 103, 5),    // row 3: every career but 2
            Node(5, 0, 104, 0, 3), // row 4: waits for 3
            Node(6, 0, 0, 0),      // row 5: a second mark in progress
        };
        // Only the stored copy of row 5 gets a second mark, ID 300 with value 4; the mission
        // counts as in progress when the role holds that same pair.
        std::vector<_MyNode> Stored = Nodes;
        Stored[5].SecondMark = 300;
        Stored[5].SecondValue = 4;
        // The node count claims more than the file holds: whole records stay.
        WriteData("ScenarioTree.dat", Tree({Story, Other}, Stored, 2, 5000) + std::string(100, '\x01'));
        // Record 2 claims nine columns where six fit, and the last record is cut to 60 of its 115
        // bytes.
        WriteData("Rank.dat",
                  Counted(8, RankRecord(1, 1, 1, 2) + RankRecord(2, 1, 2, 9) + RankRecord(3, 2, 1, 0) +
                                 RankRecord(100, 1, 1, 0) + RankRecord(101, 1, 1, 0) +
                                 RankRecord(150, 4, 4, 0) + RankRecord(130, 4, 5, 0) +
                                 RankRecord(140, 4, 6, 0).substr(0, 60)));
        // HangRank.dat: kind, byte, 15, 3 × 11, 2, 11 bytes, C and C columns.
        const auto Hang = [](BYTE Kind, BYTE Columns)
        {
            // The fixed part is 63 bytes, and the column count makes it 64. Each column then adds
            // two bytes.
            std::string R(1 + 1 + 15 + 33 + 2 + 11, '\0');
            R[0] = char(Kind);
            R += char(Columns);
            for (INT i = 0; i < Columns; i++)
                R += std::string{char(20 + i), char(i)};
            return R;
        };
        // The third board claims 200 columns but is cut at 80 bytes: after the 64 fixed ones just
        // 8 pairs are left.
        WriteData("HangRank.dat", Counted(3, Hang(4, 1) + Hang(9, 3) + Hang(12, 200).substr(0, 80)));
        WriteTitles({{1, "新手"}, {9, "俠客"}});
    }
    void SetUp() override
    {
        ChatTest::SetUp();
        // The set is global and would otherwise carry flags over from the test before.
        GFlags.clear();
        Role.Level = 50;
        Role.Career = 1;
        Role.FlagSet = &FlagSet;
    }
    // Asks about title 2, which holds all the nodes, for the fixture's Role and not the player's
    // own.
    INT State(WORD Row) { return Data().GetMissionState(2, Row, Role); }
    FMissionRole Role;
};

TEST_F(ScenarioRanks, WholeRecordsAreKeptWhateverTheCountsClaim)
{
    EXPECT_EQ(Data().ScenarioNodeTitles.Num(), 2);
    ASSERT_NE(Data().f_GetNodeDataByID(2), nullptr);
    EXPECT_EQ(Data().f_GetNodeDataByID(2)->Num(), 6);
    // A known title without nodes has an empty list, while an unknown one, such as 5, gives null.
    EXPECT_EQ(Data().f_GetNodeDataByID(3)->Num(), 0);
    EXPECT_EQ(Data().f_GetNodeDataByID(5), nullptr);
    EXPECT_EQ(Data().f_GetTitleIDByNodeID(7), 2);
    EXPECT_EQ(Data().f_GetTitleIDByNodeID(8), 0);
    ASSERT_NE(Data().f_GetNodeData(2, 4), nullptr);
    EXPECT_EQ(Data().f_GetNodeData(2, 4)->Career, 5);
    EXPECT_EQ(Data().ScenarioNodes.FindRef(300), 7); // keyed by the second mark
    TArray<const _NodeTitle*> Titles;
    Data().f_GetNodeTitleByTitleID(3, Titles);
    EXPECT_EQ(Titles.Num(), 1);
}

TEST_F(ScenarioRanks, ATitleCountPastTheFileKeepsTheWholeTitles)
{
    const _NodeTitle Story{2, 7, {}};
    // The file ends after the count word, two titles of 16 bytes and 5 more bytes, though it
    // claims 1000 titles. The second load also drops the six nodes of the first.
    WriteData("ScenarioTree.dat", Tree({Story, Story}, {}, 1000, 0).substr(0, 4 + 2 * 16 + 5));
    Data().f_LoadScnerioFile();
    EXPECT_EQ(Data().ScenarioNodeTitles.Num(), 2);
    EXPECT_EQ(Data().f_GetNodeDataByID(2)->Num(), 0);
}

TEST_F(ScenarioRanks, MissionStatesFollowLevelCareerFlagsAndMarks)
{
    // The states are 0 for not open, 1 for open, 2 for in progress, 3 for done, and -1 when there
    // is no such row or title. Level comes before the done flag, so row 0 is 0 at level 29 even
    // with flag 100 set.
    GFlags = {100, 101};
    Role.Level = 29;
    EXPECT_EQ(State(0), 0); // level 29 below 30, though done
    Role.Level = 30;
    EXPECT_EQ(State(0), 3);
    // The done flag comes before the prerequisite: flag 101 is enough although node 3 is not done.
    EXPECT_EQ(State(1), 3); // done before its prerequisite
    EXPECT_EQ(State(4), 0); // its prerequisite is not done
    // Flag 102 marks node 3 as done, which opens row 4.
    GFlags.insert(102);
    EXPECT_EQ(State(4), 1);
    EXPECT_EQ(State(6), -1);
    EXPECT_EQ(Data().GetMissionState(0, 0, Role), -1);
    for (BYTE Career = 0; Career <= 5; Career++)
    {
        Role.Career = Career;
        EXPECT_EQ(State(3), Career == 2 ? 0 : 1) << int(Career);
    }
    // A mark counts only if both ID and value match: {300, 5} leaves the mission open, {300, 4}
    // puts it in progress.
    Role.Marks[3] = {300, 5};
    EXPECT_EQ(State(5), 1); // the second mark's value differs
    Role.Marks[3] = {300, 4};
    EXPECT_EQ(State(5), 2);
}

TEST_F(ScenarioRanks, TheOwnRolesStateComesFromItsRecord)
{
    _ZK_RoleDataType* Own = Mgr->GetMyRoleData();
    ASSERT_NE(Own, nullptr);
    // This overload takes no role and reads the level from the player's own record.
    Own->Lobby.Level = 29;
    EXPECT_EQ(Data().GetMissionState(2, 0), 0) << "level 29 below 30";
    Own->Lobby.Level = 30;
    EXPECT_EQ(Data().GetMissionState(2, 0), 1);
    EXPECT_EQ(Data().GetMissionState(2, 3), 1) << "no career: restriction 5 lets it through";
    EXPECT_EQ(Data().GetMissionState(2, 5), 1);
    Own->DynaMarks[99] = {300, 4, 0};
    EXPECT_EQ(Data().GetMissionState(2, 5), 2) << "the hundredth mark is scanned";
    // Cleared first, or entry 99 would still match and hide the result for entry 100.
    Own->DynaMarks[99] = {};
    Own->DynaMarks[100] = {300, 4, 0};
    EXPECT_EQ(Data().GetMissionState(2, 5), 1) << "the hundred and first is not";
    EXPECT_EQ(Data().GetMissionState(2, 6), -1);
}

TEST_F(ScenarioRanks, CareerRestrictions)
{
    // R is the mission's restriction and P the role's career. Restriction 0 lets anyone in, 1
    // admits career 1 but not 2, and 4 turns career 1 away but admits 2.
    const struct
    {
        BYTE R, P;
        bool Allowed;
    } Cases[] = {{0, 3, true},  {1, 1, true}, {1, 2, false}, {4, 1, false}, {4, 2, true},
                 {6, 3, false}, {7, 4, true}, {7, 1, false}, {8, 5, true},  {9, 2, true}};
    for (const auto& C : Cases)
        EXPECT_EQ(FZkGUIDataMgr::CareerAllowed(C.R, C.P), C.Allowed) << int(C.R) << "/" << int(C.P);
}

TEST_F(ScenarioRanks, RankBoardsSplitIntoTwoSetsByTheirIDs)
{
    // 1, 2, 3 in the first set; 100, 101, 150 and 130 in the second; the
    // record cut short is not kept.
    EXPECT_EQ(Data().RankEntries[0].Num(), 3);
    EXPECT_EQ(Data().RankEntries[1].Num(), 4);
    // Records 1 and 100 share class 1 and sub-class 1; they do not clash because each lookup
    // searches its own set.
    EXPECT_EQ(Data().GetTopRankID(1, 1), 1);
    EXPECT_EQ(Data().GetCTopRankID(1, 1), 100);
    EXPECT_EQ(Data().GetTopRankID(9, 9), 0);
    // Count is the number of boards in the class within that set: 1 and 2 in the first, 100 and
    // 101 in the second.
    EXPECT_EQ(Data().RankClasses[0].Find(1)->Count, 2);
    EXPECT_EQ(Data().RankClasses[1].Find(1)->Count, 2);
    // Two columns used of six; a count of nine is six.
    const TopRankData& First = *Data().RankEntries[0].Find(1);
    EXPECT_EQ(First.Columns.Num(), 2);
    // A column packs its first byte above its second: 11 * 256 + 1 = 2817. WidthSum adds the first
    // bytes of the columns in use, 10 + 11 = 21.
    EXPECT_EQ(First.Columns(1), 11 * 256 + 1);
    EXPECT_EQ(First.WidthSum, 21);
    EXPECT_EQ(Data().RankEntries[0].Find(2)->Columns.Num(), 6);
    EXPECT_EQ(Data().RankEntries[0].Find(3)->SubClassID, 1);
}

TEST_F(ScenarioRanks, RankIDsBelowTheReferenceStayInTheFirstSet)
{
    // The order in the file does not decide the set: 50 comes before 10 and still goes to the
    // second. Within a set the file's order is kept, as with 15 and 5.
    const struct
    {
        std::vector<WORD> IDs;
        std::vector<WORD> First;
    } Cases[] = {{{1, 2, 3, 100, 101}, {1, 2, 3}}, {{50, 10}, {10}}, {{15, 5}, {15, 5}}};
    for (const auto& C : Cases)
    {
        std::string Records;
        for (WORD ID : C.IDs)
            Records += RankRecord(ID, 1, 1, 0);
        WriteData("Rank.dat", Counted(WORD(C.IDs.size()), Records));
        Data().LoadTopRankData();
        std::vector<WORD> First;
        for (const auto& Pair : Data().RankEntries[0])
            First.push_back(Pair.Key);
        EXPECT_EQ(First, C.First);
        // The two sets together hold exactly the records of this file, so none was lost and none
        // stayed from the load before.
        EXPECT_EQ(Data().RankEntries[0].Num() + Data().RankEntries[1].Num(), INT(C.IDs.size()));
    }
}

TEST_F(ScenarioRanks, HangingBoardsKeepTheirWholeRecords)
{
    EXPECT_EQ(Data().HangingRanks.Num(), 2); // the third ends inside its 200 columns
    EXPECT_EQ(Data().HangingRanks.Find(9)->Columns.Num(), 3);
    EXPECT_EQ(Data().HangingRanks.Find(9)->WidthSum, 20 + 21 + 22);
    EXPECT_EQ(Data().HangingRanks.Find(4)->Columns(0), 20 * 256);
}

TEST_F(ScenarioRanks, OwnedTitlesNeedTheTitleTable)
{
    // Title n is bit (n - 1) % 8 of byte (n - 1) / 8, so title 9 is the lowest bit of byte 1.
    BYTE Bits[132]{};
    Bits[0] = 0x01 | 0x02; // titles 1 and 2
    Bits[1] = 0x01;        // title 9
    Data().SetHavingTitle(Bits);
    EXPECT_EQ(Data().OwnedTitles.Num(), 2);
    EXPECT_NE(Data().OwnedTitles.Find(1), nullptr);
    EXPECT_NE(Data().OwnedTitles.Find(9), nullptr);
    // Title 2 has its bit set but is missing from the title table, which lists only 1 and 9, so it
    // is left out.
    EXPECT_EQ(Data().OwnedTitles.Find(2), nullptr);
}
} // namespace
