// The system family: disconnect reasons with their texts, missing points and
// the maintenance warning.
#include "../LoginFixture.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"

#include <cstring>

namespace NetRcvSystemMiscTestLocal
{
// Each test sends raw reason or notice bytes through Rcv and then checks the state kept in the
// manager, the lobby data or the event manager, or the GUI log.
class NetRcvSystemMiscTest : public LoginTest
{
protected:
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(2, Sub, Payload);
        Rcv_.RCV_SystemMisc(P);
    }
    // Converts the stored text to a narrow string so that it can be compared with the literals in
    // the tests.
    std::string Text() const { return Ansi(FString(Mgr->m_DisconnectText)); }
    FZKNetRcv Rcv_;
};

TEST_F(NetRcvSystemMiscTest, DisconnectReasonsStoreTheirTexts)
{
    // Reasons 61 and 11 show the general text with their own number in it.
    const std::pair<BYTE, const char*> Cases[] = {
        {1, "密碼錯誤太多次!"},         {4, "不合法帳號!"},         {12, "目前服務器擁擠中,是否要重新登入?"},
        {22, "檔案版本不符,遊戲結束!"}, {25, "遊戲結束!連線中斷!"}, {56, "超過通訊鎖登入時間"},
        {61, "連線中斷: NO61"},         {11, "連線中斷: NO11"},
    };
    for (const auto& [Reason, Expected] : Cases)
    {
        // Nothing is reset between the cases, so each reason has to replace the text of the one
        // before.
        Rcv(1, std::string(1, static_cast<char>(Reason)));
        EXPECT_EQ(Mgr->DisconnectReason, Reason);
        EXPECT_EQ(Text(), Expected) << int(Reason);
    }
}

TEST_F(NetRcvSystemMiscTest, AReasonWithoutTextOnlyStoresTheReason)
{
    // Reason 2 sets the text. Reason 0x63 (99) then replaces only the number, so the text of
    // reason 2 is still there.
    Rcv(1, "\x02");
    Rcv(1, "\x63");
    EXPECT_EQ(Mgr->DisconnectReason, 0x63);
    EXPECT_EQ(Text(), "重覆登入!");
}

TEST_F(NetRcvSystemMiscTest, TheReloginIgnoresReasonsTwentyFiveAndThirtyFour)
{
    // 0x19 is 25 and 0x22 is 34. During the relogin stage both leave the reason at 0 and the text
    // empty.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Rcv(1, "\x19");
    Rcv(1, "\x22");
    EXPECT_EQ(Mgr->DisconnectReason, 0);
    EXPECT_EQ(Text(), "");
}

TEST_F(NetRcvSystemMiscTest, ReasonsThirtySevenAndFortyFiveMoveTheShiftAddress)
{
    // Reason 0x25 (37) empties the address, and 0x2D (45) fills it from AltServerAddr.
    std::strcpy(Lobby->ShiftIPAddr, "10.0.0.1");
    Rcv(1, "\x25");
    EXPECT_STREQ(Lobby->ShiftIPAddr, "");
    std::strcpy(Lobby->AltServerAddr, "10.0.0.9");
    Rcv(1, "\x2D");
    EXPECT_STREQ(Lobby->ShiftIPAddr, "10.0.0.9");
}

TEST_F(NetRcvSystemMiscTest, PointsAndMaintenanceNotices)
{
    // Value 3 under sub 2 and an empty payload under sub 3 open nothing, so two boxes come from
    // four messages.
    Rcv(2, "\x01");
    Rcv(2, "\x03");
    Rcv(3, "\x0C");
    Rcv(3, "");
    EXPECT_EQ(GUI->Of("open"),
              (std::vector<std::string>{"open ZKGUI.ZK_MessageBox 登入時無點數! ",
                                        "open ZKGUI.ZK_MessageBox 注意:系統60秒後,即將進行維護! "}));
}

TEST_F(NetRcvSystemMiscTest, AServerTextIsARedHudLineCutToItsBuffer)
{
    Rcv(12, "Hello");
    // Of 300 bytes, 255 are kept.
    Rcv(12, std::string(300, 'x'));
    EXPECT_EQ(GUI->Of("hud"),
              (std::vector<std::string>{"hud Hello 8", "hud " + std::string(255, 'x') + " 8"}));
}

TEST_F(NetRcvSystemMiscTest, TheAnswerToATouchOutOfReachEndsTheWaitForIt)
{
    // The handler knows this answer by its wording alone, as it shares sub 12 with ordinary texts.
    // Any other text must leave the wait in place.
    Mgr->m_FZkEventMgr->bTriggerPending = 1;
    Rcv(12, "Hello");
    EXPECT_EQ(Mgr->m_FZkEventMgr->bTriggerPending, 1);
    Rcv(12, "觸發NPC,距離太遠!");
    EXPECT_EQ(Mgr->m_FZkEventMgr->bTriggerPending, 0);
}
} // namespace NetRcvSystemMiscTestLocal
