// The continuous item uses run by Tick: the return scroll's second request,
// and the exchange-card and lucky-bag sequences with their pacing, their
// stops and the request of each kind.
#include "AutoUseFixture.h"

#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Exp_Table.h"

#include <gtest/gtest.h>

#include <functional>

namespace ContinuousUsesTestLocal
{
class ContinuousUses : public AutoUseWorld
{
protected:
    void SetUp() override
    {
        VORN_Pet_Exp_Table Level31{};
        Level31.ID = 31;
        Level31.NeedExp = 500;
        FightDataFiles::Write("Pets_Exp.dat", std::vector<VORN_Pet_Exp_Table>{Level31});
        AutoUseWorld::SetUp();
        Role().Lobby.Level = 30;
    }
    void TearDown() override
    {
        AutoUseWorld::TearDown();
        ManagerTables::RemoveFile("Pets_Exp.dat");
    }
    // A lucky-bag sequence of that kind and item, ready for its next step.
    void StartBag(BYTE Kind, WORD ItemID, BYTE Count = 3)
    {
        Data->LuckyBagKind = Kind;
        Data->LuckyBagItemID = ItemID;
        Data->ContinuousUseCount = Count;
        Data->bContinuousUseReady = 1;
        Data->LuckyBagTime = appSeconds() - 1.0;
    }
    static FNetCall Plain(BYTE Slot, WORD ItemID)
    {
        return {"Send_ItemCommand",
                {FNetArg(1), FNetArg(1), FNetArg(Slot), FNetArg(0), FNetArg(ItemID), FNetArg(0)}};
    }
};

// The second request goes when the cast is over: with the scroll's slot,
// the first unlocked slot of the same scroll when it is locked, item 0 when
// the slot holds no scroll; a stopped timer sends nothing.
TEST_F(ContinuousUses, ReturnScrollSecondStep)
{
    const struct
    {
        const char* Case;
        bool bLocked;
        WORD InSlot;
        BYTE SentSlot;
        WORD SentItem;
    } Cases[] = {
        {"unlocked", false, RETURN_SCROLL, 3, RETURN_SCROLL},
        {"locked", true, RETURN_SCROLL, 6, RETURN_SCROLL},
        {"no scroll", false, HP_DRUG, 3, 0},
    };
    for (const auto& C : Cases)
    {
        *Bag = _ZK_RoleObjType{};
        Bag->Capacity = 36;
        Put(2, C.InSlot, 1, C.bLocked);
        Put(4, RETURN_SCROLL, 1, true);
        Put(5, RETURN_SCROLL);
        Put(7, RETURN_SCROLL);
        Net->Calls.clear();
        Data->ReturnScrollSlot = 3;
        Data->ReturnScrollTime = 8.f;
        Data->TickReturnScroll(7.5f);
        EXPECT_TRUE(Sent("ReturnScroll").empty()) << C.Case;
        Data->TickReturnScroll(0.5f);
        EXPECT_EQ(Sent("ReturnScroll"),
                  (std::vector<FNetCall>{
                      {"Send_ReturnScroll", {FNetArg(2), FNetArg(C.SentSlot), FNetArg(C.SentItem)}}}))
            << C.Case;
        EXPECT_EQ(Data->ReturnScrollSlot, 0) << C.Case;
        Data->TickReturnScroll(1.f);
        EXPECT_EQ(Sent("ReturnScroll").size(), 1u) << C.Case;
    }
}

// The pacing of a sequence: a count of 1 sends nothing more, no
// acknowledgement waits, and the next use waits 0.1 s after the last.
TEST_F(ContinuousUses, LuckyBagPacing)
{
    Put(4, PLAIN_BAG, 10);
    StartBag(6, PLAIN_BAG, 1);
    Data->TickLuckyBags();
    EXPECT_TRUE(Sent("ItemCommand").empty());

    StartBag(6, PLAIN_BAG, 3);
    Data->TickLuckyBags();
    EXPECT_EQ(Sent("ItemCommand"), std::vector<FNetCall>{Plain(5, PLAIN_BAG)});
    EXPECT_EQ(Data->ContinuousUseCount, 2);
    Data->TickLuckyBags(); // no acknowledgement yet
    Data->bContinuousUseReady = 1;
    appSetTestClock(appSeconds() + 0.05);
    Data->TickLuckyBags(); // too soon
    EXPECT_EQ(Sent("ItemCommand").size(), 1u);
    appSetTestClock(appSeconds() + 0.06);
    Data->TickLuckyBags();
    EXPECT_EQ(Sent("ItemCommand").size(), 2u);
    EXPECT_EQ(Data->ContinuousUseCount, 1);
    EXPECT_EQ(Data->bContinuousUseReady, 0);
}

// Each kind's stops and requests: the text shown, whether the sequence
// stops, and the request sent.
TEST_F(ContinuousUses, LuckyBagKinds)
{
    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    const struct
    {
        const char* Case;
        BYTE Kind;
        WORD ItemID;
        std::function<void()> Setup;
        const char* Text; // the HUD line or the box, or none
        const char* Call; // the request, or none: the sequence stops
    } Cases[] = {
        {"plain item missing", 6, PLAIN_BAG, [] {}, "hud 物品不足，終止連續使用福袋 3", nullptr},
        {"no bag check", 9, PLAIN_BAG, [] {}, nullptr, "Send_ItemCommand"},
        {"busy", 6, PLAIN_BAG, [&] { GUI->BusyStates[0] = 1; }, "hud 忙碌中,無法使用此功能 5", nullptr},
        {"bank open", 9, PLAIN_BAG, [&] { GUI->eventOpenMenu(TEXT("ZKGUI.XQ_Bank"), FString(), FString()); },
         "hud 忙碌中,無法使用此功能 5", nullptr},
        {"key missing", 1, KEYED_BAG, [&] { Put(0, KEYED_BAG); }, "hud 『鑰匙』不足 3", nullptr},
        {"key and room", 1, KEYED_BAG, [&] { Put(0, KEYED_BAG), Put(3, KEY); }, nullptr,
         "Send_UseItemWithKey"},
        {"over the load", 1, KEYED_BAG, [&] { Put(0, KEYED_BAG), Put(3, KEY), Bag->Weight = 98; },
         "open ZKGUI.ZK_MessageBox 負重不足", nullptr},
        {"bag full", 1, KEYED_BAG, [&] { Put(0, KEYED_BAG), Put(3, KEY), Bag->ItemCount = 36; },
         "open ZKGUI.ZK_MessageBox 空間不足", nullptr},
        {"no pet", 2, PLAIN_BAG, [&] { Put(0, PLAIN_BAG); }, "hud 神獸未出戰 5", nullptr},
        {"spirit too low", 2, PLAIN_BAG,
         [&] {
             Put(0, PLAIN_BAG), Pets.SummonSlot = 1, Pets.PetSlots[0].PetKind = 3,
                                Pets.PetSlots[0].SpiritLevel = 129;
         },
         "hud 神獸靈力等級不足 5", nullptr},
        {"spirit enough", 2, PLAIN_BAG,
         [&] {
             Put(0, PLAIN_BAG), Pets.SummonSlot = 1, Pets.PetSlots[0].PetKind = 3,
                                Pets.PetSlots[0].SpiritLevel = 130;
         },
         nullptr, "Send_PetItemPacket"},
        {"pet at the owner's level, full", 3, PLAIN_BAG,
         [&]
         {
             Put(0, PLAIN_BAG), Pets.SummonSlot = 1, Pets.PetSlots[0].PetKind = 3;
             Pets.PetSlots[0].PetLevel = 30, Pets.PetSlots[0].PetExp = 500;
         },
         "hud 神獸無法超過主人等級 5", nullptr},
        {"pet below full", 3, PLAIN_BAG,
         [&]
         {
             Put(0, PLAIN_BAG), Pets.SummonSlot = 1, Pets.PetSlots[0].PetKind = 3;
             Pets.PetSlots[0].PetLevel = 30, Pets.PetSlots[0].PetExp = 499;
         },
         nullptr, "Send_PetItemPacket"},
        {"no fated friend", 4, PLAIN_BAG, [&] { Put(0, PLAIN_BAG); }, "hud 請結交一位以上有緣人方可使用 5",
         nullptr},
        {"life skill too high", 8, HERB_BOOK, [&] { Put(0, HERB_BOOK), Data->LifeSkillLevels[3] = 20; },
         "hud 採藥等級超過20級！ 3", nullptr},
        {"life skill too low", 8, HERB_BOOK, [&] { Put(0, HERB_BOOK), Data->LifeSkillLevels[3] = 9; },
         "hud 採藥等級未到10級！ 3", nullptr},
        {"life skill in range", 8, HERB_BOOK, [&] { Put(0, HERB_BOOK), Data->LifeSkillLevels[3] = 10; },
         nullptr, "Send_ItemCommand"},
    };
    for (const auto& C : Cases)
    {
        *Bag = _ZK_RoleObjType{};
        Bag->Capacity = 36;
        Bag->WeightLimit = 100;
        Pets.SummonSlot = 0;
        Pets.PetSlots[0] = VORN_Pet_Data{};
        GUI->BusyStates[0] = 0;
        GUI->OpenPages.clear();
        Data->LifeSkillLevels[3] = 0;
        C.Setup();
        GUI->Log.clear();
        Net->Calls.clear();
        StartBag(C.Kind, C.ItemID);
        Data->TickLuckyBags();
        EXPECT_EQ(Data->bContinuousUseReady, 0) << C.Case;
        if (C.Text)
        {
            EXPECT_TRUE(Logged(C.Text)) << C.Case;
        }
        else
        {
            EXPECT_TRUE(Huds().empty()) << C.Case;
        }
        EXPECT_EQ(Net->Names(), C.Call ? std::vector<std::string>{C.Call} : std::vector<std::string>{})
            << C.Case;
        EXPECT_EQ(Data->ContinuousUseCount, C.Call ? 2 : 0) << C.Case;
    }
}

// An exchange card whose product passes the load stops with the box and
// sends nothing; within the load it is used from its bag place.
TEST_F(ContinuousUses, ExchangeCardLoad)
{
    Put(2, CARD, 5);
    Data->ExchangeCardID = CARD;
    Data->ExchangeCardResultID = CARD_RESULT;
    Data->ExchangeCardChoice = 4;
    Data->ExchangeCardOption = 1;
    const struct
    {
        WORD Weight;
        bool bSent;
    } Cases[] = {{96, false}, {95, true}};
    for (const auto& C : Cases)
    {
        Bag->Weight = C.Weight;
        Data->ContinuousCardCount = 3;
        Data->bExchangeCardGo = 1;
        Data->ExchangeCardTime = appSeconds() - 1.0;
        GUI->Log.clear();
        Net->Calls.clear();
        Data->TickExchangeCards();
        EXPECT_EQ(Data->bExchangeCardGo, 0) << C.Weight;
        EXPECT_EQ(Logged("open ZKGUI.ZK_MessageBox 負重不足"), !C.bSent) << C.Weight;
        EXPECT_EQ(Data->ContinuousCardCount, C.bSent ? 2 : 0) << C.Weight;
        const std::vector<FNetCall> Expected = {
            {"Send_UseExchangeCard", {FNetArg(3), FNetArg(CARD), FNetArg(WORD(4)), FNetArg(BYTE(1))}}};
        EXPECT_EQ(Sent("UseExchangeCard"), C.bSent ? Expected : std::vector<FNetCall>{}) << C.Weight;
    }
}
} // namespace ContinuousUsesTestLocal
