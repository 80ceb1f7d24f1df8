// The control's uses of the bag: the exit actions' items (the first free
// slot with the item of the action's effect; the return scroll asked for
// only standing out of a fight; then automatic play rests or meditates), and
// a drug at once when a status hurts the meditating player.
#include "SimHuntFixture.h"

#include "world/SceneAttrRecord.h"

namespace
{
constexpr WORD ESCAPE_A = 41001;  // kind 204, effect 3: action 0
constexpr WORD ESCAPE_B = 41002;  // kind 204, effect 4: action 1
constexpr WORD SCROLL = 41003;    // kind 204, effect 7: action 2
constexpr WORD OTHER_204 = 41004; // kind 204 of another effect
constexpr WORD HP_DRUG = 41005;   // kind 30, effect 1, amount 300

class SimulatorBagTest : public SimHuntTest
{
protected:
    void AddItems(std::vector<_ZK_ItemDataType>& Items) override
    {
        Items.push_back(Item(ESCAPE_A, 204, 3, 0));
        Items.push_back(Item(ESCAPE_B, 204, 4, 0));
        Items.push_back(Item(SCROLL, 204, 7, 0));
        Items.push_back(Item(OTHER_204, 204, 9, 0));
        Items.push_back(Item(HP_DRUG, 30, 1, 300));
    }
    void SetUp() override
    {
        SimHuntTest::SetUp();
        Mgr->m_SceneAttr = &SceneRecord;
    }
    void TearDown() override
    {
        Mgr->m_SceneAttr = nullptr;
        SimHuntTest::TearDown();
    }
    SceneAttrRecord SceneRecord{};
};

TEST_F(SimulatorBagTest, TheFirstFreeSlotWithTheActionsItemIsUsed)
{
    const struct
    {
        const char* Name;
        BYTE Action;
        BYTE bFighting;
        BYTE RestRule;
        std::vector<FNetCall> Sent;
        BYTE ScrollSlot;
        EZkSimState After;
    } Cases[] = {
        {"action 0", 0, 0, 1, {{"Send_ItemCommand", {1, 1, 4, 0, ESCAPE_A, 0}}}, 0, SIM_Rest},
        {"action 1", 1, 0, 0, {{"Send_ItemCommand", {1, 1, 5, 0, ESCAPE_B, 0}}}, 0, SIM_ZenSit},
        {"action 2", 2, 0, 1, {{"Send_ReturnScroll", {1, 0, 0}}}, 6, SIM_Rest},
        {"action 2 while fighting", 2, 1, 1, {}, 0, SIM_HandleExit},
    };
    Bag(1, OTHER_204, 1);
    Bag(2, ESCAPE_A, 1, 1); // locked
    Bag(4, ESCAPE_A, 1);
    Bag(5, ESCAPE_B, 1);
    Bag(6, SCROLL, 1);
    for (const auto& Case : Cases)
    {
        Cond().RestHP.bOn = Case.RestRule;
        Own->bFighting = Case.bFighting;
        Mgr->m_FZkGUIDataMgr->ReturnScrollSlot = 0;
        Sim->State = SIM_HandleExit;
        Sim->ExitAction = Case.Action;
        Sim->GoRallyFirst = 0;
        Sim->HandleStep = 0;
        Sim->HandleStepTimer = 0.f;
        Net->Calls.clear();
        Sim->CheckHandle(0.1f);
        std::vector<FNetCall> Requests;
        for (const FNetCall& Call : Net->Calls)
            if (Call.Name.rfind("Send_", 0) == 0)
                Requests.push_back(Call);
        EXPECT_EQ(Requests, Case.Sent) << Case.Name;
        EXPECT_EQ(Mgr->m_FZkGUIDataMgr->ReturnScrollSlot, Case.ScrollSlot) << Case.Name;
        EXPECT_EQ(Sim->State, Case.After) << Case.Name;
        EXPECT_EQ(Sim->HandleStep, Case.Sent.empty() ? 3 : 2) << Case.Name;
    }
}

TEST_F(SimulatorBagTest, AStatusHurtingTheMeditatingPlayerDrinksAtOnce)
{
    Bag(3, HP_DRUG, 5);
    Cond().FightHP[0] = SimDrugRule{1, 50, 400};
    SetHP(20, 100);
    for (const EZkSimState State : {SIM_Rest, SIM_ZenSit})
    {
        Sim->State = State;
        Net->Calls.clear();
        Sim->CheckPlayerStatusDamage();
        const std::vector<FNetCall> Expected =
            State == SIM_ZenSit ? std::vector<FNetCall>{{"Send_ItemCommand", {1, 1, 3, 0, HP_DRUG, 0}}}
                                : std::vector<FNetCall>{};
        EXPECT_EQ(Sent("Send_ItemCommand"), Expected) << int(State);
    }
}
} // namespace
