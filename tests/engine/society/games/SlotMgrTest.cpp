// The slot machine's state, its top prizes, the delayed prize announcement
// and the pacing of the automatic rolls, on a game manager with a recording
// network and GUI.
#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "RecordingGUI.h"
#include "society/games/CZkSlotMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace SlotMgrTestLocal
{
class SlotMachine : public GameRig
{
protected:
    void SetUp() override
    {
        // The GUI and the network are added before the manager, so its start already finds them.
        // That start writes to the GUI's log, which is why the log is cleared last.
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Slot = Mgr->m_CZkSlotMgr;
        GUI->Log.clear(); // what the managers' start showed
    }
    void TearDown() override
    {
        // A slot manager reads its prize list when it is built, so a file left behind would reach
        // the managers of later tests.
        for (const char* File : {"LaBalist.dat", "LaBalist2.dat"})
            ManagerTables::RemoveFile(File);
        GameRig::TearDown();
    }
    // Ticks of Step seconds for Seconds; the time of each play request and
    // its pacing type.
    std::vector<std::pair<float, long long>> Run(float Seconds, float Step = 0.25f)
    {
        std::vector<std::pair<float, long long>> Plays;
        // T is the time at the end of a tick, counted from 0 for each call of Run, while the
        // slot's own timers carry on between calls. The small margin keeps rounding in the summed
        // steps from losing the last tick.
        for (float T = Step; T <= Seconds + 1e-4f; T += Step)
        {
            // The network's record is not cleared here, so only calls added during this tick are
            // looked at; otherwise earlier plays would be counted again.
            const size_t Before = Net->Calls.size();
            Slot->Tick(Step);
            for (size_t i = Before; i < Net->Calls.size(); i++)
                if (Net->Calls[i].Name == "Send_SlotMachinePlay")
                    Plays.push_back({T, Net->Calls[i].Args[0].Value});
        }
        return Plays;
    }
    void StartRun(INT Rolls)
    {
        // Three parts make a run: the state lets the timers advance, the number is the rolls left,
        // and the type arms the five-second timer from 0.
        Slot->SetAutoRollState(true);
        Slot->SetAutoRollNum(Rolls);
        Slot->SetAutoCDType(CZkSlotMgr::AUTOCD_NextRoll);
    }
    void FillLocker()
    {
        // Any nonzero item marks a place as taken, so no place is left for a prize.
        for (auto& Locker : Mgr->TreasureBag)
            Locker.ItemID = 1;
    }

    URecordingGUI* GUI = nullptr;
    CZkSlotMgr* Slot = nullptr;
};

// A top prize record: number, item, value, new-item flag.
std::string Prize(BYTE No, WORD ItemID, BYTE bNew)
{
    // Five bytes: the number at 0, the item at 1 and 2 in host byte order, the value at 3 left at
    // 0, and the flag at 4. The item starts at an odd offset, hence the memcpy.
    std::string R(5, '\0');
    R[0] = char(No);
    std::memcpy(&R[1], &ItemID, 2);
    R[4] = char(bNew);
    return R;
}

std::string PrizeFile(const std::vector<std::string>& Records)
{
    // The record count goes into byte 2 of a four-byte header. Only that byte is filled, so the
    // helper suits lists of up to 255 records.
    std::string Bytes(4, '\0');
    Bytes[2] = char(Records.size());
    for (const std::string& R : Records)
        Bytes += R;
    return Bytes;
}

TEST_F(SlotMachine, StakesAndDishChangesKeepTheirLimits)
{
    const struct
    {
        // A positive stake is stored one lower, 3 as 2 and 1 as 0, while 0 and negative values are
        // stored unchanged.
        INT Given, Stored;
    } Stakes[] = {{3, 2}, {1, 0}, {0, 0}, {-2, -2}};
    for (const auto& C : Stakes)
    {
        Slot->SetStakes(C.Given);
        EXPECT_EQ(Slot->GetStakes(), C.Stored) << "stake " << C.Given;
    }
    // At 0 a subtraction has no effect. The calls after it go 1, 2 and back to 1.
    Slot->SubtractChangeDish();
    EXPECT_EQ(Slot->GetChangeDish(), 0);
    Slot->AddChangeDish();
    Slot->AddChangeDish();
    Slot->SubtractChangeDish();
    EXPECT_EQ(Slot->GetChangeDish(), 1);
}

TEST_F(SlotMachine, ResetGivesTheLoginState)
{
    Slot->SetCoins(40);
    // Stored as 4. Reset later writes 1 directly, which differs from what SetStakes(1) would
    // store, namely 0.
    Slot->SetStakes(5);
    Slot->SetDrawItemIndex(3);
    Slot->SetFirstInsertCoin(false);
    Slot->ResetPrizeMsg("獎");
    StartRun(4);
    // Written straight into the array without SetItem, so the count stays behind; the search by
    // number after Reset must still find no 9.
    Slot->DishItems.Items[7].No = 9;
    Slot->SimpleItems.Count = 3;
    Slot->SetDoubleRate(2);

    Slot->Reset();
    EXPECT_EQ(Slot->GetCoins(), 0u);
    EXPECT_EQ(Slot->GetStakes(), 1) << "stake 1 as it stands";
    EXPECT_EQ(Slot->GetDrawItemIndex(), -1);
    EXPECT_TRUE(Slot->GetFirstInsertCoin());
    EXPECT_FALSE(Slot->PrizeMsgPending);
    EXPECT_FALSE(Slot->GetAutoRollState());
    EXPECT_EQ(Slot->GetAutoCDType(), 0);
    EXPECT_FALSE(Slot->NextRollTimer.bArmed);
    EXPECT_EQ(Slot->NextRollTimer.Limit, 0.f);
    EXPECT_EQ(Slot->GetTrophyIndexByNo(9), -1);
    EXPECT_EQ(Slot->SimpleItems.Count, 0);
    EXPECT_EQ(Slot->GetDoubleRate(), 0);

    // ClearAwardData is checked apart from Reset: it too takes the draw index back to -1 and the
    // machine to idle.
    Slot->SetDrawItemIndex(2);
    Slot->SetMachineStatus(static_cast<EHSM_STATUS>(3));
    Slot->ClearAwardData();
    EXPECT_EQ(Slot->GetDrawItemIndex(), -1);
    EXPECT_EQ(Slot->GetMachineStatus(), HSM_Idle);
}

// Each pacing type arms its timer (elapsed from 0) and disarms the others;
// types 2 and 5 leave the refresh timer as it is, unknown types change
// nothing but the type.
TEST_F(SlotMachine, PacingTypesArmTheirTimers)
{
    const struct
    {
        // A is the next-roll timer, B the last-roll timer and C the refresh timer. Type 10 uses
        // the refresh timer like type 9, but with a limit of 1 second instead of 5; type 0 disarms
        // all three and clears just the refresh limit.
        INT Type;
        bool A, B, C;
        float LimitA, LimitB, LimitC;
    } Cases[] = {
        {2, true, false, true, 5.f, 1.f, 5.f},  {5, false, true, true, 5.f, 1.f, 5.f},
        {9, false, false, true, 5.f, 1.f, 5.f}, {10, false, false, true, 5.f, 1.f, 1.f},
        {7, true, true, true, 5.f, 1.f, 5.f},   {0, false, false, false, 5.f, 1.f, 0.f},
    };
    for (const auto& C : Cases)
    {
        // Every timer armed and half run first.
        Slot->SetAutoCDType(2);
        // Type 9 has to come before type 5: it arms the refresh timer, which type 5 leaves alone,
        // whereas type 9 after type 5 would disarm the last-roll timer again.
        Slot->SetAutoCDType(9);
        Slot->SetAutoCDType(5);
        // Type 5 has just disarmed this timer, so it is armed again by hand: armed, half a second
        // elapsed, limit 5.
        Slot->NextRollTimer = {1, 0.5f, 5.f};
        Slot->LastRollTimer.Elapsed = Slot->RefreshTimer.Elapsed = 0.5f;

        Slot->SetAutoCDType(C.Type);
        EXPECT_EQ(Slot->GetAutoCDType(), C.Type);
        EXPECT_EQ(Slot->NextRollTimer.bArmed != 0, C.A) << "type " << C.Type;
        EXPECT_EQ(Slot->LastRollTimer.bArmed != 0, C.B) << "type " << C.Type;
        EXPECT_EQ(Slot->RefreshTimer.bArmed != 0, C.C) << "type " << C.Type;
        EXPECT_EQ(Slot->NextRollTimer.Limit, C.LimitA) << "type " << C.Type;
        EXPECT_EQ(Slot->LastRollTimer.Limit, C.LimitB) << "type " << C.Type;
        EXPECT_EQ(Slot->RefreshTimer.Limit, C.LimitC) << "type " << C.Type;
        // Type 7 also expects A to be armed, so it must be told apart first: its elapsed time
        // stays at 0.5, where type 2 starts again from 0.
        if (C.Type == 7)
        {
            EXPECT_EQ(Slot->NextRollTimer.Elapsed, 0.5f) << "an unknown type leaves the timers running";
        }
        else if (C.A)
        {
            EXPECT_EQ(Slot->NextRollTimer.Elapsed, 0.f);
        }
        if (C.Type == 2 || C.Type == 5)
        {
            EXPECT_EQ(Slot->RefreshTimer.Elapsed, 0.5f) << "the refresh timer is left as it was";
        }
    }
}

TEST_F(SlotMachine, TrophiesAreFoundAmongAllTwentyItems)
{
    // The number is byte 0 and the item follows with its low byte first, so 0x34, 0x12 reads as
    // 0x1234.
    BYTE Wire[4] = {12, 0x34, 0x12, 7};
    Slot->DishItems.SetItem(15, Wire);
    Slot->DishItems.Count = 2; // the count does not limit the search
    EXPECT_EQ(Slot->GetTrophyIndexByNo(12), 15);
    ASSERT_NE(Slot->GetTrophyByNo(12), nullptr);
    EXPECT_EQ(Slot->GetTrophyByNo(12)->ItemID, 0x1234);
    EXPECT_EQ(Slot->GetTrophyIndexByNo(13), -1);
    EXPECT_EQ(Slot->GetTrophyByNo(13), nullptr);

    FZkSlotItemList List;
    List.SetItem(20, Wire);
    List.SetItem(-1, Wire);
    EXPECT_EQ(List.Count, 0) << "indexes outside 0-19 are ignored";
    // Item 4 raises the count to 5. Setting item 1 afterwards must not lower it to 2.
    List.SetItem(4, Wire);
    List.SetItem(1, Wire);
    EXPECT_EQ(List.Count, 5) << "the count covers the highest item set";
}

// The new-item search runs over prizes 1 to the record count, so a prize
// numbered above the count is looked up by number but never counted new.
TEST_F(SlotMachine, TopPrizesOfLaBalist)
{
    // The fixture's manager was built before the file existed, so a new one is made after the file
    // is written. Slot belongs to the dropped manager and is not used in this test.
    DropMgr();
    ZkTest::WriteFile(ManagerTables::DataPath("LaBalist.dat"),
                      PrizeFile({Prize(1, 500, 1), Prize(2, 600, 0), Prize(4, 700, 1)}));
    CZkSlotMgr Own;
    EXPECT_EQ(Own.TopPrizeNum, 3);
    EXPECT_EQ(Own.Get_Top_Prize_ItemNo(1), 500);
    // Three records, but the numbers go up to 4: lookups by number must reach the largest number,
    // not stop at the count.
    EXPECT_EQ(Own.Get_Top_Prize_ItemNo(4), 700);
    EXPECT_EQ(Own.Get_Top_Prize_ItemNo(3), 0) << "no prize 3";
    EXPECT_EQ(Own.Get_Top_Prize_ItemNo(9), 0) << "beyond the largest";
    EXPECT_TRUE(Own.IsNewItem(500));
    EXPECT_FALSE(Own.IsNewItem(600)) << "not flagged new";
    EXPECT_FALSE(Own.IsNewItem(700)) << "prize 4 is above the count of 3";
    // The gap at prize 3 reads as item 0, and that must not make item 0 count as a new prize.
    EXPECT_FALSE(Own.IsNewItem(0));

    delete Own.m_TopPrizeTable;
    // Without this the lookups would read freed memory. With null they answer 0 and false, as for
    // an absent table.
    Own.m_TopPrizeTable = nullptr;
    EXPECT_EQ(Own.Get_Top_Prize_ItemNo(1), 0);
    EXPECT_FALSE(Own.IsNewItem(500));
}

// The announcement waits five seconds, then is a chat line and red HUD
// lines broken at '|'.
TEST_F(SlotMachine, ThePrizeMessageAppearsAfterFiveSeconds)
{
    AddViewport();
    // The HUD lines need a canvas; the next test leaves it out and gets the chat line alone.
    Viewport->Canvas = ConstructObject<UCanvas>(UCanvas::StaticClass(), Viewport);
    Slot->ResetPrizeMsg("恭喜中獎|大獎");
    Slot->Tick(2.5f);
    // The sum is 4.9 seconds, just short of the five; the tick of 0.1 below completes them.
    Slot->Tick(2.4f);
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(GUI->Of("hud").empty());

    Slot->Tick(0.1f);
    // The chat line keeps the '|' as it is, while the HUD gets one line for each part.
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 恭喜中獎|大獎"});
    EXPECT_EQ(GUI->Of("hud"), (std::vector<std::string>{"hud 恭喜中獎 5", "hud 大獎 5"}));
    for (const FColor& C : GUI->HudColours)
        EXPECT_EQ(C, FColor(255, 0, 0, 255));
    // Longer than the whole delay, so a message still pending would be told a second time.
    Slot->Tick(6.f);
    EXPECT_EQ(GUI->Chat.size(), 1u) << "told once";
}

TEST_F(SlotMachine, WithoutACanvasThePrizeIsOnlyAChatLine)
{
    Slot->ResetPrizeMsg("大獎");
    Slot->Tick(5.f);
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 大獎"});
    EXPECT_TRUE(GUI->Of("hud").empty());
}

// Pacing 2 with one roll left: a play 5 s on (of type 2), then type 5,
// whose closing play comes a second later; nothing after.
TEST_F(SlotMachine, TheLastAutomaticRollThenTheClosingRoll)
{
    StartRun(1);
    const auto Plays = Run(20.f);
    ASSERT_EQ(Plays.size(), 2u);
    // The quarter-second steps add up to exactly 5 on the twentieth tick, and the play comes on
    // the twenty-first, at 5.25.
    EXPECT_FLOAT_EQ(Plays[0].first, 5.25f);
    EXPECT_EQ(Plays[0].second, 2);
    EXPECT_FLOAT_EQ(Plays[1].first, 6.25f);
    EXPECT_EQ(Plays[1].second, 5);
    // The closing play does not take a roll: the one roll went with the first play, and the number
    // stays at 0 instead of going below.
    EXPECT_EQ(Slot->GetAutoRollNum(), 0);
    EXPECT_EQ(Slot->GetAutoCDType(), 5);
}

TEST_F(SlotMachine, TimersRunOnlyWhileAutomaticRollIsOn)
{
    StartRun(3);
    // The timer is armed by StartRun and stays so, but does not advance. Ten seconds would
    // otherwise be enough for a play.
    Slot->SetAutoRollState(false);
    EXPECT_TRUE(Run(10.f).empty());
    EXPECT_EQ(Slot->GetAutoRollNum(), 3);
}

TEST_F(SlotMachine, AFullShopLockerStopsTheRunWithoutAPlay)
{
    FillLocker();
    StartRun(2);
    // The locker is checked when the roll falls due, before a play is sent or a roll taken off.
    // The single HUD line after 20 seconds shows that the run has ended and does not try again.
    EXPECT_TRUE(Run(20.f).empty());
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 商城置物櫃空間不足 3"});
    EXPECT_EQ(GUI->HudColours.at(0), FColor(255, 64, 64, 255));
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.JQ_SlotMachine 256", "update ZKGUI.JQ_SlotMachine 4"}));
    EXPECT_EQ(Slot->GetAutoRollNum(), 2) << "no roll was used";
}

TEST_F(SlotMachine, AStopRequestRefreshesThePageASecondLater)
{
    StartRun(2);
    Slot->SetBreakAutoRoll(true);
    // The request is acted on when the next roll falls due, at 5.25 seconds: instead of a play the
    // type becomes 10, whose refresh timer has a limit of 1 second.
    EXPECT_TRUE(Run(5.25f).empty());
    EXPECT_EQ(Slot->GetAutoCDType(), 10);
    EXPECT_TRUE(GUI->Of("update").empty());
    // The timer carries on from the first Run, so one more second brings the same two page updates
    // as a full locker, with both rolls still unused.
    Run(1.f);
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.JQ_SlotMachine 256", "update ZKGUI.JQ_SlotMachine 4"}));
    EXPECT_EQ(Slot->GetAutoRollNum(), 2);
}
} // namespace SlotMgrTestLocal
