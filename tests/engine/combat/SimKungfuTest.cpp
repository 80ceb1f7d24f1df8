// Automatic play's art rotation through the real skill gate: the own needs
// come before the openings, an opening is used once per new target, and the
// attack list follows; the bar's art buttons go the same way.
#include "../FightDataFiles.h"
#include "SimHuntFixture.h"

#include "game/manager/GameMgrRecords.h"

#include <cstring>

namespace
{
const WORD HealArt = 201, OpeningArt = 202, AttackArt = 203;

class SimKungfuTest : public SimHuntTest
{
protected:
    // Three arts cast on oneself, learned and free of costs.
    void WriteMoreData() override
    {
        std::vector<WogonDataType> Arts;
        for (WORD ID : {HealArt, OpeningArt, AttackArt})
        {
            WogonDataType A = FightDataFiles::Art(ID);
            A.Type = 3;
            A.TargetKind = 10;
            A.bHelpful = 1;
            A.FullLevel = 10;
            std::strcpy(A.Name, "Art");
            Arts.push_back(A);
        }
        FightDataFiles::WriteArts(Arts);
    }
    void SetUp() override
    {
        SimHuntTest::SetUp();
        Mgr->m_SceneAttr = &SceneRules; // arts are used only where a scene's rules allow
        INT Entry = 1;
        for (WORD ID : {HealArt, OpeningArt, AttackArt})
        {
            Role().Learned[Entry] = _ZK_LearnedWogon{};
            Role().Learned[Entry].WogonID = ID;
            Role().Learned[Entry].Data[0] = 1; // level 1
            Mgr->m_FZkFightMgr->SetLearnedWogonNdx(ID, static_cast<BYTE>(Entry++));
        }
        Cond().bHPSkills = 1;
        Cond().HPSkillsPercent = 50;
        std::memcpy(Cond().Bytes() + offsetof(SimulatorCondition, HPSkills1_3), &HealArt, 2);
        Cond().bOpening = 1;
        std::memcpy(Cond().Bytes() + offsetof(SimulatorCondition, Opening12), &OpeningArt, 2);
        Cond().bAttack = 1;
        std::memcpy(Cond().Bytes() + offsetof(SimulatorCondition, Attack1_8), &AttackArt, 2);
    }
    void TearDown() override
    {
        Mgr->m_SceneAttr = nullptr;
        SimHuntTest::TearDown();
        ManagerTables::RemoveFile("wogon1.DAT");
    }
    SceneAttrRecord SceneRules{};
    // The art the next rotation pass sends, 0 for none.
    long long NextArt()
    {
        Net->Calls.clear();
        Sim->KungfuTimer = 0.f;
        Sim->CheckFightKungfu(0.1f);
        const auto Uses = Sent("Send_KungfuAttack");
        return Uses.empty() ? 0 : Uses.back().Args[1].Value;
    }
};

TEST_F(SimKungfuTest, OwnNeedsFirstThenOneOpeningPerTargetThenAttacks)
{
    SetHP(40, 100);
    EXPECT_EQ(NextArt(), HealArt);

    SetHP(100, 100);
    for (BYTE& Flag : Sim->OpeningPending)
        Flag = 1; // a new target was taken
    EXPECT_EQ(NextArt(), OpeningArt);
    EXPECT_EQ(Sim->OpeningPending[0], 0);
    EXPECT_EQ(NextArt(), AttackArt);

    // A running cooldown of its own passes the art over.
    Mgr->m_FZkGUIDataMgr->SetInitialCommonCD(ECCD_Wugon, 1500);
    EXPECT_EQ(NextArt(), 0);
    EXPECT_FLOAT_EQ(Sim->KungfuTimer, 0.1f); // the common cooldown waits briefly
}

TEST_F(SimKungfuTest, ArtButtonsGoThroughTheRotationsUse)
{
    Net->Calls.clear();
    EXPECT_TRUE(Sim->UseSimBtn({2, AttackArt}));
    EXPECT_FALSE(Sim->UseSimBtn({2, 999})); // no such art
    EXPECT_EQ(Sent("Send_KungfuAttack").size(), 1u);
}
} // namespace
