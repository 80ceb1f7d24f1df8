// The guild action messages through the receive handler: the orders in
// which the street battle's fields are kept, the point list's names, a
// point changing camp, the football goals, the player list, and messages
// too short for their fields or counts.
#include "ActivityNetFixture.h"

#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvGuildActionTestLocal
{
using namespace Wire;
using Lines = std::vector<std::string>;

// The family name that Dropped puts into the expected log line; it must match the receive
// handler's own text, or the last test fails for all its cases.
const char* const Family = "FZKNetRcv::RCV163(111)_GuildAction";

class GuildAction : public ActivityNetTest
{
protected:
    // Returns a reference into the live activity data, so each expectation reads what the latest
    // message left there, and a test can also plant old values through it.
    FGuildActionState& State() { return Act().GuildAction; }
};

TEST_F(GuildAction, TheStreetBattlesFieldsAreKeptInTheirStoredOrder)
{
    // After the four head bytes come three words, and they are not kept in the order sent: the
    // first word, 1, ends in TeamValues[2], the second in TeamValues[0] and the third in
    // TeamValues[1].
    SendGuildAction(2, Counting(4) + W(1) + W(2) + W(3));
    EXPECT_EQ(Bytes(State().StreetBattleHead, 4), Counting(4));
    EXPECT_EQ(State().TeamValues[0], 2);
    EXPECT_EQ(State().TeamValues[1], 3);
    EXPECT_EQ(State().TeamValues[2], 1);

    // The three nine-byte groups rotate after the 18 counted bytes: X is sent first but kept last,
    // with Y and Z moved up. That makes the 45 bytes compared, 18 + 3 * 9.
    SendGuildAction(3, Counting(18) + std::string(9, 'X') + std::string(9, 'Y') + std::string(9, 'Z'));
    EXPECT_EQ(Bytes(State().StreetBattleInfo, 45),
              Counting(18) + std::string(9, 'Y') + std::string(9, 'Z') + std::string(9, 'X'));

    // The marks sent as 1, 2, 3, 4 are kept as 2, 4, 3, 1, so only the third stays in its place.
    // The word after them overwrites TeamValues[2], which sub 2 had set to 1.
    SendGuildAction(9, B(1) + B(2) + B(3) + B(4) + W(500));
    EXPECT_EQ(Bytes(State().StreetBattleMarks, 4), B(2) + B(4) + B(3) + B(1));
    EXPECT_EQ(State().TeamValues[2], 500);

    // Writes the same head and the first two team values as sub 2, but here the two words are
    // swapped: 5 goes to TeamValues[1] and 6 to TeamValues[0].
    SendGuildAction(10, Counting(4, 20) + Counting(4, 90) + W(5) + W(6));
    EXPECT_EQ(Bytes(State().StreetBattleHead, 4), Counting(4, 20));
    EXPECT_EQ(State().TeamValues[0], 6);
    EXPECT_EQ(State().TeamValues[1], 5);

    SendGuildAction(1, Counting(24));
    EXPECT_EQ(Bytes(State().StreetBattleBlock, 24), Counting(24));
    // Nothing clears the log between the sends, so it holds what all five messages showed, in the
    // order they were sent.
    EXPECT_EQ(GUI->Log,
              (Lines{"update ZKGUI.JQ_ChinatownMassacre 0", "update ZKGUI.JQ_ChinatownMassacreInfo 0",
                     "update ZKGUI.JQ_ChinatownMassacreII 0", "open ZKGUI.JQ_ChinatownMassacre_Reloaded  ",
                     "update ZKGUI.JQ_ChinatownMassacre 0"}));
}

TEST_F(GuildAction, PhasesMarksMassacreAndDragon)
{
    // Three phases are renumbered when kept: 3 becomes 5, 4 becomes 3 and 5 becomes 4, while 1 and
    // 6 stay as sent. The first element spells out std::pair so that the bare braces after it take
    // the same type.
    for (const auto& [Sent, Kept] : {std::pair{3, 5}, {4, 3}, {5, 4}, {1, 1}, {6, 6}})
    {
        SendGuildAction(4, B(Sent));
        EXPECT_EQ(State().StreetBattlePhase, Kept) << Sent;
    }
    // Marks 1 to 4 clear M4, M1, M3, M2.
    for (const auto& [Mark, Cleared] : {std::pair{1, 3}, {2, 0}, {3, 2}, {4, 1}, {5, -1}})
    {
        // All four marks start at 9, so a cleared one shows as 0 and an untouched one as 9. Mark 5
        // is paired with -1, which equals no index, so all four must keep their 9.
        std::memset(State().StreetBattleMarks, 9, 4);
        SendGuildAction(11, B(Mark));
        for (int M = 0; M < 4; M++)
            EXPECT_EQ(State().StreetBattleMarks[M], M == Cleared ? 0 : 9) << Mark << " " << M;
    }
    // Kind 1 is kept in the first value and kind 7 in the second. 40000 does not fit a signed
    // 16-bit number, so the word has to be read as unsigned.
    SendGuildAction(8, B(1) + W(40000));
    SendGuildAction(8, B(7) + W(12));
    EXPECT_EQ(State().MassacreValues[0], 40000);
    EXPECT_EQ(State().MassacreValues[1], 12);
    Clear();
    SendGuildAction(7, B(2));
    EXPECT_EQ(State().DragonState, 2);
    EXPECT_EQ(GUI->Log, Lines{"open ZKGUI.JQ_DragonGate_GG  "});
}

TEST_F(GuildAction, ThePointListKeepsTenEntriesAndFourteenBytesOfEachName)
{
    // An old entry in the middle of the list, to show that a new list replaces what was there and
    // does not merge with it.
    State().PointList[5].Name = TEXT("舊的");
    State().PointList[5].Value = 9;
    // A 17-byte name, an entry without a name, then entries past the ten.
    std::string Payload = B(12) + Text("青雲堂的百貨大樓X") + W(300) + B(1) + B(0) + W(4) + B(2);
    // Starts at 2 because the payload already holds two entries; together they make the 12 that
    // the count byte announces, two more than are kept.
    for (int I = 2; I < 12; I++)
        Payload += Text("點") + W(I) + B(I);
    SendGuildAction(5, Payload);
    // Eight two-byte characters and the X make 17 bytes; 14 of them are seven whole characters.
    // The value 300 after the name is still right, so the three bytes cut off are skipped and not
    // read as the value.
    EXPECT_EQ(Big5(State().PointList[0].Name), "青雲堂的百貨大");
    EXPECT_EQ(State().PointList[0].Value, 300);
    EXPECT_EQ(State().PointList[0].Flag, 1);
    EXPECT_EQ(Big5(State().PointList[1].Name), "");
    EXPECT_EQ(State().PointList[1].Value, 4);
    EXPECT_EQ(State().PointList[9].Value, 9);
    EXPECT_EQ(Big5(State().PointList[5].Name), "點") << "emptied, then read";

    // A list of one entry blanks entry 5 again, so entries past the count are emptied. The player
    // list of sub 14 differs: there they stay.
    SendGuildAction(5, B(1) + Text("一") + W(1) + B(1));
    EXPECT_EQ(Big5(State().PointList[5].Name), "");
    EXPECT_EQ(State().PointList[5].Value, 0);
}

// The colour code of (R, G, B) as texts carry it.
FString Code(TCHAR R, TCHAR G, TCHAR Bl)
{
    // Character 27 starts the code and each colour component follows as one character. The 0 ends
    // the string, so a component of 0 would cut the code short; the texts below use 1 as their
    // lowest.
    const TCHAR C[] = {27, R, G, Bl, 0};
    return FString(C);
}

TEST_F(GuildAction, APointPassingToAnotherCampIsTold)
{
    const FString Plain = Code(255, 255, 1);
    const FString Tail = FString(TEXT("的所屬陣營變為"));
    // A changed owner byte is not always told: 10 to 40 and 0 to 10 show nothing, while 200 to 201
    // does. The camp's name and colour come from the new owner, such as 青雲堂 in red for 5.
    const struct
    {
        BYTE Point, From, To;
        FString Told; // empty: nothing
    } Cases[] = {
        {1, 10, 40, FString()},
        {2, 10, 60,
         FString(TEXT("黑琵旅館")) + Plain + Tail + Code(255, 255, 255) + TEXT("中立方") + Plain +
             TEXT("的了！")},
        {6, 200, 201,
         FString(TEXT("住宅東區")) + Plain + Tail + Code(64, 128, 255) + TEXT("飛虎幫") + Plain +
             TEXT("的了！")},
        {3, 201, 5,
         FString(TEXT("休憩廣場")) + Plain + Tail + Code(255, 1, 1) + TEXT("青雲堂") + Plain +
             TEXT("的了！")},
        {4, 0, 10, FString()},
        {5, 60, 60, FString()},
    };
    for (const auto& Case : Cases)
    {
        // Points are numbered from 1 in the message and from 0 in the array. The former owner is
        // planted first because the outcome depends on both the old and the new one.
        State().PointOwners[Case.Point - 1] = Case.From;
        Clear();
        GUI->HudTexts.clear();
        SendGuildAction(6, B(Case.Point) + B(Case.To));
        if (Case.Told.Len())
        {
            // Stops the test here if no text came, since the lines below read element 0.
            ASSERT_EQ(GUI->HudTexts.size(), 1u) << int(Case.Point);
            EXPECT_TRUE(GUI->HudTexts[0] == Case.Told) << Big5(GUI->HudTexts[0]);
            EXPECT_EQ(GUI->HudColours.at(0), FColor(255, 255, 255, 255));
            EXPECT_EQ(GUI->Log.at(0).substr(GUI->Log[0].size() - 2), " 3") << "for three seconds";
        }
        else
            EXPECT_TRUE(GUI->HudTexts.empty()) << int(Case.Point);
        // Both pages are refreshed and the owner is stored in every case, also when nothing is
        // told.
        EXPECT_EQ(GUI->Of("update"),
                  (Lines{"update ZKGUI.JQ_DragonGate_Info 0", "update ZKGUI.JQ_DragonGate_Massacre 0"}));
        EXPECT_EQ(State().PointOwners[Case.Point - 1], Case.To);
    }
    Clear();
    // Point 7 lies past the six points used above: no text is shown, but the pages are still
    // refreshed.
    SendGuildAction(6, B(7) + B(10));
    EXPECT_EQ(GUI->Log,
              (Lines{"update ZKGUI.JQ_DragonGate_Info 0", "update ZKGUI.JQ_DragonGate_Massacre 0"}));
}

TEST_F(GuildAction, AGoalIsToldForAScorerInViewAndScoredForTeamsOneAndTwo)
{
    FZkPlayer* Scorer = new FZkPlayer();
    // The cases find the scorer by this ID. No player has 9999, so that goal shows no text, yet
    // team 2 still gets its score.
    Scorer->RoleID = 8001;
    std::strcpy(Scorer->Name, "小明");
    Mgr->m_FZkRoleMgr->AddPlayer(Scorer);
    const std::string Told = "踢進了關鍵的一球，為";
    const struct
    {
        BYTE Team;
        DWORD RoleID;
        std::string Hud;
        // Running totals, not changes: scores carry over from one case to the next, so the order
        // of the cases matters.
        WORD Team1, Team2;
    } Cases[] = {
        {1, 8001, "hud 小明" + Told + "Vorn隊帶來了一分。足球重置於場中央。 3", 4, 0},
        {2, 9999, "", 4, 4},
        {0, 8001, "hud 小明" + Told + "帶來了一分。足球重置於場中央。 3", 4, 4},
        {3, 8001, "", 4, 4},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        // The word is the team's new score and not an amount to add: one goal message takes team 1
        // straight to 4.
        SendGuildAction(13, B(Case.Team) + W(4) + D(Case.RoleID) + B(0));
        Lines Expected{"update ZKGUI.JQ_Soccer 0"};
        if (!Case.Hud.empty())
            Expected.insert(Expected.begin(), Case.Hud);
        EXPECT_EQ(GUI->Log, Expected) << int(Case.Team);
        EXPECT_EQ(Act().TeamScores[0], Case.Team1);
        EXPECT_EQ(Act().TeamScores[1], Case.Team2);
    }
    // The score message sets both teams at once, replacing what the goals left.
    SendGuildAction(12, W(7) + W(8));
    EXPECT_EQ(Act().TeamScores[0], 7);
    EXPECT_EQ(Act().TeamScores[1], 8);
}

TEST_F(GuildAction, ThePlayerListCutsLongNamesAndReadsOnWhereTheCutEnds)
{
    std::memset(State().PlayerList[3].Name, 'Q', 14);
    State().PlayerList[3].Value = 33;
    // A 16-byte name: 14 are kept and its last two bytes are read as the
    // value.
    SendGuildAction(14, B(2) + B(16) + "ABCDEFGHIJKLMN" + W(0x0201) + Text("Bo") + W(7));
    EXPECT_STREQ(State().PlayerList[0].Name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(State().PlayerList[0].Value, 0x0201);
    EXPECT_STREQ(State().PlayerList[1].Name, "Bo");
    EXPECT_EQ(State().PlayerList[1].Value, 7);
    EXPECT_EQ(State().PlayerList[3].Value, 33) << "entries past the count stay";
    EXPECT_EQ(GUI->Log, Lines{});
}

TEST_F(GuildAction, MessagesShortOfTheirFieldsOrCountsAreDroppedAndLogged)
{
    // Most cases are one byte short, such as 23 of 24 bytes for sub 1 or 44 of 45 for sub 3. The
    // lists fail by their contents: a second entry without its flag, a 20-byte name with ten bytes
    // behind it, and a count of 3 with two entries.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {1, Counting(23)},
        {2, Counting(4) + W(1) + W(2) + B(3)},
        {3, Counting(44)},
        {4, ""},
        {5, B(2) + Text("一") + W(1) + B(1) + Text("二二二") + W(1)},
        {5, B(1) + B(20) + Counting(10)},
        {6, B(1)},
        {7, ""},
        {8, B(1) + B(2)},
        {9, Counting(5)},
        {10, Counting(11)},
        {11, ""},
        {12, W(1) + B(1)},
        {13, B(1) + W(2) + D(3)},
        {14, B(3) + Text("A") + W(1) + Text("B") + W(2)},
    };
    for (const auto& Case : Cases)
    {
        // Forgets which messages were already logged, because sub 5 comes twice and each case
        // expects a line of its own.
        ZkRcvForgetLoggedMessages();
        Clear();
        SendGuildAction(Case.Sub, Case.Payload);
        EXPECT_EQ(Log.Lines, Lines{Dropped(Family, 62, Case.Sub, Case.Payload.size())}) << int(Case.Sub);
        EXPECT_EQ(GUI->Log, Lines{}) << int(Case.Sub);
    }
    // The short lists began with whole entries, "一" for sub 5 and "A" with value 1 for sub 14.
    // Their fields are still empty, so a list must be found complete before its first entry is
    // stored.
    EXPECT_EQ(State().StreetBattlePhase, 0);
    EXPECT_EQ(State().PlayerList[0].Value, 0);
    EXPECT_EQ(Big5(State().PointList[0].Name), "");
    EXPECT_EQ(State().StreetBattleInfo[0], 0);
}
} // namespace NetRcvGuildActionTestLocal
