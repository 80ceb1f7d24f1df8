// The NPC shop messages of the trade family (sub 3): the goods list the
// shop opens with, the refreshes after a purchase and a sale, the failure
// boxes, and messages whose fields do not fit their payload.
#include "RcvPageFixture.h"
#include "WireBytes.h"

#include "net/NetCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace NetRcvNpcShopTestLocal
{
using namespace Wire;

// A GUI that also logs the numbered display refreshes, as "display <n>".
class UShopGUI : public URecordingGUI
{
    DECLARE_CLASS(UShopGUI, URecordingGUI, ZkTest)
public:
    void ZKGUI_UpDate(INT Code) override { Log.push_back("display " + std::to_string(Code)); }
};
IMPLEMENT_CLASS(UShopGUI)

const char ShopPage[] = "ZKGUI.XQ_NPCShop";

class NpcShopMessages : public RcvPageRig<UShopGUI>
{
protected:
    enum : BYTE
    {
        OPEN = 1,
        BOUGHT = 2,
        BUY_FAILED = 3,
        SOLD = 4,
        SELL_FAILED = 5,
    };
    void Send(BYTE Action, const std::string& Fields)
    {
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 3, B(Action) + Fields);
        Rcv.RCV_Trade_NpcShop(P);
    }
    // Count goods entries of 6 bytes, entry i holding the bytes 10 + i.
    static std::string Goods(int Count)
    {
        std::string S;
        for (int i = 0; i < Count; i++)
            S += std::string(6, char(10 + i));
        return S;
    }
    std::string Kept() const
    {
        return std::string(reinterpret_cast<const char*>(Mgr->m_FZkGUIDataMgr->NpcShopGoods),
                           sizeof(Mgr->m_FZkGUIDataMgr->NpcShopGoods));
    }
    int OpenBoxes() const
    {
        return static_cast<int>(
            std::count(GUI->OpenPages.begin(), GUI->OpenPages.end(), "ZKGUI.ZK_MessageBox"));
    }
};

TEST_F(NpcShopMessages, TheShopOpensWithTheGoodsItKeeps)
{
    const struct
    {
        int Sent;
        int Kept;
        const char* Count;
    } Cases[] = {
        {3, 3, "3"},
        {0, 0, "0"}, // the list is emptied and the page still opens
        {20, 20, "20"},
        {25, 20, "20"}, // the first 20 are kept and the page is told so
    };
    for (const auto& C : Cases)
    {
        std::memset(Mgr->m_FZkGUIDataMgr->NpcShopGoods, 0x7F, sizeof(Mgr->m_FZkGUIDataMgr->NpcShopGoods));
        GUI->Log.clear();
        Send(OPEN, B(7) + B(C.Sent) + Goods(C.Sent));
        EXPECT_EQ(Kept(), Goods(C.Kept) + std::string(6 * (20 - C.Kept), '\0')) << C.Sent;
        EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("open ") + ShopPage + " 7 " + C.Count}))
            << C.Sent;
    }
}

TEST_F(NpcShopMessages, APurchaseAndASaleRefreshTheirParts)
{
    Send(BOUGHT, W(1) + W(2));
    Send(SOLD, W(1) + W(2));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"display 101", std::string("update ") + ShopPage + " 0",
                                        "display 101", std::string("update ") + ShopPage + " 100"}));
}

TEST_F(NpcShopMessages, AFailureIsToldByItsReason)
{
    const struct
    {
        BYTE Action;
        BYTE Reason;
        const char* Text;
    } Cases[] = {
        {BUY_FAILED, 1, "失敗"},
        {BUY_FAILED, 3, "身上金錢不足"},
        {BUY_FAILED, 5, "身上古錢不足"},
        {BUY_FAILED, 9, "Quorvel: Error in 7-3-3 "},
        {BUY_FAILED, 0, "Quorvel: Error in 7-3-3 "},
        {SELL_FAILED, 5, "失敗"},
        {SELL_FAILED, 4, "已超過金錢上限"},
        {SELL_FAILED, 6, "Quorvel: Error in 7-3-6 "},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Send(C.Action, B(C.Reason));
        EXPECT_EQ(GUI->Of("open"),
                  (std::vector<std::string>{std::string("open ZKGUI.ZK_MessageBox ") + C.Text + " "}))
            << int(C.Action) << "/" << int(C.Reason);
    }
}

TEST_F(NpcShopMessages, ANewFailureReplacesTheBoxOnScreen)
{
    Send(SELL_FAILED, B(2));
    Send(SELL_FAILED, B(3));
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.ZK_MessageBox 身上物品數量不足 ",
                                                  "close ZKGUI.ZK_MessageBox",
                                                  "open ZKGUI.ZK_MessageBox 商店空間不足 "}));
}

TEST_F(NpcShopMessages, AMessageShortOfItsFieldsIsDroppedUnapplied)
{
    const std::string Cases[] = {
        B(OPEN) + B(7) + B(3) + Goods(2),   // three entries announced, two sent
        B(OPEN) + B(7) + B(25) + Goods(20), // the entries past the kept 20 are missing
        B(OPEN) + B(7),
        B(BOUGHT) + W(1) + B(0),
        B(SELL_FAILED),
    };
    for (const std::string& Payload : Cases)
    {
        std::memset(Mgr->m_FZkGUIDataMgr->NpcShopGoods, 0x7F, sizeof(Mgr->m_FZkGUIDataMgr->NpcShopGoods));
        GUI->Log.clear();
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 3, Payload);
        Rcv.RCV_Trade_NpcShop(P);
        EXPECT_EQ(Kept(), std::string(120, '\x7F')) << Payload.size();
        EXPECT_TRUE(GUI->Log.empty()) << Payload.size();
        ASSERT_EQ(Log.Lines.size(), 1u) << Payload.size();
        EXPECT_NE(Log.Lines[0].find("RCV_Trade_NpcShop: message 28/3 of"), std::string::npos) << Log.Lines[0];
    }
}
} // namespace NetRcvNpcShopTestLocal
