// The enhancement, forging and conversion results (151/6) and the book
// replacement (151/23): the texts by item class, the automatic purple
// crystal enhancement and the offer to buy a destroyed crystal again, the
// inlay effect texts, the bonus lines and the closing redraw.
#include "EquipNetFixture.h"

#include "data/OnlineRecord.h"
#include "net/NetRcvItemParts.h"

namespace NetRcvItemEnhanceTestLocal
{
using Wire::Le;

// Puts items in the bag, sends results of message 6 and compares chat, HUD and page updates. Part
// of the outcome depends on state that the messages do not carry, kept in GUIData: the item being
// enhanced, the protection and inlay flags, the bonus flags and the automatic mode.
class NetRcvItemEnhanceTest : public EquipNetWorld
{
protected:
    // Kind 1 carries the bag place, the item expected there and its new value. Places count from
    // 1.
    void Succeeded(BYTE Place, WORD ItemID, WORD Value)
    {
        Send(6, Le(1, 1) + Le(Place, 1) + Le(ItemID, 2) + Le(Value, 2));
    }
    // Kind 2 names no item, just the form of the failure. The texts take the item from
    // GUIData->EnhancedItem, which has to be set beforehand.
    void Failed(BYTE Form) { Send(6, Le(2, 1) + Le(Form, 1)); }
    void SetMoney(INT Money) { Mgr->GetMyRoleData()->Attrib.Money = Money; }
    std::vector<std::string> Opened() const { return GUI->Of("open"); }
};

using Strings = std::vector<std::string>;

TEST_F(NetRcvItemEnhanceTest, SuccessTextsFollowTheItemsClassAndLevel)
{
    // The level shown depends on the class: the sword's value 30 reads as +3, in tens, while the
    // gem's 4 reads as +4. Mounts have names in place of numbers for 1 and 2, and none for 3.
    const struct
    {
        WORD ItemID, Value;
        const char* Text; // null: none
    } Cases[] = {
        {SWORD, 30, "兵器強化成功！你的<長劍>強化至 +3 的境界！"},
        {HAT, 0, "防具強化成功！你的<布帽>強化至 +0 的境界！"},
        {GEM, 4, "提升寶石強化成功！你的<藍晶石>強化至 +4 的境界！"},
        {MOUNT, 1, "座騎進化成功！你的<白馬>進化至珍品的境界！"},
        {MOUNT, 2, "座騎進化成功！你的<白馬>進化至稀世珍品的境界！"},
        {MOUNT, 3, nullptr},
        {MEDICINE, 0, "強化成功！你的<金創藥>強化至 +0 的境界！"},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        PutInBag(5, Case.ItemID);
        Succeeded(5, Case.ItemID, Case.Value);
        // Checked for every row, including the mount with value 3: the value is stored even when
        // there is no text to show.
        EXPECT_EQ(Bag(5).Value, Case.Value);
        const Strings Chat = Case.Text ? Strings{std::string("0 ") + Case.Text} : Strings{};
        EXPECT_EQ(GUI->Chat, Chat) << Case.ItemID << " " << Case.Value;
        EXPECT_EQ(Hud(), Case.Text ? Strings{"hud " + std::string(Case.Text) + " 3"} : Strings{});
        EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
        EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 0));
        EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint_Continuous", 0)) << "the closing step";
    }
}

TEST_F(NetRcvItemEnhanceTest, ASlotThatDoesNotHoldTheItemStaysButTheBonusAndRefreshesRun)
{
    PutInBag(5, HAT, 7);
    GUIData->bEnhanceBonus = 1;
    // Place 5 exists but holds the hat, and neither 0 nor 201 gives a sword. The item has to
    // match, not just the place, before a value is stored.
    Succeeded(5, SWORD, 30);
    Succeeded(0, SWORD, 30);
    Succeeded(201, SWORD, 30);
    EXPECT_EQ(Bag(5).Value, 7);
    // Three messages arrive but the flag yields one bonus line, because the first of them clears
    // it.
    EXPECT_EQ(GUI->Chat, Strings{"0 紅利+1"}) << "the bonus is consumed once";
    EXPECT_TRUE(Hud().empty());
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 0));
}

TEST_F(NetRcvItemEnhanceTest, APurpleCrystalAtItsTargetNamesTheNextOneOrEndsWithTheTextBox)
{
    GUIData->bPurpleAutoMode = 1;
    PutInBag(3, PURPLE);
    // The page is told 100 plus the bag index of the next crystal, so place 8, index 7, appears as
    // 107 below. The bound crystal at place 6 comes earlier and would have given 105.
    PutInBag(8, PURPLE, 1);     // bag index 7
    PutInBag(6, PURPLE, 0, 12); // bound: not enhanced by itself
    // The value 3 is the target here. The message also stores it in place 3, which rules that
    // crystal out as the next one.
    Succeeded(3, PURPLE, 3);
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 107));
    EXPECT_TRUE(Opened().empty());

    Clear();
    // With place 8 emptied, what remains is the finished crystal and the bound one, so the search
    // ends in the text box.
    Bag(8) = _ZK_ObjType{};
    Succeeded(3, PURPLE, 3);
    EXPECT_EQ(Opened(), Strings{"open ZKGUI.ZK_MessageBox 設定之紫晶石皆達到目標值 "})
        << "the crystal just enhanced counts as passed";

    Clear();
    Succeeded(3, PURPLE, 2);
    EXPECT_TRUE(Opened().empty()) << "below the target the page goes on by itself";
}

TEST_F(NetRcvItemEnhanceTest, ADestroyedPurpleCrystalIsOfferedAgainUnlessItIsNeverBought)
{
    // Enough money that the purchase cannot fail for lack of it in this test.
    SetMoney(100);
    // Stands for one destroyed crystal. EnhancedItem is set again each time because the failure
    // message itself does not say what was lost.
    const auto Destroy = [this](WORD Crystal)
    {
        Clear();
        Net->Calls.clear();
        GUIData->EnhancedItem = Crystal;
        Failed(2);
    };
    Destroy(NEVER_BOUGHT);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(GUIData->AutoBuyItem, 0);
    EXPECT_EQ(GUI->Chat, Strings{"0 提升寶石強化失敗！你的<紫晶石二>已化為塵土"});

    Destroy(PURPLE);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].find("是否花費兩大洋購買 紫晶石 ?"), std::string::npos) << Opened()[0];
    // The item is remembered while the box is open, and nothing is sent until the player answers.
    // Cancelling forgets it.
    EXPECT_EQ(GUIData->AutoBuyItem, PURPLE);
    EXPECT_TRUE(Net->Calls.empty());
    OnAutoBuyCancel();
    EXPECT_EQ(GUIData->AutoBuyItem, 0);

    // With this flag the request goes out at once without a box, and no item is left waiting for
    // an answer.
    GUIData->bBuyWithoutAsking = 1;
    Destroy(PURPLE);
    EXPECT_TRUE(Opened().empty());
    ASSERT_EQ(Net->CallsTo("Send_AutoBuyItem").size(), 1u);
    EXPECT_EQ(Net->CallsTo("Send_AutoBuyItem")[0].Args, std::vector<FNetArg>{FNetArg(WORD(PURPLE))});
    EXPECT_EQ(GUIData->AutoBuyItem, 0);

    // The flag is still on, so the absence of a call shows that the kind of crystal decides and
    // not the setting.
    Destroy(GEM); // a crystal of another kind
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(GUI->Chat, Strings{"0 提升寶石強化失敗！你的<藍晶石>已化為塵土"});
}

TEST_F(NetRcvItemEnhanceTest, AutomaticPurpleEnhancementGoesOnAfterADestroyedCrystal)
{
    GUIData->bPurpleAutoMode = 1;
    GUIData->EnhancedItem = PURPLE;
    // Place 2 is bag index 1, and its value 1 is below the target, so the page is sent on to 100 +
    // 1 = 101 instead of offering a purchase.
    PutInBag(2, PURPLE, 1);
    Failed(2);
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 101));
    EXPECT_EQ(GUIData->AutoBuyItem, 0);

    Clear();
    // At value 3 the remaining crystal has reached the target, so the automatic run ends with its
    // box.
    Bag(2).Value = 3;
    Failed(2);
    EXPECT_EQ(Opened(), Strings{"open ZKGUI.ZK_MessageBox 設定之紫晶石皆達到目標值 "});
    EXPECT_EQ(GUIData->AutoBuyItem, 0) << "crystals are left: nothing to buy";
}

TEST_F(NetRcvItemEnhanceTest, BuyingAgainNeedsThreeOfTheMoney)
{
    GUIData->AutoBuyItem = PURPLE;
    // One below the limit. The waiting item is cleared even though the purchase is refused, so it
    // has to be set again for the second try.
    SetMoney(2);
    OnAutoBuyConfirm();
    EXPECT_EQ(Hud(), Strings{"hud 大洋不足繼續自動購買 3"});
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(GUIData->AutoBuyItem, 0);

    GUIData->AutoBuyItem = PURPLE;
    // Exactly 3 is enough.
    SetMoney(3);
    OnAutoBuyConfirm();
    EXPECT_EQ(Net->CallsTo("Send_AutoBuyItem").size(), 1u);
}

TEST_F(NetRcvItemEnhanceTest, FailureTextsByFormClassAndProtection)
{
    // The text depends on the form, the class of the item and the two flags together. Protection
    // turns "destroyed" into "nothing happened", and inlay mode replaces the class text by that of
    // the effect. The medicine has no failure text although it has one for success.
    const struct
    {
        BYTE Form;
        WORD ItemID;
        BYTE bProtected, bInlay;
        const char* Chat; // null: none
    } Cases[] = {
        {2, SWORD, 1, 0, "兵器強化失敗！你的<長劍>並無異樣發生！"},
        {2, SWORD, 0, 0, "兵器強化失敗！你的<長劍>已化為塵土"},
        {2, HAT, 0, 0, "防具強化失敗！你的<布帽>已化為塵土"},
        {2, HAT, 1, 1, "鑲嵌效果強化失敗！<布帽>上的鑲嵌效果並無異樣發生！"},
        {2, HAT, 0, 1, nullptr},
        {2, GEM, 1, 0, "提升寶石強化失敗！你的<藍晶石>並無異樣發生！"},
        {2, TALISMAN, 0, 0, "強化失敗！你的<護符>已化為塵土"},
        {2, MEDICINE, 0, 0, nullptr},
        {3, BACK_ARMOUR, 0, 0, "背甲強化失敗！你的<背甲>沒有獲得任何新屬性！"},
        {3, SWORD, 0, 0, nullptr},
        {4, MOUNT, 0, 0, "座騎進化失敗！你的<白馬>並無異樣發生！"},
        {2, UNDEFINED, 0, 0, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        // All three settings are written for each row, so none carries over from the row before.
        GUIData->EnhancedItem = Case.ItemID;
        GUIData->bProtectionUsed = Case.bProtected;
        GUIData->bInlayMode = Case.bInlay;
        Failed(Case.Form);
        EXPECT_EQ(GUI->Chat, Case.Chat ? Strings{std::string("0 ") + Case.Chat} : Strings{})
            << "form " << int(Case.Form) << " item " << Case.ItemID;
        EXPECT_EQ(Hud().size(), Case.Chat ? 1u : 0u);
        // The redraws run for rows without a text too, so the page is not left waiting.
        EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 0));
        EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint_Continuous", 0));
    }

    // Form 1 is the bound item's red line, without the bonus.
    Clear();
    GUIData->bEnhanceBonus = 1;
    Failed(1);
    EXPECT_EQ(Hud(), Strings{"hud 需搭配防爆道具才可強化已綁定裝備! 3"});
    EXPECT_TRUE(GUI->Chat.empty());
    // The flag survives form 1 and remains for a later result.
    EXPECT_EQ(GUIData->bEnhanceBonus, 1);
}

TEST_F(NetRcvItemEnhanceTest, AValueUpdateStoresTheValueAndRedrawsTheBag)
{
    PutInBag(4, SWORD);
    // Kind 3 has the same fields as a success but is silent: the value is stored and no text or
    // bonus follows.
    Send(6, Le(3, 1) + Le(4, 1) + Le(SWORD, 2) + Le(20, 2));
    EXPECT_EQ(Bag(4).Value, 20);
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint_Continuous", 0));
}

TEST_F(NetRcvItemEnhanceTest, InlayEffectsNameTheirEffectOrTheOneThatWasLost)
{
    GUIData->EnhancedItem = SWORD;
    PutInBag(2, SWORD);
    // The byte after the item is the inlay slot, counted from 1, so slot 2 is written to
    // InlayEff[1].
    Send(6, Le(9, 1) + Le(2, 1) + Le(SWORD, 2) + Le(2, 1) + Le(EFFECT_PERCENT, 2));
    EXPECT_EQ(Bag(2).InlayEff[1], EFFECT_PERCENT);
    EXPECT_EQ(GUI->Chat, Strings{"0 強化成功！鑲嵌於<長劍>上之水晶效果強化至<近戰暴擊+2.5%>的境界！"});

    Clear();
    Bag(2).InlayEff[0] = EFFECT_PLAIN;
    // The value 65535 reports the effect as lost. The text names the old effect, so that has to be
    // read from the slot before it is overwritten.
    Send(6, Le(9, 1) + Le(2, 1) + Le(SWORD, 2) + Le(1, 1) + Le(65535, 2));
    EXPECT_EQ(Bag(2).InlayEff[0], 65535);
    EXPECT_EQ(GUI->Chat, Strings{"0 鑲嵌效果強化失敗！<長劍>上的鑲嵌效果<力量+5>已消失"});

    Clear();
    GUIData->bProtectionUsed = 1;
    // The effect is put back because the step before left 65535 in the slot. With protection used,
    // an effect of 0 reads as "nothing happened".
    Bag(2).InlayEff[0] = EFFECT_PLAIN;
    Send(6, Le(9, 1) + Le(2, 1) + Le(SWORD, 2) + Le(1, 1) + Le(0, 2));
    EXPECT_EQ(GUI->Chat, Strings{"0 鑲嵌效果強化失敗！<長劍>上的鑲嵌效果並無異樣發生！"});

    // A slot without the item has no old effect to name.
    Clear();
    Send(6, Le(9, 1) + Le(3, 1) + Le(SWORD, 2) + Le(1, 1) + Le(0, 2));
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint", 0));

    // An effect whose crystal has no definition ends the message.
    Clear();
    Send(6, Le(9, 1) + Le(2, 1) + Le(SWORD, 2) + Le(1, 1) + Le(EFFECT_NO_CRYSTAL, 2));
    // The effect is stored before its crystal is looked up, so it stays although the message shows
    // and redraws nothing.
    EXPECT_EQ(Bag(2).InlayEff[0], EFFECT_NO_CRYSTAL);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemEnhanceTest, ForgingOfALegendarySourceAndItsAnnouncement)
{
    GUIData->bConvertBonus = 1;
    // Form 1 is the player's own forging, source first and result second. The prefix depends on
    // the pairing: the sword is 傳說的 when made from the old sword, but 完美的 as the source in the
    // next message.
    Send(6, Le(6, 1) + Le(1, 1) + Le(OLD_SWORD, 2) + Le(SWORD, 2));
    const std::string Text = "恭喜你成功將<絕世的 古劍>鑄造成<傳說的 長劍>!";
    EXPECT_EQ(GUI->Chat, (Strings{"0 轉換成功！", "0 " + Text, "0 紅利+1"}));
    EXPECT_EQ(Hud(), Strings{"hud " + Text + " 3"});

    Clear();
    Send(6, Le(6, 1) + Le(1, 1) + Le(SWORD, 2) + Le(OLD_SWORD, 2));
    // The first chat line is the general success line, so the forging text is the second.
    EXPECT_EQ(GUI->Chat[1], "0 恭喜你成功將<完美的 長劍>鑄造成<絕世的 古劍>!");

    // The announcement carries a role ID and no name, so the forger has to be in the online list
    // for the text to name him.
    auto* Forger = new _ZK_RoleOnlineData{};
    Forger->RoleID = OTHER_ID;
    std::strcpy(Forger->Name, "鐵匠");
    Mgr->m_FZkRoleMgr->InsertOnline(Forger);
    Clear();
    Send(6, Le(6, 1) + Le(2, 1) + Le(OTHER_ID, 4) + Le(SWORD, 2) + Le(OLD_SWORD, 2));
    EXPECT_EQ(GUI->Chat, Strings{"0 恭喜鐵匠成功將<長劍>鑄造成<古劍>!"});
    Clear();
    // Form 4 has a level byte after each item, here 3 and 5. The role ID is the player's own, so
    // the text says 你 instead of a name.
    Send(6, Le(6, 1) + Le(4, 1) + Le(OWN_ID, 4) + Le(GEM, 2) + Le(3, 1) + Le(PURPLE, 2) + Le(5, 1));
    EXPECT_EQ(GUI->Chat, Strings{"0 恭喜你成功將<+3藍晶石>鑄造成<+5紫晶石>!"})
        << "crystals go by their name alone";

    Clear();
    Send(6, Le(6, 1) + Le(5, 1));
    EXPECT_TRUE(GUI->Log.empty()) << "an unknown form ends the message";
}

TEST_F(NetRcvItemEnhanceTest, TransferResultsAndKindsWithoutACase)
{
    GUIData->bConvertBonus = 1;
    // Result 2 is a failure, and it uses up the conversion bonus just as a success does.
    Send(6, Le(7, 1) + Le(2, 1));
    EXPECT_EQ(GUI->Chat, (Strings{"0 轉換失敗！", "0 紅利+1"}));
    EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 3));
    EXPECT_FALSE(Updated("ZKGUI.XQ_AddWDPoint_Continuous", 0)) << "no closing step for kinds 6 to 8";

    Clear();
    Send(6, Le(8, 1));
    EXPECT_EQ(Hud(), Strings{"hud 置換成功！ 3"});
    EXPECT_EQ(GUI->Chat, Strings{"0 置換成功！"});

    // Kinds without a case of their own still run the closing step, and that is the only line
    // logged.
    for (BYTE Kind : {0, 4, 5, 10, 11, 13})
    {
        Clear();
        Send(6, Le(Kind, 1));
        EXPECT_EQ(GUI->Log, Strings{"update ZKGUI.XQ_AddWDPoint_Continuous 0"}) << int(Kind);
    }
}

TEST_F(NetRcvItemEnhanceTest, ABookReplacementWithoutAReplacedBookOnlyTellsAndRedraws)
{
    // No book was remembered, so there is no old name to put in a chat line, and the page gets 6
    // instead of 0.
    Send(23, Le(2, 1));
    EXPECT_EQ(GUI->Log, (Strings{"hud 置換成功。 3", "update ZKGUI.JQ_TransItem 6"}));
    EXPECT_TRUE(GUI->Chat.empty());

    Clear();
    // The old book comes from here and the new one from the message. It is cleared after use, so a
    // later result cannot name it again.
    GUIData->ReplacedBook = BOOK_A;
    Send(23, Le(1, 1) + Le(BOOK_B, 2));
    EXPECT_EQ(GUI->Chat, Strings{"0 你的<拳經 秘笈>已經成功置換為<劍譜 秘笈>了!!"});
    EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 0));
    EXPECT_EQ(GUIData->ReplacedBook, 0);

    Clear();
    Send(23, Le(1, 1)); // result 1 without its book
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemEnhanceTest, ResultsShorterThanTheirFieldsChangeNothing)
{
    PutInBag(4, SWORD);
    // Each entry is a complete message, and the loop drops its last byte, so the final field is
    // the one that no longer fits.
    const std::string Whole[] = {
        Le(1, 1) + Le(4, 1) + Le(SWORD, 2) + Le(30, 2),
        Le(3, 1) + Le(4, 1) + Le(SWORD, 2) + Le(30, 2),
        Le(9, 1) + Le(4, 1) + Le(SWORD, 2) + Le(1, 1) + Le(EFFECT_PLAIN, 2),
        Le(6, 1) + Le(4, 1) + Le(OWN_ID, 4) + Le(SWORD, 2) + Le(1, 1) + Le(SWORD, 2) + Le(2, 1),
        Le(12, 1) + Le(SWORD, 2) + Le(SWORD, 2),
        Le(2, 1) + Le(2, 1),
    };
    for (const std::string& Message : Whole)
        Send(6, Message.substr(0, Message.size() - 1));
    // An empty payload lacks even the kind byte.
    Send(6, "");
    EXPECT_TRUE(GUI->Log.empty());
    // The first two messages name place 4, which really holds the sword, with value 30. A value
    // stored before the length check would be visible here.
    EXPECT_EQ(Bag(4).Value, 0);
    EXPECT_EQ(Bag(4).InlayEff[0], 0);
}
} // namespace NetRcvItemEnhanceTestLocal
