// The partial updates of the own alliance: each kind's effect, the kinds
// that stop before the society page's refresh, the announcements, and
// messages whose fields do not fit.
#include "AllyFixture.h"

#include <functional>

namespace AllyUpdateTestLocal
{
using namespace AllyTest;

// Every test starts from the full alliance record: guild 11 of the own role in slot 1, Fox's guild
// 12 in slot 2, item 501 in the first warehouse slot and 502 in the last. The expected values
// below lean on that record, so a change to the fixture's defaults moves them too.
class AllyUpdate : public AllyWorld
{
protected:
    void SetUp() override
    {
        AllyWorld::SetUp();
        Full();
        // The page updates checked later must come from the partial update alone, so whatever the
        // setup logged is dropped.
        GUI->Log.clear();
    }
    // A warehouse item of the wire: its ID and 18 more bytes.
    static std::string Item(unsigned ItemID) { return W(ItemID) + std::string(18, '\x01'); }
};

// One table row per message. A row passes only if both the refresh and the stored value match, so
// a kind that stores its value but stops early is told apart from one that stores and refreshes.
TEST_F(AllyUpdate, KindsAndWhetherTheyRefresh)
{
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        // False for messages that end before the page refresh, even where they changed the record:
        // kind 2 with length 0 empties the name and still stops.
        bool bRefresh;
        std::function<void(FXqSocietyMgr&)> Check;
    };
    // Warehouse slots on the wire count from 1, the array from 0: slot 2 lands in AWHItem[1]. In
    // the row of kind 33, 4 and 76 zero bytes make 80 bytes, or 20 rights; slot 20 is not sent and
    // keeps the leader, so the sum is 4 + 0 + 1 = 5. The clamped lengths are followed by just the
    // clamped number of bytes, 14 after a 20 and 10 after a 12, so a reader that trusted the
    // length byte would run out.
    const std::vector<FCase> Cases = {
        {"2: a new name", B(2) + Text("Tigers"), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(ZkTest::Big5(S.RoleAlly.Name), "Tigers"); }},
        {"2: length 0 empties the name and stops", B(2) + B(0), false,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Name[0], 0); }},
        {"2: a name of 20 counts as 14, also for the bytes", B(2) + B(20) + std::string(14, 'x'), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(ZkTest::Big5(S.RoleAlly.Name), std::string(14, 'x')); }},
        {"3: length 0 empties the bulletin", B(3) + W(0), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Bulletin[0], 0); }},
        {"3: above 400 changes nothing", B(3) + W(401), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(ZkTest::Big5(S.RoleAlly.Bulletin), "Hello"); }},
        {"9: the guild's name in its slot", B(9) + W(12) + B(2) + Text("Foxes"), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(ZkTest::Big5(S.RoleAlly.Guild[2].GuildName), "Foxes"); }},
        {"9: a slot not holding the guild stops", B(9) + W(12) + B(1) + Text("Foxes"), false,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[1].GuildName[0], 0); }},
        {"11: the slot must hold the guild", B(11) + W(12) + B(3), false,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[2].GuildID, 12); }},
        {"11: the guild leaves", B(11) + W(12) + B(2), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[2].GuildID, 0); }},
        {"16: a member leaves", B(16) + W(12) + B(1), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetAllyMemberDatumByRoleID(5), nullptr); }},
        {"17: member slot 0 does not exist", B(17) + W(12) + B(0) + B(3), false, [](FXqSocietyMgr&) {}},
        {"17: a member's guild rank", B(17) + W(12) + B(1) + B(3), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[2].Member[1].GuildRank, 3u); }},
        {"19: title of length 0 stops", B(19) + W(12) + B(1) + B(0), false, [](FXqSocietyMgr&) {}},
        {"19: a title of 12 counts as 10", B(19) + W(12) + B(1) + B(12) + std::string(10, 't'), true,
         [](FXqSocietyMgr& S)
         { EXPECT_EQ(ZkTest::Big5(S.RoleAlly.Guild[2].Member[1].Title), std::string(10, 't')); }},
        {"14: members of the short form",
         B(14) + W(1) + W(12) + B(4) + Text("Ant") + B(0) + D(8) + B(0) + D(0) + Text("") + W(1) + W(2) +
             W(3) + B(0) + W(0),
         true, [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[2].Member[4].Donate2, 2); }},
        {"14: a missing slot stops",
         B(14) + W(1) + W(13) + B(4) + Text("Ant") + B(0) + D(8) + B(0) + D(0) + Text("") + W(1) + W(2) +
             W(3) + B(0) + W(0),
         false, [](FXqSocietyMgr& S) { EXPECT_EQ(S.GetAllyMemberDatumByRoleID(8), nullptr); }},
        {"21: an empty item leaves the slot", B(21) + W(1) + Item(0), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.AWHItem[0].ItemID, 501); }},
        {"21: an item into slot 2", B(21) + W(2) + Item(77), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.AWHItem[1].ItemID, 77); }},
        {"23: empties the slot", B(23) + W(1), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.AWHItem[0].ItemID, 0); }},
        {"23: slot 121 changes nothing", B(23) + W(121), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.AWHItem[119].ItemID, 502); }},
        {"24: two slots", B(24) + W(3) + Item(33) + W(4) + Item(44), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.AWHItem[2].ItemID + S.AWHItem[3].ItemID, 77); }},
        {"30: a guild that is no member stops", B(30) + W(13) + D(5), false, [](FXqSocietyMgr&) {}},
        {"30: a member guild's reputation", B(30) + W(12) + D(50), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.RoleAlly.Guild[2].Reputation, 50u); }},
        {"33: the warehouse rights", B(33) + D(4) + std::string(76, '\0'), true,
         [](FXqSocietyMgr& S) { EXPECT_EQ(S.WHPower[0] + S.WHPower[1] + S.WHPower[20], 5u); }},
        {"kind 0 only refreshes", B(0), true, [](FXqSocietyMgr&) {}},
        {"kind 28 only refreshes", B(28) + D(5), true, [](FXqSocietyMgr&) {}},
        {"kind 200 only refreshes", B(200), true, [](FXqSocietyMgr&) {}},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Rows change the same record, so each one gets a fresh copy; otherwise the guild that
        // leaves in one row would be absent from the rows after it.
        Full();
        GUI->Log.clear();
        Update(C.Bytes);
        EXPECT_EQ(Refreshed(), C.bRefresh);
        // Looks for the page's own update line in the log as well, which has to be absent when the
        // kind stops early.
        EXPECT_EQ(GUI->Saw("update ZKGUI.JQ_Society 700"), C.bRefresh);
        C.Check(*Society);
    }
}

// Every kind with fixed fields: one byte short changes nothing and
// refreshes nothing.
TEST_F(AllyUpdate, FieldsThatDoNotFitDropTheMessage)
{
    // Each message is complete here and loses its last byte in the loop, so the cut falls into its
    // last field. Kind 3, for example, announces three characters of text and delivers two.
    const std::vector<std::string> Whole = {
        B(1) + B(3),
        B(3) + W(3) + "abc",
        B(4) + D(5) + W(12),
        B(5) + B(2) + W(12),
        B(9) + W(12) + B(2) + Text("Foxes"),
        B(10) + W(13) + B(3) + D(1),
        B(12) + D(1) + D(5) + D(100),
        B(17) + W(12) + B(1) + B(3),
        B(18) + W(12) + B(1) + D(1) + B(1) + W(1),
        B(22) + W(1) + Item(9) + W(1) + D(5),
        B(24) + W(3) + Item(33) + W(4) + Item(44),
        B(26) + W(20001) + B(1) + B(1) + D(1),
        B(29) + W(12) + B(1) + W(1) + W(1) + W(1),
        B(33) + std::string(80, '\x02'),
        B(41) + W(0) + Text("Eel"),
    };
    for (const std::string& Bytes : Whole)
    {
        // The first byte is the kind, so a failure names the message it belongs to.
        SCOPED_TRACE(static_cast<int>(static_cast<BYTE>(Bytes[0])));
        Full();
        // A copy of the whole record, compared byte by byte after the update, so that a
        // half-applied message shows up in whichever field it touched.
        const FXQ_RoleAllyDatum Before = Society->RoleAlly;
        // 21 entries: the 20 rights of the wire and the leader's slot behind them.
        DWORD RightsBefore[21];
        std::memcpy(RightsBefore, Society->WHPower, sizeof(RightsBefore));
        GUI->Log.clear();
        GUI->Chat.clear();
        // Only the last byte goes; the kind byte stays, so the message still reaches the handling
        // of its kind.
        Update(Bytes.substr(0, Bytes.size() - 1));
        EXPECT_EQ(std::memcmp(&Before, &Society->RoleAlly, sizeof(Before)), 0);
        EXPECT_EQ(std::memcmp(RightsBefore, Society->WHPower, sizeof(RightsBefore)), 0);
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->Chat.empty());
    }
    // An empty message has not even a kind byte. The log was last cleared in the loop and is still
    // empty, so it must stay so.
    Update("");
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyUpdate, LeaderChangeAnnouncesAndMovesTheRanks)
{
    // Fox (guild 12) takes over from the own role (guild 11).
    Update(B(4) + D(FOX) + W(12));
    EXPECT_EQ(Society->RoleAlly.LeaderID, FOX);
    // The last rights slot follows the leader, so the new one can take out without being named in
    // a rights message.
    EXPECT_EQ(Society->WHPower[20], FOX);
    // The ranks move with the leadership: the old leader's guild drops from 1 to 0 and the guild
    // named in the message gets 1.
    EXPECT_EQ(Society->RoleAlly.Guild[1].AllyRank, 0u);
    EXPECT_EQ(Society->RoleAlly.Guild[2].AllyRank, 1u);
    ASSERT_FALSE(GUI->Chat.empty());
    EXPECT_EQ(GUI->Chat[0], std::string("7 Own將盟主這至高無上的榮譽位階禪讓給Fox了！"));

    // The old leader is no member any more: only the new one is named.
    Full();
    // The record is whole again with the own role as leader; the first announcement is dropped so
    // that Chat[0] is the next one.
    GUI->Chat.clear();
    // Removes the own role, member 1 of guild 11, while LeaderID still names him. The next change
    // then finds no member for the old leader, which decides both the wording and whether his
    // guild's rank is taken.
    Update(B(16) + W(11) + B(1));
    Update(B(4) + D(FOX) + W(12));
    EXPECT_EQ(Society->RoleAlly.Guild[1].AllyRank, 1u); // the old guild keeps its rank
    EXPECT_EQ(Society->RoleAlly.Guild[2].AllyRank, 1u);
    ASSERT_FALSE(GUI->Chat.empty());
    EXPECT_EQ(GUI->Chat[0], std::string("7 恭喜Fox成為本聯盟的新任盟主！"));
}

// Only a player who holds an alliance rank himself after the change hears
// of it.
TEST_F(AllyUpdate, RankChangeIsAnnouncedToRankHoldersOnly)
{
    // The own guild holds rank 1 from the full record, so the player counts as a rank holder and
    // hears of it.
    Update(B(5) + B(3) + W(12));
    EXPECT_EQ(Society->RoleAlly.Guild[2].AllyRank, 3u);
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"7 恭喜Fox成為本聯盟的新任軍師！"});

    GUI->Chat.clear();
    // The chat is empty after both updates, so this loss is silent too: what counts is the own
    // rank after the change, which is already 0.
    Update(B(5) + B(0) + W(11)); // the own guild loses its rank
    Update(B(5) + B(2) + W(12));
    EXPECT_EQ(Society->RoleAlly.Guild[2].AllyRank, 2u);
    EXPECT_TRUE(GUI->Chat.empty());
}

// The chat is checked once at the end, which fixes the order of the lines and proves that the
// fourth update added none.
TEST_F(AllyUpdate, AnnouncementsOfLevelMoneyAndWarehouse)
{
    Update(B(1) + B(3));
    EXPECT_EQ(Society->RoleAlly.Level, 3);
    // The fields are the new total, the role and the amount moved. The record's 7000 and 50000
    // paid in give 57000; the text counts in units of 10000, hence 5.
    Update(B(12) + D(57000) + D(FOX) + D(50000));
    EXPECT_EQ(Society->AWHNowMoney, 57000u);
    // The amount is signed: -50000 travels as its 32-bit pattern, and the sign picks the wording
    // for taking out while the number is shown as 5 again.
    Update(B(12) + D(7000) + D(OWN) + D(static_cast<unsigned>(-50000)));
    Update(B(12) + D(7000) + D(99) + D(50000)); // not a member: silent
    const std::vector<std::string> Expected = {
        "7 英明的Own帶領著「Lions」晉升為3級聯盟了！",
        "7 Fox存入了5萬金幣到聯倉",
        "7 Own自聯倉取出了5萬金幣",
    };
    EXPECT_EQ(GUI->Chat, Expected);
}

// Kind 22 takes slot 0 and slots above 120 as slot 120, and names the item
// that was there.
TEST_F(AllyUpdate, TakingOutWorksOnSlot120ForBadSlots)
{
    // 0 and 121 lie just outside the valid range of 1 to 120, and 120 is the slot they are turned
    // into.
    for (unsigned Slot : {0u, 121u, 120u})
    {
        SCOPED_TRACE(Slot);
        Full();
        Update(B(22) + W(Slot) + Item(601) + W(4) + D(FOX));
        // The full record leaves 502 here, so finding 601 shows that the slot was really written.
        EXPECT_EQ(Society->AWHItem[119].ItemID, 601);
    }
    // Slot 0 must not have been taken for the first slot, which still holds the record's item.
    EXPECT_EQ(Society->AWHItem[0].ItemID, 501);
}

TEST_F(AllyUpdate, ApplicationsAskForTheListWhileTheSocietyPageIsOpen)
{
    // This setting decides about the chat line only; the request for the list depends on the open
    // page.
    Mgr->UserSetting.OrganApplicationMsg = 1;
    Update(B(41) + W(0) + Text("Eel"));
    // The page is still closed, so the application is announced but no list is requested.
    EXPECT_TRUE(Net->CallsTo("Send_AllyApplicantChanged").empty());
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"7 Eel申請加入聯盟，等待審核"});
    GUI->OpenPages.push_back("ZKGUI.JQ_Society");
    // With the page open, kind 42 requests the list and writes no chat line, although the setting
    // is still on.
    Update(B(42));
    Mgr->UserSetting.OrganApplicationMsg = 0;
    Update(B(41) + W(0) + Text("Eel"));
    // One request from kind 42 and one from the second kind 41, which stays out of the chat
    // because the setting is off by then.
    EXPECT_EQ(Net->CallsTo("Send_AllyApplicantChanged").size(), 2u);
    EXPECT_EQ(GUI->Chat.size(), 1u);
}
} // namespace AllyUpdateTestLocal
