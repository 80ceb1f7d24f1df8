// Clearing the bag in automatic play: which item is deleted when a rule
// fires, when selling takes over, and how selling goes on batch by batch
// and ends.
#include "AutoUseFixture.h"

#include "society/FXqSocietyMgr.h"

#include <gtest/gtest.h>

namespace AutoUseClearingTestLocal
{
constexpr WORD SELL_ART = 3915;
constexpr WORD COST250 = 1;

class AutoUseClearing : public AutoUseWorld
{
protected:
    void SetUp() override
    {
        WogonDataType Sell = FightDataFiles::Art(SELL_ART);
        Sell.LinkedID = COST250; // its fate-point cost
        Sell.AttrNeedValue = 20; // the best fate it needs
        FightDataFiles::WriteArts({Sell});
        FightDataFiles::WriteFormulas({FightDataFiles::Formula(COST250, 1, 250)});
        AutoUseWorld::SetUp();
        Sim = Mgr->m_FZkSimulator;
        Sim->bIsOn = 1;
        C = Sim->GetSimCondition();
        C->bClearBySlots = 1;
        C->MinFreeSlots = 5;
        Bag->ItemCount = 33; // 3 free: the slot rule fires
        Society = Mgr->m_FXqSocietyMgr;
        Society->FateNum = 1;
        Society->FateList[0].FatePoints = 20;
        Role().Attrib.FatePoints = 250;
    }
    void TearDown() override
    {
        AutoUseWorld::TearDown();
        ManagerTables::RemoveFile("wogon1.DAT");
        ManagerTables::RemoveFile("Wogon2.dat");
    }
    static FNetCall Delete(BYTE Slot, WORD ItemID, INT Count)
    {
        return {"Send_ItemCommand", {2, 1, Slot, 0, ItemID, Count}};
    }
    std::vector<FNetCall> Deletes() const { return Sent("ItemCommand"); }
    std::vector<FNetCall> Sales() const { return Sent("ContinuousSellItem"); }
    std::vector<BYTE> Batch() const
    {
        return std::vector<BYTE>(std::begin(Society->SellBatchSlots), std::end(Society->SellBatchSlots));
    }
    FZkSimulator* Sim = nullptr;
    SimulatorCondition* C = nullptr;
    FXqSocietyMgr* Society = nullptr;
};

// One item goes per call: the first low-grade equipment of a class the
// condition clears, or the first listed item that is no equipment or
// low-grade equipment; protected, inlaid and unlisted items stay.
TEST_F(AutoUseClearing, DeletesTheFirstItemThatMayGo)
{
    const struct
    {
        const char* Case;
        BYTE Class1, Class2, bList;
        std::vector<FNetCall> Expected;
    } Cases[] = {
        {"nothing chosen", 0, 0, 0, {}},
        {"class 1", 1, 0, 0, {Delete(5, SWORD, 1)}},
        {"class 2", 0, 1, 0, {Delete(6, COAT, 1)}},
        {"listed stack", 0, 0, 1, {Delete(4, HERB, 12)}},
    };
    for (const auto& Case : Cases)
    {
        Put(0, HERB, 9, true); // locked
        Put(1, HERB, 9);
        Bag->Items[1].TimeLock = 255; // protected
        Put(2, SWORD);
        Bag->Items[2].InlayEff[1] = 7; // inlaid
        Put(3, HERB, 12);
        Put(4, SWORD);
        Put(5, COAT);
        C->bClearEquipClass1 = Case.Class1;
        C->bClearEquipClass2 = Case.Class2;
        C->bClearList = Case.bList;
        C->ClearItems[3] = HERB;
        Net->Calls.clear();
        Data->CheckAutoDeleteItem();
        EXPECT_EQ(Deletes(), Case.Expected) << Case.Case;
    }
}

// The rules: free slots or free load below the minimum; neither fires with
// room left, and nothing happens while automatic play is off, the player
// is dead or gathers, or selling runs.
TEST_F(AutoUseClearing, RulesAndWhenNothingHappens)
{
    Put(0, SWORD);
    C->bClearEquipClass1 = 1;
    const auto Deleted = [&]
    {
        Net->Calls.clear();
        Data->CheckAutoDeleteItem();
        return !Deletes().empty();
    };
    EXPECT_TRUE(Deleted());
    Bag->ItemCount = 31; // 5 free
    EXPECT_FALSE(Deleted());
    C->bClearByLoad = 1;
    C->MinFreeLoad = 10;
    Bag->Weight = 91; // 9 free
    EXPECT_TRUE(Deleted());
    Bag->Weight = 120; // past the limit counts as none free
    EXPECT_TRUE(Deleted());
    Bag->Weight = 90;
    EXPECT_FALSE(Deleted());

    Bag->ItemCount = 33;
    Sim->bIsOn = 0;
    EXPECT_FALSE(Deleted());
    Sim->bIsOn = 1;
    Own->RoleState = FZkPlayer::STATE_CollectB;
    EXPECT_FALSE(Deleted());
    Own->RoleState = 0;
    Own->bDead = 1;
    EXPECT_FALSE(Deleted());
    Own->bDead = 0;
    Data->bContinuousSell = 1;
    EXPECT_FALSE(Deleted());
}

// With selling chosen and the art castable, the items are sold five at a
// time: kind 39 always, the chosen equipment and the listed items; a
// listed keepsake is deleted instead and never sold. Seven sellable items
// make one batch; the two that remain end the selling unsold.
TEST_F(AutoUseClearing, SellsInBatchesOfFive)
{
    C->bSellInstead = 1;
    C->bClearEquipClass1 = 1;
    C->bClearList = 1;
    C->ClearItems[0] = HERB;
    C->ClearItems[1] = KEEPSAKE;
    Put(0, JUNK);
    Put(1, KEEPSAKE);
    Put(2, COAT); // class 2 is not chosen
    Put(3, SWORD);
    Put(4, HERB, 4);
    Put(5, JUNK, 1, true);
    Put(6, JUNK);
    Put(7, JUNK);
    Put(8, JUNK);
    Put(9, JUNK);
    Data->CheckAutoDeleteItem();
    EXPECT_EQ(Data->bContinuousSell, 1);
    // The request carries the batch: its bag positions, then its item IDs.
    std::string IDs;
    for (const WORD ID : {JUNK, SWORD, HERB, JUNK, JUNK})
        IDs += {static_cast<char>(ID & 0xFF), static_cast<char>(ID >> 8)};
    EXPECT_EQ(Sales(), (std::vector<FNetCall>{
                           {"Send_ContinuousSellItem", {5, std::string("\x01\x04\x05\x07\x08", 5), IDs}}}));
    EXPECT_EQ(Deletes(), std::vector<FNetCall>{Delete(2, KEEPSAKE, 1)});
    EXPECT_EQ(Batch(), (std::vector<BYTE>{1, 4, 5, 7, 8}));
    EXPECT_EQ(Society->SellBatchItemIDs[1], SWORD);

    // The server sold the five; the next frame finds two and stops.
    for (INT Place : {0, 1, 3, 4, 6, 7})
        Bag->Items[Place] = _ZK_ObjType{};
    Net->Calls.clear();
    Data->Tick(0.f);
    EXPECT_TRUE(Sales().empty());
    EXPECT_EQ(Data->bContinuousSell, 0);
}

// Selling waits while the art cools down, stops when automatic play stops
// or the rules are switched off, and falls back to deleting one item when
// the art's cost is not covered; without the fate the art needs, selling
// does not start.
TEST_F(AutoUseClearing, SellingWaitsStopsOrDeletes)
{
    C->bSellInstead = 1;
    C->bClearEquipClass1 = 1;
    for (INT Place = 0; Place < 6; Place++)
        Put(Place, SWORD);
    Data->bContinuousSell = 1;
    CDStruct Cooling{CDTIME_Wugon, SELL_ART, 59, 5.f, 5.f};
    Data->AddCDTime(Cooling);
    Data->SendContinuousSellItem();
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Data->bContinuousSell, 1);
    Data->RemoveCDTimeByID(CDTIME_Wugon, SELL_ART);
    Data->SendContinuousSellItem();
    EXPECT_EQ(Sales().size(), 1u);

    Role().Attrib.FatePoints = 249;
    Net->Calls.clear();
    GUI->Log.clear();
    Data->SendContinuousSellItem();
    EXPECT_EQ(Data->bContinuousSell, 0);
    EXPECT_EQ(Net->Calls, std::vector<FNetCall>{Delete(1, SWORD, 1)});
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"latest 善緣不足無法使用 5"});

    Role().Attrib.FatePoints = 250;
    Society->FateList[0].FatePoints = 19;
    Net->Calls.clear();
    Data->CheckAutoDeleteItem();
    EXPECT_EQ(Data->bContinuousSell, 0);
    EXPECT_EQ(Net->Calls, std::vector<FNetCall>{Delete(1, SWORD, 1)});

    for (auto Stop : {+[](FZkSimulator&S, SimulatorCondition&) { S.bIsOn = 0; },
                      +[](FZkSimulator&, SimulatorCondition&Cond) { Cond.bClearBySlots = 0; }})
    {
        Sim->bIsOn = 1;
        C->bClearBySlots = 1;
        Data->bContinuousSell = 1;
        Stop(*Sim, *C);
        Net->Calls.clear();
        Data->SendContinuousSellItem();
        EXPECT_EQ(Data->bContinuousSell, 0);
        EXPECT_TRUE(Net->Calls.empty());
    }
}
} // namespace AutoUseClearingTestLocal
