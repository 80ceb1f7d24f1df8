// The martial trees: the sibling links, child counts and tab starts built
// from the flat file, the tab of a node, the learnable marks of the role's
// tree and the learned marks of the pets' tree; and the pets' learning
// requirements.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/manager/GameMgrRecords.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"

namespace MartialTreesTestLocal
{
using namespace FightDataFiles;

// One line of a tree file. Layers 1 to 5 are tab, group, sub-group, art and follow-up art; the
// nesting comes solely from the order of the records, since a node belongs to the nearest lower
// layer before it. The art may be left out where just the shape matters.
struct FNode
{
    BYTE Layer;
    WORD WogonID = 0;
};

// Records numbered from FirstID in file order, their work fields filled
// with a mark that the linking overwrites.
template <class R> std::vector<R> Tree(const std::vector<FNode>& Nodes, WORD FirstID = 1)
{
    std::vector<R> Out;
    for (const FNode& N : Nodes)
    {
        R Record{};
        // The position in the list fixes the ID, so the tests can count through a list to find a
        // node: with FirstID 1 the fourth entry is node 4.
        Record.ID = static_cast<WORD>(FirstID + Out.size());
        Record.Layer = N.Layer;
        Record.WogonID = N.WogonID;
        Record.NextID = 0xEEEE;
        Out.push_back(Record);
    }
    return Out;
}

const WORD Fresh = 301, AtFull = 302, TooHigh = 303, WrongClass = 304, PetArt = 401, PetExclusive = 402;

// The tests of the plain links build a table straight from a written file, while those on learning
// go through the whole manager, because they also need the role, the arts or the pets.
class MartialTreesTest : public GameRig
{
protected:
    MartialTreeTable Build(const std::vector<FNode>& Nodes, WORD FirstID = 1)
    {
        Write("MartialTree.dat", Tree<MartialTreeRecord>(Nodes, FirstID));
        return MartialTreeTable("MartialTree.dat", DataFolder);
    }
    // Follows the pointer unchecked, so the ID must be one the tree contains.
    static const MartialTreeRecord& At(const MartialTreeTable& T, WORD ID) { return *T.GetRecordByID(ID); }
};

TEST_F(MartialTreesTest, LinksSiblingsAndCountsChildren)
{
    // The nodes are numbered 1 to 13 in this order. Node 4 has the follow-ups 5, 6 and 7 and the
    // next art is 8, so its child count is 8 - 4 - 1 = 3.
    const MartialTreeTable T = Build({{1}, {2}, {3}, {4}, {5}, {5}, {5}, {4}, {3}, {4}, {2}, {3}, {4}});
    EXPECT_EQ(T.TabStartIDs[0], 2);
    EXPECT_EQ(T.TabStartIDs[1], 0) << "a tab the file lacks";
    // NextID names the next sibling under the same parent, and 0 means there is none. A ChildCount
    // of -1 marks the nodes whose count is not compared.
    struct
    {
        WORD ID, NextID;
        INT ChildCount;
    } const Cases[] = {
        {2, 11, -1}, {11, 0, -1},              // groups
        {3, 9, -1},  {9, 0, -1},  {12, 0, -1}, // sub-groups, closed by the next group
        {4, 8, 3},                             // three follow-ups, then a new art
        {5, 6, -1},  {6, 7, -1},  {7, 0, -1},  // follow-ups
        {8, 0, 0},   {10, 0, 0},               // closed by a sub-group and a group
        {13, 0, 0},                            // open at the end: records - its ID
    };
    for (const auto& C : Cases)
    {
        EXPECT_EQ(At(T, C.ID).NextID, C.NextID) << "node " << C.ID;
        if (C.ChildCount >= 0)
        {
            EXPECT_EQ(At(T, C.ID).ChildCount, C.ChildCount) << "node " << C.ID;
        }
    }
    EXPECT_EQ(At(T, 1).NextID, 0xEEEE) << "tabs are not chained";
}

TEST_F(MartialTreesTest, BadLayersStopTheBuild)
{
    appClearShownMessages();
    const MartialTreeTable Skipped = Build({{0}, {9}, {2}, {3}});
    EXPECT_TRUE(appShownMessages().Num() == 0) << "the first two records are never validated";
    EXPECT_EQ(At(Skipped, 3).NextID, 0);

    // Layer 4 straight after layer 2 skips the sub-group, which is the error here. The build stops
    // at that record, so even the group that was open keeps the mark written by Tree.
    const MartialTreeTable Jump = Build({{1}, {2}, {4}, {2}});
    ASSERT_EQ(appShownMessages().Num(), 1);
    EXPECT_EQ(ZkTest::Big5(appShownMessages()(0)), "Create MartialTree Error");
    EXPECT_EQ(At(Jump, 2).NextID, 0xEEEE) << "open nodes stay as they were";
    EXPECT_EQ(At(Jump, 4).NextID, 0xEEEE) << "later records are not linked";
    appClearShownMessages();

    const MartialTreeTable LastTab = Build({{2}, {1}});
    EXPECT_EQ(LastTab.TabStartIDs[0], 0) << "a last layer-1 record records no tab";

    // Tabs get the odd IDs 1 to 13 and their groups the even ones. The sixth tab is record 11, so
    // its start is 12; the seventh is record 13 and ends the linking before group 14.
    std::vector<FNode> Seven;
    for (INT Tab = 0; Tab < 7; Tab++)
        Seven.insert(Seven.end(), {{1}, {2}});
    const MartialTreeTable T = Build(Seven);
    EXPECT_EQ(T.TabStartIDs[5], 12);
    EXPECT_EQ(At(T, 12).NextID, 0) << "the sixth tab's group is closed";
    EXPECT_EQ(At(T, 14).NextID, 0xEEEE) << "after a seventh tab nothing is linked";
}

TEST_F(MartialTreesTest, TabOfANode)
{
    std::vector<FNode> Nodes(60, FNode{2});
    // IDs begin at 0 here, so a position in the list equals the node's ID. A tab starts one after
    // its layer-1 record, which gives the starts 2, 10, 20, 30, 40 and 50.
    for (INT Tab : {1, 9, 19, 29, 39, 49})
        Nodes[Tab].Layer = 1;
    const MartialTreeTable T = Build(Nodes, 0);
    ASSERT_EQ(T.TabStartIDs[5], 50);
    // Node 9 is the second tab's own record but lies before its start at 10, so it still falls
    // under tab 0. Node 1 lies before the first start and 60 after the last record, and both give
    // -1.
    for (auto [ID, Tab] : {std::pair{9, 0}, {10, 1}, {55, 5}, {60, -1}, {1, -1}, {2, 0}})
        EXPECT_EQ(T.GetTabOrderByID(static_cast<WORD>(ID)), Tab) << "node " << ID;
}

TEST_F(MartialTreesTest, LearnableArtsAreMarkedAndCountedBelowTheirGroups)
{
    std::vector<WogonDataType> Arts;
    for (WORD ID : {Fresh, AtFull, TooHigh, WrongClass})
    {
        WogonDataType A = Art(ID);
        A.FullLevel = 5;
        Arts.push_back(A);
    }
    // The positions follow the loop above: 2 is TooHigh, whose level 90 is out of reach for a role
    // of level 10, and 3 is WrongClass.
    Arts[2].NeedLevel = 90;
    Arts[3].Class = 3;
    WriteArts(Arts);
    // Group 2, its sub-group 3 with the four arts; the third follows the
    // second art.
    Write("MartialTree.dat",
          Tree<MartialTreeRecord>({{1}, {2}, {3}, {4, Fresh}, {4, AtFull}, {5, TooHigh}, {4, WrongClass}}));
    AddMgr();
    _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
    Role.Bytes[41] = 10; // level
    Role.Bytes[99] = 1;  // class 1
    // Level 5 equals the arts' FullLevel. The entry goes to position 1 of the learned list, and
    // the index set below has to name the same position.
    const _ZK_MartialType Full{AtFull, 5, 0, 0};
    std::memcpy(Role.Bytes + 7169 + 5, &Full, sizeof(Full));
    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    Fight.SetLearnedWogonNdx(AtFull, 1);
    MartialTreeTable& T = *Fight.m_MartialTreeTable;
    // Returns a copy, so each check has to fetch the node again after an update.
    auto Node = [&](WORD ID) { return *T.GetRecordByID(ID); };

    // Node 3 sums up the arts below it: 4 counts, 5 is finished, 6 and 7 are out of reach, so the
    // mark is 1.
    T.UpdateCanLearnedWogon(2, false);
    EXPECT_EQ(Node(4).LearnMark, 1);
    EXPECT_EQ(Node(5).LearnMark, 1) << "learnable at its full level";
    EXPECT_EQ(Node(6).LearnMark, 0) << "level too low";
    EXPECT_EQ(Node(7).LearnMark, 0) << "another class";
    EXPECT_EQ(Node(3).LearnMark, 1) << "the art at its full level is not counted";
    EXPECT_EQ(Node(2).LearnMark, 1);
    EXPECT_EQ(Node(2).HasLearnable, 1);
    EXPECT_EQ(Node(3).HasLearnable, 1);

    // With the flag set the class no longer matters, so nodes 4 and 7 both count and the sum
    // becomes 2. The finished art is still left out.
    T.UpdateCanLearnedWogon(2, true);
    EXPECT_EQ(Node(7).LearnMark, 1) << "only the level counts";
    EXPECT_EQ(Node(3).LearnMark, 2);

    // Node 3 is a sub-group. Its sum and the marks of the group above keep the values of the
    // previous call.
    T.UpdateCanLearnedWogon(3, false);
    EXPECT_EQ(Node(3).HasLearnable, 0) << "a start that is no group changes only its own mark";
    EXPECT_EQ(Node(3).LearnMark, 2);
    EXPECT_EQ(Node(2).HasLearnable, 1);
}

TEST_F(MartialTreesTest, PetTreeCountsEveryNodesDescendantsAndMarksLearnedArts)
{
    WogonDataType A = Art(PetArt), B = Art(PetExclusive);
    A.Class = B.Class = 13;
    A.PetForbidden[0] = PetExclusive;
    A.NeedLevel = 10;
    WriteArts({A, B});
    // Numbered from 1, the tab records are 1, 7, 8, 9 and 10. The fourth tab is record 9, so its
    // start is 10, although that record is itself the fifth tab.
    std::vector<FNode> Nodes = {{1}, {2}, {3}, {4, PetArt}, {5, PetExclusive}, {2}, {1}, {1}, {1}, {1}, {2}};
    Write("PetMartialTree.dat", Tree<PetMartialTreeRecord>(Nodes));
    AddMgr();
    PetMartialTreeTable& T = *Mgr->m_FZkFightMgr->m_PetMartialTreeTable;
    auto Node = [&](WORD ID) { return *T.GetRecordByID(ID); };
    EXPECT_EQ(T.TreeState, 8);
    // Unlike the role's tree, groups and sub-groups are counted too, through all layers below
    // them: node 2 holds 3, 4 and 5, node 3 holds 4 and 5.
    EXPECT_EQ(Node(2).DescendantCount, 3);
    EXPECT_EQ(Node(3).DescendantCount, 2);
    EXPECT_EQ(Node(4).DescendantCount, 1);
    EXPECT_EQ(Node(6).NextID, 0);
    EXPECT_EQ(T.TabStartIDs[3], 10);
    EXPECT_EQ(Node(11).NextID, 0xEEEE) << "a fifth tab ends the linking";

    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    // The slot number starts at 1, so slot 2 is PetSlots[1].
    Pets.CurrentSlot = 2;
    Pets.PetSlots[1].PetKind = 7;
    Pets.PetSlots[1].PetLevel = 12;
    Pets.PetSlots[1].LearnedWugon[3] = VORN_Pet_Wugon{PetArt, 2, 0};
    // Here a mark means learned, not learnable: node 4 is the art the pet owns, and its sub-group
    // and group each count that one.
    T.UpdateCanLearnedWogon(2, false);
    EXPECT_EQ(Node(4).LearnMark, 1);
    EXPECT_EQ(Node(5).LearnMark, 0);
    EXPECT_EQ(Node(3).LearnMark, 1);
    EXPECT_EQ(Node(2).LearnMark, 1);

    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    FString Text;
    EXPECT_EQ(Fight.IsPetPassLearnWogonLimit(PetArt, FZkFightMgr::ELWL_Level, Text, true, EPNT_CurrentPet),
              FZkFightMgr::ELWR_Passed);
    EXPECT_EQ(ZkTest::Big5(Text), "神獸等級10");
    EXPECT_EQ(
        Fight.IsPetPassLearnWogonLimit(PetArt, FZkFightMgr::ELWL_Exclusive1, Text, true, EPNT_CurrentPet),
        FZkFightMgr::ELWR_Passed);
    // Written straight into the slot, so the index of learned arts knows nothing of it until the
    // next call refreshes it for slot 2. The same check passed just before, which leaves this art
    // as the sole cause of the failure.
    Pets.PetSlots[1].LearnedWugon[4] = VORN_Pet_Wugon{PetExclusive, 1, 0};
    Fight.UpdateNowUsePetLearnedNdx(EPNT_CurrentPet, 2);
    EXPECT_EQ(
        Fight.IsPetPassLearnWogonLimit(PetArt, FZkFightMgr::ELWL_Exclusive1, Text, true, EPNT_CurrentPet),
        FZkFightMgr::ELWR_Failed)
        << "the pet owns the exclusive art";
    // With no pet selected the answer is a failure for both limits, not a pass by default.
    for (INT Limit : {FZkFightMgr::ELWL_Level, FZkFightMgr::ELWL_Exclusive1})
        EXPECT_EQ(Fight.IsPetPassLearnWogonLimit(PetArt, static_cast<FZkFightMgr::ELearnWogonLimit>(Limit),
                                                 Text, false, EPNT_None),
                  FZkFightMgr::ELWR_Failed)
            << "no pet for selector 2, limit " << Limit;
    EXPECT_FALSE(Fight.IsPetPassAllLearnWogonLimit(PetArt, EPNT_None));
}

TEST_F(MartialTreesTest, PetKindRequirement)
{
    std::vector<WogonDataType> Arts;
    for (BYTE Kind : {13, 14, 18})
    {
        // The art's ID carries its kind: 513, 514 and 518, which lets the cases below find the art
        // from the kind alone.
        WogonDataType A = Art(static_cast<WORD>(500 + Kind));
        A.Class = Kind;
        Arts.push_back(A);
    }
    WriteArts(Arts);
    std::vector<VORN_Pet_Val_Table> Types;
    // Type 7 has kind 15, which matches none of the three arts, so its passes come from the
    // special rules. Type 40 has kind 14 and lies outside the range 1 to 30.
    for (auto [ID, Kind] : {std::pair<WORD, BYTE>{7, 15}, {40, 14}})
    {
        VORN_Pet_Val_Table Type{};
        Type.ID = ID;
        Type.PetClass = Kind;
        Types.push_back(Type);
    }
    Write("Pets_Val.dat", Types);
    AddMgr();
    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    // Slot 1 is PetSlots[0], the one each case fills with another pet type.
    Pets.SummonSlot = 1;
    struct
    {
        WORD PetType;
        BYTE ArtKind;
        FZkFightMgr::ELearnWogonLimitResult Expected;
    } const Cases[] = {
        {7, 13, FZkFightMgr::ELWR_Passed},  {40, 13, FZkFightMgr::ELWR_Passed}, // every pet kind
        {7, 14, FZkFightMgr::ELWR_Failed},  {40, 14, FZkFightMgr::ELWR_Passed},
        {7, 18, FZkFightMgr::ELWR_Passed}, // pet types 1 to 30 whatever their kind
        {40, 18, FZkFightMgr::ELWR_Failed}, {99, 13, FZkFightMgr::ELWR_Invalid}, // no type record
    };
    for (const auto& C : Cases)
    {
        Pets.PetSlots[0].PetKind = C.PetType;
        FString Text;
        EXPECT_EQ(Mgr->m_FZkFightMgr->IsPetPassLearnWogonLimit(static_cast<WORD>(500 + C.ArtKind),
                                                               FZkFightMgr::ELWL_Class, Text, true,
                                                               EPNT_SummonPet),
                  C.Expected)
            << "pet type " << C.PetType << ", art kind " << int(C.ArtKind);
    }
}
} // namespace MartialTreesTestLocal
