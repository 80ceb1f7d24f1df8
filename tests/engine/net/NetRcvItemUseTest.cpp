// The answers to item uses (151/1): the failure texts by code and what they
// stop, a success by the item's kind, gifts between players, stored drugs,
// the revive question and exchange cards; messages too short for their kind
// change nothing.
#include "ItemNetFixture.h"

#include "RecordingNet.h"

namespace NetRcvItemUseTestLocal
{
using ItemNet::Le;

// Tests here write only the bytes that follow the kind. The two helpers put the kind byte in front
// and send the result as sub 1, so the Rest passed to Use starts with that kind's first own field.
class NetRcvItemUseTest : public ItemNetWorld
{
protected:
    // The kind is the first payload byte: Use(1, Le(6, 1)) sends two bytes, kind 1 and then
    // failure code 6.
    void Use(BYTE Kind, const std::string& Rest) { Send(1, Le(Kind, 1) + Rest); }
    // Kind 2 is the success form. It holds a zero byte and then the two-byte item ID, four bytes
    // in all with the kind.
    void Succeeded(WORD ItemID) { Use(2, Le(0, 1) + Le(ItemID, 2)); }
};

TEST_F(NetRcvItemUseTest, FailureCodesShowTheirTextsAndStopWhatTheyStop)
{
    // The number that ends each expected line belongs to the recorded entry, so a changed value
    // there fails a row just as a changed text does.
    const struct
    {
        BYTE Code;
        const char* Line; // null: none
    } Cases[] = {
        {1, "hud 無此物品! 3"},
        {6, "hud 延遲時間不足，請稍後再試! 3"},
        {10, "hud 注意！空間或負重不足，獲得物品掉落地上! 3"},
        {12, "hud 注意！空間或負重不足，獲得物品掉落地上! 3"},
        {20, "hud  3"}, // an empty line
        {35, "hud 伴侶在特殊場景內，無法傳送! 3"},
        {36, "hud 今日使用副本重置丹已達上限! 3"},
        {42, "hud 與置換前設定相同 3"},
        {43, nullptr},
        {99, nullptr},
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        Use(1, Le(Case.Code, 1));
        // A row with a null Line must give an empty list, so a stray line for code 43 or 99 fails
        // as well.
        EXPECT_EQ(Hud(), Case.Line ? std::vector<std::string>{Case.Line} : std::vector<std::string>{})
            << "code " << int(Case.Code);
    }

    for (BYTE Code : {8, 99})
    {
        // Both counters are set again on each pass, otherwise the zeros left by code 8 would
        // satisfy the checks for code 99. Code 99 shows no text yet still stops a continuous use.
        GUIData->ContinuousUseCount = GUIData->ContinuousCardCount = 4;
        Use(1, Le(Code, 1));
        EXPECT_EQ(GUIData->ContinuousUseCount, 0) << "code " << int(Code);
        EXPECT_EQ(GUIData->ContinuousCardCount, 0) << "code " << int(Code);
    }
    // The shots are started first so that failure code 7 has something to bring down to zero.
    Items->XQ_SetFWNum(5);
    Use(1, Le(7, 1));
    EXPECT_EQ(Items->FWShots, 0) << "no more firework shots";
    // The log is emptied here so that the page update can only come from code 27.
    GUI->Log.clear();
    Use(1, Le(27, 1));
    EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 1));
}

TEST_F(NetRcvItemUseTest, ASuccessConfirmsByTheItemsKindAndRefreshesTheShop)
{
    const struct
    {
        WORD ItemID;
        bool bConfirmed; // "使用物品成功"
        bool bClock;     // the item-use clock starts
    } Cases[] = {
        {MEDICINE, true, false},
        {TIMED, false, true},
        {UNTIMED, false, false}, // kind 30 without a time sets no time
        {12345, true, false},    // no definition: confirmed all the same
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        // The clock has to be cleared for each case: the TIMED row starts it, and the UNTIMED row
        // right after it would find it still running.
        GUIData->ClearItemDelay();
        Succeeded(Case.ItemID);
        EXPECT_EQ(GUI->Saw("hud 使用物品成功 3"), Case.bConfirmed) << Case.ItemID;
        EXPECT_EQ(GUIData->ItemDelay.Total > 0.f, Case.bClock) << Case.ItemID;
        // Both page updates are expected in all four rows, also where no confirmation is shown and
        // where the item has no definition.
        EXPECT_TRUE(Updated("ZKGUI.XQ_NPCShop", 103)) << Case.ItemID;
        EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 0)) << Case.ItemID;
    }
}

TEST_F(NetRcvItemUseTest, PetFoodOnlyFeedsAndNoOwnPlayerMeansNothing)
{
    // FreshRunning stands for a sort that is waiting. A success with another item cancels it, so
    // finding it still waiting shows that pet food ends the handling early.
    GUIData->FreshRunning = 1;
    Succeeded(38140);
    // The whole log is compared, so the shop refresh that follows other successes must be absent
    // too.
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 餵食成功。 3"});
    EXPECT_TRUE(GUIData->GetbFreshDelay()) << "nothing further happens";

    GUI->Log.clear();
    // MEDICINE normally confirms and refreshes the shop. Without an own player the same message
    // must leave no entry at all.
    Mgr->SetMyPlayer(nullptr);
    Succeeded(MEDICINE);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemUseTest, ASuccessCancelsAWaitingSort)
{
    GUIData->FreshRunning = 1;
    Succeeded(MEDICINE);
    EXPECT_FALSE(GUIData->GetbFreshDelay());
    // The order is part of the check: the cancelled sort is told before the item is confirmed.
    EXPECT_EQ(Hud(), (std::vector<std::string>{"hud 重整取消! 3", "hud 使用物品成功 3"}));
}

TEST_F(NetRcvItemUseTest, GiftsAreToldToTheirPlayersAndToTheChat)
{
    // Names come from the players known to be online, so all three are added before a gift is
    // sent.
    AddOnline(OWN_ID, "Me");
    AddOnline(OTHER_ID, "Ann");
    AddOnline(THIRD_ID, "Bob");
    // A gift message is item, giver and receiver, ten bytes after the kind. Both logs are emptied
    // first so that each check sees one gift only.
    const auto Gift = [&](WORD Item, DWORD From, DWORD To)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        Use(4, Le(Item, 2) + Le(From, 4) + Le(To, 4));
    };
    // Neither end of this gift is the own player, so only the chat tells it. The next two gifts
    // have the own player as receiver and as giver, and each gets its own wording on the HUD.
    Gift(38061, OTHER_ID, THIRD_ID);
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 Ann送了紅玫瑰給Bob!"});
    Gift(38068, OTHER_ID, OWN_ID);
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud <Ann送了喜鵲給你!> 5"});
    Gift(38062, OWN_ID, THIRD_ID);
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud <你送了粉玫瑰給Bob!> 5"});
    // 38060 and 38069 lie one below and one above the gift IDs 38061 and 38068 used before, and
    // show nothing. The last pair has a valid gift, but its giver 99 is not online.
    for (const auto& [Item, From] : {std::pair<WORD, DWORD>{38069, OTHER_ID}, {38060, OTHER_ID}, {38061, 99}})
    {
        Gift(Item, From, THIRD_ID);
        EXPECT_TRUE(GUI->Chat.empty()) << Item << " from " << From;
    }
}

TEST_F(NetRcvItemUseTest, AMeritItemOfAnotherSubKindShowsNothing)
{
    AddOnline(OTHER_ID, "Ann");
    // Of the numbers sent, the line shows the 500 as the merit reached and the final 40 as today's
    // gain. The second message differs only in its item, so the item alone decides whether
    // anything is shown.
    const std::string Rest =
        Le(OTHER_ID, 4) + Le(1201, 2) + Le(MERIT, 2) + Le(500, 4) + Le(20, 2) + Le(40, 2);
    Use(12, Rest);
    // This stops the test when there is no line, because the next checks read entry 0.
    ASSERT_EQ(GUI->Chat.size(), 1u);
    EXPECT_NE(GUI->Chat[0].find("『Ann』"), std::string::npos);
    EXPECT_NE(GUI->Chat[0].find("普渡眾生功德已達500，今日功德提升40！"), std::string::npos);
    GUI->Chat.clear();
    Use(12, Le(OTHER_ID, 4) + Le(1201, 2) + Le(MEDICINE, 2) + Le(500, 4) + Le(20, 2) + Le(40, 2));
    EXPECT_TRUE(GUI->Chat.empty()) << "sub-kind 0";
}

TEST_F(NetRcvItemUseTest, StoredDrugsKeepTheStoresAndBuyNothingForAFullStore)
{
    // Automatic buying is switched on with drug 500 as the stored choice, so a purchase is
    // possible. The 300 in the HP store must prevent it.
    GUIData->bAutoGoldHP = 1;
    GUIData->GoldHPDrugID = 500;
    Use(16, Le(1, 1) + Le(300, 4) + Le(0, 4) + Le(600, 2) + Le(601, 2));
    EXPECT_TRUE(Net->CallsTo("Send_TreaseDrug").empty());
    EXPECT_EQ(GUIData->GoldHPStock, 300u);
    EXPECT_EQ(GUIData->GoldHPDrugID, 600);
    EXPECT_EQ(GUIData->GoldMPDrugID, 601);
    EXPECT_TRUE(Updated("ZKGUI.ZK_MainMenu", 500));

    // In forms 2 and 3 the next byte is the result, 1 for success and 2 for refusal. Only a
    // successful use also carries the drug's ID, which is needed to start its clock.
    const struct
    {
        std::string Rest;
        const char* Line;
    } Cases[] = {
        {Le(2, 1) + Le(1, 1), "hud 購買成功 5"},
        {Le(2, 1) + Le(2, 1), "hud 容量足夠無須購買 5"},
        {Le(3, 1) + Le(1, 1) + Le(TIMED, 2), "hud 使用成功 5"},
        {Le(3, 1) + Le(2, 1), "hud 容量不足無法使用 5"},
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        Use(16, Case.Rest);
        EXPECT_EQ(Hud(), std::vector<std::string>{Case.Line});
    }
    // The third case started this clock, and the refused use after it must leave it running.
    EXPECT_GT(GUIData->ItemDelay.Total, 0.f) << "the used drug's clock";
}

TEST_F(NetRcvItemUseTest, TheReviveQuestionAsksForAKnownReviverAndAnswers)
{
    Use(17, Le(OTHER_ID, 4) + Le(MEDICINE, 2));
    EXPECT_TRUE(GUI->Of("open").empty()) << "an unknown reviver";
    AddOnline(OTHER_ID, "Ann");
    Use(17, Le(OTHER_ID, 4) + Le(MEDICINE, 2));
    EXPECT_EQ(GUI->Of("open"),
              std::vector<std::string>{"open ZKGUI.ZK_YNBox Ann 使用 金創藥 復活你，是否要接受?|20 "});
    // The question leaves its two answers behind as callbacks. The test calls them directly, so it
    // must stop here if the first was not set.
    ASSERT_NE(GUIData->MsgBoxYes, nullptr);
    GUIData->MsgBoxYes();
    GUIData->MsgBoxNo();
    EXPECT_EQ(
        Net->CallsTo("Send_ReviveByItemReply"),
        (std::vector<FNetCall>{{"Send_ReviveByItemReply", {2, 1}}, {"Send_ReviveByItemReply", {2, 0}}}));
}

TEST_F(NetRcvItemUseTest, ExchangeCardsNameTheGainedItem)
{
    // A success with an undefined item and a plain failure both open no page, so the later page
    // can only come from the MEDICINE exchange.
    Use(18, Le(1, 1) + Le(12345, 2));
    Use(18, Le(2, 1));
    EXPECT_TRUE(GUI->Of("open").empty());
    Use(18, Le(1, 1) + Le(MEDICINE, 2));
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 兌換成功|獲得：金創藥 "});
}

// A successful exchange lets a continuous use send its next card while
// two or more remain; a failure leaves it waiting.
TEST_F(NetRcvItemUseTest, AnExchangeLetsTheNextCardGo)
{
    for (BYTE Count : {1, 2})
    {
        GUIData->ContinuousCardCount = Count;
        GUIData->bExchangeCardGo = 0;
        // The failure is sent first, while the flag is still 0. The success that follows then sets
        // it for a count of 2 but not for a count of 1.
        Use(18, Le(2, 1));
        EXPECT_EQ(GUIData->bExchangeCardGo, 0);
        Use(18, Le(1, 1) + Le(MEDICINE, 2));
        EXPECT_EQ(GUIData->bExchangeCardGo, Count >= 2 ? 1 : 0) << int(Count);
    }
}

TEST_F(NetRcvItemUseTest, MessagesTooShortForTheirKindChangeNothing)
{
    // Both players are online, so a cut message cannot pass merely because a name was unknown.
    AddOnline(OTHER_ID, "Ann");
    AddOnline(THIRD_ID, "Bob");
    // These strings include the kind byte and go straight to Send. The half item ID row, for
    // example, is three bytes long where a success needs four.
    const std::string Cases[] = {
        "",
        Le(1, 1),                                  // no failure code
        Le(2, 1) + Le(0, 1) + Le(1, 1),            // half an item ID
        Le(4, 1) + Le(38061, 2) + Le(OTHER_ID, 4), // no receiver
        Le(12, 1) + Le(OTHER_ID, 4) + Le(1201, 2), // no item
        Le(16, 1) + Le(1, 1) + Le(0, 4),           // half the stores
        Le(17, 1) + Le(OTHER_ID, 4) + Le(1, 1),    // half an item ID
        Le(18, 1) + Le(1, 1),                      // no item ID
    };
    for (const std::string& Payload : Cases)
    {
        // The logs are not emptied between cases, so an entry left by one payload also fails the
        // ones after it.
        Send(1, Payload);
        EXPECT_TRUE(GUI->Log.empty()) << Payload.size() << " bytes";
        EXPECT_TRUE(GUI->Chat.empty()) << Payload.size() << " bytes";
    }
}
} // namespace NetRcvItemUseTestLocal
