// Automatic play's supplies on the own bag: which drug a rule takes, how
// many doses the bag holds, the order of the fighting rules, resting and
// meditation, and the equipment upkeep's payment.
#include "SimHuntFixture.h"

#include "ui/UiDataRecords.h"

#include <cstring>

namespace
{
// Item IDs of the test's own table. The number in a drug's name is the amount AddItems gives it;
// HighLevel restores 100 as HP100 does and differs by its required level.
enum : WORD
{
    HP100 = 20001,
    HP300 = 20002,
    HP500 = 20003,
    MP200 = 20004,
    Refill50 = 20005,
    Refill0 = 20006,
    HighLevel = 20007,
    UpkeepItem = 20008,
    Sword = 20009,
    Helmet = 20010,
};

class SimSuppliesTest : public SimHuntTest
{
protected:
    // Item takes the ID, kind, effect and amount. Kind 30 is a drug counted by pieces, kind 89 one
    // that is refilled and counted by charge; effect 1 restores HP, effect 2 MP.
    void AddItems(std::vector<_ZK_ItemDataType>& Items) override
    {
        Items.push_back(Item(HP100, 30, 1, 100));
        Items.push_back(Item(HP300, 30, 1, 300));
        Items.push_back(Item(HP500, 30, 1, 500));
        Items.push_back(Item(MP200, 30, 2, 200));
        Items.push_back(Item(Refill50, 89, 1, 50));
        Items.push_back(Item(Refill0, 89, 1, 0));
        Items.push_back(Item(HighLevel, 30, 1, 100));
        Items.back().NeedLevel = 31;
        Items.push_back(Item(UpkeepItem, 201, 2, 0));
        Items.push_back(Item(Sword, 10, 0, 0)); // kind 10: a weapon
        // The class is matched against the grades chosen for the upkeep: with bUpkeepGrade[0] set,
        // the sword of class 1 is served and the helmet of class 3 is not.
        Items.back().EquipClass = 1;
        Items.push_back(Item(Helmet, 20, 0, 0));
        Items.back().EquipClass = 3;
    }
    // The item commands sent, as (bag slot, item ID).
    std::vector<std::pair<long long, long long>> Uses() const
    {
        // Slot and item ID are arguments 2 and 4 of the command. The pairs keep the sending order,
        // so a comparison also checks which use came first.
        std::vector<std::pair<long long, long long>> Out;
        for (const FNetCall& Call : Sent("Send_ItemCommand"))
            Out.emplace_back(Call.Args[2].Value, Call.Args[4].Value);
        return Out;
    }
    using FUses = std::vector<std::pair<long long, long long>>;
};

TEST_F(SimSuppliesTest, LargestAndSmallestDrugUnderTheLimit)
{
    Bag(1, HP500, 3);
    Bag(2, HP300, 3);
    Bag(3, HP100, 3);
    Bag(4, HP300, 3); // the first slot among equals serves
    Bag(5, MP200, 3);
    // With a limit of 400 the 500 drug is out, which leaves 300 as the largest and 100 as the
    // smallest.
    EXPECT_TRUE(Sim->AutoUseMaxHPItem(400));
    EXPECT_TRUE(Sim->AutoUseMinHPItem(400));
    EXPECT_TRUE(Sim->AutoUseMaxMPItem(400));
    // The one MP drug restores 200, more than the limit of 100, so the call fails and the list
    // below gets no fourth entry.
    EXPECT_FALSE(Sim->AutoUseMinMPItem(100));
    EXPECT_EQ(Uses(), (FUses{{2, HP300}, {3, HP100}, {5, MP200}}));
}

TEST_F(SimSuppliesTest, DrugsInLockedSlotsOrAboveTheLevelAreNotUsed)
{
    Bag(1, HP300, 3, 12);
    Bag(2, HighLevel, 3);
    Bag(3, Refill50, 0); // a refillable drug without charge
    EXPECT_FALSE(Sim->AutoUseMaxHPItem(1000));
    // The limit of 1000 stays the same for the second try, so the refusal before came from the
    // slots and not from the amounts.
    Bag(4, HP100, 1);
    EXPECT_TRUE(Sim->AutoUseMaxHPItem(1000));
    EXPECT_EQ(Uses(), (FUses{{4, HP100}}));
}

TEST_F(SimSuppliesTest, CountsDoses)
{
    struct FCase
    {
        const char* What;
        WORD ItemID;
        DWORD Quantity;
        // A drug whose own amount is less than this is left out of the count, however many pieces
        // there are.
        WORD Smallest;
        INT Doses;
    };
    // A refillable drug gives whole doses only: 420 / 50 = 8, and the remaining 20 are dropped.
    // Amount 0 must be caught before that division.
    const FCase Cases[] = {
        {"a stack counts its amount", HP300, 7, 100, 7},
        {"below the smallest amount", HP100, 7, 300, 0},
        {"a refillable drug: charge over amount", Refill50, 420, 50, 8},
        {"a refillable drug of amount 0 counts none", Refill0, 420, 0, 0},
        {"MP drugs are not HP drugs", MP200, 9, 0, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        // Each case overwrites slot 1, so the doses of earlier cases do not add up.
        Bag(1, C.ItemID, C.Quantity);
        EXPECT_EQ(Sim->CountHPItem(C.Smallest), C.Doses);
    }
    Bag(1, HP300, 2);
    Bag(2, Refill50, 120);
    Bag(3, MP200, 4);
    // Two pieces of HP300 and 120 / 50 = 2 doses of the refillable drug make 4; the MP drug adds
    // nothing.
    EXPECT_EQ(Sim->CountHPItem(50), 4);
    EXPECT_EQ(Sim->CountMPItem(0), 4);
}

TEST_F(SimSuppliesTest, FightingRuleOneIsTriedBeforeRuleZero)
{
    Bag(1, HP100, 5);
    Bag(2, HP500, 5);
    // A rule holds its switch, the HP percent and the largest amount. At 20 of 100 HP both rules
    // apply, and their limits of 500 and 100 lead to different drugs, so the item sent tells which
    // rule came first.
    Cond().FightHP[1] = {1, 50, 500};
    Cond().FightHP[0] = {1, 30, 100};
    SetHP(20, 100);
    Sim->CheckFightDrug(0.1f);
    EXPECT_EQ(Uses(), (FUses{{2, HP500}}));

    // Every half second only, and not while the item delay runs.
    Net->Calls.clear();
    Sim->CheckFightDrug(0.2f);
    EXPECT_TRUE(Uses().empty());
    // The two steps of 0.2 and 0.4 s make more than half a second, so from here on it is the item
    // delay alone that holds the drug back.
    Mgr->m_FZkGUIDataMgr->ItemDelay.Running = 1;
    Sim->CheckFightDrug(0.4f);
    EXPECT_TRUE(Uses().empty());
    // A look stopped by the item delay is repeated after 0.1 s instead of waiting the full half
    // second.
    EXPECT_FLOAT_EQ(Sim->FightDrugTimer, 0.1f);
}

TEST_F(SimSuppliesTest, StoredDrugFirstWhenTheRuleSaysSo)
{
    Bag(1, HP300, 5);
    Mgr->m_FZkGUIDataMgr->GoldHPDrugID = 30001;
    Mgr->m_FZkGUIDataMgr->GoldHPStock = 800;
    Cond().bStoredHP = 1;
    // At 50 of 100 HP the rule applies in both cases, and the bag and the stored stock could both
    // serve it; the flag alone decides.
    Cond().FightHP[0] = {1, 60, 500};
    SetHP(50, 100);
    struct FCase
    {
        BYTE bFirst;
        const char* Expected;
    };
    for (const FCase& C : {FCase{1, "Send_TreaseDrug"}, FCase{0, "Send_ItemCommand"}})
    {
        SCOPED_TRACE(C.Expected);
        Net->Calls.clear();
        Cond().bFightStoredFirst[0] = C.bFirst;
        // Without this the second case would fall into the half second started by the first and
        // send nothing.
        Sim->FightDrugTimer = 0.f;
        Sim->CheckFightDrug(0.1f);
        // One request in all: the source tried first serves, and the other is not used on top of
        // it.
        ASSERT_EQ(Net->Calls.size(), 1u);
        EXPECT_EQ(Net->Calls[0].Name, C.Expected);
    }
}

TEST_F(SimSuppliesTest, RestingGoesToRescanOrMeditation)
{
    // No resting rule on: the next tick rescans.
    Sim->State = SIM_Rest;
    SetHP(40, 100);
    Sim->CheckBreakDrugnZen(0.1f);
    EXPECT_EQ(Sim->State, SIM_Rescan);

    // A resting rule takes the smallest drug of at least... under its amount.
    Sim->State = SIM_Rest;
    Bag(1, HP500, 1);
    Bag(2, HP100, 1);
    // HP is 40 percent, below the rule's 50. HP500 is over the amount of 400, so the drug in slot
    // 2 is taken although slot 1 comes first.
    Cond().RestHP = {1, 50, 400};
    Sim->CheckBreakDrugnZen(0.6f);
    EXPECT_EQ(Uses(), (FUses{{2, HP100}}));
    EXPECT_EQ(Sim->State, SIM_Rest);

    // Meditation due.
    Cond().bZenHP = 1;
    // HP stands at exactly 40 of 100, so reaching the percent is enough for meditation to be due.
    Cond().ZenHPPercent = 40;
    Sim->CheckBreakDrugnZen(0.6f);
    EXPECT_EQ(Sim->State, SIM_ZenSit);
}

TEST_F(SimSuppliesTest, MeditationEndsOnlyAboveNinetyFivePercentOfBoth)
{
    struct FCase
    {
        DWORD HP;
        WORD MP;
        ZkSitType Sit;
        // 2 goes out when a sitting player is done, 3 when a standing one still has to meditate. A
        // player already in the right posture gets no order.
        long long Posture; // 0: none sent
        EZkSimState After;
    };
    const FCase Cases[] = {
        {96, 96, ZST_Zazen, 2, SIM_Rest},
        {95, 100, ZST_Zazen, 0, SIM_ZenSit},
        {100, 95, ZST_Stand, 3, SIM_ZenSit},
        {96, 96, ZST_Stand, 0, SIM_Rest},
    };
    // 95 of 100 is not yet enough: with 95/100 or 100/95 the state stays SIM_ZenSit, and 96/96
    // ends it.
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.HP << "/" << C.MP << " sit " << INT(C.Sit));
        Net->Calls.clear();
        SetHP(C.HP, 100);
        SetMP(C.MP, 100);
        Own->SitStatus = C.Sit;
        Sim->State = SIM_ZenSit;
        Sim->ZenTimer = 0.f;
        Sim->CheckZenSit(0.1f);
        const auto Emotions = Sent("Send_Emotion");
        if (C.Posture)
        {
            ASSERT_EQ(Emotions.size(), 1u);
            EXPECT_EQ(Emotions[0], (FNetCall{"Send_Emotion", {7, C.Posture, 0}}));
        }
        else
            EXPECT_TRUE(Emotions.empty());
        EXPECT_EQ(Sim->State, C.After);
    }
}

TEST_F(SimSuppliesTest, UpkeepPaysWithTheItemOrWithMoney)
{
    // Parts are counted from 1: Equipment[0] is part 1 and Equipment[5] is part 6 in the calls
    // below.
    Role().Equipment[0].ItemID = Sword;
    Role().Equipment[5].ItemID = Helmet;
    Cond().bUpkeep = 1;
    Cond().bUpkeepGrade[0] = 1;
    sCostGleafData Cost{};
    Cost.FuncID = 15;
    Cost.Cost = 500;
    Mgr->m_FZkGUIDataMgr->CostGleafData[0] = Cost;
    Mgr->m_FZkGUIDataMgr->CostGleafCount = 1;
    // Builds the expected 7-byte request: slot, paying ID (2 bytes), part, worn item (2 bytes),
    // owner. Paying with money puts 0 in the slot and the cost entry's FuncID, here 15, in place
    // of the item.
    auto Record = [](BYTE Slot, WORD Pay, BYTE Part, WORD Worn, BYTE Owner)
    {
        std::string R(7, '\0');
        R[0] = char(Slot);
        std::memcpy(&R[1], &Pay, 2);
        R[3] = char(Part);
        std::memcpy(&R[4], &Worn, 2);
        R[6] = char(Owner);
        return FNetCall{"Send_ChangeEquip", {FNetArg(R)}};
    };
    struct FCase
    {
        const char* What;
        // 0 pays with the item only, 1 with money only, 2 with the item and, if there is none,
        // with money.
        BYTE Payment;
        bool bItem;
        INT Money;
        BYTE Part;
        std::vector<FNetCall> Calls;
        bool bShortMessage;
    };
    const std::vector<FCase> Cases = {
        {"the upkeep item", 0, true, 0, 1, {Record(3, UpkeepItem, 1, Sword, 1)}, false},
        {"no upkeep item", 0, false, 9999, 1, {}, false},
        {"item or else money", 2, false, 9999, 1, {Record(0, 15, 1, Sword, 1)}, false},
        {"money short", 1, true, 499, 1, {}, true},
        {"grade 3 not chosen", 1, true, 9999, 6, {}, false},
        {"part 17 is none", 1, true, 9999, 17, {}, false},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        Net->Calls.clear();
        GUI->HudTexts.clear();
        // Item ID 0 empties the slot, so the item of the case before is not found again.
        Bag(3, C.bItem ? UpkeepItem : 0, 1);
        // The price is 500, so 499 is the largest sum that still falls short and brings the
        // message.
        Role().Attrib.Money = C.Money;
        Cond().UpkeepPayment = C.Payment;
        Sim->CheckEquipPre(C.Part);
        EXPECT_EQ(Sent("Send_ChangeEquip"), C.Calls);
        EXPECT_EQ(GUI->HudTexts.size(), C.bShortMessage ? 1u : 0u);
        if (C.bShortMessage && !GUI->HudTexts.empty())
        {
            EXPECT_EQ(GUI->HudTexts[0], appBig5ToString("大洋不足無法使用"));
        }
    }
    // Weapons only: the sword qualifies whatever its grade flags say.
    Net->Calls.clear();
    // With choice 1 the weapon kind decides and the grades are not asked: the sword is served with
    // its flag off, and the helmet of part 6 adds no request.
    Cond().bUpkeepGrade[0] = 0;
    Cond().UpkeepChoice = 1;
    Cond().UpkeepPayment = 0;
    Bag(3, UpkeepItem, 1);
    Sim->CheckEquipPre(1);
    Sim->CheckEquipPre(6);
    EXPECT_EQ(Sent("Send_ChangeEquip"), (std::vector<FNetCall>{Record(3, UpkeepItem, 1, Sword, 1)}));
}

TEST_F(SimSuppliesTest, SimButtonsUseAnItemOrNothing)
{
    Bag(2, HP100, 1);
    // The button names an item, not a slot: type 1 with HP100 finds it in slot 2. Type 3 uses
    // nothing even though the same item is there.
    EXPECT_TRUE(Sim->UseSimBtn({1, HP100}));
    EXPECT_FALSE(Sim->UseSimBtn({1, HP300}));
    EXPECT_FALSE(Sim->UseSimBtn({3, HP100}));
    EXPECT_EQ(Uses(), (FUses{{2, HP100}}));
}
} // namespace
