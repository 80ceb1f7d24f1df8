// The event data's NPC layouts with their single, crowd, roaming and device
// records, the per-scene table, the event strings and the automatic speech,
// all read from files written by the documented layouts.
#include "../roles/NpcFixture.h"

#include "events/FZkEventMgr.h"

namespace
{
using NpcTest::EventPath;

// The files are removed on both sides of a test, so each one loads only what it wrote itself and
// leaves nothing for the next.
class EventNpcFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { NpcTest::RemoveNpcFiles(); }
    void TearDown() override { NpcTest::RemoveNpcFiles(); }

    // Layouts: 1 a single NPC, 2 a crowd, 3 a roaming NPC, 4 a device, 5 a
    // kind outside the four.
    static NpcTest::FEventNpcFiles Files()
    {
        NpcTest::FEventNpcFiles F;
        R_NPCSingle S = NpcTest::Single(812, 7, 40);
        S.AttackKind = 3;
        S.CollisionRadius = 30;
        S.CollisionHeight = 50;
        S.ModelScale = 10005;
        S.TitleID = 42;
        // This second single record is reached through layout 6. Its title has 15 characters and
        // reads back empty, while the 14 of string 42 are still accepted.
        R_NPCSingle Titled15 = NpcTest::Single(813);
        Titled15.TitleID = 43;
        F.Singles = {S, Titled15};
        R_NPCCrowd C{};
        C.Members[0] = R_NPCCrowdMember{900, 0, 0, 0, 9};
        // The second member names single record 1. Layout 2 with member 2 therefore answers 812
        // and not this member's own 901.
        C.Members[1] = R_NPCCrowdMember{901, 1, 0, 1, 11};
        F.Crowds = {C};
        R_NPCRoam R{};
        R.NpcNo = 700;
        R.AttackKind = 4;
        R.NpcMode = 3;
        R.ModelScale = 10002;
        F.Roams = {R};
        R_NPCDevice D{};
        D.NpcNo = 600;
        D.DynBlockID = 5;
        D.NpcMode = 38;
        D.CollisionRadius = 70;
        F.Devices = {D};
        // A layout gives its kind, the record's number within that kind counted from 1, and its
        // event ID. Layouts are themselves numbered from 1 in this order. Event ID 2000 appears at
        // layouts 2 and 6, and the lookup by event ID answers the first, 2.
        F.Layouts = {NpcTest::Layout(LAYOUT_Single, 1, 1000),
                     NpcTest::Layout(LAYOUT_Crowd, 1, 2000),
                     NpcTest::Layout(LAYOUT_Roam, 1, 3000),
                     NpcTest::Layout(LAYOUT_Device, 1, 4000),
                     NpcTest::Layout(9, 1, 5000),
                     NpcTest::Layout(LAYOUT_Single, 2, 2000)};
        const FZkNpcSceneRange Scenes[] = {{1001, 1, 4}, {1002, 5, 2}};
        // The two records take 16 bytes and "tail" adds 4, too few for a third record of 8, so the
        // remainder must be ignored.
        F.SceneBytes = std::string(reinterpret_cast<const char*>(Scenes), sizeof(Scenes)) + "tail";
        return F;
    }
    static NpcTest::FTalkFiles Talks()
    {
        NpcTest::FTalkFiles T;
        T.AddString(40, "Smith");
        T.AddString(42, "FourteenChars!");
        T.AddString(43, "FifteenChars!!!");
        // A second string with ID 40; it must never replace "Smith".
        T.AddString(40, "Later");
        T.AddString(44, "Line\nfeed");
        T.AddTalk(77, {"One", "Two\nlines"});
        return T;
    }
};

TEST_F(EventNpcFilesTest, GettersByLayoutKind)
{
    Files().Write();
    Talks().Write();
    // The constructor does the loading, so both sets of files have to be on disk before this line.
    FZkEventMgr Events;
    FZkEventNPC& N = *Events.EventNPC;
    EXPECT_EQ(N.GetLayoutCount(), 6);
    EXPECT_EQ(N.GetNpcName(1, 0), FString(TEXT("Smith"))) << "the first string of an ID";
    EXPECT_EQ(N.GetNpcTitleName(1, 0), FString(TEXT("FourteenChars!")));
    EXPECT_TRUE(N.GetNpcTitleName(6, 0).IsEmpty()) << "a 15-character title";
    EXPECT_EQ(N.GetOriginNPC(1, 0), 812);
    // With NO_LAYOUT_MEMBER the first argument is an NPC number and not a layout index, and it
    // comes back as it is.
    EXPECT_EQ(N.GetOriginNPC(812, NO_LAYOUT_MEMBER), 812);
    EXPECT_EQ(N.GetNPCMode(1, 0), 7);
    EXPECT_TRUE(N.CanBeAttack(1, 0));
    EXPECT_EQ(N.GetNpcCollisionRadius(1, 0), 30);
    EXPECT_EQ(N.GetNpcCollisionHeight(1, 0), 50);
    EXPECT_EQ(N.GetNpcModelScale(1, 0), 10005);

    // A crowd: member 0 answers as member 1; a member naming a single record
    // takes that record's type and attack kind.
    EXPECT_EQ(N.GetOriginNPC(2, 0), 900);
    EXPECT_EQ(N.GetNPCMode(2, 0), 9);
    EXPECT_EQ(N.GetNPCMode(2, 1), 9);
    EXPECT_FALSE(N.CanBeAttack(2, 1));
    EXPECT_EQ(N.GetOriginNPC(2, 2), 812);
    EXPECT_TRUE(N.CanBeAttack(2, 2));
    EXPECT_EQ(N.GetNpcName(2, 2), FString(TEXT("Smith")));
    // What a member takes from its single record stops short of the scale: record 1 has 10005, but
    // the crowd member answers 0.
    EXPECT_EQ(N.GetNpcModelScale(2, 2), 0);

    EXPECT_EQ(N.GetOriginNPC(3, 0), 700);
    EXPECT_TRUE(N.CanBeAttack(3, 0));
    EXPECT_EQ(N.GetNpcModelScale(3, 0), 10002);
    EXPECT_EQ(N.GetNpcModelScale(4, 0), 0) << "a device has no scale";
    EXPECT_EQ(N.GetNpcCollisionRadius(4, 0), 70);
    EXPECT_EQ(N.GetDynBlockIDByLayoutIndex(4), 5);
    EXPECT_FALSE(N.CanBeNearLook(4, 0)) << "mode 38";
    EXPECT_TRUE(N.CanBeNearLook(1, 0));

    // With six layouts, 0 and 7 are the nearest indices outside the valid 1 to 6.
    for (INT Outside : {0, 7})
    {
        EXPECT_EQ(N.GetOriginNPC(Outside, 0), 0);
        EXPECT_TRUE(N.GetNpcName(Outside, 0).IsEmpty());
    }
    EXPECT_EQ(N.GetOriginNPC(5, 0), 0) << "a kind outside the four";
    EXPECT_EQ(N.GetLayoutIndexByEventID(2000), 2);
    // 1 is a valid layout index but nobody's event ID, so the two kinds of number must not be
    // mixed up.
    EXPECT_EQ(N.GetLayoutIndexByEventID(1), -1);

    WORD First = 0, Count = 0;
    ASSERT_EQ(N.SceneRanges.Num(), 2) << "20 bytes hold two scene records";
    EXPECT_TRUE(N.GetNPCIndexRangeBySceneID(1002, First, Count));
    EXPECT_EQ(First, 5);
}

TEST_F(EventNpcFilesTest, AWrongVersionStopsTheLoadingThere)
{
    NpcTest::FEventNpcFiles F = Files();
    F.Write();
    // The crowd file is written again with 1 as its version, over the good one; the other files
    // stay intact. What is missing afterwards was therefore skipped, not unreadable.
    std::string Crowd = NpcTest::CountedFile(F.Crowds, 1);
    ZkTest::WriteFile(EventPath("NPC_CrowdDat.dat"), Crowd);
    FZkEventNPC N;
    EXPECT_EQ(N.SingleCount, 2);
    EXPECT_EQ(N.CrowdCount + N.LayoutCount + N.RoamCount + N.DeviceCount, 0);
    EXPECT_EQ(N.SceneRanges.Num(), 0);
    // Single record 1 was loaded, but without the layout table nothing leads from layout 1 to it.
    EXPECT_EQ(N.GetNPCMode(1, 0), 0);
}

TEST_F(EventNpcFilesTest, StringsCutAtControlBytesWhileSpeechKeepsThem)
{
    Talks().Write();
    FZkEventStr Str;
    // String 44 is "Line\nfeed" and ends before the line feed; the talk's "Two\nlines" below keeps
    // its own.
    EXPECT_EQ(Str.GetEventString(44), FString(TEXT("Line")));
    EXPECT_TRUE(Str.GetEventString(45).IsEmpty());
    FZkEventSpeech Speech(&Str);
    EXPECT_EQ(Speech.GetAutoNum(77), 2);
    EXPECT_EQ(Speech.GetAutoNum(0), 0);
    EXPECT_EQ(Speech.GetAutoNum(78), 0);
    EXPECT_EQ(Speech.GetAutoMSG(77, 0), FString(TEXT("One")));
    EXPECT_EQ(Speech.GetAutoMSG(77, 1), FString(TEXT("Two\nlines")));
    // Sentences are numbered from 0, so a talk of two has 0 and 1, and 2 is the first number
    // outside.
    EXPECT_TRUE(Speech.GetAutoMSG(77, 2).IsEmpty()) << "N equal to the talk's length";
    EXPECT_EQ(FString(Speech.GetAutoMSGT(77, 0)), FString()) << "the wide form answers nothing";
    EXPECT_TRUE(Speech.get_str_3(0, 2).IsEmpty());

    // "Talk2.dat" of 23 bytes holds two sentences.
    std::string Sentences = NpcTest::FTalkFiles::Raw(Talks().Sentences) + "abc";
    ZkTest::WriteFile(EventPath("Talk2.dat"), Sentences);
    FZkEventStr Again;
    // The 23 bytes are two sentences of 10 and 3 left over, which must not become a sentence. The
    // array holds one element more than the file's two.
    EXPECT_EQ(Again.Sentences.Num(), 3);
}
} // namespace
