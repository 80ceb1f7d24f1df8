// The miscellaneous family (main id 32): the instance question and its
// answers, the texts each sub shows, the values it keeps, the deletion's
// requests, the card and ranking records, and messages too short for their
// fields, which are dropped with a log line before anything is kept.
#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"
#include "items/FWTreasureMgr.h"
#include "net/NetRcvOtherMiscParts.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkChatMgr.h"
#include "ui/Marquee.h"

#include <gtest/gtest.h>

namespace NetRcvOtherMiscTestLocal
{
using namespace Wire;

class OtherMiscMessages : public ItemNetWorld
{
protected:
    // Setting up the base world may itself write to the GUI log, so the log is emptied only
    // afterwards, and each test starts from nothing.
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        GUI->Log.clear();
        Log.Capture();
    }
    // The capture ends before the world goes, in the reverse order of SetUp.
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
    }
    // Each message gets a receiver of its own, so whatever a later message still finds must be
    // kept in the managers or the GUI data, not in the receiver.
    void Misc(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_OtherMisc, Sub, Payload);
        FZKNetRcv().RCV_OtherMisc(P);
    }
    std::vector<std::string> Chat() const { return GUI->ChatLines(); }
    // This empties the records only. Game state and GUI->OpenPages stay as they are, and some
    // tests build on that. The receive code's memory of what it has logged is reset too, so that a
    // dropped message can be expected to log its line in every case.
    void Clear()
    {
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        GUI->HudColours.clear();
        Net->Calls.clear();
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
    }
    // Bytes is the length of the payload alone: a five-byte message of sub 16 gives "message 32/16
    // of 5 bytes dropped".
    static std::string Dropped(BYTE Sub, size_t Bytes)
    {
        return "FZKNetRcv::RCV_OtherMisc: message 32/" + std::to_string(Sub) + " of " +
               std::to_string(Bytes) + " bytes dropped";
    }

    FRcvLogLines Log;
};

const char InstanceBox[] = "ZKGUI.UI_InstanceMsgBox";

TEST_F(OtherMiscMessages, InstanceQuestionOpensTheBoxAndItsAnswersReply)
{
    // The word in the message is the number of an event string, so string 300 must exist before
    // the question arrives for the box to name the place.
    Mgr->m_FZkEventMgr->EventStr->SetEventString(300, appBig5ToString("幽冥谷"));
    Misc(4, B(1) + W(300));
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{std::string("open ") + InstanceBox +
                                                        " 是否進入 幽冥谷？|《 普通模式 》|20 "});
    // The question alone sends nothing. The reply comes from the box's handlers, 1 for yes and 2
    // for no.
    EXPECT_TRUE(Net->Calls.empty());
    GUIData->MsgBoxYes();
    GUIData->MsgBoxNo();
    EXPECT_EQ(Net->Calls,
              (std::vector<FNetCall>{{"Send_EnterInstanceReply", {1}}, {"Send_EnterInstanceReply", {2}}}));
}

TEST_F(OtherMiscMessages, InstanceQuestionDeclinesAtOnceWhenNoBoxCanShow)
{
    Own->RoleState = FZkPlayer::STATE_CollectA; // collecting
    Misc(4, B(0) + W(300));
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_EnterInstanceReply", {2}}}));

    Clear();
    // The state is put back first, so that the open page is the only reason left for declining.
    // The reply is the same 2 that the No button sends.
    Own->RoleState = 0;
    GUI->OpenPages.push_back(InstanceBox); // another question is open
    Misc(4, B(0) + W(300));
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_EnterInstanceReply", {2}}}));

    Clear();
    // The question page still counts as open here, so a mode wrongly taken for a question would
    // have sent a decline.
    Misc(4, B(2) + W(300)); // other modes do nothing
    EXPECT_TRUE(Net->Calls.empty());
}

// What each sub shows, as the GUI was asked for it.
TEST_F(OtherMiscMessages, TextsShownBySub)
{
    AddOnline(OTHER_ID, "x");
    // The player object is called 阿牛 while the online record says "x", so the expected texts also
    // show which of the two the name is taken from. THIRD_ID has no player object, and its message
    // shows nothing.
    auto* Other = new FZkPlayer();
    Other->RoleID = OTHER_ID;
    std::strcpy(Other->Name, "阿牛");
    Mgr->m_FZkRoleMgr->AddPlayer(Other);
    // An empty list means that the sub must stay silent, not that the case is unchecked. Times
    // arrive in seconds: 125 is 2 * 60 + 5 and reads 02分05秒. In sub 15 a wrong password (3) leaves
    // the prize page open for another try, while the unlisted result 9 closes it without a text.
    const struct
    {
        BYTE Sub;
        std::string Payload;
        std::vector<std::string> Log;
        std::vector<std::string> Chat;
    } Cases[] = {
        {5, B(1), {"hud 進入Vorn傳失敗 5"}, {}},
        {5, B(0), {}, {}},
        {6, B(1), {"hud 設定重生點失敗 5"}, {}},
        {6, B(0), {"hud 設定重生點成功 5"}, {}},
        {7, D(OTHER_ID) + B(1), {"hud 玩家阿牛 目前正在忙碌中 5"}, {}},
        {7, D(OTHER_ID) + B(2), {"hud 玩家阿牛 所在場景無法進入 5"}, {}},
        {7, D(OTHER_ID) + B(0), {}, {}},
        {7, D(OTHER_ID) + B(3), {}, {}},
        {7, D(THIRD_ID) + B(1), {}, {}},
        {8, W(125), {"hud 挑戰時間：02分05秒 3"}, {}},
        {9, W(59), {"hud 挑戰時間：00分59秒 3"}, {}},
        {15, B(2), {"hud 此帳號已領取過封測畢業禮物。 3", "close ZKGUI.XQ_RCVPrize"}, {}},
        {15, B(3), {"hud 領取封測畢業禮物，輸入密碼錯誤。 3"}, {}},
        {15, B(5), {"hud 3000大洋已存入帳戶中 3", "close ZKGUI.XQ_RCVPrize"}, {}},
        {15, B(9), {"close ZKGUI.XQ_RCVPrize"}, {}},
        {17, B(1), {}, {"0 善緣不足，無法兌換物品。"}},
        {17, B(3), {}, {}},
        {19, B(0), {"update ZKGUI.XQ_SkillShop 1"}, {"0 刪除武功成功。"}},
        {19, B(1), {}, {"0 刪除武功失敗。"}},
        {37, W(5), {"latest 挑戰時間剩餘5分鐘！ 3"}, {}},
        {37, W(0), {}, {}},
        {51, "", {"open ZKGUI.ZK_MessageBox 此功能暫時關閉 "}, {}},
        {60, B(1), {"hud 無此玩家! 3"}, {}},
        {63, B(2), {"hud 重置成功，今天尚可以重置2次 5"}, {"0 重置成功，今天尚可以重置2次"}},
        {63, B(0), {"hud 重置成功，今天重置次數已達上限 5"}, {"0 重置成功，今天重置次數已達上限"}},
        {64, B(0), {"latest 本活動即將結束，請各位玩家把握時間！ 2"}, {}},
        {79, B(3), {"hud 目前狀態無法使用儲存經驗值 5", "update ZKGUI.VORN_ExpSave 0"}, {}},
        {80, B(2), {"hud 目前無法提領經驗值 5"}, {}},
        {81, B(4), {"hud 購買儲存經驗值天數失敗 5"}, {}},
        {81, B(0), {}, {}},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Misc(C.Sub, C.Payload);
        EXPECT_EQ(GUI->Log, C.Log) << "sub " << int(C.Sub) << " payload " << C.Payload.size();
        EXPECT_EQ(Chat(), C.Chat) << "sub " << int(C.Sub);
        // No drop line may appear either, which shows that a silent case was read in full and not
        // refused as too short.
        EXPECT_TRUE(Log.Lines.empty()) << "sub " << int(C.Sub);
    }
    Clear();
    Misc(6, B(0));
    // The GUI log holds a HUD text without its colour, so the colour needs a check of its own.
    EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 255, 255, 255)})
        << "the rebirth point's white";
}

TEST_F(OtherMiscMessages, ChallengeMinuteCountsDownOnlyInItsScenes)
{
    Mgr->m_SceneNo = 6067;
    Misc(37, W(1));
    EXPECT_TRUE(Mgr->m_FTzActivity->isCounting());
    // The world is rebuilt to get an activity that is not counting yet. The calls name
    // ItemNetWorld, which leaves this class's log capture running, to be released once by the
    // final TearDown.
    ItemNetWorld::TearDown();
    ItemNetWorld::SetUp();
    Mgr->m_SceneNo = 1001;
    Misc(37, W(1));
    EXPECT_FALSE(Mgr->m_FTzActivity->isCounting());
}

TEST_F(OtherMiscMessages, EffectKindZeroRaisesTheGaugeUpToItsCap)
{
    // With a cap of 100, 90 + 30 stops at 100 and 90 + 5 gives 95. A cap of 0 means no cap, so 90
    // + 30 gives 120. Kind 1 leaves the gauge alone.
    const struct
    {
        INT Value, Cap;
        WORD Add;
        BYTE Kind;
        INT Expected;
    } Cases[] = {{90, 100, 30, 0, 100}, {90, 0, 30, 0, 120}, {90, 100, 5, 0, 95}, {90, 100, 30, 1, 90}};
    for (const auto& C : Cases)
    {
        Own->GaugeValue = C.Value;
        Own->GaugeCap = C.Cap;
        // The amount is sent with kind 0 only; the other kinds are complete without it and must
        // not be dropped as short.
        Misc(10, D(OWN_ID) + B(C.Kind) + (C.Kind == 0 ? W(C.Add) : ""));
        EXPECT_EQ(Own->GaugeValue, C.Expected) << C.Value << "/" << C.Cap << " + " << C.Add;
    }
    // A kind without an effect and a role that is not there are both passed over without a drop
    // line.
    Misc(10, D(OWN_ID) + B(9));
    Misc(10, D(THIRD_ID) + B(0) + W(5));
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(OtherMiscMessages, DeletionLockCodeSendsByTheBookInUseAndClearsThePending)
{
    // A request goes out only for result 0 with confirm 1. The book modes 38143 and 38773 send the
    // number one below their own, 38142 and 38772. Mode 2 sends 38142 with 0 in place of the third
    // value, and mode 5 sends nothing.
    const struct
    {
        BYTE Result, Confirm;
        INT Mode;
        std::vector<FNetCall> Sent;
    } Cases[] = {
        {0, 1, 38143, {{"Send_DeleteKungfu", {11, 22, 3, 38142}}}},
        {0, 1, 38773, {{"Send_DeleteKungfu", {11, 22, 3, 38772}}}},
        {0, 1, 2, {{"Send_DeleteKungfu", {11, 22, 0, 38142}}}},
        {0, 1, 5, {}},
        {0, 0, 38143, {}},
        {1, 1, 38143, {}},
    };
    for (const auto& C : Cases)
    {
        Clear();
        // The pending values are filled in again for each case, because the message clears them
        // whether or not a request is sent.
        GUIData->KungfuDeleteA = 11, GUIData->KungfuDeleteB = 22, GUIData->KungfuDeleteC = 3;
        GUI->ItemUseMode = C.Mode;
        Misc(18, B(C.Result) + B(C.Confirm));
        EXPECT_EQ(Net->Calls, C.Sent) << int(C.Result) << " " << int(C.Confirm) << " " << C.Mode;
        EXPECT_EQ(GUIData->KungfuDeleteA + GUIData->KungfuDeleteB + GUIData->KungfuDeleteC, 0);
    }
    // Clear runs at the start of each round, so this line belongs to the last case alone, the one
    // with result 1.
    EXPECT_EQ(Chat(), std::vector<std::string>{"0 暗碼錯誤，無法刪除"});
}

TEST_F(OtherMiscMessages, ValuesKeptBySub)
{
    Misc(20, B(2));
    EXPECT_EQ(GUIData->EventFlagA, 0);
    EXPECT_EQ(GUIData->EventFlagB, 1);
    Misc(22, B(13));
    EXPECT_EQ(Mgr->EscapeCount, 3);
    Misc(30, B(7));
    EXPECT_EQ(GUIData->bSmallMapFlag, 1);
    Misc(31, B(9));
    EXPECT_EQ(Mgr->MiscGameByte, 9);
    // Five bytes fill four links: of the last four only the first is changed, from 4 to 5, and the
    // others are kept as sent.
    Misc(69, B(1) + B(4) + B(5) + B(6) + B(7));
    EXPECT_EQ(std::vector<int>(Mgr->SocialLinks, Mgr->SocialLinks + 4), (std::vector<int>{5, 5, 6, 7}));
    Misc(71, B(4));
    EXPECT_EQ(GUIData->MiscUIByte, 4);
    // The word counts thousandths: 250 becomes a rate of 0.25.
    Misc(76, B(0) + D(123456) + W(250));
    EXPECT_EQ(Mgr->m_FTzActivity->ActivityValue, 123456u);
    EXPECT_FLOAT_EQ(Mgr->m_FTzActivity->ActivityRate, 0.25f);
    Misc(78, B(2) + B(4) + W(0));
    EXPECT_EQ(GUIData->CanTakeGiftNum, 4);
    // A 5 is not taken over, so the 4 from the message before stays.
    Misc(78, B(2) + B(5) + W(0));
    EXPECT_EQ(GUIData->CanTakeGiftNum, 4);
    Misc(79, B(4));
    EXPECT_EQ(GUIData->bExpStoreOn, 1);
    Misc(82, "ABCDEFGH");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(GUIData->ExpStoreData), 8), "ABCDEFGH");
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(OtherMiscMessages, QuizRecordsItsTimesAndRewardsByLevel)
{
    Misc(27, D(60));
    EXPECT_DOUBLE_EQ(GUIData->SystemAskLimit, 60.0);
    // Five seconds are held back from the time sent, 30 - 5 = 25. Behind the five-byte head comes
    // a picture of 48 * 192 * 2 = 18432 bytes, which must be there in full.
    Misc(28, W(30) + B(3) + W(0) + std::string(48 * 192 * 2, '\0'));
    EXPECT_DOUBLE_EQ(GUIData->SystemAskAnswerTime, 25.0);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.XQ_SystemAsk  "));
    Clear();
    // A wrong answer carries the next kind in a second byte. The right answer below is a single
    // byte and still complete.
    Misc(29, B(1) + B(2));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"hud 答案錯誤請重新輸入 3", "update ZKGUI.XQ_SystemAsk 1"}));
    EXPECT_EQ(GUIData->SystemAskKind, 2);
    Clear();
    // The reward text is worked out from the level, which must therefore be set before the message
    // arrives.
    Mgr->GetMyRoleLobbyData()->Level = 50;
    Misc(29, B(0));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"close ZKGUI.XQ_SystemAsk", "hud 獲得獎勵 00兩01貫50文 3"}));
}

TEST_F(OtherMiscMessages, BonusListKeepsTwentyIDsAndOpensThePage)
{
    Mgr->GetMyRoleData()->Attrib.Karma = 77;
    std::string IDs;
    for (int i = 0; i < 25; i++)
        IDs += W(500 + i);
    // The IDs run from 500 to 524 and the list holds 20, so the last one kept is 500 + 19 = 519.
    Misc(16, B(25) + IDs);
    EXPECT_EQ(GUIData->BonusItemNum, 20);
    EXPECT_EQ(GUIData->BonusItemList[19], 519);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_BonusChange 77 "));
    Misc(16, B(3) + W(1) + W(2)); // a count beyond the payload keeps the list
    EXPECT_EQ(GUIData->BonusItemNum, 20);
    // The log was not cleared in between, so this single line also shows that the list of 25 was
    // accepted and cut, not dropped.
    EXPECT_EQ(Log.Lines, std::vector<std::string>{Dropped(16, 5)});
}

TEST_F(OtherMiscMessages, InfoCardClipsItsTextsAndReordersItsBytes)
{
    // The items travel as the raw bytes of _ZK_ObjType, so a change to that struct's size changes
    // the message as well.
    _ZK_ObjType Item{};
    Item.ItemID = SWORD;
    std::string Records;
    for (int i = 0; i < 16; i++)
        Records.append(reinterpret_cast<const char*>(&Item), sizeof(Item));
    std::string Looks;
    for (int i = 0; i < 16; i++)
        Looks += W(900 + i);
    // Two texts of varying length come first, so every later field has to be found by reading on
    // from the one before. The 16-letter name is cut to 14 when it is kept, but all 16 must be
    // read.
    const std::string Payload = Text("ABCDEFGHIJKLMNOP") + Text("t") + W(1) + W(2) + B(3) + W(4) + W(5) +
                                W(6) + Records + Looks + "\x01\x02\x03\x04\x05\x06\x07" + D(8) + W(9) +
                                W(10) + W(11) + B(12) + D(13) + std::string(20, 'z');
    Misc(39, Payload);
    const FZkInfoCard& Card = Mgr->m_FZkChatMgr->InfoCard;
    EXPECT_STREQ(Card.Name, "ABCDEFGHIJKLMN");
    EXPECT_STREQ(Card.Text, "t");
    EXPECT_EQ(Card.W5, 6);
    EXPECT_EQ(Card.Items[15].ItemID, SWORD);
    EXPECT_EQ(Card.Looks[15].ItemID, 915);
    // The message has only an item ID for each look; the durability of 250 is filled in on
    // arrival.
    EXPECT_EQ(Card.Looks[0].Durability, 250);
    // The second and third bytes change places, and so do the fourth and fifth; the rest stay in
    // order.
    EXPECT_EQ(std::vector<int>(Card.C, Card.C + 7), (std::vector<int>{1, 3, 2, 5, 4, 6, 7}));
    EXPECT_EQ(Card.D6, 13u);
    EXPECT_EQ(Card.Tail[19], 'z');
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"close ZKGUI.JQ_CardInfo", "open ZKGUI.JQ_CardInfo  "}));

    Clear();
    // With just the last byte missing, the message must be refused before the first field is
    // stored and before the page is closed.
    Misc(39, Payload.substr(0, Payload.size() - 1));
    EXPECT_EQ(Log.Lines, std::vector<std::string>{Dropped(39, Payload.size() - 1)});
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Mgr->m_FZkChatMgr->InfoCard.D6, 13u) << "the earlier card stays";
}

TEST_F(OtherMiscMessages, LuckyDrawOnTheHudAndInChat)
{
    Misc(62, Text("阿牛") + W(MEDICINE) + W(SWORD) + W(2));
    const std::string Line = "恭喜 阿牛 從 金創藥 中抽中<長劍>2個！ ";
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud " + Line + " 5"});
    EXPECT_EQ(Chat(), std::vector<std::string>{"0 " + Line});
    Clear();
    // An item number that is not in the table leaves no name to print, and neither does an empty
    // winner; in both cases nothing is shown.
    Misc(62, Text("阿牛") + W(MEDICINE) + W(12345) + W(2)); // no such prize
    Misc(62, Text("") + W(MEDICINE) + W(SWORD) + W(2));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(OtherMiscMessages, BoardsAndRankingsReadTheirEntries)
{
    std::string Entries;
    for (int i = 0; i < 12; i++)
        Entries += Text("n" + std::to_string(i)) + W(i) + B(1);
    // Twelve entries are sent and ten kept, so the last one on the board is n9.
    Misc(36, B(1) + B(12) + Entries);
    EXPECT_EQ(Mgr->m_FTzActivity->MassacreBoardNum, 10);
    EXPECT_STREQ(Mgr->m_FTzActivity->MassacreBoard[9].Name, "n9");
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Massacre 2"));

    // The leading 2 is the place, which goes to index 1. The two words after the name are stored
    // crosswise: the first, 1, becomes V2 and the second, 2, becomes V1.
    std::string Rank2 = B(2) + Text("pet") + W(1) + W(2) + D(3) + W(4) + std::string(60, '\0');
    Misc(65, B(2) + B(0) + Rank2 + "\x05" + std::string(159, '\0'));
    EXPECT_STREQ(GUIData->PetSurfaceRanks[1].Name, "pet");
    EXPECT_EQ(GUIData->PetSurfaceRanks[1].V1, 2);
    EXPECT_EQ(GUIData->PetSurfaceRanks[1].V2, 1);
    // The flags are single bits, lowest first: 5 is binary 0101 and gives 1, 0, 1, 0.
    EXPECT_EQ(std::vector<int>(GUIData->PetSurfaceFlags, GUIData->PetSurfaceFlags + 4),
              (std::vector<int>{1, 0, 1, 0}));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_TopRankPetSurface  "));

    std::string Links;
    for (int i = 0; i < 12; i++)
        Links += B(i) + (i == 0 ? B(62) + std::string(62, 'T') : Text("t")) + Text("http://x");
    Misc(35, W(3) + B(12) + Links);
    EXPECT_EQ(Mgr->m_FZkRoleLobby->ForumLinkNum, 10);
    EXPECT_STREQ(Mgr->m_FZkRoleLobby->ForumLinks[0].Title, "") << "a 62-byte title is not kept";
    EXPECT_STREQ(Mgr->m_FZkRoleLobby->ForumLinks[0].Url, "http://x");
    EXPECT_STREQ(Mgr->m_FZkRoleLobby->ForumLinks[9].Title, "t");
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(OtherMiscMessages, ShopFlagsRefreshOnlyWhatChanged)
{
    FWTreasureMgr* Shop = Mgr->m_FWTreasureMgr;
    ASSERT_NE(Shop, nullptr);
    Misc(83, B(3));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 320", "update ZKGUI.JQ_Treasure 30",
                                        "update ZKGUI.XQ_AddWDPoint 98"}));
    Clear();
    // The same value a second time changes nothing and must not refresh a page.
    Misc(83, B(3));
    EXPECT_TRUE(GUI->Log.empty());
    // Going from 3 to 1 refreshes the same three pages, and the last one now gets 99 where 3 gave
    // it 98.
    Misc(83, B(1));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 320", "update ZKGUI.JQ_Treasure 30",
                                        "update ZKGUI.XQ_AddWDPoint 99"}));
}

TEST_F(OtherMiscMessages, WeaponPointItemFindsTheFirstSlotBelowTheLimit)
{
    GUIData->AddPointLimit = 10;
    GUIData->AddPointWord = 4;
    // Slot 1 already has the limit of 10. Slot 2 is given no value here and is passed over for its
    // State of 12. Slot 3, with 9, is the first that qualifies.
    PutInBag(1, SWORD), Bag(1).Value = 10;
    PutInBag(2, SWORD), Bag(2).State = 12;
    PutInBag(3, SWORD), Bag(3).Value = 9;
    Misc(77, W(SWORD));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.XQ_AddWDPoint 102"});
    EXPECT_EQ(GUIData->AddPointWord, 0);
}

// Messages shorter than their fields: each is logged and keeps nothing.
TEST_F(OtherMiscMessages, ShortMessagesAreDroppedBeforeAnythingIsKept)
{
    // Sub 32 starts nothing while the table of texts is empty. One text is added so that its case
    // depends on the missing bytes alone.
    Mgr->GuildWarTexts.AddItem(appBig5ToString("戰"));
    GUIData->EventFlagA = 0;
    // Several cases miss by as little as they can: sub 28 lacks one byte of its picture and sub 82
    // the last of eight. Others count more entries than they carry, such as sub 16 with two IDs
    // announced and one sent. In sub 35 the first link is complete, and the second announces a
    // title of five bytes but has two.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {4, B(0) + B(1)},
        {7, D(OTHER_ID)},
        {8, B(1)},
        {10, D(OWN_ID) + B(0) + B(1)},
        {16, B(2) + W(1)},
        {18, B(0)},
        {20, ""},
        {27, W(1)},
        {28, W(30) + B(3) + W(0) + std::string(48 * 192 * 2 - 1, '\0')},
        {29, B(1)},
        {32, B(2) + B(1) + W(1) + B(1) + W(0)},
        {35, W(1) + B(2) + B(0) + Text("a") + Text("b") + B(0) + B(5) + "ab"},
        {36, B(0) + B(2) + Text("a") + W(1)},
        {39, Text("a") + Text("b") + W(1)},
        {62, Text("阿牛") + W(MEDICINE) + W(SWORD)},
        {65, B(1) + B(1) + Text("p") + std::string(10, '\0')},
        {66, B(1) + B(2) + std::string(1499, '\0')},
        {69, B(1) + B(2) + B(3)},
        {76, B(0) + D(5)},
        {77, B(1)},
        {78, B(2) + B(1) + B(0)},
        {82, "1234567"},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Misc(C.Sub, C.Payload);
        EXPECT_EQ(Log.Lines, std::vector<std::string>{Dropped(C.Sub, C.Payload.size())})
            << "sub " << int(C.Sub);
        EXPECT_TRUE(GUI->Log.empty()) << "sub " << int(C.Sub);
        EXPECT_TRUE(Net->Calls.empty()) << "sub " << int(C.Sub);
    }
    // These look back over the whole run: no texture was made from the cut picture, the gauge did
    // not move, and the complete first link of sub 35 was not kept on its own.
    EXPECT_EQ(GUIData->SystemAskTexture, nullptr);
    EXPECT_EQ(Own->GaugeValue, 0);
    EXPECT_EQ(Mgr->m_FZkRoleLobby->ForumLinkNum, 0);
}

TEST_F(OtherMiscMessages, SubsWithoutActionDoNothing)
{
    // A sub without an action is ignored quietly; it is not reported as a dropped message.
    for (BYTE Sub : {2, 3, 13, 21, 38, 50, 75, 86, 88, 255})
        Misc(Sub, std::string(8, '\0'));
    Misc(1, std::string(8, '\0')); // the martial-art messages take the packet
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(OtherMiscMessages, GuildWarBannerSkipsABadRecordAndReadsTheNext)
{
    ASSERT_NE(Mgr->m_Marquee, nullptr);
    Misc(32, B(1) + B(1) + W(5) + B(3) + W(0));
    EXPECT_EQ(Mgr->m_Marquee->Repeating[0], nullptr) << "no texts: nothing starts";
    Mgr->GuildWarTexts.AddItem(appBig5ToString("攻城"));
    // A record is a banner number, a word, a colour and a text index, six bytes in all, and banner
    // n goes to Repeating[n - 1]. The table holds one text, so index 0 is its only valid one and
    // the third record, with index 1, is passed over.
    Misc(32, B(3) + B(1) + W(5) + B(17) + W(0) + B(2) + W(5) + B(3) + W(0) + B(3) + W(5) + B(3) + W(1));
    EXPECT_EQ(Mgr->m_Marquee->Repeating[0], nullptr) << "colour 17";
    EXPECT_NE(Mgr->m_Marquee->Repeating[1], nullptr);
    EXPECT_EQ(Mgr->m_Marquee->Repeating[2], nullptr) << "text index beyond the table";
    // Records that are refused for their values do not make the message short, so no drop line is
    // written.
    EXPECT_TRUE(Log.Lines.empty());
    // Banner 2 is the only one that started, and it is stopped before the world is torn down.
    Mgr->m_Marquee->StopGWMarquee(2);
}
} // namespace NetRcvOtherMiscTestLocal
