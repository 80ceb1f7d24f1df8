// The positioner's results as they arrive inside the item family's
// teleport-call messages (kind 5, family 3): the saved positions kept by
// the game manager, the positioner page, the notices, and messages whose
// fields do not fit their payload.
#include "RcvPageFixture.h"
#include "WireBytes.h"

#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvPositionerTestLocal
{
using namespace Wire;

const char Page[] = "ZKGUI.XQ_Positioner";
const FColor Yellow(255, 255, 0, 255);
const FColor Red(255, 0, 0, 255);

std::string Place(unsigned A, unsigned B, unsigned C)
{
    return W(A) + W(B) + W(C);
}

class PositionerMessages : public RcvPageRig<>
{
protected:
    // A teleport-call message of Family with the step's data, through the
    // item family as the server sends it.
    void SendFamily(BYTE Family, const std::string& Data)
    {
        FSMessagePacket P = Packet(ZKMSG_ItemMisc, 1, B(5) + B(Family) + Data);
        Rcv.RCV_ItemMisc(P);
    }
    void Send(BYTE Action, const std::string& Fields) { SendFamily(3, B(Action) + Fields); }
    // The saved position at Index as "a:b:c".
    std::string Saved(INT Index)
    {
        FI_Positioner P{};
        Mgr->GetPositionerData(Index, P);
        return std::to_string(P.Values[0]) + ":" + std::to_string(P.Values[1]) + ":" +
               std::to_string(P.Values[2]);
    }
    static std::string Update() { return std::string("update ") + Page + " 1"; }
    static std::string Open() { return std::string("open ") + Page + "  "; }
};

// The count is kept as sent; the game manager keeps the first ten records.
// The page is opened afresh, closed first when it is open.
TEST_F(PositionerMessages, AllPositionsAreStoredAndThePageReopened)
{
    std::string Records;
    for (unsigned i = 0; i < 12; i++)
        Records += Place(i + 1, 100 + i, 65535 - i);
    Send(1, B(12) + Records);
    EXPECT_EQ(Mgr->GetPositionerNum(), 12);
    EXPECT_EQ(Saved(0), "1:100:65535");
    EXPECT_EQ(Saved(9), "10:109:65526");
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{Open(), Update()}));

    GUI->Log.clear();
    Send(1, B(1) + Place(7, 8, 9));
    EXPECT_EQ(Mgr->GetPositionerNum(), 1);
    EXPECT_EQ(Saved(0), "7:8:9");
    EXPECT_EQ(Saved(1), "2:101:65534") << "records not sent stay";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("close ") + Page, Open(), Update()}));

    GUI->Log.clear();
    Send(1, B(0));
    EXPECT_EQ(Mgr->GetPositionerNum(), 0);
    EXPECT_EQ(GUI->Log.size(), 3u);
}

TEST_F(PositionerMessages, SavingAPosition)
{
    const struct
    {
        bool bPageOpen;
        unsigned Result, Slot;
        const char* Hud;
        FColor Colour;
        INT StoredAt; // -1: nothing stored
        bool bRefreshed;
    } Cases[] = {
        {false, 0, 3, "定位成功", Yellow, 2, false}, {true, 0, 10, "定位成功", Yellow, 9, true},
        {true, 0, 0, "定位成功", Yellow, -1, true},  {true, 0, 11, "定位成功", Yellow, -1, true},
        {true, 1, 3, "定位失敗", Red, -1, false},
    };
    for (const auto& C : Cases)
    {
        Mgr->ClearPositionerData();
        GUI->OpenPages.clear();
        if (C.bPageOpen)
            GUI->OpenPages.push_back(Page);
        GUI->Log.clear();
        GUI->HudColours.clear();
        std::string Fields = B(C.Result);
        if (C.Result == 0)
            Fields += B(C.Slot) + Place(11, 22, 33);
        Send(2, Fields);
        std::vector<std::string> Expected{std::string("hud ") + C.Hud + " 3"};
        if (C.bRefreshed)
            Expected.push_back(Update());
        EXPECT_EQ(GUI->Log, Expected) << "slot " << C.Slot << " result " << C.Result;
        EXPECT_EQ(GUI->HudColours, std::vector<FColor>{C.Colour});
        for (INT i = 0; i < 10; i++)
            EXPECT_EQ(Saved(i), i == C.StoredAt ? "11:22:33" : "0:0:0")
                << "slot " << C.Slot << " result " << C.Result << " index " << i;
    }
}

TEST_F(PositionerMessages, ATeleportFailureIsShownInRed)
{
    Send(3, B(0));
    EXPECT_TRUE(GUI->Log.empty());
    Send(3, B(2));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 傳送失敗 3"});
    EXPECT_EQ(GUI->HudColours, std::vector<FColor>{Red});
}

// Other actions and the teleport-call families without a handler change
// nothing.
TEST_F(PositionerMessages, OtherActionsAndFamiliesAreIgnored)
{
    Send(4, B(1) + Place(1, 2, 3));
    Send(0, B(1));
    for (BYTE Family : {0, 9})
        SendFamily(Family, B(1) + B(1) + Place(1, 2, 3));
    EXPECT_EQ(Mgr->GetPositionerNum(), 0);
    EXPECT_EQ(Saved(0), "0:0:0");
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Log.Lines.empty());
}

// The data end where the message does: a count or field beyond it drops
// the message with one log line before anything is stored or shown.
TEST_F(PositionerMessages, ShortMessagesAreDroppedWithALogLine)
{
    Send(1, B(1) + Place(5, 6, 7));
    GUI->Log.clear();
    const std::string Short[] = {
        "",
        B(1),
        B(1) + B(2) + Place(1, 2, 3),
        B(1) + B(1) + Place(1, 2, 3).substr(0, 5),
        B(2),
        B(2) + B(0) + B(1) + Place(1, 2, 3).substr(0, 4),
        B(3),
    };
    for (const std::string& Data : Short)
    {
        Log.Lines.clear();
        SendFamily(3, Data);
        EXPECT_EQ(Log.Lines, std::vector<std::string>{"FZKNetRcv::Rcv_Positioner: " +
                                                      std::to_string(Data.size()) + " bytes dropped"})
            << Data.size() << " bytes";
    }
    EXPECT_EQ(Mgr->GetPositionerNum(), 1);
    EXPECT_EQ(Saved(0), "5:6:7");
    EXPECT_EQ(Saved(1), "0:0:0");
    EXPECT_TRUE(GUI->Log.empty());
}

// The form that takes only the data pointer reads within the message the
// pointer lies in, as far as its declared length.
TEST_F(PositionerMessages, TheDataPointerFormReadsWithinItsMessage)
{
    FSMessagePacket P =
        Packet(ZKMSG_ItemMisc, 1, B(5) + B(3) + B(1) + B(2) + Place(1, 2, 3) + Place(4, 5, 6));
    Rcv.Rcv_Positioner(P.Payload + 2);
    EXPECT_EQ(Saved(1), "4:5:6");

    Mgr->ClearPositionerData();
    P.Length -= 1; // the last byte is no longer the message's
    Rcv.Rcv_Positioner(P.Payload + 2);
    EXPECT_EQ(Saved(0), "0:0:0");
    EXPECT_EQ(Log.Lines, std::vector<std::string>{"FZKNetRcv::Rcv_Positioner: 13 bytes dropped"});
}
} // namespace NetRcvPositionerTestLocal
