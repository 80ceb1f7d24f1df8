// What the activity scenes allow, by the current scene, its scene record
// and the "ActData.dat" records mapped to it; the activity marks built from
// "ActSkill.dat"; the activity pages by the running activity.
#include "ActivityFixture.h"

#include "events/FZkEventMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
enum EFlags : BYTE
{
    PK = 1,
    BOARD = 2,
    PVP = 4,
    SHORTCUT = 8,
    SUIT = 16,
};

ActData Flagged(BYTE ID, WORD SceneID, BYTE Flags, BYTE PKRule = 3)
{
    ActData Record{};
    Record.ID = ID;
    Record.SceneID = SceneID;
    Record.PKFlag = Flags & PK ? PKRule : 0;
    Record.ScoreBoardFlag = Flags & BOARD ? 1 : 0;
    Record.PvPFlag = Flags & PVP ? 1 : 0;
    Record.ShortCutFlag = Flags & SHORTCUT ? 1 : 0;
    Record.BattleSuitFlag = Flags & SUIT ? 1 : 0;
    return Record;
}
} // namespace

class ActivityScenes : public ActivityWorld
{
protected:
    void SetUp() override
    {
        ActivityWorld::SetUp();
        // 3000 twice (the later record wins), 1019 with a board, 4000 with
        // everything but a board, 5000 with nothing.
        WriteRecords("ActData.dat", std::vector<ActData>{Flagged(1, 3000, PK | SUIT), Flagged(2, 3000, BOARD),
                                                         Flagged(3, 1019, BOARD),
                                                         Flagged(4, 4000, PK | PVP | SHORTCUT | SUIT, 2),
                                                         Flagged(5, 5000, 0)});
        Remake();
        Attr = SceneAttrRecord{};
        Mgr->m_SceneAttr = &Attr;
    }
    void TearDown() override
    {
        Mgr->m_SceneAttr = nullptr;
        ActivityWorld::TearDown();
    }
    SceneAttrRecord Attr{};
};

TEST_F(ActivityScenes, EachQueryByTheSceneItsRecordAndTheFixedLists)
{
    struct FCase
    {
        WORD Scene;
        WORD Base;  // the scene record's base scene
        bool bAttr; // whether there is a current scene record
        BYTE AttrSuit;
        bool bIn, bPvP, bSuit, bShortCut, bBoard;
        BYTE PK;
    };
    const std::vector<FCase> Cases = {
        // The later of two records for one scene.
        {3000, 0, true, 0, true, true, false, false, true, 0},
        {4000, 0, true, 0, true, true, true, true, false, 2},
        // Without a scene record the short-cut and board tests fail.
        {4000, 0, false, 0, true, true, true, false, false, 2},
        {5000, 0, true, 0, true, false, false, false, false, 0},
        // An instance scene asks its base scene's record.
        {7005, 1019, true, 0, true, true, false, false, true, 0},
        {7005, 5000, true, 0, true, false, false, false, false, 0},
        {7005, 6000, true, 0, false, false, false, false, false, 0},
        // Outside 7000 to 7999 the base scene is not asked.
        {6999, 1019, true, 0, false, false, false, false, false, 0},
        // The fixed lists.
        {2111, 0, true, 0, true, true, false, true, false, 1},
        {1019, 0, true, 0, true, true, false, true, true, 0},
        {1022, 0, true, 0, false, false, false, false, true, 0},
        {1020, 0, true, 0, false, false, true, true, true, 0},
        {6040, 0, true, 0, false, false, true, false, false, 0},
        {6112, 0, true, 0, true, true, false, false, false, 0},
        {6000, 0, true, 1, false, false, true, false, false, 0},
    };
    for (const FCase& C : Cases)
    {
        Mgr->m_SceneNo = C.Scene;
        Mgr->m_SceneAttr = C.bAttr ? &Attr : nullptr;
        Attr.RealSceneNo = C.Base;
        Attr.BattleSuit = C.AttrSuit;
        const std::string What = std::to_string(C.Scene) + " on " + std::to_string(C.Base);
        EXPECT_EQ(Act->InActScene(C.Scene), C.bIn) << What;
        EXPECT_EQ(Act->isInPvP(), C.bPvP) << What;
        EXPECT_EQ(Act->useBattleSuit(), C.bSuit) << What;
        EXPECT_EQ(Act->hasShortCut(), C.bShortCut) << What;
        EXPECT_EQ(Act->hasScoreBoard(), C.bBoard) << What;
        EXPECT_EQ(Act->isInPK(), C.PK) << What;
    }
}

// Scene 7005 on base 1019: the fixed list is asked for 7005 itself, so only
// the record of 1019 and its board flag give the board.
TEST_F(ActivityScenes, AnInstanceOfAFixedBoardSceneNeedsTheBaseRecordsFlag)
{
    Mgr->m_SceneNo = 7005;
    Attr.RealSceneNo = 1019;
    EXPECT_TRUE(Act->hasScoreBoard());
    WriteRecords("ActData.dat", std::vector<ActData>{Flagged(3, 1019, PVP)});
    Remake();
    EXPECT_FALSE(Act->hasScoreBoard());
    WriteRecords("ActData.dat", std::vector<ActData>{Flagged(3, 1020, BOARD)});
    Remake();
    EXPECT_FALSE(Act->hasScoreBoard());
    Mgr->m_SceneNo = 1019;
    EXPECT_TRUE(Act->hasScoreBoard());
}

TEST_F(ActivityScenes, WithoutTheTableOnlyTheFixedListsAnswer)
{
    delete Act->m_ActDataTable;
    Act->m_ActDataTable = nullptr;
    Mgr->m_SceneNo = 4000;
    EXPECT_EQ(Act->getActSceneInfo(4000), nullptr);
    EXPECT_FALSE(Act->InActScene(4000));
    EXPECT_EQ(Act->isInPK(), 0);
    EXPECT_FALSE(Act->useBattleSuit());
    Mgr->m_SceneNo = 2111;
    EXPECT_EQ(Act->isInPK(), 1);
    EXPECT_TRUE(Act->InActScene(4000));
}

TEST_F(ActivityScenes, ThePagesShowForActivitiesOutsidePlayerFights)
{
    struct FCase
    {
        WORD ID;
        WORD Scene;
        bool bUI, bETA;
    };
    for (const FCase& C : std::vector<FCase>{{0, 5000, false, false},
                                             {9, 5000, true, true},
                                             {9, 4000, false, false},
                                             {61, 5000, false, true},
                                             {191, 5000, false, true},
                                             {141, 5000, false, false},
                                             {2, 5000, false, false},
                                             {131, 5000, false, false}})
    {
        Mgr->m_SceneNo = C.Scene;
        Act->ActivityID = C.ID;
        EXPECT_EQ(Act->ShowUI(), C.bUI) << C.ID << " in " << C.Scene;
        EXPECT_EQ(Act->ShowETA(), C.bETA) << C.ID << " in " << C.Scene;
    }
}

TEST_F(ActivityScenes, MarksComeFromTheirSkillsAndMarkIDBOnlyMarks)
{
    WriteRecords("ActSkill.dat", std::vector<ActSkillRecord>{
                                     Skill(11, 400, 0, 0),
                                     Skill(12, 400, 10, 1000),
                                     // Slot 11: no skill for 450, but 801 is still marked.
                                     Skill(13, 450, 11, 801),
                                     // A mark that only B names is made zeroed.
                                     Skill(14, 0, 0, 600),
                                     Skill(15, 700, 0, 601),
                                 });
    Remake();
    const ActMark* Mark400 = Act->getActMarkInfo(400);
    ASSERT_NE(Mark400, nullptr);
    EXPECT_EQ(Mark400->Kind, 1);
    EXPECT_EQ(Mark400->SkillID[0], 11);
    EXPECT_EQ(Mark400->SkillID[10], 12);
    EXPECT_EQ(Act->getActMarkInfo(450), nullptr);
    for (WORD ID : {1000, 801, 600})
    {
        const ActMark* Mark = Act->getActMarkInfo(ID);
        ASSERT_NE(Mark, nullptr) << ID;
        EXPECT_EQ(Mark->Kind, 2) << ID;
        for (WORD SkillID : Mark->SkillID)
            EXPECT_EQ(SkillID, 0) << ID;
    }
    // 601 to 800 and 700 lie outside the ranges.
    for (WORD ID : {601, 700, 800, 399, 1001})
    {
        EXPECT_EQ(Act->getActMarkInfo(ID), nullptr) << ID;
        EXPECT_FALSE(FTzActivity::InActRange(ID)) << ID;
    }
}

// The mark that a mark ID B makes is zeroed as one of a mark ID A: marks
// made over memory that held other bytes still start at zero.
TEST_F(ActivityScenes, AMarkThatMarkIDBMakesStartsZeroed)
{
    std::vector<ActSkillRecord> Records;
    for (WORD ID = 801; ID <= 1000; ID++)
        Records.push_back(Skill(ID, ID, static_cast<WORD>(ID % 11), 0));
    WriteRecords("ActSkill.dat", Records);
    Remake();
    WriteRecords("ActSkill.dat", std::vector<ActSkillRecord>{Skill(5, 0, 0, 900), Skill(6, 0, 0, 950)});
    Remake();
    for (WORD ID : {900, 950})
    {
        const ActMark* Mark = Act->getActMarkInfo(ID);
        ASSERT_NE(Mark, nullptr);
        const ActMark Zero{2, {}};
        EXPECT_EQ(std::memcmp(Mark, &Zero, sizeof(ActMark)), 0) << ID;
    }
}

TEST_F(ActivityScenes, ThePlayerLockHoldsTheEventManagersByteUntilItRunsOut)
{
    FZkEventMgr* Events = Mgr->m_FZkEventMgr;
    ASSERT_NE(Events, nullptr);
    Act->ActivityID = 141;
    Act->setPlayerLock(2.f);
    EXPECT_EQ(Events->bPlayerLock, 1);
    EXPECT_TRUE(Act->getPlayerLock());
    Act->Tick(1.f);
    EXPECT_TRUE(Act->getPlayerLock());
    EXPECT_TRUE(GUI->Of("update ZKGUI.JQ_Massacre").empty());
    Act->Tick(1.f);
    EXPECT_EQ(Events->bPlayerLock, 0);
    EXPECT_FALSE(Act->getPlayerLock());
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Massacre"), std::vector<std::string>{"update ZKGUI.JQ_Massacre 5"});
    // An event's lock alone holds the player too.
    Events->bPlayerLock = 1;
    EXPECT_TRUE(Act->getPlayerLock());

    Mgr->m_FZkEventMgr = nullptr;
    Act->setPlayerLock(3.f);
    EXPECT_FLOAT_EQ(Act->PlayerLock, 0.f) << "nothing without the event manager";
    Mgr->m_FZkEventMgr = Events;
}
