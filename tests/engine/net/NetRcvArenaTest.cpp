// The arena messages through the receive handler: the sign-up results and
// their acknowledgement, the entry notice, the battlefield's roster with its
// ranking per half and the player's place, the top list, the values and
// strongholds, the devil arena, and messages short of their fields, counts
// or names.
#include "ActivityNetFixture.h"

#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvArenaTestLocal
{
using namespace Wire;
using Lines = std::vector<std::string>;

// Drives the arena handler with payloads built byte by byte and checks the activity data it fills,
// the GUI calls it makes and the sign-up acknowledgements it sends. Roster tests add the own
// player first, because the battlefield page opens only when there is one and compares that
// player's group with the group sent. Stored values carry over between the messages of a test, so
// tables clear the recorded lines per row and the order of rows can matter. This constant names
// the handler in the log lines expected for dropped messages.
const char* const Family = "FZKNetRcv::RCV_Arena";

// A roster entry as sent: the name, then the WORD kept at 20, the DWORD at
// 16, the WORDs at 22 and 24, the ranking key and the byte.
std::string Entry(const std::string& Name, WORD Key, WORD At20 = 20, DWORD At16 = 16)
{
    // The default values equal the positions they are stored at, so a roster field filled from the
    // wrong place shows a number that does not belong to it. The wire order differs from the
    // stored one: 20 comes before 16.
    return Text(Name) + W(At20) + D(At16) + W(22) + W(24) + W(Key) + B(28);
}

class ArenaNet : public ActivityNetTest
{
protected:
    void WriteFiles() override
    {
        // "DevilArena.dat": 45-byte records, the name from byte 1.
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        std::string Record(45, '\0');
        // Number 2 is the arena that message 15 later asks for by this byte. The record is filled
        // with zeros, so the name copied next needs no terminator of its own.
        Record[0] = 2;
        std::memcpy(&Record[1], "魔王谷", std::strlen("魔王谷"));
        WriteData("DevilArena.dat", Bytes + Record);
    }
    void SendArena(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_Arena, Sub, Payload);
        Rcv.RCV_Arena(P);
    }
    FZkPlayer* AddOwnPlayer(BYTE Group)
    {
        FZkPlayer* Own = new FZkPlayer();
        Own->RoleID = OWN_ID;
        Own->BattlefieldGroup = Group;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        return Own;
    }
    size_t Acks() const { return Net->CallsTo("Send_ArenaSignUpAck").size(); }
};

TEST_F(ArenaNet, EverySignUpResultIsAcknowledgedAndTheFirstThreeTold)
{
    const struct
    {
        BYTE Result;
        Lines Shown;
    } Cases[] = {
        {0, {"hud 報名成功，等待配對 5"}},
        {1, {"hud 已報名該項活動 5"}},
        {2, {"hud 該場次已滿，請稍候 5"}},
        {3, {}},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        Net->Calls.clear();
        // The second byte is the result plus 4, so the state ends at 4 to 7 and cannot be confused
        // with the result. Result 3 shows no text, yet it is acknowledged and its state is stored.
        SendArena(1, B(Case.Result) + B(Case.Result + 4));
        EXPECT_EQ(GUI->Log, Case.Shown) << int(Case.Result);
        EXPECT_EQ(Acks(), 1u) << int(Case.Result);
        EXPECT_EQ(Act().ArenaState, Case.Result + 4) << int(Case.Result);
    }
    EXPECT_EQ(GUI->HudColours.front(), FColor(255, 255, 0, 255));
}

TEST_F(ArenaNet, TheEntryNoticeKeepsTheArenaAndItsCountdown)
{
    SendArena(2, B(3) + W(45) + B(2));
    EXPECT_EQ(Act().ArenaNumber, 3);
    EXPECT_FLOAT_EQ(Act().ArenaEntryCountDown, 45.f);
    EXPECT_EQ(Act().ArenaState, 2);
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.JQ_ArenaMsg 3 ", "update ZKGUI.ZK_NewSmallMap 6"}));
}

TEST_F(ArenaNet, TheRosterKeepsFortyEntriesAndRanksEachHalf)
{
    AddOwnPlayer(2);
    // The first half: keys 5, 9, 7 and the own role twice; the second half
    // from entry 20; five more past the forty.
    std::string Entries = Entry("甲", 5) + Entry("我自己", 9, 99, 0x01020304) + Entry("乙", 7);
    for (int i = 3; i < 20; i++)
        Entries += Entry("空", 0);
    Entries += Entry("丙", 1) + Entry("丁", 3) + Entry("我自己", 2);
    for (int i = 23; i < 45; i++)
        Entries += Entry("外", 0);
    SendArena(3, B(7) + B(2) + B(45) + Entries);

    const FTzActivity& A = Act();
    EXPECT_EQ(A.BattlefieldGroup, 2);
    EXPECT_STREQ(A.Roster[1].Name, "我自己");
    EXPECT_EQ(A.Roster[1].Value20, 99);
    EXPECT_EQ(A.Roster[1].Value16, 0x01020304u);
    EXPECT_EQ(A.Roster[1].Value22, 22);
    EXPECT_EQ(A.Roster[1].Value24, 24);
    EXPECT_EQ(A.Roster[1].Value28, 28);
    EXPECT_STREQ(A.Roster[39].Name, "外");
    // Keys 9, 7 and 5 put the own role first, then 乙 and 甲. The second half is sorted apart from
    // index 20 on, with keys 3, 2 and 1.
    EXPECT_EQ(std::string(A.Ranking[0].Name) + A.Ranking[1].Name + A.Ranking[2].Name, "我自己乙甲");
    EXPECT_EQ(std::string(A.Ranking[20].Name) + A.Ranking[21].Name + A.Ranking[22].Name, "丁我自己丙");
    // The numbers are the arena 7, a 1 for the matching group, and the own place counted from one
    // in the roster as sent: index 1 gives 2, then index 22 replaces it with 23. It is not the
    // rank, which would be 22.
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.JQ_Battlefield 無界戰場 7,1,23"})) << "the later place counts";
}

TEST_F(ArenaNet, TheRosterTellsTheGroupOnlyWhenItIsThePlayers)
{
    // Equal groups of 0 still give 0, so a match needs a group other than 0. The last number shown
    // is 0 because the own name is not in this roster.
    const struct
    {
        BYTE Sent, Own;
        const char* Shown;
    } Cases[] = {{2, 2, "1"}, {2, 3, "0"}, {0, 0, "0"}};
    FZkPlayer* Own = AddOwnPlayer(0);
    for (const auto& Case : Cases)
    {
        Clear();
        Own->BattlefieldGroup = Case.Own;
        SendArena(3, B(1) + B(Case.Sent) + B(1) + Entry("別人", 4));
        EXPECT_EQ(GUI->Log, Lines{std::string("open ZKGUI.JQ_Battlefield 無界戰場 1,") + Case.Shown + ",0"})
            << int(Case.Sent) << "/" << int(Case.Own);
    }
    // Without the own player the lists are kept and nothing opens.
    Mgr->SetMyPlayer(nullptr);
    Clear();
    SendArena(3, B(1) + B(1) + B(1) + Entry("新的", 4));
    EXPECT_STREQ(Act().Roster[0].Name, "新的");
    EXPECT_EQ(GUI->Log, Lines{});
}

TEST_F(ArenaNet, NamesAreCutToFourteenBytes)
{
    // A length of 20 reads 14 name bytes; the rest is read as the fields.
    SendArena(3, B(0) + B(0) + B(1) + B(20) + std::string(14, 'N') + W(20) + D(16) + W(22) + W(24) + W(26) +
                     B(28));
    EXPECT_STREQ(Act().Roster[0].Name, std::string(14, 'N').c_str());
    // Taking all 20 bytes as the name would swallow six bytes of the fields and leave 7 of the 13
    // they need.
    EXPECT_EQ(Act().Roster[0].RankKey, 26);
}

TEST_F(ArenaNet, TheTopListKeepsTenAndWhatItDoesNotCarry)
{
    // The message has no field for Kept, so this 9 has to survive, while the 77 below is replaced
    // by 102 from the third entry.
    Act().TopList[0].Kept[0] = 9;
    Act().TopList[2].Value15 = 77;
    std::string Entries;
    // Entry i holds a letter, 100 + i and i. Twelve are sent and ten kept, so the last one is J
    // with 109 and 9.
    for (int i = 0; i < 12; i++)
        Entries += Text(std::string(1, char('A' + i))) + W(100 + i) + B(i);
    SendArena(4, B(0) + B(12) + Entries);
    EXPECT_STREQ(Act().TopList[9].Name, "J");
    EXPECT_EQ(Act().TopList[9].Value15, 109);
    EXPECT_EQ(Act().TopList[9].Value21, 9);
    EXPECT_EQ(Act().TopList[0].Kept[0], 9);

    // A length of 18 reads 14 name bytes.
    SendArena(4, B(0) + B(1) + B(18) + std::string(14, 'Z') + W(5) + B(6));
    EXPECT_STREQ(Act().TopList[0].Name, std::string(14, 'Z').c_str());
    EXPECT_EQ(Act().TopList[2].Value15, 102) << "an entry past the count stays";
    EXPECT_EQ(GUI->Log, Lines{});
}

TEST_F(ArenaNet, ValuesMessageTimeBattlefieldByteAndStrongholds)
{
    // The second byte picks the value: 1 and 2 fill the two places checked below, and 3 leaves
    // both as they are, or a 500 would show.
    SendArena(5, B(0) + B(1) + W(300));
    SendArena(5, B(0) + B(2) + W(400));
    SendArena(5, B(0) + B(3) + W(500));
    EXPECT_EQ(Act().ArenaValues[0], 300);
    EXPECT_EQ(Act().ArenaValues[1], 400);
    SendArena(7, B(0) + B(12));
    EXPECT_FLOAT_EQ(Act().MessageTimeCountDown, 12.f);
    SendArena(9, B(5));
    EXPECT_EQ(Act().BattlefieldByte, 5);
    SendArena(6, B(1) + B(2) + B(3) + B(4) + B(5) + B(6));
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->ServerBattleFlags[5], 6);

    SendArena(10, B(2) + B(1) + B(11) + B(2) + B(12));
    // A further message adds to the lists instead of replacing them: the pairs (1, 11), (2, 12)
    // and (3, 13) end up as 1, 2, 3 in one list and 11, 12, 13 in the other.
    SendArena(10, B(1) + B(3) + B(13));
    ASSERT_EQ(Act().StrongholdList1.Num(), 3);
    ASSERT_EQ(Act().StrongholdList2.Num(), 3);
    EXPECT_EQ(Act().StrongholdList1(2), 3);
    EXPECT_EQ(Act().StrongholdList2(0), 11);
    SendArena(11, B(1) + B(11) + B(2) + B(12) + B(3) + B(13) + B(4) + B(14) + B(5) + B(15));
    EXPECT_EQ(Act().StrongholdStates1[4], 5);
    EXPECT_EQ(Act().StrongholdStates2[0], 11);
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.ZK_MessageTime  ", "update ZKGUI.JQ_Battlefield_Stronghold 1"}));
}

TEST_F(ArenaNet, TheDevilArenasSignUpStoresOnlyForResultOne)
{
    // Result 1 has to stay last. It alone stores arena 3, and each round first checks that the
    // number is still 0, which shows that the row before stored nothing. Results 4 and 1 still
    // call the hud, with an empty text.
    const struct
    {
        BYTE Result;
        Lines Shown;
    } Cases[] = {
        {0, {"hud 報名成功，等候配對 5"}},
        {2, {"hud 參加的場次已經開戰 5"}},
        {3, {"hud 參加的場次已結束 5"}},
        {4, {"hud  5"}},
        {5, {"hud 場次已滿 5"}},
        {6, {}},
        {1, {"hud  5", "open ZKGUI.JQ_DevilArenaMsg 3 ", "update ZKGUI.ZK_NewSmallMap 7"}},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        EXPECT_EQ(Act().DevilArenaNumber, 0) << int(Case.Result);
        SendArena(12, B(Case.Result) + B(3) + W(60));
        EXPECT_EQ(GUI->Log, Case.Shown) << int(Case.Result);
    }
    EXPECT_EQ(Act().DevilArenaNumber, 3);
    EXPECT_FLOAT_EQ(Act().DevilArenaEntryCountDown, 60.f);
}

TEST_F(ArenaNet, TheDevilArenasPageEndAndOpening)
{
    SendArena(13, B(4) + W(30));
    SendArena(13, B(5) + W(20));
    EXPECT_EQ(Act().DevilArenaPageFlag, 5);
    EXPECT_FLOAT_EQ(Act().DevilArenaPageCountDown, 20.f);

    // Values other than 0 are put in so that the reset by message 14, which has no payload, can be
    // seen.
    Act().DevilArenaNumber = 3;
    Act().DevilArenaEntryCountDown = 9.f;
    SendArena(14, "");
    EXPECT_EQ(Act().DevilArenaNumber, 0);
    EXPECT_FLOAT_EQ(Act().DevilArenaEntryCountDown, 0.f);

    // Number 9 is not in the data file and opens no box; 2 is found there and its name goes into
    // the text.
    SendArena(15, B(9));
    SendArena(15, B(2));
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.JQ_DevilArena  ", "update ZKGUI.ZK_NewSmallMap 7",
                               "close ZKGUI.JQ_DevilArenaMsg",
                               "open ZKGUI.ZK_MessageBox 無界群魔 - 魔王谷 可開始報名 "}));
}

TEST_F(ArenaNet, MessagesShortOfTheirFieldsCountsOrNamesAreDroppedBeforeAnythingIsApplied)
{
    // Rows fall short in three ways. A fixed field is cut or missing, as the WORD of 12 after one
    // byte; a count promises more than follows, as five pairs for 10 with eight bytes instead of
    // ten; or a name's length runs past the end, as 4 with just AB behind it.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {1, B(0)},
        {2, B(3) + W(45)},
        {3, B(1) + B(2)},
        {3, B(1) + B(2) + B(2) + Entry("甲", 1)},
        {3, B(1) + B(2) + B(1) + B(4) + "AB"},
        {4, B(0) + B(3) + Text("A") + W(1) + B(1) + Text("B") + W(2) + B(2)},
        {4, B(0) + B(1) + B(9) + "ABC"},
        {5, B(0) + B(1) + B(2)},
        {6, std::string(5, '\1')},
        {7, B(0)},
        {8, B(1)},
        {9, ""},
        {10, B(5) + std::string(8, '\1')},
        {11, std::string(9, '\1')},
        {12, B(1) + B(3) + B(60)},
        {13, B(1) + B(2)},
        {15, ""},
    };
    for (const auto& Case : Cases)
    {
        // Clears the memory of logged messages, since 3 and 4 come up several times and every row
        // has to produce its own line.
        ZkRcvForgetLoggedMessages();
        Clear();
        SendArena(Case.Sub, Case.Payload);
        EXPECT_EQ(Log.Lines, Lines{Dropped(Family, ZKMSG_Arena, Case.Sub, Case.Payload.size())})
            << int(Case.Sub);
        EXPECT_EQ(GUI->Log, Lines{}) << int(Case.Sub);
    }
    EXPECT_EQ(Acks(), 0u);
    const FTzActivity& A = Act();
    // Checked after the loop, so a part applied by any row would still show. The sum covers eight
    // fields at once.
    EXPECT_EQ(A.ArenaState + A.ArenaNumber + A.BattlefieldGroup + A.BattlefieldByte + A.DevilArenaNumber +
                  A.DevilArenaPageFlag + A.ArenaValues[0] + A.StrongholdStates1[0],
              0);
    EXPECT_EQ(A.StrongholdList1.Num(), 0);
    EXPECT_STREQ(A.Roster[0].Name, "");
    EXPECT_STREQ(A.TopList[0].Name, "");
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->ServerBattleFlags[0], 0);
}

TEST_F(ArenaNet, OtherSubIdsAndAScoreWithoutAPawnDoNothing)
{
    // These messages are long enough, so nothing is logged as dropped. The score of 50 has no pawn
    // to go to, and 0 and 16 lie just outside the sub IDs used above; 0 carries a payload that
    // would be a whole sign-up result, yet nothing is acknowledged.
    SendArena(8, W(50));
    SendArena(0, B(1) + B(1));
    SendArena(16, B(1) + B(1));
    EXPECT_EQ(GUI->Log, Lines{});
    EXPECT_EQ(Log.Lines, Lines{});
    EXPECT_EQ(Acks(), 0u);
}
} // namespace NetRcvArenaTestLocal
