// The automatic use: the thresholds, the player's medicine and its supply
// warnings, the gold-leaf prices of the stored drugs, what the automatic
// play's page accepts, the automatic revival's modes and the end of the
// death that asks for it.
#include "AutoUseFixture.h"

#include "roles/player/FightQueueData.h"

#include <gtest/gtest.h>

namespace AutoUseTestLocal
{
class AutoUse : public AutoUseWorld
{
protected:
    void SetUp() override
    {
        AutoUseWorld::SetUp();
        Role().Lobby.MaxHP = 1001;
        Role().Lobby.MaxMP = 400;
        Data->AutoHPPercent = 50;
        Data->AutoMPPercent = 50;
    }
    // One due check: the timer has run out.
    void Check()
    {
        Data->AutoItemTimer = 0.f;
        Data->CheckAutoUseItem(0.f);
    }
    std::vector<FNetCall> Uses() const { return Sent("ItemCommand"); }
    static FNetCall Use(BYTE Slot, WORD ItemID) { return {"Send_ItemCommand", {1, 1, Slot, 0, ItemID, 0}}; }
};

// Half of 1,001 HP is 500: HP 500 takes nothing, 499 the first unlocked
// medicine; the thresholds move only with the maxima.
TEST_F(AutoUse, HPThresholdAndTheMaxima)
{
    Data->AutoHPDrugID = HP_DRUG;
    Put(0, HP_DRUG, 20, true);
    Put(2, HP_DRUG, 20);
    Role().Attrib.HP = 500;
    Role().Attrib.MP = 400;
    Check();
    EXPECT_EQ(Data->AutoHPValue, 500u);
    EXPECT_TRUE(Uses().empty());
    Role().Attrib.HP = 499;
    Check();
    EXPECT_EQ(Uses(), std::vector<FNetCall>{Use(3, HP_DRUG)});

    Data->AutoHPPercent = 10;
    Data->ResetAutoUse();
    EXPECT_EQ(Data->AutoHPValue, 500u);
    Role().Lobby.MaxHP = 2000;
    Data->ResetAutoUse();
    EXPECT_EQ(Data->AutoHPValue, 200u);
}

// The check's pacing: half a second between checks, a tenth while an item
// delay runs; nothing while automatic play is on or the player is dead.
TEST_F(AutoUse, ChecksArePacedAndHeldBack)
{
    Data->AutoHPDrugID = HP_DRUG;
    Put(0, HP_DRUG, 20);
    Role().Attrib.HP = 1;
    Data->CheckAutoUseItem(0.f);
    EXPECT_EQ(Uses().size(), 1u);
    Data->CheckAutoUseItem(0.4f);
    Data->CheckAutoUseItem(0.05f);
    Data->CheckAutoUseItem(0.05f);
    EXPECT_EQ(Uses().size(), 1u);
    Data->CheckAutoUseItem(0.f);
    EXPECT_EQ(Uses().size(), 2u);

    Data->ItemDelay.Running = 1;
    Check();
    EXPECT_FLOAT_EQ(Data->AutoItemTimer, 0.1f);
    Data->ItemDelay.Running = 0;
    Mgr->m_FZkSimulator->bIsOn = 1;
    Check();
    Mgr->m_FZkSimulator->bIsOn = 0;
    Own->bDead = 1;
    Check();
    EXPECT_EQ(Uses().size(), 2u);
}

// The supply warnings: a low stock warns at every use; a refillable drug
// without charge uses nothing and warns once; the stored medicine goes
// first; MP is looked at only when no HP medicine was taken.
TEST_F(AutoUse, SupplyWarningsAndTheStoredMedicine)
{
    Data->AutoHPDrugID = HP_DRUG;
    Put(0, HP_DRUG, 3);
    Role().Attrib.HP = 1;
    Check();
    Check();
    EXPECT_EQ(Huds(), (std::vector<std::string>(2, "hud 危險!氣血藥品數量過低! 5")));

    GUI->Log.clear();
    Net->Calls.clear();
    Data->AutoHPDrugID = REFILL_HP;
    Put(0, REFILL_HP, 0);
    Put(1, REFILL_HP, 0);
    Check();
    Check();
    EXPECT_TRUE(Uses().empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 氣血藥品使用完畢,請重新設定! 5"});
    Put(1, REFILL_HP, 101); // plentiful: the warning is forgotten
    Check();
    EXPECT_EQ(Uses(), std::vector<FNetCall>{Use(2, REFILL_HP)});
    EXPECT_EQ(Data->bHPDrugWarned, 0);

    Net->Calls.clear();
    Data->bAutoGoldHP = 1;
    Data->GoldHPStock = 5;
    Data->GoldHPDrugID = 77;
    Data->AutoMPDrugID = MP_DRUG;
    Put(4, MP_DRUG, 30);
    Role().Attrib.MP = 1;
    Check();
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_TreaseDrug"});
    Role().Attrib.HP = 900;
    Check();
    EXPECT_EQ(Uses(), std::vector<FNetCall>{Use(5, MP_DRUG)});
}

// The stored drugs' prices by the item table; switching the stored
// medicine on drops the bag medicine.
TEST_F(AutoUse, GoldPricesAndTheStoredSwitch)
{
    EXPECT_EQ(Data->GetAutoUseItemGold(38251), GOLD36_PRICE);
    EXPECT_EQ(Data->GetAutoUseItemGold(38253), -1); // function 25: no record
    EXPECT_EQ(Data->GetAutoUseItemGold(1), -1);     // function 0
    Data->AutoHPDrugID = HP_DRUG;
    Data->SetbAuto_Gold(1);
    EXPECT_EQ(Data->bAutoGoldHP, 1);
    EXPECT_EQ(Data->AutoHPDrugID, 0);
    Data->AutoHPDrugID = HP_DRUG;
    Data->SetbAuto_Gold(1);
    EXPECT_EQ(Data->bAutoGoldHP, 0);
    EXPECT_EQ(Data->AutoHPDrugID, HP_DRUG);
}

// What the automatic play's page takes: any item, arts but the three that
// never cast by themselves and the selling art, with the text only when
// asked.
TEST_F(AutoUse, DropsOnTheAutomaticPlayPage)
{
    const struct
    {
        BYTE Type;
        WORD ID;
        bool bTaken;
        const char* Text;
    } Cases[] = {
        {1, 500, true, nullptr},
        {1, 0, false, nullptr},
        {2, 0, false, nullptr},
        {2, 201, true, nullptr},
        {2, 835, false, "latest 此武學無法自動施放！ 3"},
        {2, 734, false, "latest 此武學無法自動施放！ 3"},
        {2, 3915, false, "latest 該種類武學無法放置於此！ 3"},
        {3, 201, false, nullptr},
    };
    for (const auto& C : Cases)
    {
        for (BYTE Show : {0, 1})
        {
            GUI->Log.clear();
            EXPECT_EQ(Data->CheckDropToSimulator(C.Type, C.ID, Show), C.bTaken) << C.ID;
            const std::vector<std::string> Expected =
                Show && C.Text ? std::vector<std::string>{C.Text} : std::vector<std::string>{};
            EXPECT_EQ(GUI->Log, Expected) << C.ID;
        }
    }
}

// The revival by mode: an item (false without one), money (refused below
// the price), an item and else money; nothing while automatic play is off
// or its revive flag is clear.
TEST_F(AutoUse, AutomaticRevival)
{
    FZkSimulator& Sim = *Mgr->m_FZkSimulator;
    SimulatorCondition& C = *Sim.GetSimCondition();
    C.bAutoRevive = 1;
    const struct
    {
        const char* Case;
        BYTE Mode;
        bool bItem;
        INT Money;
        bool bRevived;
        const char* Call;
    } Cases[] = {
        {"item", 0, true, 0, true, "Send_ReviveByItem"},
        {"no item", 0, false, 1000, false, nullptr},
        {"money", 1, true, REVIVE_PRICE, true, "Send_FightCommand"},
        {"too little money", 1, true, REVIVE_PRICE - 1, false, nullptr},
        {"item first", 2, true, 1000, true, "Send_ReviveByItem"},
        {"then money", 2, false, REVIVE_PRICE, true, "Send_FightCommand"},
        {"neither", 2, false, 0, false, nullptr},
        {"unknown mode", 3, true, 1000, false, nullptr},
    };
    const FNetCall ByItem{"Send_ReviveByItem", {FNetArg(7), FNetArg(REVIVE)}};
    const FNetCall ByMoney{"Send_FightCommand", {FNetArg(4), FNetArg(3), FNetArg(0)}};
    Sim.bIsOn = 1;
    for (const auto& Case : Cases)
    {
        *Bag = _ZK_RoleObjType{};
        Bag->Capacity = 36;
        if (Case.bItem)
            Put(6, REVIVE);
        Role().Attrib.Money = Case.Money;
        C.ReviveMode = Case.Mode;
        Net->Calls.clear();
        GUI->Log.clear();
        EXPECT_EQ(Data->CheckAutoRevive(), Case.bRevived) << Case.Case;
        const bool bByItem = Case.Call && std::string(Case.Call) == "Send_ReviveByItem";
        const std::vector<FNetCall> Expected = !Case.Call ? std::vector<FNetCall>{}
                                               : bByItem  ? std::vector<FNetCall>{ByItem}
                                                          : std::vector<FNetCall>{ByMoney};
        EXPECT_EQ(Net->Calls, Expected) << Case.Case;
        const bool bPoor = !Case.bRevived && Case.Mode >= 1 && Case.Mode <= 2;
        EXPECT_EQ(Logged("hud 身上大洋不足! 3"), bPoor) << Case.Case;
    }
    C.bAutoRevive = 0;
    EXPECT_FALSE(Data->CheckAutoRevive());
    C.bAutoRevive = 1;
    Sim.bIsOn = 0;
    EXPECT_FALSE(Data->CheckAutoRevive());
}

// The end of the own player's death animation after the death message:
// automatic play revives by itself, or asks to revive in place when its
// revive option is set but nothing could pay; otherwise the death menu
// opens. Each way closes the delivery page and lowers the flag; without
// the flag, or while a status of kind 6 holds it, nothing happens.
TEST_F(AutoUse, TheDeathsEndRevivesOrOpensTheDeathMenu)
{
    FZkSimulator& Sim = *Mgr->m_FZkSimulator;
    const struct
    {
        const char* Case;
        BYTE bOn, bRevive, bFlag, bHeld;
        bool bItem;
        std::vector<FNetCall> Calls;
        bool bMenu;
    } Cases[] = {
        {"revived by item", 1, 1, 1, 0, true, {{"Send_ReviveByItem", {FNetArg(1), FNetArg(REVIVE)}}}, false},
        {"in place", 1, 1, 1, 0, false, {{"Send_FightCommand", {FNetArg(4), FNetArg(1), FNetArg(0)}}}, false},
        {"no revive option", 1, 0, 1, 0, true, {}, true},
        {"automatic play off", 0, 1, 1, 0, true, {}, true},
        {"no death message", 1, 1, 0, 0, true, {}, false},
        {"held by a status", 0, 0, 1, 1, true, {}, false},
    };
    for (const auto& C : Cases)
    {
        Sim.bIsOn = C.bOn;
        Sim.GetSimCondition()->bAutoRevive = C.bRevive;
        Sim.GetSimCondition()->ReviveMode = 0;
        Put(0, C.bItem ? REVIVE : HP_DRUG);
        Data->bDeathMenu = C.bFlag;
        Own->KindCount[6] = C.bHeld;
        ZkFightQueueData* Death = new ZkFightQueueData{};
        Death->Kind = FQ_Death;
        Own->FightQueue.AddItem(Death);
        Own->bPlayingAnim = 1;
        Net->Calls.clear();
        GUI->Log.clear();
        Own->AnimEndNotify(0);
        EXPECT_EQ(Net->Calls, C.Calls) << C.Case;
        EXPECT_EQ(GUI->Saw("open ZKGUI.XQ_DeathMenu  "), C.bMenu) << C.Case;
        EXPECT_EQ(GUI->Saw("close ZKGUI.VORN_Delivery"), C.bFlag && !C.bHeld) << C.Case;
        EXPECT_EQ(Data->bDeathMenu, C.bHeld) << C.Case;
        EXPECT_EQ(Own->FightQueue.Num(), 0) << C.Case;
    }
}
} // namespace AutoUseTestLocal
