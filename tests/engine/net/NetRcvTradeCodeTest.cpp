// The trade lock code's messages (trade family sub 8): the lock state for
// each purpose with and without a typed code, the results and what each
// opens or sends by purpose, and the typed code wiped on a wrong code and
// at every login.
#include "../LoginFixture.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FWTreasureMgr.h"
#include "net/NetCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvTradeCodeTestLocal
{
using Wire::B;

// Checks how the server's answers about the trade lock code steer the client. Action 1 tells
// whether a code exists and what it is needed for; action 2 brings the result of setting or typing
// one. The purpose stored by the first decides what the second opens or sends, so Restart sets it
// together with the typed code kept in the treasure manager. Pages and boxes are read from the
// GUI's log, requests from the recording network.
const char Code[] = "k9code";
const char BoxWrong[] = "open ZKGUI.ZK_MessageBox 輸入密碼不正確，請重新輸入天地鎖密碼。 ";

// Spells an entry as the GUI's log has it: the page, the first argument and a closing space.
// Without an argument two spaces remain at the end.
std::string Open(const std::string& Page, const std::string& First = "")
{
    return "open " + Page + " " + First + " ";
}
std::string Box(const std::string& Text)
{
    return Open("ZKGUI.ZK_MessageBox", Text);
}

class TradeCodeMessages : public LoginTest
{
protected:
    enum : BYTE
    {
        CODE = 8,
    };
    void SetUp() override
    {
        LoginTest::SetUp();
        Shop = Mgr->m_FWTreasureMgr;
        // A fatal failure in SetUp keeps the test body from running and using the null pointer.
        ASSERT_NE(Shop, nullptr);
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        LoginTest::TearDown();
    }
    void SendCode(const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_TradeMisc, CODE, Payload);
        FZKNetRcv().RCV_TradeMisc(P);
    }
    // Clears what the last case logged and sent, then sets the two inputs the answers depend on.
    // The verified mark is left alone; a test that checks it sets it first.
    void Restart(BYTE Purpose, bool bCached)
    {
        GUI->Log.clear();
        Net->Calls.clear();
        Mgr->GoldKeyPurpose = Purpose;
        Shop->SetTypedLockCode(bCached ? Code : "");
    }
    std::vector<std::string> NetNames() const { return Net->Names(); }

    FWTreasureMgr* Shop = nullptr;
    FRcvLogLines Log;
};

TEST_F(TradeCodeMessages, WithoutACodeTheKeyInitPageOpensForThePurpose)
{
    const struct
    {
        BYTE Purpose, Stored;
    } Cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 6}, {7, 7}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Purpose));
        // None of the cases sends purpose 9, so the value found afterwards has to come from the
        // message. Purpose 5 is turned into 0, both in the manager and in the page's argument.
        Restart(9, true);
        Mgr->bGoldKeyVerified = 1;
        SendCode(B(1) + B(1) + B(C.Purpose));
        EXPECT_EQ(Mgr->GoldKeyPurpose, C.Stored);
        EXPECT_EQ(Mgr->bGoldKeyVerified, 0);
        EXPECT_EQ(GUI->Log,
                  std::vector<std::string>{Open("ZKGUI.XQ_Lock_KeyInit", std::to_string(C.Stored))});
        EXPECT_TRUE(Net->Calls.empty()) << "a cached code is not sent without a code on the server";
    }
}

TEST_F(TradeCodeMessages, WithACodeEachPurposeAsksForItOrUsesTheCachedOne)
{
    const std::string Input = "ZKGUI.XQ_Lock_GoldKeyInput";
    const std::string Protected = "hud 目前處於交易限制狀態下無法使用此功能 5";
    // Purposes 1, 2 and 7 send a cached code at once and open the input page without one. Purpose
    // 3 asks even with a cached code, and under trade protection 3 and 4 just show a notice. 0 and
    // 5 lead to the page for setting a code; 6 and 8 show nothing, though the purpose is still
    // stored.
    const struct
    {
        BYTE Purpose;
        bool bCached, bProtected;
        std::vector<std::string> Shown;
        bool bSendsCode;
    } Cases[] = {
        {0, true, false, {Open("ZKGUI.XQ_Lock_SetKey")}, false},
        {5, false, false, {Open("ZKGUI.XQ_Lock_SetKey")}, false},
        {1, true, false, {}, true},
        {2, true, false, {}, true},
        {7, true, false, {}, true},
        {1, false, false, {Open(Input, "1")}, false},
        {2, false, false, {Open(Input, "2")}, false},
        {7, false, false, {Open(Input, "7")}, false},
        {3, true, false, {Open(Input, "3")}, false},
        {4, false, false, {Open(Input, "4")}, false},
        {3, false, true, {Protected}, false},
        {4, true, true, {Protected}, false},
        {6, true, false, {}, false},
        {8, true, false, {}, false},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "purpose " << int(C.Purpose) << (C.bCached ? " cached" : "")
                                        << (C.bProtected ? " protected" : ""));
        Restart(9, C.bCached);
        Mgr->bGoldKeyVerified = 0;
        Mgr->m_FZkGUIDataMgr->bTradeProtection = C.bProtected;
        SendCode(B(1) + B(2) + B(C.Purpose));
        EXPECT_EQ(Mgr->GoldKeyPurpose, C.Purpose) << "the purpose is kept for the result";
        EXPECT_EQ(Mgr->bGoldKeyVerified, 1);
        EXPECT_EQ(GUI->Log, C.Shown);
        if (C.bSendsCode)
            EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_GoldKeyCommand", {4, std::string(Code)}}}));
        else
            EXPECT_TRUE(Net->Calls.empty());
    }
}

TEST_F(TradeCodeMessages, ResultsShowTheirTextAndOpenWhatTheCodeGuarded)
{
    const std::string Set = Box("遊戲天地鎖密碼已設定完成。");
    const std::string Failed = Box("遊戲天地鎖密碼設定失敗。");
    const std::string Same = Box("設定系統天地鎖密碼不可與系統密碼相同。");
    const std::string Invalid = Box("輸入的系統天地鎖密碼不合法，請重新設定。");
    const std::string Coffer = Open("ZKGUI.XQ_GuildCoffer");
    const std::string Warehouse = Open("ZKGUI.JQ_Ally_Warehouse");
    const std::string CloseSlot = "close ZKGUI.JQ_SlotMachine";
    using V = std::vector<std::string>;
    // Results 1 to 5 show a text, and with purpose 2 they also end the talk. For purposes 3, 4 and
    // 7 both a newly set code (1) and an accepted one (6) go on to what was guarded. Purpose 2
    // goes on after 6 alone, with a trade command.
    const struct
    {
        BYTE Result, Purpose;
        V Shown, Sent;
    } Cases[] = {
        {1, 1, {Set}, {}},
        {1, 2, {Set}, {"Send_EventClose"}},
        {1, 3, {Set, Coffer}, {}},
        {1, 4, {Set, Warehouse}, {}},
        {1, 5, {Set}, {}},
        {1, 7, {Set, CloseSlot}, {"Send_SlotMachinePlay"}},
        {2, 1, {Failed}, {}},
        {2, 2, {Failed}, {"Send_EventClose"}},
        {3, 1, {BoxWrong}, {}},
        {3, 2, {BoxWrong}, {"Send_EventClose"}},
        {3, 3, {BoxWrong}, {}},
        {4, 2, {Same}, {"Send_EventClose"}},
        {4, 5, {Same}, {}},
        {5, 2, {Invalid}, {"Send_EventClose"}},
        {5, 0, {Invalid}, {}},
        {6, 1, {}, {"Send_AskTreasureData"}}, // the first opening asks for the goods
        {6, 2, {}, {"Send_TradeCommand"}},
        {6, 3, {Coffer}, {}},
        {6, 4, {Warehouse}, {}},
        {6, 5, {Open("ZKGUI.XQ_Lock_KeyInit")}, {}},
        {6, 7, {CloseSlot}, {"Send_SlotMachinePlay"}},
        {6, 6, {}, {}},
        {0, 2, {}, {}},
        {7, 2, {}, {}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "result " << int(C.Result) << " purpose " << int(C.Purpose));
        Restart(C.Purpose, true);
        Mgr->bGoldKeyVerified = 0;
        SendCode(B(2) + B(C.Result));
        EXPECT_EQ(GUI->Log, C.Shown);
        EXPECT_EQ(NetNames(), C.Sent);
        // The mark was set to 0 before the message: result 1 raises it, an accepted code (6) does
        // not.
        EXPECT_EQ(Mgr->bGoldKeyVerified, C.Result == 1 ? 1 : 0);
        EXPECT_EQ(Shop->HasTypedLockCode(), C.Result != 3) << "only a wrong code wipes the cache";
        EXPECT_EQ(Mgr->GoldKeyPurpose, C.Purpose);
    }
}

TEST_F(TradeCodeMessages, TheSendsCarryTheirArguments)
{
    Restart(2, true);
    SendCode(B(2) + B(6));
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{
                              {"Send_TradeCommand", {2, 3, 0, 0, 0, 0, 0, FNetArg::NullPointer(), 0}}}));
    Restart(7, true);
    SendCode(B(2) + B(1));
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_SlotMachinePlay", {1}}}));
}

// A wrong code clears every byte of the cache, so nothing of a longer code
// typed earlier is left behind it.
TEST_F(TradeCodeMessages, AWrongCodeWipesAllElevenBytes)
{
    Restart(1, false);
    // Ten characters and the closing zero fill the eleven bytes. The comparison below passes the
    // length explicitly, because a string built from the pointer alone would end at the first zero
    // and miss digits left behind it.
    Shop->SetTypedLockCode("0123456789");
    SendCode(B(2) + B(3));
    EXPECT_EQ(std::string(Shop->TypedLockCode, FWTreasureMgr::LOCK_CODE_BYTES),
              std::string(FWTreasureMgr::LOCK_CODE_BYTES, '\0'));
    // The next check asks the player again.
    GUI->Log.clear();
    // Purpose 1 would send a cached code without asking, so the input page shows that the cache is
    // empty.
    SendCode(B(1) + B(2) + B(1));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{Open("ZKGUI.XQ_Lock_GoldKeyInput", "1")});
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(TradeCodeMessages, ShortOrUnknownMessagesChangeNothing)
{
    Restart(2, true);
    Mgr->bGoldKeyVerified = 1;
    // The first payload lacks the purpose, the second the result. The logged sizes, 2 and 1,
    // include the action byte.
    for (const std::string& Payload : {B(1) + B(2), B(2)})
    {
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
        SendCode(Payload);
        EXPECT_EQ(Log.Lines, std::vector<std::string>{"FZKNetRcv::RCV_Trade_TradeCode: message 28/8 of " +
                                                      std::to_string(Payload.size()) + " bytes dropped"});
    }
    // No action, an unknown lock state, an unknown action: ignored.
    Log.Lines.clear();
    SendCode("");
    // The purpose sent is 1, yet the stored 2 survives: with an unknown lock state the purpose is
    // not kept.
    SendCode(B(1) + B(3) + B(1));
    SendCode(B(3) + B(1));
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Mgr->GoldKeyPurpose, 2);
    EXPECT_EQ(Mgr->bGoldKeyVerified, 1);
    EXPECT_TRUE(Shop->HasTypedLockCode());
}

// Another account may log in next: the accepted login and every world entry
// forget the typed code and the verified mark.
TEST_F(TradeCodeMessages, EveryLoginForgetsTheTypedCode)
{
    const auto Login = [&](BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(1, Sub, Payload);
        FZKNetRcv().RCV_Login(P);
    };
    // Called again before each step, because the step before has wiped the code; otherwise the
    // later checks would pass by themselves.
    const auto Cached = [&]
    {
        Shop->SetTypedLockCode(Code);
        Mgr->bGoldKeyVerified = 1;
    };

    Cached();
    // The first login and the relogin arrive as the same message; the stage is what tells them
    // apart.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    Login(3, "");
    EXPECT_FALSE(Shop->HasTypedLockCode()) << "the accepted login";
    EXPECT_EQ(Mgr->bGoldKeyVerified, 0);

    Cached();
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Login(3, "");
    EXPECT_FALSE(Shop->HasTypedLockCode()) << "the accepted relogin";

    Cached();
    // The world entry is made for slot 1, which is entry 0 of the role list, so both are filled in
    // first.
    Lobby->SelectedSlot = 1;
    Lobby->ListRoles[0][0] = 1;
    // The shortest world entry: no equipment, bag items, flags or marks.
    Login(4, std::string(103, '\x11') + B(0) + B(0) + Wire::W(0) + std::string(2, '\0') +
                 std::string(7, '\x22') + B(0) + Wire::W(0));
    // Makes sure the message was accepted, so that the wipe checked below belongs to a completed
    // world entry.
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_FALSE(Shop->HasTypedLockCode()) << "the world entry";
    EXPECT_EQ(Mgr->bGoldKeyVerified, 0);
}
} // namespace NetRcvTradeCodeTestLocal
