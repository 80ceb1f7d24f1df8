// Flowers, status timers and the other item notices (151/9, 16, 21, 25,
// 36): the flower texts by sub-kind, the effect on the own player, the
// giver kept for the thank-you page, the statuses paused and resumed, the
// pause's answers with their cooldown, and the shop's sale date.
#include "ItemNoticeFixture.h"

#include "../roles/RoleFixture.h"

#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "items/FWTreasureMgr.h"

namespace NetRcvItemGiftsTestLocal
{
using ItemNet::Le;

// Covers five subs of the item message: 21 for flowers, 25 for status timers, and 9, 16 and 36 for
// small notices. Results are read from the HUD and chat lines, the thank-you name, the live
// emitters and the managers' state.
class NetRcvItemGiftsTest : public ItemNoticeWorld
{
protected:
    enum : WORD
    {
        HASTE = 11,
        SHIELD = 12,
    };
    void WriteExtraTables() override
    {
        ItemNoticeWorld::WriteExtraTables();
        // Defines the two statuses that the pause test adds. The file stays on disk, so TearDown
        // has to remove it.
        RoleTest::WriteStatusFile({RoleTest::Def(HASTE), RoleTest::Def(SHIELD)});
    }
    void SetUp() override
    {
        ItemNoticeWorld::SetUp();
        // The flower effects are looked up by these names; the lily's is the second one.
        for (const TCHAR* Name : {TEXT("L7368b"), TEXT("L7369b"), TEXT("L7370b")})
            RoleTest::RegisterEffect(Name);
        Mgr->LightEffectMode = 1;
        // The giver has to be online to be known, and this name goes into the texts. THIRD_ID is
        // left out on purpose and serves as the unknown giver.
        AddOnline(OTHER_ID, "小青");
    }
    void TearDown() override
    {
        ItemNoticeWorld::TearDown();
        ManagerTables::RemoveFile("Status.dat");
    }
    static std::string Flowers(DWORD Giver, WORD Flower, DWORD Charm = 1200, WORD Today = 30)
    {
        // Giver, flower, charm now and charm gained today make 12 bytes, which is why the short
        // message below is cut to 11.
        return Le(Giver, 4) + Le(Flower, 2) + Le(Charm, 4) + Le(Today, 2);
    }
    std::vector<AEmitter*> Emitters() const { return LiveActors<AEmitter>(); }
    std::string ThankName() const { return ZkTest::Big5(FString(GUIData->ThankName)); }
};

using FLines = std::vector<std::string>;

TEST_F(NetRcvItemGiftsTest, FlowersTellTheCharmGainedAndOpenTheThankYouPage)
{
    Send(21, Flowers(OTHER_ID, ROSE));
    // Of the three numbers, 1200 and 30 are the message's own fields; the 5 gained is not sent.
    const std::string Charm = "小青送給你一朵玫瑰，使你的魅力提升5，現在魅力值為1200，今日提昇的魅力值為30";
    EXPECT_EQ(Hud(), FLines{"hud " + Charm + " 3"});
    EXPECT_EQ(Chat(), FLines{"0 " + Charm});
    // The page gets two texts: what was given, and a ready answer that thanks the giver by name.
    EXPECT_EQ(GUI->Of("open"), FLines{"open ZKGUI.XQ_SendFlower_Reply 小青贈送了玫瑰給你! 謝謝小青的玫瑰"});
    EXPECT_EQ(ThankName(), "小青");

    // A bunch (sub-kind 4) is given without "一朵".
    GUI->Chat.clear();
    Send(21, Flowers(OTHER_ID, BUNCH, 5000, 99));
    EXPECT_EQ(Chat(), FLines{"0 小青送給你花束，使你的魅力提升99，現在魅力值為5000，今日提昇的魅力值為99"});
}

TEST_F(NetRcvItemGiftsTest, TheFlowersEffectIsChosenBySubKindAndRidesOnTheOwnPawn)
{
    Send(21, Flowers(OTHER_ID, LILY));
    EXPECT_TRUE(Emitters().empty()) << "no pawn, no effect";

    APawn* Pawn = Spawn<APawn>(FVector(100, 200, 0));
    Own->Pawn = Pawn;
    Send(21, Flowers(OTHER_ID, LILY));
    const std::vector<AEmitter*> Found = Emitters();
    // One emitter also shows that the flower sent before the pawn existed left nothing behind to
    // appear later. Stops here on failure, as Found[0] is used next.
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(appStricmp(Found[0]->GetClass()->GetName(), TEXT("L7369b")), 0);
    // Base and hard attachment together make the effect move along with the pawn instead of
    // staying where it was spawned.
    EXPECT_EQ(Found[0]->Base, Pawn);
    EXPECT_TRUE(Found[0]->bHardAttach);

    Send(21, Flowers(OTHER_ID, BUNCH));
    // The one counted here is still the lily's.
    EXPECT_EQ(Emitters().size(), 1u) << "sub-kind 4 has no effect";
}

TEST_F(NetRcvItemGiftsTest, AnUnknownGiverDoesNothingAndAnUnknownFlowerOnlyOpensTheReply)
{
    // The giver is checked first: without one there is no text, no page and no name kept.
    Send(21, Flowers(THIRD_ID, ROSE));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Chat().empty());
    EXPECT_EQ(ThankName(), "");

    // With a pawn in place, a missing effect can only be due to the unknown flower.
    Own->Pawn = Spawn<APawn>();
    Send(21, Flowers(OTHER_ID, 12345));
    EXPECT_TRUE(Hud().empty());
    EXPECT_TRUE(Chat().empty());
    EXPECT_TRUE(Emitters().empty());
    // The first text is empty, hence the two spaces, and the answer ends where the flower's name
    // would stand.
    EXPECT_EQ(GUI->Of("open"), FLines{"open ZKGUI.XQ_SendFlower_Reply  謝謝小青的"});
    EXPECT_EQ(ThankName(), "小青");

    // A short message is dropped.
    GUI->Log.clear();
    Send(21, Flowers(OTHER_ID, ROSE).substr(0, 11));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemGiftsTest, TheLongestGiverNameIsKeptWholeForTheThankYouPage)
{
    auto* R = new _ZK_RoleOnlineData{};
    R->RoleID = THIRD_ID;
    std::memcpy(R->Name, "abcdefghijklmn", 14); // 14 Big5 bytes, 14 units
    Mgr->m_FZkRoleMgr->InsertOnline(R);
    Send(21, Flowers(THIRD_ID, ROSE));
    EXPECT_EQ(ThankName(), "abcdefghijklmn");
    // The element at index THANK_NAME_UNITS has to exist and stay 0: it ends a name that uses
    // every unit before it.
    EXPECT_EQ(GUIData->ThankName[FZkGUIDataMgr::THANK_NAME_UNITS], 0);
}

TEST_F(NetRcvItemGiftsTest, StatusCountDownsArePausedAndResumedByState)
{
    FZkStatusArray& Statuses = Mgr->m_FZkFightMgr->OwnStatus;
    // The order of adding matters: the checks below expect HASTE at position 0 and SHIELD at
    // position 1.
    ASSERT_FALSE(Statuses.AddStatus(HASTE, 60.f, 0, 0, 0, 1));
    ASSERT_FALSE(Statuses.AddStatus(SHIELD, 60.f, 0, 0, 0, 2));
    auto Paused = [&](INT Position) { return Statuses.GetStatus(Position).bPaused; };

    // After the kind and a count come entries of three bytes, a status ID and its state. State 1
    // pauses and state 2 resumes.
    Send(25, Le(1, 1) + Le(2, 1) + Le(HASTE, 2) + Le(1, 1) + Le(SHIELD, 2) + Le(7, 1));
    EXPECT_EQ(Paused(0), 1);
    EXPECT_EQ(Paused(1), 0) << "state 7 does nothing";
    Send(25, Le(1, 1) + Le(2, 1) + Le(HASTE, 2) + Le(2, 1) + Le(SHIELD, 2) + Le(1, 1));
    EXPECT_EQ(Paused(0), 0);
    EXPECT_EQ(Paused(1), 1);

    // No entries change nothing; a list shorter than its count is dropped.
    Send(25, Le(1, 1) + Le(0, 1));
    // Only the last state byte is missing. The first entry is whole and would pause HASTE, so a 0
    // there shows that nothing is applied before the whole list is known to fit.
    Send(25, Le(1, 1) + Le(2, 1) + Le(HASTE, 2) + Le(1, 1) + Le(SHIELD, 2));
    EXPECT_EQ(Paused(0), 0);
    EXPECT_EQ(Paused(1), 1);

    // Without the fight manager nothing is paused.
    FZkFightMgr* Fight = Mgr->m_FZkFightMgr;
    // Only the manager's pointer is taken away, so Statuses stays valid; it is put back before the
    // checks and before TearDown.
    Mgr->m_FZkFightMgr = nullptr;
    Send(25, Le(1, 1) + Le(1, 1) + Le(HASTE, 2) + Le(1, 1));
    Mgr->m_FZkFightMgr = Fight;
    EXPECT_EQ(Paused(0), 0);
}

TEST_F(NetRcvItemGiftsTest, PauseAnswersTellTheResultAndStartTheCooldown)
{
    const struct
    {
        BYTE Result;
        const char* Line; // null: nothing
        bool bCooldown;
    } Cases[] = {
        {1, "hud 中止計時成功!(冷卻時間80秒) 5", true},
        {2, "hud 開始計時成功!(冷卻時間80秒) 5", true},
        {3, "hud 戰鬥狀態中無法進行中止或開始計時設定成功! 5", false},
        {4, "hud 冷卻中無法使用 5", false},
        {5, nullptr, false},
    };
    for (const auto& C : Cases)
    {
        // Results 1 and 2 start the cooldown; left running, it would make the cases after them
        // fail.
        GUIData->ClearCommonCD(ECCD_ItemAction);
        GUI->Log.clear();
        Send(25, Le(2, 1) + Le(C.Result, 1));
        EXPECT_EQ(GUI->Log, C.Line ? FLines{C.Line} : FLines{}) << int(C.Result);
        EXPECT_EQ(GUIData->GetbCommonCDActived(ECCD_ItemAction), C.bCooldown) << int(C.Result);
        if (C.bCooldown)
        {
            FLOAT Total = 0, Elapsed = 0;
            GUIData->GetCommonCD(ECCD_ItemAction, Total, Elapsed);
            // The 80 seconds are the same number that the two success lines tell the player.
            EXPECT_EQ(Total, 80.f);
        }
    }
}

TEST_F(NetRcvItemGiftsTest, TheSmallNoticesShowTheirLinesAndKeepTheSaleDate)
{
    Send(9, Le(1, 1));
    Send(9, Le(2, 1));
    Send(9, Le(3, 1));
    // Three messages, two lines: code 3 has none.
    EXPECT_EQ(Hud(), (FLines{"hud 請先清出身上負重以便修行簿儲存武點 5",
                             "hud 請先清出身上空間以便修行簿儲存武點 5"}));

    GUI->Log.clear();
    // The page's update is 2 for both values, so the number sent does not reach it.
    Send(16, Le(1, 2));
    Send(16, Le(999, 2));
    EXPECT_EQ(GUI->Log, (FLines{"update ZKGUI.XQ_Pet_Feed_Auto 2", "update ZKGUI.XQ_Pet_Feed_Auto 2"}));

    // Year, month and day are followed by two more bytes. They are filled with 0xEEEE to show that
    // hour and minute do not take them but stay 0.
    Send(36, Le(2027, 2) + Le(3, 1) + Le(14, 1) + Le(0xEEEE, 2));
    const _XQ_ServerTime& Sale = Mgr->m_FWTreasureMgr->GetTreaSaleTime();
    EXPECT_EQ(Sale.Year, 2027);
    EXPECT_EQ(Sale.Month, 3);
    EXPECT_EQ(Sale.Day, 14);
    EXPECT_EQ(Sale.Hour, 0);
    EXPECT_EQ(Sale.Minute, 0);
    // The year is whole and only the day is missing, so the unchanged 2027 shows that no part of a
    // short date is stored.
    Send(36, Le(2030, 2) + Le(1, 1));
    EXPECT_EQ(Mgr->m_FWTreasureMgr->GetTreaSaleTime().Year, 2027) << "a short date is dropped";
}
} // namespace NetRcvItemGiftsTestLocal
