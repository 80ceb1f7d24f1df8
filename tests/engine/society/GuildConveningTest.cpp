// Convening orders on the test clock: receiving them as calls for help,
// their two minutes, sending and buying one, answering one with the rules
// of the teleport, and the last rescue time an answer leaves.
#include "GuildFixture.h"

#include "../ManagerTables.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"
#include "world/WorldTables.h"

#include <cstring>

namespace GuildConveningTestLocal
{
using namespace GuildTest;

// Fixes everything the rules depend on: 50 money, a scene that blocks nothing and a server time of
// 12:00. Each test then changes only the condition it is about.
class GuildConvening : public GuildWorld
{
protected:
    void SetUp() override
    {
        GuildWorld::SetUp();
        Full();
        // 50 is just enough for the teleport: the rules below let it pass and refuse 49.
        SetOwn<DWORD>(238, 50);
        Mgr->m_SceneAttr = &Scene;
        // The server's time is this start plus what the test clock has run since, so both are set
        // together: test second 0 is 12:00 on 1 March 2010.
        Mgr->ServerClock = FZkGameMgr::FZkServerClock{2010, 3, 1, 12, 0};
        appSetTestClock(0.0);
        Clear();
    }
    // The own money as the attribute message of kind 10 sets it.
    static void ReceiveMoney(DWORD Money)
    {
        FSMessagePacket P{};
        P.MainID = ZKMSG_PlayerInfo;
        P.SubID = 1;
        // One byte for the kind and four for the amount. The packet goes through the real
        // receiver, so the purchase test depends on the same path as the game.
        P.Length = 5;
        P.Payload[0] = 10;
        std::memcpy(P.Payload + 1, &Money, sizeof(Money));
        FZKNetRcv().RCV_PlayerInfo(P);
    }
    void TearDown() override
    {
        // The record is a member of this fixture and not the manager's, so the pointer is taken
        // back before the base class tears the manager down.
        if (Mgr)
            Mgr->m_SceneAttr = nullptr;
        GuildWorld::TearDown();
    }
    // The name is Fox whatever role is passed. Scene 7 is the one that the answering test later
    // writes into a scene table.
    static FXQ_GuildSOSDatum Order(DWORD RoleID, WORD Scene = 7)
    {
        FXQ_GuildSOSDatum O{};
        O.RoleID = RoleID;
        appStrncpy(O.Name, TEXT("Fox"), 15);
        O.SceneNo = Scene;
        O.X = 120, O.Y = 80;
        return O;
    }
    void LastRescue(BYTE Day, BYTE Hour, BYTE Minute)
    {
        // All rescue times lie in March 2010, the month of the server clock set above.
        Society->UpdateLastRescueTime({2010, 3, Day, Hour, Minute});
    }

    SceneAttrRecord Scene{};
};

TEST_F(GuildConvening, ASecondCallRestartsTheTwoMinutes)
{
    Society->AddGuildSOS(Order(FOX));
    Society->Tick(100.f);
    FXQ_GuildSOSDatum Again = Order(FOX);
    // A different place in the second order, to see which of the two is kept.
    Again.X = 999;
    Society->AddGuildSOS(Again);
    ASSERT_EQ(Society->GetGuildSOSNum(), 1);
    EXPECT_EQ(Society->GetGuildSOSDatum(0)->X, 120u); // the first order's place stays
    // The age was 100 seconds and starts again from 0, while the list still has a single entry for
    // this role.
    EXPECT_EQ(Society->GetGuildSOSDatum(0)->Age, 0.f);
    Society->Tick(100.f);
    // 200 seconds after the first call but only 100 after the second. Without the restart the
    // order would be gone here.
    EXPECT_EQ(Society->GetGuildSOSNum(), 1);
    // Takes the age to 120.5 seconds, just past the limit of 120.
    Society->Tick(20.5f);
    EXPECT_EQ(Society->GetGuildSOSNum(), 0);
    EXPECT_EQ(Society->GetGuildSOSDatum(0), nullptr);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_NewSmallMap 1"));
}

TEST_F(GuildConvening, SendingNeedsMinutesOrABoughtOrder)
{
    // Two minutes left: the question, then the order and the cool-down.
    Society->UseGuildSOS();
    EXPECT_TRUE(GUI->Saw("modal ZKGUI.JQ_Society ZKGUI.ZK_YNBox"));
    // The order goes out only with the answer; until then there is just the question on the page.
    AnswerYes();
    EXPECT_EQ(Net->CallsTo("Send_GuildConvene").size(), 1u);
    EXPECT_EQ(Society->GuildSOSCDTime, 120.f);
    Clear();
    // The cool-down set by the first order is still at its full 120 seconds and refuses the second
    // one with a message.
    EXPECT_FALSE(Society->IsValidUseGuildSOS(false));
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 使用間隔太短，請稍後再試 3"});

    // No minutes: never allowed; the buy box needs the price entry.
    Society->SetGuildSOSCDTime(0.f);
    Society->RoleGuild.SOSMinutes = 0;
    Clear();
    EXPECT_FALSE(Society->IsValidUseGuildSOS(false));
    EXPECT_TRUE(GUI->Of("open").empty());
    FZkGUIDataMgr& Model = *Mgr->m_FZkGUIDataMgr;
    // The 30 is the price and comes back in the text of the box. Without this entry no box opened
    // above.
    Model.CostGleafData[0] = {12, 30, {}};
    Model.CostGleafCount = 1;
    EXPECT_FALSE(Society->IsValidUseGuildSOS(false));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 購買召集令|購買此功能一次需消費30大洋，|確定購買？  "));
    // The balance is the money the attribute message (kind 10) brings.
    ReceiveMoney(29);
    // The balance is compared when the answer comes: 29 against a price of 30 is refused, and
    // exactly 30 is enough.
    AnswerYes();
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 大洋不足 5"});
    ReceiveMoney(30);
    AnswerYes();
    EXPECT_EQ(Net->CallsTo("Send_BuyGuildConvene").size(), 1u);

    Clear();
    // No minutes are left either, yet the only message is the one about the rank.
    Society->RoleGuild.MyRank = 4;
    Society->UseGuildSOS();
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 您的幫會位階不足  3"});
}

TEST_F(GuildConvening, RulesOfTheTeleport)
{
    struct FCase
    {
        const char* Name;
        // Measured against 12:00: 11:01 is 59 minutes ago and blocks, 10:59 is 61 and does not.
        // 13:01 lies 61 minutes ahead and does not block either. 0:00 is twelve hours back and
        // keeps this rule out of the other rows.
        BYTE Day, Hour, Minute; // the last rescue time on 2010-03-xx
        bool bOrder;
        bool bEvent;
        // The scene refuses only if both bytes are set; the row with 0 and 1 is allowed.
        BYTE Block1, Block2;
        DWORD Money;
        const char* Reason; // null: allowed
    };
    const FCase Cases[] = {
        {"59 minutes after the last", 1, 11, 1, true, false, 0, 0, 50,
         "距離上次召集時間未滿一小時，無法傳送"},
        {"61 minutes after the last", 1, 10, 59, true, false, 0, 0, 50, nullptr},
        {"more than an hour before it", 1, 13, 1, true, false, 0, 0, 50, nullptr},
        {"an event runs", 1, 0, 0, true, true, 0, 0, 50, "事件中，無法傳送"},
        {"no order of him", 1, 0, 0, false, false, 0, 0, 50, "已無此召集令資料"},
        {"the scene blocks it", 1, 0, 0, true, false, 1, 1, 50, "此場景無法傳送"},
        {"one block byte is not enough", 1, 0, 0, true, false, 0, 1, 50, nullptr},
        {"49 money", 1, 0, 0, true, false, 0, 0, 49, "身上金錢不足"},
    };
    for (const FCase& C : Cases)
    {
        // Orders of the previous row would otherwise still be listed and hide the case without
        // one.
        Society->GetGuildSOSData().Empty();
        if (C.bOrder)
            Society->AddGuildSOS(Order(FOX));
        LastRescue(C.Day, C.Hour, C.Minute);
        Mgr->m_FZkEventMgr->bEventRunning = C.bEvent;
        Scene.NoTeleportIn = C.Block1, Scene.NoTeleport = C.Block2;
        SetOwn<DWORD>(238, C.Money);
        Clear();
        EXPECT_EQ(Society->IsValidSaveGuildMember(FOX, true), C.Reason == nullptr) << C.Name;
        const std::vector<std::string> Expected =
            C.Reason ? std::vector<std::string>{std::string("hud ") + C.Reason + " 3"}
                     : std::vector<std::string>{};
        EXPECT_EQ(Huds(), Expected) << C.Name;
        // The log is not cleared in between, so an unchanged list shows that the call with false
        // gives the same answer without a message.
        EXPECT_EQ(Society->IsValidSaveGuildMember(FOX, false), C.Reason == nullptr) << C.Name;
        EXPECT_EQ(Huds(), Expected) << C.Name; // nothing more without the reasons
    }
    Mgr->m_FZkEventMgr->bEventRunning = 0;
}

TEST_F(GuildConvening, AnsweringGoesToTheConvenerAndKeepsTheTime)
{
    Society->AddGuildSOS(Order(FOX, 7));
    // There is an order of Fox in the list, but the scene of the order passed in cannot be found,
    // so neither the box opens nor the convener is stored.
    Society->CheckGoConvene(Order(FOX, 9999)); // an unknown scene: nothing
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Society->GetConvener(), 0u);

    SceneAttrRecord Field{};
    Field.ID = 7;
    std::strcpy(Field.Name, "七里坡");
    // The length is given because the text starts with a zero byte; built from the literal alone,
    // the string would be empty.
    std::string Table("\0\0\1\0", 4);
    Table.append(reinterpret_cast<const char*>(&Field), sizeof(Field));
    ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Table);
    // The next line overwrites the pointer, so the old table has to be freed first.
    delete Mgr->m_CI_ZkSceneMgr->m_SceneAttrTable;
    Mgr->m_CI_ZkSceneMgr->m_SceneAttrTable = new SceneAttrTable("SceneAttr.dat", DataFolder);
    Society->CheckGoConvene(Order(FOX, 7));
    // The role and the place come from the order, the scene's name from the table written above.
    // That is why the table must be loaded before the question is asked.
    EXPECT_EQ(GUI->Of("open"),
              std::vector<std::string>{
                  "open ZKGUI.ZK_YNBox 召集令|幫會的Fox召集您|至七里坡 (120,80)|是否前往？|15 "});
    EXPECT_EQ(Society->GetConvener(), FOX);
    // Two hours and 30 seconds after 12:00. The question was asked at 12:00, so the 14:00 found
    // below proves that the time is taken with the answer, and that it is kept to the minute.
    appSetTestClock(2 * 3600.0 + 30.0); // 14:00:30 on the server's day
    AnswerYes();
    const std::vector<FNetCall> Going = {{"Send_GoToGuildConvener", {FNetArg(DWORD(FOX))}}};
    EXPECT_EQ(Net->CallsTo("Send_GoToGuildConvener"), Going);
    const _XQ_ServerTime& Last = Society->RoleGuild.LastRescueTime;
    EXPECT_EQ((std::vector<int>{Last.Year, Last.Month, Last.Day, Last.Hour, Last.Minute}),
              (std::vector<int>{2010, 3, 1, 14, 0}));
}
} // namespace GuildConveningTestLocal
