// The own attribute messages (sub id 1): the plain stores land at their
// record bytes and nowhere else, cut messages change nothing, indexes that
// name no entry are passed over, and the kinds with logic show and keep what
// they must (the level's gain, losses, fame, karma, the kill value).
#include "../GameRig.h"
#include "RecordingGUI.h"
#include "WireBytes.h"

#include "combat/CI_ZkEffectMgr.h"
#include "data/ZKNetRcv.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvPlayerInfoTestLocal
{
using Wire::Le;

// Each test feeds one or more attribute messages to the real receive path and then looks at two
// places: the raw bytes of the own role record, and what the recording GUI took down. SetUp gives
// every test a GUI, the manager and a pointer into that manager's role record, so Role reads live
// data. Snapshot is the tool for "nothing else changed": take it before Receive, compare with
// FirstDifference afterwards.
class NetRcvPlayerInfoTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        // Role belongs to the manager, so AddMgr has to come first.
        Role = Mgr->GetMyRoleData();
        ZkRcvForgetLoggedMessages();
    }
    void Receive(BYTE Kind, const std::string& Value)
    {
        // The payload is the kind byte followed directly by that kind's fields, so Value holds the
        // fields alone.
        FSMessagePacket P = Wire::Packet(ZKMSG_PlayerInfo, 1, Le(Kind, 1) + Value);
        FZKNetRcv().RCV_PlayerInfo(P);
    }
    // A copy of the record as bytes, to compare before and after.
    std::vector<BYTE> Snapshot() const
    {
        // The bytes are copied, so a later Receive changes Role but not a snapshot taken earlier.
        return std::vector<BYTE>(Role->Bytes, Role->Bytes + sizeof(Role->Bytes));
    }
    // The own pawn, for the floating numbers.
    void AddPawn() { Mgr->SetMyPawn(Spawn<APawn>()); }
    std::vector<QWORD> Floating(EDamageValueType Type) const
    {
        std::vector<QWORD> Values;
        const TArray<DamageValueEffect>& All = Mgr->m_CI_ZkEffectMgr->DamageValues;
        for (INT i = 0; i < All.Num(); i++)
            if (All(i).Type == Type)
                Values.push_back(All(i).Value);
        return Values;
    }

    URecordingGUI* GUI = nullptr;
    _ZK_RoleDataType* Role = nullptr;
};

// The first record byte where two snapshots differ, or -1.
int FirstDifference(const std::vector<BYTE>& A, const std::vector<BYTE>& B)
{
    // Only the common length is compared; snapshots all have the size of Role->Bytes, so nothing
    // is left out for them.
    for (size_t i = 0; i < A.size() && i < B.size(); i++)
        if (A[i] != B[i])
            return static_cast<int>(i);
    return -1;
}

// Bytes from record byte First on.
std::vector<std::pair<INT, BYTE>> Span(INT First, const std::string& Bytes)
{
    std::vector<std::pair<INT, BYTE>> Out;
    // The cast to BYTE matters where char is signed: bytes from 0x80 up would otherwise be
    // negative. Span(7162, "ABCDEFG") covers bytes 7162 to 7168.
    for (size_t i = 0; i < Bytes.size(); i++)
        Out.emplace_back(First + static_cast<INT>(i), static_cast<BYTE>(Bytes[i]));
    return Out;
}

struct FStoreCase
{
    BYTE Kind;
    // An empty list means the record must stay exactly as it was, as for a kind whose value goes
    // elsewhere.
    std::string Value;
    // The bytes of the record that change, each with its new value.
    std::vector<std::pair<INT, BYTE>> Changed;
};

TEST_F(NetRcvPlayerInfoTest, PlainStoresWriteOnlyTheirRecordBytes)
{
    // Values travel low byte first, so 0x01020304 of kind 4 lands as 4, 3, 2, 1 from byte 215.
    // Bytes that are not listed must keep what they held: 123456 is 0x0001E240, so kind 10 lists
    // 0x40, 0xE2 and 0x01, and byte 241 is expected unchanged. Kind 27 writes its one value to two
    // places, 952 and 256.
    const std::vector<FStoreCase> Cases = {
        {4,
         Le(0x01020304, 4) + Le(0x0A0B0C0D, 4),
         {{215, 4}, {216, 3}, {217, 2}, {218, 1}, {43, 0x0D}, {44, 0x0C}, {45, 0x0B}, {46, 0x0A}}},
        {5, Le(0x0102, 2) + Le(0x0304, 2), {{219, 2}, {220, 1}, {47, 4}, {48, 3}}},
        {6, Le(0x0506, 2) + Le(0x0708, 2), {{221, 6}, {222, 5}, {223, 8}, {224, 7}}},
        {10, Le(123456, 4), {{238, 0x40}, {239, 0xE2}, {240, 0x01}}},
        {11, Le(9, 1), {{231, 9}}},
        {15, Le(7, 1), {{235, 7}}},
        {19, Le(0x0203, 2), {{246, 3}, {247, 2}}},
        {22, Le(3, 1), {{252, 3}}},
        {27, Le(0x0405, 2), {{952, 5}, {953, 4}, {256, 5}, {257, 4}}},
        {41, "ABCDEFG", Span(7162, "ABCDEFG")},
        {43, Le(4, 1), {{262, 4}}},
        {59, Le(0x0102, 2), {{49, 2}, {50, 1}}},
        {63, Le(5, 1) + Le(6, 1), {{225, 5}, {226, 6}}},
        {72, Le(0x11, 4), {{271, 0x11}}},
        {82, Le(0x22, 4), {{279, 0x22}}},
        {85, "WXYZ", Span(284, "WXYZ")},
        {87, Le(0x3344, 2), {{308, 0x44}, {309, 0x33}}},
        {26, Le(1, 1) + Le(2, 1), {}},
        {46, Le(1, 2), {}},
        {35, Le(8, 2), {}},
    };
    for (const FStoreCase& C : Cases)
    {
        // Taken afresh for each case, because all cases share one record and the stores of earlier
        // kinds remain in it.
        std::vector<BYTE> Expected = Snapshot();
        for (const auto& [Byte, Value] : C.Changed)
            Expected[Byte] = Value;
        // A byte after the value is not part of it.
        Receive(C.Kind, C.Value + "\x7F");
        EXPECT_EQ(FirstDifference(Snapshot(), Expected), -1) << "kind " << int(C.Kind);
    }
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->AttrPageValues[0], 8) << "kind 35 goes to the UI data model";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Item 3")) << "money refreshes the bag's money";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_RoleAttr 2"));
}

TEST_F(NetRcvPlayerInfoTest, MessagesShorterThanTheirFieldsChangeNothing)
{
    // Several entries hold a complete first field and lack only a later one, so a handler that
    // stores while it reads would be caught. In kind 32 the count is 2 and the first record is
    // whole; it must still not be stored when the second ends after its index.
    const std::vector<std::pair<BYTE, std::string>> Cut = {
        {4, Le(1, 4) + Le(2, 2)},    // the second value cut
        {27, Le(1, 1)},              // half a value
        {41, "ABCDEF"},              // six of seven bytes
        {2, Le(5, 1) + "abc"},       // a name shorter than its length
        {3, Le(12, 2) + Le(50, 6)},  // the experience cut
        {9, Le(1, 1) + Le(2001, 2)}, // the mark cut
        {32, Le(2, 1) + Le(1, 1) + Le(5, 4) + Le(2, 1)},
        {38, Le(10, 2)}, // the unused byte missing
        {64, Le(1, 2) + std::string(100, '\0')},
        {94, std::string(24, '\1')},
    };
    // Set below the 10 that the cut kind 38 message carries, so handling it would both change the
    // record and tell a gain in the chat.
    Role->Attrib.Karma = 3;
    const std::vector<BYTE> Before = Snapshot();
    for (const auto& [Kind, Value] : Cut)
    {
        Receive(Kind, Value);
        EXPECT_EQ(FirstDifference(Snapshot(), Before), -1) << "kind " << int(Kind);
    }
    // These three lie outside the record's bytes, where the snapshots cannot show a change.
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->AttrTableValues[0], 0u);
    EXPECT_EQ(Mgr->m_FJqRoleAttrMgr->GetParagonLevelAttrPt(), 0);
}

TEST_F(NetRcvPlayerInfoTest, KindsOutsideTheTableAndNegativeKindsAreIgnored)
{
    const std::vector<BYTE> Before = Snapshot();
    // 0x80 and 0xFF are negative when read as a signed byte. The sixteen value bytes are more than
    // any plain store above needs, so a stray store would not be held back by length.
    for (BYTE Kind : {BYTE(0), BYTE(1), BYTE(8), BYTE(95), BYTE(0x80), BYTE(0xFF)})
        Receive(Kind, std::string(16, '\x55'));
    EXPECT_EQ(FirstDifference(Snapshot(), Before), -1);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvPlayerInfoTest, ANameIsCutToFourteenBytesAndTerminated)
{
    // The sent length is 20, but only A to N are kept, followed by the terminating zero.
    Receive(2, Le(20, 1) + "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(Role->Lobby.Name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(Role->Lobby.SubName[0], 0) << "the next field is untouched";
    Receive(2, Le(3, 1) + "xyz");
    EXPECT_STREQ(Role->Lobby.Name, "xyz") << "a shorter name leaves nothing of the old one";
}

TEST_F(NetRcvPlayerInfoTest, IndexesThatNameNoEntryArePassedOver)
{
    const std::vector<BYTE> Before = Snapshot();
    Receive(9, Le(201, 1) + Le(2001, 2) + Le(1, 2) + Le(0, 1));
    Receive(9, Le(255, 1) + Le(2001, 2) + Le(1, 2) + Le(0, 1));
    EXPECT_EQ(FirstDifference(Snapshot(), Before), -1) << "quest marks above 200";
    // The fields are index, mark, step and a last byte. Index 200 is the highest one accepted, the
    // counterpart of the refused 201.
    Receive(9, Le(200, 1) + Le(2001, 2) + Le(3, 2) + Le(4, 1));
    EXPECT_EQ(Role->DynaMarks[200].MarkID, 2001);
    EXPECT_EQ(Role->DynaMarks[200].Step, 3);

    // Kind 32: count 9 gives at most four records; indexes 0 and 5 name none.
    std::string Table = Le(9, 1);
    // Indexes count from 1, so index 4 fills slot 3. Passed-over records still use up the four: 1,
    // 0, 4 and 5 are read, and the fifth record is never reached, which is why slot 1 stays 0 and
    // not 99.
    for (auto [Index, Value] : std::vector<std::pair<int, int>>{{1, 10}, {0, 20}, {4, 40}, {5, 50}, {2, 99}})
        Table += Le(Index, 1) + Le(Value, 4);
    Receive(32, Table);
    const DWORD* Values = Mgr->m_FZkGUIDataMgr->AttrTableValues;
    EXPECT_EQ(std::vector<DWORD>(Values, Values + 4), (std::vector<DWORD>{10, 0, 0, 40}));

    // Kind 88: indexes 0 and 6 only refresh the attribute page.
    const std::vector<BYTE> Pairs = Snapshot();
    Receive(88, Le(0, 1) + Le(7, 2));
    Receive(88, Le(6, 1) + Le(7, 2));
    EXPECT_EQ(FirstDifference(Snapshot(), Pairs), -1);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_RoleAttr 7").size(), 2u);
    Receive(88, Le(5, 1) + Le(0x0102, 2));
    Receive(89, Le(1, 1) + Le(0x0304, 2));
    // Only the low byte of each value is checked: 2 of 0x0102 and 4 of 0x0304.
    EXPECT_EQ(Role->Bytes[304], 2);
    EXPECT_EQ(Role->Bytes[290], 4);
}

TEST_F(NetRcvPlayerInfoTest, LevelUpGainCountsTheLevelsBetween)
{
    AddPawn();
    FZkGUIDataMgr& Gui = *Mgr->m_FZkGUIDataMgr;
    Role->Lobby.Level = 10;
    Role->Attrib.Exp = Gui.GetExp(10) - 100; // 100 short of level 11
    Receive(3, Le(12, 2) + Le(50, 8));
    EXPECT_EQ(Role->Lobby.Level, 12);
    EXPECT_EQ(Role->Attrib.Exp, 50u);
    // The gain is summed over the levels passed: 100 to finish level 10, all of level 11, and 50
    // into level 12.
    EXPECT_EQ(Floating(DVT_FirstGain), std::vector<QWORD>{100 + Gui.GetExp(11) + 50});
    EXPECT_EQ(Gui.ExpGainLog.Num(), 0) << "the experience within the level fell";
    EXPECT_EQ(Gui.UISetting.RoleLevel, 12);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_TeamMemberStatus 2"));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 9"));
}

TEST_F(NetRcvPlayerInfoTest, ExperienceWithinTheLevel)
{
    AddPawn();
    FZkGUIDataMgr& Gui = *Mgr->m_FZkGUIDataMgr;
    Role->Lobby.Level = 5;
    Role->Attrib.Exp = 300;
    // The level is the same as before, so the gain is the plain difference, 340 - 300 = 40.
    Receive(3, Le(5, 2) + Le(340, 8));
    EXPECT_EQ(Floating(DVT_FirstGain), std::vector<QWORD>{40});
    ASSERT_EQ(Gui.ExpGainLog.Num(), 1);
    EXPECT_EQ(Gui.ExpGainLog(0).Exp, 40u);

    Receive(3, Le(5, 2) + Le(200, 8));
    EXPECT_TRUE(GUI->Saw("hud 經驗值 - 140 5"));
    EXPECT_EQ(Gui.ExpGainLog.Num(), 1) << "a loss is not a gain";
    EXPECT_EQ(Role->Attrib.Exp, 200u);
    EXPECT_FALSE(GUI->Saw("update ZKGUI.ZK_TeamMemberStatus 2")) << "no level-up";
}

TEST_F(NetRcvPlayerInfoTest, GainsAreToldAndLossesStoredQuietly)
{
    Role->Attrib.Fame = 100;
    Receive(31, Le(130, 4));
    Receive(31, Le(120, 4));
    Role->Attrib.Karma = 7;
    Receive(38, Le(12, 2) + Le(0, 1));
    EXPECT_EQ(Role->Attrib.Fame, 120u);
    EXPECT_EQ(Role->Attrib.Karma, 12);
    // The whole chat is compared, so the fall in fame from 130 to 120 must have added no line.
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 任務獲得名聲30。", "0 獲得善緣 5"}));

    Role->Attrib.KillValue = 10;
    Receive(55, Le(4, 2));
    EXPECT_EQ(Role->Attrib.KillValue, 4);
    EXPECT_TRUE(GUI->Of("hud").empty()) << "a lower kill value shows nothing";
    // 6 is below the first value of 10 but above the stored 4. It counts as a gain only because
    // the quiet loss before it was kept.
    Receive(55, Le(6, 2));
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
}

TEST_F(NetRcvPlayerInfoTest, ExperienceStoreSkipsTheFirstValueAfterItsReset)
{
    FZkGUIDataMgr& Gui = *Mgr->m_FZkGUIDataMgr;
    Gui.ClearExpSave();
    // After the reset there is nothing to compare with, so 500 only becomes the base; the next
    // value logs 800 - 500 = 300.
    Receive(91, Le(500, 8));
    EXPECT_EQ(Gui.ExpGainLog.Num(), 0);
    Receive(91, Le(800, 8));
    ASSERT_EQ(Gui.ExpGainLog.Num(), 1);
    EXPECT_EQ(Gui.ExpGainLog(0).Exp, 300u);
    EXPECT_EQ(Gui.ExpSaveValue, 800u);
}

TEST_F(NetRcvPlayerInfoTest, EventFlagsAndLearnedMarksStayInsideTheirAreas)
{
    Receive(39, Le(13, 2) + Le(1, 1));
    EXPECT_EQ(Role->EventFlags[13], 1);
    const std::vector<BYTE> Before = Snapshot();
    // EVENT_FLAGS is the number of flags, so as an index it is the first one past the end.
    Receive(39, Le(_ZK_RoleDataType::EVENT_FLAGS, 2) + Le(1, 1));
    EXPECT_EQ(FirstDifference(Snapshot(), Before), -1) << "flag 1126 names none";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_ScenarioTree 1"));

    Receive(30, Le(0, 1));
    Receive(30, Le(255, 1));
    EXPECT_EQ(Role->Bytes[7187], 1);
    // Learned marks lie five bytes apart. 255 is the largest id a byte can carry, and its mark is
    // at 7187 + 1275 = 8462.
    EXPECT_EQ(Role->Bytes[7187 + 5 * 255], 1);
}
} // namespace NetRcvPlayerInfoTestLocal
