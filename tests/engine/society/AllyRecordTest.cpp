// The own alliance's full record: what lands where, what the parse leaves
// for later, and where a member list or the message itself ends.
#include "AllyFixture.h"

namespace AllyRecordTestLocal
{
using namespace AllyTest;

using AllyRecord = AllyWorld;

TEST_F(AllyRecord, FullRecordFillsTheRecordTheWarehouseAndTheRights)
{
    Society->RoleAlly.Reputation = 99; // whatever was there goes first
    FFullWire Wire;
    Wire.Members[1].Title = "General";
    Wire.Members[1].ValueB = 0x12345678;
    Wire.Members[1].Donate[2] = 7;
    Full(Wire);

    const FXQ_RoleAllyDatum& A = Society->RoleAlly;
    EXPECT_EQ(A.AllyID, 3);
    EXPECT_EQ(A.Level, 2);
    EXPECT_EQ(Big5(A.Name), "Lions");
    EXPECT_EQ(Big5(A.Bulletin), "Hello");
    EXPECT_EQ(A.LeaderID, 1u);
    EXPECT_EQ(A.LeaderGuildID, 11);
    EXPECT_EQ(A.Guild[1].GuildID, 11);
    EXPECT_EQ(A.Guild[1].AllyRank, 1u);
    EXPECT_EQ(A.Guild[2].GuildID, 12);
    EXPECT_EQ(A.Guild[2].Reputation, 24u);
    EXPECT_EQ(A.Money, 7000u);
    EXPECT_EQ(A.ValueW1, 31);
    EXPECT_EQ(A.ValueW2, 37);
    // Computed values wait for their request.
    EXPECT_EQ(A.Reputation, 0u);
    EXPECT_EQ(A.Guild[2].DonateSum3, 0u);
    EXPECT_EQ(Society->AWHNowMoney, 7000u);
    EXPECT_EQ(Society->WHPower[0], 9u);
    EXPECT_EQ(Society->WHPower[20], 1u); // the leader's right
    EXPECT_EQ(Society->AWHItem[0].ItemID, 501);
    EXPECT_EQ(Society->AWHItem[119].ItemID, 502);

    const FXQ_AllyMemberDatum& Fox = Member(2, 1);
    EXPECT_EQ(Fox.RoleID, 5u);
    EXPECT_EQ(Big5(Fox.Name), "Fox");
    EXPECT_EQ(Big5(Fox.Title), "General");
    EXPECT_EQ(Fox.GuildRank, 1u);
    EXPECT_EQ(Fox.ValueB, 0x5678); // the low half only
    EXPECT_EQ(Fox.Donate3, 7);
}

// Names keep 14 bytes and titles 10, but the full form carries the whole
// text: the fields after it stay in place.
TEST_F(AllyRecord, LongTextsAreCutWhileTheParseGoesOn)
{
    FFullWire Wire;
    Wire.Name = std::string(20, 'N');
    Wire.Members = {{11, 1, std::string(20, 'a'), 1, 1, std::string(12, 't')}, {12, 1, "Fox", 5, 1}};
    Full(Wire);
    EXPECT_EQ(Big5(Society->RoleAlly.Name), std::string(14, 'N'));
    EXPECT_EQ(Big5(Member(1, 1).Name), std::string(14, 'a'));
    EXPECT_EQ(Big5(Member(1, 1).Title), std::string(10, 't'));
    EXPECT_EQ(Member(1, 1).RoleID, 1u);
    EXPECT_EQ(Member(2, 1).RoleID, 5u);
}

// The members before a bad one stay; nothing after it is read.
TEST_F(AllyRecord, MemberListStopsAtABadSlotOrWhereItRunsOut)
{
    struct FCase
    {
        const char* Name;
        FMemberWire Bad;
        bool bCut; // the message ends inside the bad record
    };
    const FCase Cases[] = {
        {"guild not in the alliance", {13, 1, "Eel", 7}, false},
        {"member slot 0", {12, 0, "Eel", 7}, false},
        {"member slot 34", {12, 34, "Eel", 7}, false},
        {"record cut short", {12, 3, "Eel", 7}, true},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        FFullWire Wire;
        Wire.Members = {{11, 1, "Own", 1, 1}, C.Bad, {12, 2, "Ant", 8}};
        std::string Bytes = Wire.Bytes();
        if (C.bCut)
            Bytes.resize(Bytes.size() - Wire.Members[2].Bytes().size() - 3);
        Society->SetRoleAllyDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
        EXPECT_EQ(Member(1, 1).RoleID, 1u);
        EXPECT_EQ(Society->GetAllyMemberDatumByRoleID(7), nullptr);
        EXPECT_EQ(Member(2, 2).RoleID, 0u);
        EXPECT_EQ(Society->RoleAlly.AllyID, 3); // the fixed part stands
    }
}

// A message shorter than the fixed part changes nothing at all.
TEST_F(AllyRecord, FixedPartThatDoesNotFitIsDropped)
{
    Full();
    std::string Bytes = FFullWire{}.Bytes();
    Bytes.resize(3831);
    Bytes[1240] = 9; // another alliance ID
    Society->SetRoleAllyDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    Society->SetRoleAllyDatum(nullptr, 4000);
    EXPECT_EQ(Society->RoleAlly.AllyID, 3);
    EXPECT_EQ(Member(2, 1).RoleID, 5u);
}

TEST_F(AllyRecord, ResigningClearsTheRecordAndTheOwnRoleFields)
{
    Full();
    SetOwn<WORD>(66, 3);
    SetOwn<BYTE>(68, 1);
    GUI->OpenPages.push_back("ZKGUI.JQ_Ally_Warehouse");
    Society->ResignAlly();
    EXPECT_EQ(Society->RoleAlly.AllyID, 0);
    EXPECT_EQ(Member(2, 1).RoleID, 0u);
    EXPECT_EQ(Own<WORD>(66), 0);
    EXPECT_EQ(Own<BYTE>(68), 0);
    EXPECT_TRUE(Refreshed());
    EXPECT_TRUE(GUI->Saw("close ZKGUI.JQ_Ally_Warehouse"));
}
} // namespace AllyRecordTestLocal
