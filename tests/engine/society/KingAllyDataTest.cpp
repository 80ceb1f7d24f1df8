// The stronghold contest's data: stronghold indexes and device IDs of the
// twelve king scenes, holders by stronghold and by device, the score board
// and when the player counts as in the contest.
#include "AllyFixture.h"

#include "game/hooks/BaseGUIController.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <functional>

using KingAllyData = AllyWorld;

// Each case looks up one stronghold two ways, by its running index and by its device ID, so the
// two lookups must agree on which strongholds exist.
TEST_F(KingAllyData, StrongholdIndexesAndDeviceIDs)
{
    struct FCase
    {
        WORD Scene;
        INT Stronghold;
        INT Index;
        DWORD EventID;
    };
    // The device IDs come in two runs. Indexes 0, 12 and 29 are 250301 plus the index, while 32,
    // 39 and 47 are 250365 plus the index: 29 gives 250330 and 47 gives 250412. A scene or
    // stronghold number without a stronghold gives index -1 and device 0, as scene 5 does, or
    // strongholds 0 and 5 of scene 4.
    const FCase Cases[] = {
        {4, 1, 0, 250301},  {10, 1, 12, 250313}, {16, 2, 29, 250330}, {9, 4, 39, 250404},
        {7, 1, 32, 250397}, {19, 4, 47, 250412}, {5, 1, -1, 0},       {4, 5, -1, 0},
        {4, 0, -1, 0},      {0, 1, -1, 0},       {13, 2, -1, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Scene << "/" << C.Stronghold);
        EXPECT_EQ(Society->GetKingAllyFlagIdx(C.Scene, C.Stronghold), C.Index);
        EXPECT_EQ(Society->GetKingAllyEventID(C.Scene, BYTE(C.Stronghold)), C.EventID);
    }
}

TEST_F(KingAllyData, HoldersByStrongholdEventAndStone)
{
    // A holder is stored by scene and stronghold, and the result tells whether that stronghold
    // exists. Scene 5 has none, so the third call returns false and its alliance 9 shows up
    // nowhere.
    EXPECT_TRUE(Society->SetKingAllyID(16, 2, 7)); // index 29
    EXPECT_TRUE(Society->SetKingAllyID(19, 4, 8)); // index 47, of the second run
    EXPECT_FALSE(Society->SetKingAllyID(5, 1, 9));
    EXPECT_EQ(Society->GetKingAllyID(WORD(16), 2), 7);
    EXPECT_EQ(Society->GetKingAllyID(DWORD(250330)), 7);
    // The stone lies 64 above the event device in the first run (250330 and 250394) and 32 above
    // it in the second (250412 and 250444).
    EXPECT_EQ(Society->GetKingAllyIDByStone(DWORD(250394)), 7);
    EXPECT_EQ(Society->GetKingAllyID(DWORD(250412)), 8);
    EXPECT_EQ(Society->GetKingAllyIDByStone(DWORD(250444)), 8);
    // Between the runs, past them and 0 hold nothing; the stone of one
    // stronghold is no event device.
    for (DWORD Unknown : {0u, 250300u, 250333u, 250396u, 250413u, 250445u})
        EXPECT_EQ(Society->GetKingAllyID(Unknown), 0) << Unknown;
    // 250330 is the event device of a held stronghold, yet it is no stone, so the stone lookup
    // must not fall back to the event IDs.
    EXPECT_EQ(Society->GetKingAllyIDByStone(DWORD(250330)), 0);
    EXPECT_EQ(Society->GetKingAllyID(WORD(5), 1), 0);
    Society->ClearKingAllyData();
    EXPECT_EQ(Society->GetKingAllyID(DWORD(250330)), 0);
}

TEST_F(KingAllyData, SelectServerGroups)
{
    // Groups 1 to 6 are checked with two scenes each. Scenes 13 and 0 belong to no group and give
    // 0.
    const std::pair<WORD, BYTE> Cases[] = {{4, 1},  {11, 1}, {6, 2},  {12, 2}, {8, 3},  {14, 3}, {10, 4},
                                           {16, 4}, {7, 5},  {17, 5}, {9, 6},  {19, 6}, {13, 0}, {0, 0}};
    for (const auto& [Scene, Group] : Cases)
        EXPECT_EQ(Society->GetKingAllySelectServer(Scene), Group) << Scene;
}

TEST_F(KingAllyData, ScoreBoardRowsTakeKnownNames)
{
    // The alliance must be known before the score is set, because the row takes the name at that
    // moment.
    AddAlly(3, TEXT("Lions"));
    Society->SetKingAllyScore(0, 3, 900);
    Society->SetKingAllyScore(1, 4, 800); // not known: no name yet
    ASSERT_NE(Society->GetKingAllyScore(0), nullptr);
    EXPECT_EQ(Big5(Society->GetKingAllyScore(0)->Name), "Lions");
    EXPECT_EQ(Society->GetKingAllyScore(0)->Score, 900);
    EXPECT_EQ(Big5(Society->GetKingAllyScore(1)->Name), "");
    // A row keeps its former name when its new alliance is unknown.
    Society->SetKingAllyScore(0, 4, 950);
    EXPECT_EQ(Society->GetKingAllyScore(0)->AllyID, 4);
    EXPECT_EQ(Big5(Society->GetKingAllyScore(0)->Name), "Lions");
    // Alliance 0 empties the row and stores no score.
    Society->SetKingAllyScore(3, 3, 100);
    // The row held 100 points of alliance 3 before. The whole row is compared with a zeroed one,
    // so a leftover name or the passed 500 would show.
    Society->SetKingAllyScore(3, 0, 500);
    const KingAllyScore Empty{};
    EXPECT_EQ(std::memcmp(Society->GetKingAllyScore(3), &Empty, sizeof(Empty)), 0);
    // Rows run from 0 to 9. A write to 10 or -1 is dropped and a read there gives null, so callers
    // need a null check.
    Society->SetKingAllyScore(10, 3, 1);
    Society->SetKingAllyScore(-1, 3, 1);
    EXPECT_EQ(Society->GetKingAllyScore(10), nullptr);
    EXPECT_EQ(Society->GetKingAllyScore(-1), nullptr);
    Society->ClearKingAllyScore();
    EXPECT_EQ(Society->GetKingAllyScore(0)->AllyID, 0);
}

// A world in which the player counts as in the contest. A test breaks one condition, checks both
// modes and calls Ready() to mend it.
class KingAllyContest : public AllyWorld
{
protected:
    void SetUp() override
    {
        AllyWorld::SetUp();
        Full(); // the own alliance 3
        Me = new FZkPlayer();
        Me->RoleID = OWN;
        Mgr->m_FZkRoleMgr->AddPlayer(Me);
        Ready();
    }
    // Every condition of the contest met.
    void Ready()
    {
        // Ready() sets again everything a case may change, the own player included, because one
        // case takes it away. A new case that touches another value needs a line here as well.
        Mgr->SetMyPlayer(Me);
        Society->RoleAlly.AllyID = 3;
        Society->SetAllyStaticFlag(7, 1);
        Me->KindCount[17] = 1;
        Mgr->m_SceneNo = 11; // group 1
        // Server 301 goes with group 1 of scene 11. Number 302 belongs to another group and fails
        // mode 1.
        GGUIController->SelectServerNo = 301;
        Society->SetbInKingAlly(true);
    }
    FZkPlayer* Me = nullptr;
};

// Mode 0 needs the own player, an alliance, static flag 7 and the contest status. Mode 1 needs all
// of that and also a running contest, a king scene and a server of that scene's group.
TEST_F(KingAllyContest, ModesAndWhatEachNeeds)
{
    EXPECT_TRUE(Society->CheckInKingAllyActivity(0));
    EXPECT_TRUE(Society->CheckInKingAllyActivity(1));

    struct FCase
    {
        const char* What;
        std::function<void()> Change;
        bool bMode0, bMode1;
    };
    const FCase Cases[] = {
        {"another server group", [] { GGUIController->SelectServerNo = 302; }, true, false},
        {"no king scene", [this] { Mgr->m_SceneNo = 13; }, true, false},
        {"contest not running", [this] { Society->SetbInKingAlly(false); }, true, false},
        {"no contest status", [this] { Me->KindCount[17] = 0; }, false, false},
        {"no contest flag", [this] { Society->SetAllyStaticFlag(7, 0); }, false, false},
        {"no alliance", [this] { Society->RoleAlly.AllyID = 0; }, false, false},
        {"no own player", [this] { Mgr->SetMyPlayer(nullptr); }, false, false},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        C.Change();
        EXPECT_EQ(Society->CheckInKingAllyActivity(0), C.bMode0);
        EXPECT_EQ(Society->CheckInKingAllyActivity(1), C.bMode1);
        // The conditions are mended after the checks, so each case starts with exactly one of them
        // broken.
        Ready();
    }
}
