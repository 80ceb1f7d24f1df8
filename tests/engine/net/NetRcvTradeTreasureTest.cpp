// The treasure shop's messages (trade family sub 6): the goods list, a
// purchase with the promotion's box, failures, gifts landing in the
// treasure bag, limited goods, lucky draws, the feedback period, lucky
// buyers on the HUD and in chat, and messages that do not fit. The shop's
// catalogue is written from its record layouts.
#include "ItemNetFixture.h"
#include "RcvLogLines.h"
#include "BinaryWriter.h"
#include "SampleTreasure.h"

#include "items/FWTreasureMgr.h"
#include "items/TreasureHokn.h"
#include "items/TreasureItem.h"
#include "society/FXqSocietyMgr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NetRcvTradeTreasureTestLocal
{
using namespace Wire;

// Page name shared by the expected GUI lines and the list of open pages. A logged opening is
// "open", the page and two arguments, so two empty arguments leave two trailing spaces in the
// expected text.
const std::string ShopPage = "ZKGUI.JQ_Treasure";

// Hands byte payloads straight to the trade receiver and reads the outcome from recorders:
// GUI->Log for pages and HUD lines, GUI->Chat for chat, Net->Calls for what the client sends back
// and Log.Lines for dropped messages. Shop state is read through the manager's own getters. The
// recorders accumulate, so a test with several steps calls Restart between them.
class TreasureShopMessages : public ItemNetWorld
{
protected:
    enum : BYTE
    {
        // Sub-messages of the trade family. SendShop uses the first, and the gift test sends the
        // second itself to deliver the bag's change list.
        SHOP = 6,
        BAG = 5,
    };
    // Shop goods: two limited ones of kinds 1 and 2, one of kind 2 more and
    // one without a limit.
    enum : WORD
    {
        // NO_GOOD is deliberately left out of the goods table, so it stands for an ID the client
        // has no record of. NAMELESS is an item, not a good.
        LIMIT1 = 201,
        LIMIT2 = 202,
        LIMIT2B = 203,
        UNLIMITED = 204,
        NO_GOOD = 299,
        NAMELESS = 41009,
    };
    // An item that has a definition but an empty name, which lets the gift test tell that case
    // from an item with no definition at all.
    void AddItems(std::vector<_ZK_ItemDataType>& Records) const override
    {
        Records.push_back(Item(NAMELESS, "", 41));
    }
    // A good whose category is its limit kind.
    static TreasureItem Good(WORD ID, BYTE LimitKind) { return ZkSampleTreasure::Good(ID, LimitKind, 0); }
    // Both files go into the shared data directory, so TearDown has to remove each one written
    // here.
    void WriteExtraTables() override
    {
        using ZkSampleTreasure::Promotion;
        // The second argument of Good is the limit kind: 201 has kind 1, 202 and 203 share kind 2,
        // and 204 has kind 0, which means no limit.
        ZkTest::WriteFile(ManagerTables::DataPath("JQ_Treasure.dat"),
                          CountedFile<TreasureItem>(
                              {Good(LIMIT1, 1), Good(LIMIT2, 2), Good(LIMIT2B, 2), Good(UNLIMITED, 0)}));
        // Gift set 1 brings the medicine.
        ZkTest::WriteFile(ManagerTables::DataPath("TreaHokng.dat"),
                          CountedFile<TreasureHokn>({Promotion(1, MEDICINE), Promotion(2, SWORD)}));
    }
    // The base set-up comes first because Mgr and GUI are used right after it. Clearing the GUI
    // log and starting the capture last keeps set-up output out of the tests' exact comparisons.
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        Shop = Mgr->m_FWTreasureMgr;
        ASSERT_NE(Shop, nullptr);
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
        ManagerTables::RemoveFile("JQ_Treasure.dat");
        ManagerTables::RemoveFile("TreaHokng.dat");
    }
    void SendTrade(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, Sub, Payload);
        FZKNetRcv().RCV_TradeMisc(P);
    }
    // The action byte precedes the fields, so the receiver's payload is one byte longer than
    // Fields. The dropped-message test adds that byte to its expected size.
    void SendShop(BYTE Action, const std::string& Fields) { SendTrade(SHOP, B(Action) + Fields); }
    // Clears what was recorded and makes the receiver forget which messages it has already
    // reported, so that a repeated bad message logs again. Net->Calls, GUI->OpenPages and the
    // shop's state are kept; a test that needs those reset does it itself.
    void Restart()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
    }
    void OpenPage(const std::string& Page) { GUI->OpenPages.push_back(Page); }
    // A word count, then two words for each good. Two goods make 2 + 2 * 4 = 10 bytes.
    static std::string Goods(const std::vector<std::pair<WORD, WORD>>& Entries)
    {
        std::string S = W(static_cast<unsigned>(Entries.size()));
        for (const auto& [Index, ID] : Entries)
            S += W(Index) + W(ID);
        return S;
    }
    static std::string Box(const std::string& Text, const std::string& Tag = "")
    {
        return "open ZKGUI.ZK_MessageBox " + Text + " " + Tag;
    }
    // Lists the IDs by position in the stored list, which is not the index sent with each good: a
    // single good sent with index 7 comes back as the first entry.
    std::vector<WORD> ServerGoods() const
    {
        std::vector<WORD> IDs;
        for (INT i = 0; i < Shop->GetServerTreasureDataNum(); i++)
            IDs.push_back(Shop->GetServerTreasureIDbyServerIdx(i));
        return IDs;
    }

    // Borrowed from Mgr, which keeps ownership. It stays usable while a test sets the manager's
    // own pointer to null.
    FWTreasureMgr* Shop = nullptr;
    FRcvLogLines Log;
};

TEST_F(TreasureShopMessages, ActionsWithoutACaseAndAGameWithoutTheShopDoNothing)
{
    // Sixteen filler bytes follow each action, so the silence comes from the action having no case
    // and not from a payload that is too short.
    for (BYTE Action : {0, 1, 3, 4, 6, 11, 12, 17, 20, 255})
        SendShop(Action, std::string(16, '\x01'));
    FWTreasureMgr* Kept = Mgr->m_FWTreasureMgr;
    // With a shop, both messages below would show a HUD line: reason 1 has a text, and a
    // lucky-buyer kind of 0 announces a missed draw. The pointer is put back before the checks so
    // that tear-down finds the manager complete.
    Mgr->m_FWTreasureMgr = nullptr;
    SendShop(7, B(1));
    SendShop(19, B(0));
    Mgr->m_FWTreasureMgr = Kept;
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(TreasureShopMessages, TheGoodsListReplacesTheServersGoodsAndOpensTheShop)
{
    Shop->SetbFirstOpenTreasure(false);
    Shop->SetOpenTreaType(0);
    SendShop(2, Goods({{1, LIMIT1}, {2, UNLIMITED}}));
    EXPECT_EQ(ServerGoods(), (std::vector<WORD>{LIMIT1, UNLIMITED}));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open " + ShopPage + "  ", "update " + ShopPage + " 10"}));

    Restart();
    // The page opened by the first list still counts as open, so this list only redraws it.
    SendShop(2, Goods({{7, LIMIT2}}));
    EXPECT_EQ(ServerGoods(), std::vector<WORD>{LIMIT2}) << "the list is cleared first";
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update " + ShopPage + " 10"}) << "the open shop is redrawn";

    Restart();
    SendShop(2, Goods({}));
    EXPECT_TRUE(ServerGoods().empty());
}

// The shop's opening behind the lock code: the first opening asks for the
// goods, whose list opens the shop; a second opening sends the cached code
// at once and opens the shop on its acceptance.
TEST_F(TreasureShopMessages, TheShopOpensBehindTheLockCode)
{
    // Two messages of trade sub 8. The first makes the client ask for the code or send the cached
    // one; the second reports the code as accepted.
    const std::string LockState = B(1) + B(2) + B(1);
    const std::string Accepted = B(2) + B(6);
    Shop->SetOpenTreaType(0);
    SendTrade(8, LockState);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.XQ_Lock_GoldKeyInput 1 "});
    EXPECT_TRUE(Net->Calls.empty());

    // Stands in for the player typing the code on the input page. The shop keeps it, which is what
    // the second opening relies on.
    Shop->SetTypedLockCode("k9code");
    Restart();
    SendTrade(8, Accepted);
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_AskTreasureData"});
    EXPECT_TRUE(GUI->Log.empty());
    SendShop(2, Goods({{1, LIMIT1}}));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open " + ShopPage + "  ", "update " + ShopPage + " 10"}));

    // Emptying OpenPages plays the player closing the shop. The calls are cleared separately
    // because Restart leaves them alone.
    GUI->OpenPages.clear();
    Net->Calls.clear();
    Restart();
    SendTrade(8, LockState);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_GoldKeyCommand", {4, std::string("k9code")}}}));
    EXPECT_TRUE(GUI->Log.empty()) << "no input page";
    Net->Calls.clear();
    SendTrade(8, Accepted);
    EXPECT_TRUE(Net->Calls.empty()) << "the goods are not asked for again";
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open " + ShopPage + "  "});
}

TEST_F(TreasureShopMessages, APurchaseRedrawsThePageOfTheOpenTypeAndThePromotionShowsABox)
{
    const std::string BuyPage = "ZKGUI.JQ_BuyTreasure";
    const struct
    {
        const char* Name;
        BYTE Type;
        // The page open when the message arrives; empty means none. A redraw needs both the
        // matching open type and its page: type 0 goes with the shop page and type 2 with the buy
        // page, while type 1 redraws neither. The sword belongs to gift set 2 and still gets no
        // box; only the medicine of set 1 does, whatever the type or page.
        std::string Open;
        WORD ItemID;
        std::vector<std::string> Shown;
    } Cases[] = {
        {"the shop page", 0, ShopPage, SWORD, {"update " + ShopPage + " 1"}},
        {"the shop page closed", 0, "", SWORD, {}},
        {"the buy page", 2, BuyPage, SWORD, {"update " + BuyPage + " 1"}},
        {"the buy page for the shop type", 0, BuyPage, SWORD, {}},
        {"the bag type", 1, ShopPage, SWORD, {}},
        {"the promoted item", 1, "", MEDICINE, {Box("已獲得金創藥3個")}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Restart();
        GUI->OpenPages.clear();
        if (!C.Open.empty())
            OpenPage(C.Open);
        Shop->SetOpenTreaType(C.Type);
        SendShop(5, W(C.ItemID) + B(3));
        EXPECT_EQ(GUI->Log, C.Shown);
    }
}

TEST_F(TreasureShopMessages, FailuresShowTheirTextInTheNoticeColour)
{
    const struct
    {
        // Reasons 1 and 15 have texts, while 0 and 16 just outside them must show nothing rather
        // than read past the table.
        BYTE Reason;
        const char* Text; // null: nothing shown
    } Cases[] = {
        {1, "超過物品堆疊上限"},
        {10, "此伺服器非您的消費限定伺服器，如需轉換，請洽客服專員"},
        {15, "物品關閉中，購買物品失敗"},
        {0, nullptr},
        {16, nullptr},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Reason));
        Restart();
        SendShop(7, B(C.Reason));
        EXPECT_EQ(GUI->Log, C.Text ? std::vector<std::string>{"hud " + std::string(C.Text) + " 3"}
                                   : std::vector<std::string>{});
        if (C.Text)
        {
            // Fatal on purpose, since the next line indexes the first colour.
            ASSERT_EQ(GUI->HudColours.size(), 1u);
            EXPECT_EQ(GUI->HudColours[0], FColor(255, 240, 0, 255));
        }
    }
}

// The server sends the gift, then the bag's change list with the item.
TEST_F(TreasureShopMessages, AGiftShowsItsBoxAndLandsInTheTreasureBag)
{
    // The slot is sent counting from 1: the 9 here is checked below as TreasureBag[8]. The last
    // field is the quantity.
    const std::string BagChange = B(4) + B(1) + B(9) + W(MEDICINE) + std::string(8, '\0') + B(0) + D(3);
    SendShop(8, Text("阿福") + W(MEDICINE) + W(3));
    SendTrade(BAG, BagChange);
    // The gift message accounts for the box and the first bag update. The change list that follows
    // adds the second bag update and the shop's update 13.
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{
                            Box("阿福 買虛寶送您|商品：金創藥|數量：3(置物櫃)", "RevTrea"),
                            "update ZKGUI.JQ_Bag 0", "update ZKGUI.JQ_Bag 0", "update " + ShopPage + " 13"}));
    EXPECT_EQ(Mgr->TreasureBag[8].ItemID, MEDICINE);
    EXPECT_EQ(Mgr->TreasureBag[8].Quantity, 3u);

    // Without a giver or an item definition even the bag update is left out. A defined item with
    // an empty name still opens the box, with empty text, and updates the bag.
    const struct
    {
        const char* Name;
        std::string Fields;
        std::vector<std::string> Shown;
    } Cases[] = {
        {"no giver", Text("") + W(MEDICINE) + W(3), {}},
        {"no item definition", Text("阿福") + W(12345) + W(3), {}},
        {"an item without a name",
         Text("阿福") + W(NAMELESS) + W(3),
         {Box("", "RevTrea"), "update ZKGUI.JQ_Bag 0"}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Restart();
        SendShop(8, C.Fields);
        EXPECT_EQ(GUI->Log, C.Shown);
    }
}

TEST_F(TreasureShopMessages, TheLimitedGoodsSetBothLimitsByTheirKinds)
{
    const struct
    {
        const char* Name;
        // The first case lists kind 2 before kind 1, which proves that a good's recorded kind
        // picks the limit and not its position in the message.
        std::vector<WORD> Listed;
        WORD Limit1, Limit2;
    } Cases[] = {
        {"one of each kind", {LIMIT2, LIMIT1}, LIMIT1, LIMIT2},
        {"a later good of a kind wins", {LIMIT2, LIMIT2B}, 0, LIMIT2B},
        {"goods without a limit or a record", {UNLIMITED, NO_GOOD}, 0, 0},
        {"no entries", {}, 0, 0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Restart();
        // Both limits start at a stale value, so a kind absent from the message must be reset to 0
        // to pass.
        Shop->SetTreaLimitID(1, 999);
        Shop->SetTreaLimitID(2, 999);
        // The count is a single byte here, unlike the word that heads the goods list.
        std::string Fields = B(static_cast<unsigned>(C.Listed.size()));
        for (WORD ID : C.Listed)
            Fields += W(ID);
        SendShop(9, Fields);
        EXPECT_EQ(Shop->GetTreaLimitID(1), C.Limit1);
        EXPECT_EQ(Shop->GetTreaLimitID(2), C.Limit2);
        EXPECT_EQ(GUI->Log,
                  (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 310", "update ZKGUI.ZK_MainMenu 311"}));
    }
}

TEST_F(TreasureShopMessages, ALuckyDrawShowsTheDiscountAndTheFeedbackPoints)
{
    const std::string Close = "close ZKGUI.XQ_ProfitReserved";
    // Builds the expected box. The bars are part of the text, and 250 points give 6 feedback
    // points at every discount.
    const auto Won = [](const char* Discount, const char* Points, const char* Feedback)
    {
        return Box(std::string("恭喜你抽中|商品折價〔") + Discount + "〕優惠|大洋|消費點數：" + Points +
                       "|紅利|回饋點數：" + Feedback,
                   "TreaGoodLuck");
    };
    const struct
    {
        const char* Name;
        // The percentage of the price still to pay: 90 reads as 九折 and 85 as 八五折. The value 1 is
        // the exception and reads as a price of 1元.
        BYTE Discount;
        // Update 10000 is sent before the box and only with the shop open. The firework updates 21
        // and 22 follow the box and are sent even though the page is closed.
        bool bShopOpen;
        std::vector<std::string> Shown;
    } Cases[] = {
        {"ninety percent", 90, false, {Close, Won("九折", "250", "6")}},
        {"with the shop open", 85, true, {Close, "update " + ShopPage + " 10000", Won("八五折", "250", "6")}},
        {"the firework", 1, false, {Close, Won("1元", "250", "6"), "update " + ShopPage + " 21"}},
        {"the big firework", 10, false, {Close, Won("一折", "250", "6"), "update " + ShopPage + " 22"}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Restart();
        GUI->OpenPages.clear();
        if (C.bShopOpen)
            OpenPage(ShopPage);
        SendShop(10, B(C.Discount) + D(250));
        EXPECT_EQ(GUI->Log, C.Shown);
    }
}

TEST_F(TreasureShopMessages, TheFeedbackPeriodStartsWithItsDatesAndEndsCleared)
{
    // The flag, then the start and the end, each as a word year with byte month and day.
    SendShop(18, B(1) + W(2026) + B(12) + B(1) + W(2027) + B(1) + B(5));
    EXPECT_EQ(Shop->GetbOpenFeedbackState(), 1);
    EXPECT_EQ(ZkTest::Big5(Shop->GetFeedbackDesString(0)),
              "2026年12月1日~2027年1月5日|舉辦商城回饋活動，敬請把握時間！");
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update " + ShopPage + " 31"});

    Restart();
    // The ending needs the flag alone; a start without its full dates is dropped as too short.
    SendShop(18, B(0));
    EXPECT_EQ(Shop->GetbOpenFeedbackState(), 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update " + ShopPage + " 31"});
}

// The praise and the closing line are drawn together: every draw 0 to 5 is
// met by some seed, and each shows its own pair.
TEST_F(TreasureShopMessages, ALuckyBuyerShowsOnTheHudAndInChat)
{
    const char* const Praise[] = {"好運降臨", "人品爆發", "福星高照", "鴻運當頭", "時來運轉", "財運亨通"};
    const char* const Closing[] = {"快密他沾沾喜氣吧！",     "怎麼這麼好運^-^", "記得跟大家分享喔！",
                                   "只能說你好運旺旺來啦！", "真是太好運了！",  "只能說你有財神爺的加持！"};
    std::set<int> Drawn;
    // Stops once all six draws have been seen; the seed limit keeps a broken draw from looping
    // forever.
    for (DWORD Seed = 1; Drawn.size() < 6 && Seed < 200; Seed++)
    {
        // Seeding twice with the same value predicts the receiver's draw: the first run reads the
        // number here, the second leaves the generator where the receiver will take the same one.
        // This holds only while the message draws once, before any other use of the generator.
        appSRand(Seed);
        const int R = appRand() % 6;
        Drawn.insert(R);
        appSRand(Seed);
        Restart();
        // Guild 0 adds no guild name, so the line starts with the role name. The two amounts are
        // what was spent and what came back.
        SendShop(19, B(1) + W(0) + Text("阿福") + D(100) + D(10));
        const std::string Line =
            std::string("<阿福>") + Praise[R] + "，本次消費<100大洋>獲得了<10大洋>的回饋，" + Closing[R];
        SCOPED_TRACE(R);
        EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud " + Line + " 3"});
        EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 " + Line});
        ASSERT_EQ(GUI->HudColours.size(), 1u);
        EXPECT_EQ(GUI->HudColours[0], FColor(255, 255, 0, 255));
    }
    EXPECT_EQ(Drawn.size(), 6u);
}

TEST_F(TreasureShopMessages, ALuckyBuyersNamesAndDeeds)
{
    // Stored under ID 5, the guild ID the cases below send, so that the receiver can turn the
    // number into a name.
    FXQ_GuildBriefDatum Guild{};
    const FString GuildName = appBig5ToString("青龍幫");
    appStrncpy(Guild.Name, *GuildName, 15);
    Guild.bValid = 1;
    Mgr->m_FXqSocietyMgr->SetGuildBriefDatum(5, Guild);
    // Longer than the receiver keeps: the expected line holds the first 14 bytes, A to N.
    const std::string Twenty = "ABCDEFGHIJKLMNOPQRST";
    const struct
    {
        const char* Name;
        std::string Fields;
        // The praise and closing line are random here, so a case checks only the beginning and the
        // deed in the middle. An empty Deed means the whole line must equal Starts, as for a kind
        // other than 1 or 2, which shows just the names.
        std::string Starts; // empty: nothing shown
        std::string Deed;
    } Cases[] = {
        {"a missed draw", B(0), "差一點點就中獎了，下次再接再厲", ""},
        {"a guild and items doubled", B(2) + W(5) + Text("阿福") + W(3) + B(2), "<青龍幫><阿福>",
         "，本次購買<3個商品>獲得了<2倍>商品加倍，"},
        {"a name of 20 bytes", B(1) + W(0) + Text(Twenty) + D(7) + D(1), "<ABCDEFGHIJKLMN>",
         "，本次消費<7大洋>獲得了<1大洋>的回饋，"},
        {"another kind keeps the names", B(3) + W(5) + Text("阿福"), "<青龍幫><阿福>", ""},
        {"no role name", B(1) + W(5) + Text("") + D(100) + D(10), "", ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Restart();
        SendShop(19, C.Fields);
        if (C.Starts.empty())
        {
            EXPECT_TRUE(GUI->Log.empty());
            EXPECT_TRUE(GUI->Chat.empty());
            continue;
        }
        ASSERT_EQ(GUI->Chat.size(), 1u);
        // Drops the "0 " that the recorder puts before a chat line, leaving the text that must
        // also appear on the HUD.
        const std::string Line = GUI->Chat[0].substr(2);
        // A search limited to position 0, which is a test for the beginning of the line.
        EXPECT_EQ(Line.rfind(C.Starts, 0), 0u) << Line;
        if (C.Deed.empty())
            EXPECT_EQ(Line, C.Starts);
        else
            EXPECT_NE(Line.find(C.Deed), std::string::npos) << Line;
        EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud " + Line + " 3"});
    }
}

// A message whose fields or counted records pass its payload is dropped
// with one log line before anything is changed.
TEST_F(TreasureShopMessages, MessagesThatDoNotFitAreDroppedWhole)
{
    // Puts known values in place first: one listed good and one limit. The bad messages carry
    // other goods, so even a partly applied one would show in the checks after the loop.
    Shop->SetbFirstOpenTreasure(false);
    OpenPage(ShopPage);
    SendShop(2, Goods({{1, LIMIT1}}));
    Shop->SetTreaLimitID(1, LIMIT1);
    const std::string TwoGoods = Goods({{1, LIMIT2}, {2, UNLIMITED}});
    const struct
    {
        // Each entry breaks off at a different point: inside the last record, after a count that
        // promises more, within a text shorter than its length byte, or before a trailing field.
        // The first has 9 of its 10 bytes, so its first good is complete and must still not be
        // applied.
        BYTE Action;
        std::string Fields;
    } Short[] = {
        {2, TwoGoods.substr(0, TwoGoods.size() - 1)},
        {2, B(1)},
        {5, W(MEDICINE)},
        {7, ""},
        {8, Text("阿福") + W(MEDICINE) + B(3)},
        {8, B(5) + "abc"},
        {9, B(2) + W(LIMIT2)},
        {10, B(90) + W(250)},
        {18, B(1) + W(2026) + B(12) + B(1) + W(2027) + B(1)},
        {18, ""},
        {19, B(1) + W(0) + Text("阿福") + D(100) + W(10)},
        {19, B(2) + W(0) + Text("阿福") + W(3)},
        {19, B(3) + W(0) + B(4) + "ab"},
        {19, ""},
    };
    for (const auto& C : Short)
    {
        SCOPED_TRACE(std::to_string(C.Action) + " of " + std::to_string(C.Fields.size()));
        // Without forgetting the reported messages, later cases of the same message would log
        // nothing and fail the comparison.
        Restart();
        SendShop(C.Action, C.Fields);
        // The size includes the action byte: action 5 with only its item word is reported as 3
        // bytes.
        EXPECT_EQ(Log.Lines,
                  std::vector<std::string>{"FZKNetRcv::RCV_Trade_Treasure: message 28/6 of " +
                                           std::to_string(C.Fields.size() + 1) + " bytes dropped"});
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->Chat.empty());
    }
    // Checked once after all the cases, since any change made by one of them would remain.
    EXPECT_EQ(ServerGoods(), std::vector<WORD>{LIMIT1});
    EXPECT_EQ(Shop->GetTreaLimitID(1), LIMIT1);
    EXPECT_EQ(Shop->GetbOpenFeedbackState(), 0);
}
} // namespace NetRcvTradeTreasureTestLocal
