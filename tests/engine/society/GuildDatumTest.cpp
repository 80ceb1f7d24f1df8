// The full guild record from its payload: every field at its offset, the
// own rank, the member entries and where a bad or short entry stops them,
// and a fixed part that does not fit.
#include "GuildFixture.h"

namespace GuildDatumTestLocal
{
using namespace GuildTest;

// Adds nothing to the shared guild fixture; it only gives these tests their own group name.
class GuildDatum : public GuildWorld
{
};

TEST_F(GuildDatum, FieldsComeFromTheirOffsets)
{
    Full();
    const FXQ_RoleGuildDatum& G = Society->GetRoleGuildDatum();
    EXPECT_EQ(Big5(G.Bulletin), "Hello");
    EXPECT_TRUE(Society->GetGuildStaticFlag(8));
    EXPECT_EQ(G.DynamicFlag[0].FlagID, 2001);
    EXPECT_EQ(G.DynamicFlag[0].Value3, 3u);
    EXPECT_EQ(G.GuildID, 11);
    EXPECT_EQ(G.AllyID, 3);
    EXPECT_EQ(G.DataValue, 9);
    EXPECT_EQ(G.Level, 5);
    EXPECT_EQ(Big5(G.Name), "Wolves");
    EXPECT_EQ(G.LeaderID, OWN);
    EXPECT_EQ(G.MyRank, 1u); // from the own role's slot
    // Another member's rank sits in his own slot, so the leader's 1 has not been spread over all
    // of them.
    EXPECT_EQ(Member(33).Rank, 3u);
    EXPECT_EQ(G.IntroValue, 21);
    EXPECT_EQ(G.LastValue, 22);
    // The fixture's values encode column and slot: slot 2 has 2, 102 and 202, and slot 33 has 333
    // in the fourth column. A wrong step or offset would show up as the number of a neighbour.
    EXPECT_EQ(Member(2).ValueH, 2);
    EXPECT_EQ(Member(2).ValueB, 102);
    EXPECT_EQ(Member(2).ValueC, 202);
    EXPECT_EQ(Member(33).ValueD, 333);
    EXPECT_EQ(G.Money, 9000u);
    EXPECT_EQ(G.SOSMinutes, 2u);
    EXPECT_EQ(G.Reputation, 300u);
    EXPECT_EQ(G.ReputationValue, 77u);
    EXPECT_EQ(Big5(Member(1).Name), "Own");
    EXPECT_EQ(Member(1).ValueA, 4);
    EXPECT_EQ(Member(1).ValueE, 5); // the low 16 bits
    EXPECT_EQ(Member(1).ValueF, 6);
    EXPECT_EQ(Member(1).ValueG, 8);
    EXPECT_EQ(Big5(Member(33).Name), "Elk");
    EXPECT_EQ(G.LastRescueTime.Year, 2010);
    EXPECT_EQ(G.LastRescueTime.Day, 5);
    // The hint is set only when the record was read to its end, after the rescue time.
    EXPECT_TRUE(Society->GetbShowGetSalaryMsg());
}

TEST_F(GuildDatum, EntriesAndTheirEnds)
{
    struct FCase
    {
        const char* Name;
        std::vector<FEntryWire> Entries;
        // The record ends in a rescue time of 6 bytes. 6 + 2 therefore removes it and two bytes of
        // the last entry, while 3 cuts into the rescue time and leaves the entry whole.
        int Cut; // bytes taken off the end
        const char* Slot33Name;
        bool bRescue; // the rescue time and the salary hint came
    };
    const std::vector<FCase> Cases = {
        {"slots without an entry keep an empty name", {{2, "Fox"}}, 0, "", true},
        {"a name of 20 counts as 14", {{2, "Fox"}, {33, std::string(14, 'n')}}, 0, "nnnnnnnnnnnnnn", true},
        {"slot 0 ends the record", {{2, "Fox"}, {0, "Bad"}, {33, "Elk"}}, 0, "", false},
        {"slot 34 ends the record", {{2, "Fox"}, {34, "Bad"}, {33, "Elk"}}, 0, "", false},
        {"an entry that runs out ends it", {{2, "Fox"}, {33, "Elk"}}, 6 + 2, "", false},
        {"a rescue time that runs out", {{2, "Fox"}, {33, "Elk"}}, 3, "Elk", false},
    };
    for (const FCase& C : Cases)
    {
        // A leftover name, so that an empty one afterwards proves that the record clears the names
        // before it reads the entries.
        Society->RoleGuild.Member[33].Name[0] = 'z';
        Society->SetbShowGetSalaryMsg(false);
        FFullWire Wire;
        Wire.Entries = C.Entries;
        std::string Bytes = Wire.Bytes();
        if (C.Name == std::string("a name of 20 counts as 14"))
            Bytes[Wire.Fixed().size() + 1 + C.Entries[0].Bytes().size() + 1] =
                20; // the second entry's length
        Bytes.resize(Bytes.size() - C.Cut);
        Society->SetRoleGuildDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
        EXPECT_EQ(Big5(Member(2).Name), "Fox") << C.Name;
        EXPECT_EQ(Big5(Member(33).Name), C.Slot33Name) << C.Name;
        EXPECT_EQ(Member(33).RoleID, ELK) << C.Name; // the fixed part was stored
        // The same object serves all rows, so a year of 0 also shows that the 2010 of an earlier
        // row was cleared.
        EXPECT_EQ(Society->RoleGuild.LastRescueTime.Year, C.bRescue ? 2010 : 0) << C.Name;
        EXPECT_EQ(Society->GetbShowGetSalaryMsg(), C.bRescue) << C.Name;
    }
}

TEST_F(GuildDatum, AFixedPartThatDoesNotFitChangesNothing)
{
    Full();
    FFullWire Other;
    // A different ID, so that any part of this record that got through would replace the 11.
    Other.GuildID = 99;
    const std::string Bytes = Other.Fixed(); // the entry count is missing
    Society->SetRoleGuildDatum(Bytes.data(), static_cast<INT>(Bytes.size()));
    EXPECT_EQ(Society->RoleGuild.GuildID, 11);
    // The length claims enough bytes for a record, so the null pointer itself has to be what stops
    // the reading.
    Society->SetRoleGuildDatum(nullptr, 5000);
    EXPECT_EQ(Society->RoleGuild.GuildID, 11);
}

TEST_F(GuildDatum, ResignClearsTheOwnRecordThenTheAlliance)
{
    Full();
    // The own role's data gets values other than zero, as the zeros below would otherwise prove
    // nothing.
    SetOwn<WORD>(49, 11);
    SetOwn<BYTE>(51, 1);
    Society->RoleAlly.AllyID = 3;
    Clear();
    Society->ResignGuild();
    EXPECT_EQ(Own<WORD>(49), 0);
    EXPECT_EQ(Own<BYTE>(51), 0);
    EXPECT_EQ(Society->RoleGuild.GuildID, 0);
    EXPECT_EQ(Society->RoleAlly.AllyID, 0);
    std::vector<std::string> Updates = GUI->Of("update ZKGUI.JQ_Society");
    // Keeps the first three, whose order matters. Had there been fewer, resize would fill up with
    // empty strings and the comparison would fail.
    Updates.resize(3); // the alliance's own refreshes follow
    EXPECT_EQ(Updates, (std::vector<std::string>{"update ZKGUI.JQ_Society 0", "update ZKGUI.JQ_Society 200",
                                                 "update ZKGUI.JQ_Society 300"}));
}
} // namespace GuildDatumTestLocal
