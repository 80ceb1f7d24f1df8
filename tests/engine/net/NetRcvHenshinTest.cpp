// The celestial cabinet's messages (main id 18): a stone put in and taken
// out feeding the attributes, their failure texts, the whole cabinet with
// an entry that ends it, and messages that do not fit. The stones come from
// a "Mosan.dat" written from its record layout.
#include "../items/ItemDataFiles.h"
#include "RcvPageFixture.h"
#include "WireBytes.h"

#include "items/VORN_HenshinMgr.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvHenshinTestLocal
{
using namespace Wire;

const std::string MainMenu615 = "update ZKGUI.ZK_MainMenu 615";
// The attribute page's redraw: the attributes were recomputed.
const std::string Attributes = "update ZKGUI.JQ_RoleAttr 3";

// Drives the cabinet handler with a table of known stones, so that expected attribute sums can be
// worked out by hand. Slots are numbered from 1 in messages and from 0 in StoneSlots.
class CabinetMessages : public RcvPageRig<>
{
protected:
    // The stone of slot s owns melee damage (kind 30) 100 and gives its form
    // melee hit (kind 17) 50.
    void SetUp() override
    {
        // The stone file is written before the base SetUp and removed after the base TearDown, so
        // it exists for the whole life of the fixture.
        std::vector<CeletialStoneData> Stones;
        for (WORD Slot = 1; Slot <= 40; Slot++)
        {
            CeletialStoneData S{};
            S.SlotNo = Slot;
            S.StoneID = static_cast<WORD>(5000 + Slot);
            S.OwnKind[0] = 30;
            S.OwnValue[0] = 100;
            S.FormKind[0] = 17;
            S.FormValue[0] = 50;
            Stones.push_back(S);
        }
        ItemFiles::Write("Mosan.dat", Stones);
        RcvPageRig::SetUp();
    }
    void TearDown() override
    {
        RcvPageRig::TearDown();
        ManagerTables::RemoveFile("Mosan.dat");
    }
    VORN_HenshinMgr& Cabinet() { return *Mgr->m_VORN_HenshinMgr; }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_VORN_Henshin, Sub, Payload);
        Rcv.RCV_VORN_Henshin(P);
    }
    // Called between steps of a test so that each expectation sees the output of one message. The
    // record of already logged messages is reset too, since the test of dropped messages expects a
    // log line for sub 5 twice.
    void Restart()
    {
        GUI->Log.clear();
        GUI->HudColours.clear();
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
    }
    // Reads the computed total, not the slots. It changes after a recompute, so a slot written
    // with Hold does not show here until then.
    INT Melee() { return Cabinet().OwnedAttr.Attr.Ints[RAI_MeleeDamage]; }
    // Fills a slot directly, without a message and without recomputing. Slot counts from 1, so 0
    // must not be passed.
    void Hold(BYTE Slot, WORD Value) { Cabinet().StoneSlots[Slot - 1] = {1, 0, Value}; }
    // Builds the payload of sub 5: a count byte, then a slot byte and a 2-byte value for each
    // entry. Two entries therefore make 1 + 2 * 3 = 7 bytes.
    static std::string Entries(const std::vector<std::pair<BYTE, WORD>>& List)
    {
        std::string S = B(static_cast<unsigned>(List.size()));
        for (const auto& [Slot, Value] : List)
            S += B(Slot) + W(Value);
        return S;
    }
};

TEST_F(CabinetMessages, AStonePutInAndTakenOutFeedsTheAttributes)
{
    Send(2, B(7) + W(5));
    EXPECT_EQ(Cabinet().StoneSlots[6].bFilled, 1);
    EXPECT_EQ(Cabinet().StoneSlots[6].Level, 5);
    EXPECT_EQ(Melee(), 55) << "growth 5 of 100";
    // Effects are grouped by five slots. Slot 7 has index 6, which is group 6 / 5 = 1 and position
    // 6 % 5 = 1.
    ASSERT_EQ(Cabinet().GetFormEffects(1).Num(), 5);
    // Growth 5 gives 55 percent, and 55 percent of the form value 50 is 27.5, stored as 27.
    EXPECT_EQ(Cabinet().GetFormEffects(1)[1].Value, 27) << "the slot's group is rebuilt";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{Attributes, "update ZKGUI.VORN_Henshin 7", MainMenu615}));

    Restart();
    // Taking out names just the slot. Its redraws are the same three, in the same order, as for
    // putting in.
    Send(4, B(7));
    EXPECT_EQ(Cabinet().StoneSlots[6].bFilled, 0);
    EXPECT_EQ(Cabinet().StoneSlots[6].Level, 0);
    EXPECT_EQ(Melee(), 0);
    EXPECT_EQ(Cabinet().GetFormEffects(1)[1].Value, 0);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{Attributes, "update ZKGUI.VORN_Henshin 7", MainMenu615}));
}

TEST_F(CabinetMessages, ASlotOrValueOutOfRangeChangesNothing)
{
    // The last slot is filled to the highest value and computed first, so a wrongly accepted
    // message would show either in its level or in the total of 100.
    Hold(40, 10);
    Cabinet().CalculateAttr();
    // The rows sit at and beyond the limits: slots 0 and 41 on either side of 1 to 40, and value
    // 11 just above 10 on a slot that is itself valid.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {2, B(41) + W(5)},  {2, B(0) + W(5)}, {2, B(0xFF) + W(5)},
        {2, B(40) + W(11)}, {4, B(41)},       {4, B(0x80)},
    };
    for (const auto& C : Cases)
    {
        // The cast to BYTE keeps slots such as 0xFF from being printed as negative numbers where
        // char is signed.
        SCOPED_TRACE(std::to_string(C.Sub) + " " + std::to_string(BYTE(C.Payload[0])));
        Restart();
        Send(C.Sub, C.Payload);
        EXPECT_EQ(Cabinet().StoneSlots[39].Level, 10);
        EXPECT_EQ(Melee(), 100);
        EXPECT_TRUE(GUI->Log.empty());
        // A message of the right length with a bad slot or value is refused silently, unlike one
        // that is too short, which leaves a log line.
        EXPECT_TRUE(Log.Lines.empty());
    }
}

TEST_F(CabinetMessages, FailuresShowTheirTextInRed)
{
    // Sub 1 reports a failed put-in and sub 3 a failed take-out, each with its own reasons. The
    // rows straddle the upper ends: 5 has a text and 6 none for sub 1, 8 has one and 9 none for
    // sub 3.
    const struct
    {
        BYTE Sub, Reason;
        const char* Text; // null: nothing
    } Cases[] = {
        {1, 1, "物品無法使用"}, {1, 5, "加魔仙失敗"},   {1, 6, nullptr},          {1, 0, nullptr},
        {1, 0xFF, nullptr},     {3, 1, "身上物品已滿"}, {3, 8, "加魔仙物品失敗"}, {3, 9, nullptr},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(std::to_string(C.Sub) + " " + std::to_string(C.Reason));
        Restart();
        Send(C.Sub, B(C.Reason));
        if (!C.Text)
        {
            EXPECT_TRUE(GUI->Log.empty());
            continue;
        }
        EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud " + std::string(C.Text) + " 3"});
        ASSERT_EQ(GUI->HudColours.size(), 1u);
        EXPECT_EQ(GUI->HudColours[0], FColor(255, 0, 0, 255));
    }
}

TEST_F(CabinetMessages, TheWholeCabinetStoresItsEntriesAndRecomputesEveryGroup)
{
    // Held without recomputing, so its share of the total below can only come from the recompute
    // that the message triggers.
    Hold(20, 10);
    Send(5, Entries({{1, 10}, {40, 3}}));
    EXPECT_EQ(Cabinet().StoneSlots[0].Level, 10);
    EXPECT_EQ(Cabinet().StoneSlots[39].Level, 3);
    EXPECT_EQ(Cabinet().StoneSlots[39].bFilled, 1);
    EXPECT_EQ(Cabinet().StoneSlots[19].Level, 10) << "slots it does not name keep what they held";
    // Slot 1 at growth 10 gives 100, slot 40 at growth 3 gives 37, and slot 20, held from before,
    // gives its 100.
    EXPECT_EQ(Melee(), 100 + 37 + 100);
    ASSERT_EQ(Cabinet().GetFormEffects(3).Num(), 5);
    // Slot 20 has index 19, which is group 19 / 5 = 3 and position 19 % 5 = 4.
    EXPECT_EQ(Cabinet().GetFormEffects(3)[4].Value, 50) << "slot 20's group, which no entry names";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{Attributes, MainMenu615}));

    Restart();
    // The payload is a lone count byte of 0, which is a complete message and not a short one.
    Send(5, Entries({}));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{Attributes, MainMenu615}))
        << "an empty cabinet still recomputes";
}

TEST_F(CabinetMessages, AnEntryOutOfRangeEndsTheCabinetWithoutRecomputing)
{
    // The counts match the entries present, so these messages pass on length and stop because of
    // the range. Each has two good entries before the bad one.
    const struct
    {
        const char* Name;
        std::vector<std::pair<BYTE, WORD>> List;
    } Cases[] = {
        {"slot 0 in the third entry", {{2, 4}, {3, 6}, {0, 1}, {4, 1}}},
        {"value 11 in the third entry", {{2, 4}, {3, 6}, {4, 11}, {5, 1}}},
        {"slot 41 in the third entry", {{2, 4}, {3, 6}, {41, 1}}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Resetting and recomputing brings the total back to 0 before each row, which the check
        // that nothing was recomputed relies on.
        Cabinet().Reset();
        Cabinet().CalculateAttr();
        Restart();
        Send(5, Entries(C.List));
        // Entries are stored as they are read, so the two before the bad one stay although the
        // message is abandoned.
        EXPECT_EQ(Cabinet().StoneSlots[1].Level, 4);
        EXPECT_EQ(Cabinet().StoneSlots[2].Level, 6);
        EXPECT_EQ(Cabinet().StoneSlots[3].bFilled, 0) << "nothing after the bad entry";
        EXPECT_EQ(Cabinet().StoneSlots[4].bFilled, 0);
        EXPECT_EQ(Melee(), 0) << "not recomputed";
        EXPECT_TRUE(GUI->Log.empty());
    }
}

TEST_F(CabinetMessages, MessagesThatDoNotFitAreDroppedAndOtherSubsIgnored)
{
    // Three entries make 10 bytes. The last row below cuts this to 9, leaving two whole entries
    // and a partial third.
    const std::string Three = Entries({{1, 10}, {2, 10}, {3, 10}});
    // Handler is the tail of the function name in the log line. The sub 2 row, for example, must
    // log "PutIn: message 18/2 of 2 bytes dropped" after the common prefix.
    const struct
    {
        BYTE Sub;
        std::string Payload;
        const char* Handler;
    } Short[] = {
        {1, "", "PutInFailed"},   {2, B(7) + B(5), "PutIn"},
        {3, "", "TakeOutFailed"}, {4, "", "TakeOut"},
        {5, "", "CeletialData"},  {5, Three.substr(0, Three.size() - 1), "CeletialData"},
    };
    for (const auto& C : Short)
    {
        SCOPED_TRACE(C.Handler);
        Restart();
        Send(C.Sub, C.Payload);
        EXPECT_EQ(Log.Lines,
                  std::vector<std::string>{"FZKNetRcv::RCV_VORN_Henshin_" + std::string(C.Handler) +
                                           ": message 18/" + std::to_string(C.Sub) + " of " +
                                           std::to_string(C.Payload.size()) + " bytes dropped"});
        EXPECT_TRUE(GUI->Log.empty());
    }
    // The first two entries of the cut message were complete, so this holds only if the length is
    // checked before anything is stored.
    EXPECT_EQ(Cabinet().StoneSlots[0].bFilled, 0) << "the cut cabinet stored none of its entries";
    EXPECT_EQ(Cabinet().StoneSlots[6].bFilled, 0);

    Restart();
    // The payload would be valid for sub 2 and would fill slot 1, so an unknown sub that reached
    // that handler would be noticed.
    for (BYTE Sub : {0, 6, 255})
        Send(Sub, B(1) + W(5));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_EQ(Cabinet().StoneSlots[0].bFilled, 0);
}
} // namespace NetRcvHenshinTestLocal
