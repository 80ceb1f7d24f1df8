// The automatic-play pages' natives: the page fills the UI model's record in
// place and hands it over, switches automatic play and reads its state.
#include "../../GameRig.h"

#include "RecordingGUI.h"
#include "combat/FZkSimulator.h"
#include "data/SimulatorCondition.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

namespace SimulatorNativesTestLocal
{
class SimulatorNatives : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
    }
    template <class P> void Call(const TCHAR* Name, P& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    }
    URecordingGUI* GUI = nullptr;
};

// The record the page fills is the UI model's; only SetSimCondition copies
// it into the automatic play, whole.
TEST_F(SimulatorNatives, ThePagesRecordReachesTheAutomaticPlayOnlyWhenHandedOver)
{
    AddMgr();
    FGUINativeSimCondition Record;
    Call(TEXT("GetSimCondition"), Record);
    ASSERT_EQ(Record.ReturnValue, Mgr->m_FZkGUIDataMgr->GetSimCondition());
    Record.ReturnValue->HalfWidth = 400.f;
    Record.ReturnValue->Attack1_8[0] = 201;
    Record.ReturnValue->FightHP[0] = SimDrugRule{1, 50, 300};
    Record.ReturnValue->Unread510[37] = 9; // the last byte travels too
    const SimulatorCondition& Copy = *Mgr->m_FZkSimulator->GetSimCondition();
    EXPECT_EQ(Copy.HalfWidth, 0.f);

    FGUINativeRetBool Handed;
    Call(TEXT("SetSimCondition"), Handed);
    EXPECT_EQ(Handed.ReturnValue, 1);
    EXPECT_EQ(Copy.HalfWidth, 400.f);
    EXPECT_EQ(Copy.AttackSkill(1), 201);
    EXPECT_EQ(Copy.FightHP[0].Percent, 50);
    EXPECT_EQ(Copy.FightHP[0].Amount, 300);
    EXPECT_EQ(Copy.Unread510[37], 9);
}

TEST_F(SimulatorNatives, WithoutTheGameManagerNothingIsHandedOrSwitched)
{
    FGUINativeSimCondition Record;
    Record.ReturnValue = reinterpret_cast<SimulatorCondition*>(this);
    Call(TEXT("GetSimCondition"), Record);
    EXPECT_EQ(Record.ReturnValue, nullptr);
    FGUINativeRetBool Handed;
    Handed.ReturnValue = 1;
    Call(TEXT("SetSimCondition"), Handed);
    EXPECT_EQ(Handed.ReturnValue, 0);
    FGUINativeSimOn On;
    On.bOn = 1;
    Call(TEXT("SetSimOn"), On);
    EXPECT_EQ(On.ReturnValue, 0);
    FGUINativeSimState State;
    State.State = 5;
    Call(TEXT("GetSimState"), State);
    EXPECT_EQ(State.bOn, 0);
    EXPECT_EQ(State.State, 0);
    FGUINativeRetBool Unscrambled;
    Unscrambled.ReturnValue = 1;
    Call(TEXT("XorTeacherData"), Unscrambled);
    EXPECT_EQ(Unscrambled.ReturnValue, 0);
}

// Without an own player switching on keeps the state Off; the state the
// page reads is the automatic play's, and off is off again.
TEST_F(SimulatorNatives, TheSwitchAndTheStateAreTheAutomaticPlays)
{
    AddMgr();
    FZkSimulator& Sim = *Mgr->m_FZkSimulator;
    FGUINativeSimOn On;
    On.bOn = 1;
    Call(TEXT("SetSimOn"), On);
    EXPECT_EQ(On.ReturnValue, 1);
    EXPECT_TRUE(Sim.IsOn());

    Sim.State = SIM_Rescan;
    FGUINativeSimState State;
    Call(TEXT("GetSimState"), State);
    EXPECT_EQ(State.bOn, 1);
    EXPECT_EQ(State.State, SIM_Rescan);
    EXPECT_EQ(State.TargetID, 0);
    EXPECT_EQ(State.EngagedID, 0);

    FGUINativeSimOn Off;
    Call(TEXT("SetSimOn"), Off);
    EXPECT_EQ(Off.ReturnValue, 0);
    Call(TEXT("GetSimState"), State);
    EXPECT_EQ(State.bOn, 0);
    EXPECT_EQ(State.State, SIM_Off);
}
} // namespace SimulatorNativesTestLocal
