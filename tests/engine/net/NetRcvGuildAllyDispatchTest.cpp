// The guild and alliance family's dispatcher: every sub id reaches its slot
// (or its member, the guild board, the dispatcher's own lines) or nothing;
// the handlers not built yet are logged once; the own lines of subs 83, 119
// and 230.
#include "../ui/ChatFixture.h"
#include "RcvLogLines.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace NetRcvGuildAllyDispatchTestLocal
{
// Keeps the slots the dispatcher calls, in order; the coffer's as
// 20,000 + its sub id.
class FSlotRecorder : public FZKNetRcv
{
public:
    // Holds a number for each slot call, so a test can tell a missing call from a wrong one or a
    // double one.
    std::vector<int> Seen;
    // None of the overrides calls its base, so only the routing is exercised and the payload is
    // never read here. The number each one stores is the slot number that SlotOfSub uses, not the
    // sub id; the two must be changed together.
    void Rcv_Guild_All(const char*) override { Seen.push_back(1); }
    void Rcv_Guild_New(const char*) override { Seen.push_back(2); }
    void Rcv_Guild_Delete(const char*) override { Seen.push_back(3); }
    void Rcv_Guild_GuildAllyRelation(const char*) override { Seen.push_back(4); }
    void Rcv_Guild_ApplyBrandNewResult(const char*) override { Seen.push_back(5); }
    void Rcv_Guild_DisbandResult(const char*) override { Seen.push_back(6); }
    void Rcv_Guild_InviteResult(const char*) override { Seen.push_back(7); }
    void Rcv_Guild_InviteJoin(const char*) override { Seen.push_back(8); }
    void Rcv_Guild_Expel(const char*) override { Seen.push_back(9); }
    void Rcv_Guild_Resign(const char*) override { Seen.push_back(10); }
    void Rcv_Guild_AlterBulletin(const char*) override { Seen.push_back(11); }
    // Here slot numbers and sub ids part: slot 12 is reached by sub 13, and sub 12 is ignored.
    void Rcv_Guild_LevelUp(const char*) override { Seen.push_back(12); }
    void Rcv_Guild_CoferTitle(const char*) override { Seen.push_back(13); }
    void Rcv_Guild_CoferRank(const char*) override { Seen.push_back(14); }
    void Rcv_Guild_Abdicate(const char*) override { Seen.push_back(15); }
    // There is no slot 16 in this class or in SlotOfSub; sub 16 belongs to slot 15. The numbers 25
    // and 85 are left out in the same way.
    void Rcv_Guild_RoleGuildDatum(const char*) override { Seen.push_back(17); }
    void Rcv_Guild_PartDatum(const char*) override { Seen.push_back(18); }
    void Rcv_Guild_BriefDatumUpdate(const char*) override { Seen.push_back(19); }
    // The one slot that gets an argument besides the payload. Storing it checks that the
    // dispatcher passes on the right kind: sub 21 must give 20,021, which cannot be confused with
    // slot 21, reached by sub 23.
    void Rcv_Guild_Coffer(BYTE Kind, const char*) override { Seen.push_back(20 * 1000 + Kind); }
    void Rcv_Guild_SOSResult(const char*) override { Seen.push_back(21); }
    void Rcv_Guild_MemberSOS(const char*) override { Seen.push_back(22); }
    void Rcv_RescureGuildMemberResult(const char*) override { Seen.push_back(23); }
    void Rcv_BuyGuildSOSResult(const char*) override { Seen.push_back(24); }
    void Rcv_GuildChallengeState(const char*) override { Seen.push_back(26); }
    void Rcv_GuildChallengeSignUpResult(const char*) override { Seen.push_back(27); }
    void Rcv_GuildChallengeGameResult(const char*) override { Seen.push_back(28); }
    void Rcv_GuildChallengeSignInResult(const char*) override { Seen.push_back(29); }
    void Rcv_GuildChallengeSeverArrange(const char*) override { Seen.push_back(30); }
    void Rcv_GuildChallengeCountDownMsg(const char*) override { Seen.push_back(31); }
    void Rcv_GuildChallengeStartFightInfo(const char*) override { Seen.push_back(32); }
    void Rcv_GuildChallengeInsFightInfo(const char*) override { Seen.push_back(33); }
    void Rcv_GuildChallengeSwitchToDeath(const char*) override { Seen.push_back(34); }
    void Rcv_GuildChallengeGetReward(const char*) override { Seen.push_back(35); }
    void Rcv_GuildChallengeCountToStart(const char*) override { Seen.push_back(36); }
    void Rcv_GuildChallengeSomeoneBeKilled(const char*) override { Seen.push_back(37); }
    void Rcv_GuildChallengeWinWithoutBattle(const char*) override { Seen.push_back(38); }
    void Rcv_GuildChallengeLoseWithoutBattle(const char*) override { Seen.push_back(39); }
    // No row of SlotOfSub has slot 40, so a call to this handler from any sub id makes the routing
    // test fail. It is overridden so that such a call would be seen.
    void Rcv_GuildChallengeQualified(const char*) override { Seen.push_back(40); }
    void Rcv_GuildChallengeBetMoneyResult(const char*) override { Seen.push_back(41); }
    void Rcv_GuildChallengeUpdateBetInfo(const char*) override { Seen.push_back(42); }
    void Rcv_GuildChallengeGetExtraPrice(const char*) override { Seen.push_back(43); }
    void Rcv_GuildAppointmentGetReward(const char*) override { Seen.push_back(44); }
    void Rcv_GuildAppointmentState(const char*) override { Seen.push_back(45); }
    void Rcv_GuildAppointmentInvitation(const char*) override { Seen.push_back(46); }
    void Rcv_GuildAppointmentSignInNotice(const char*) override { Seen.push_back(47); }
    void Rcv_GuildAppointmentLoseWithoutBattle(const char*) override { Seen.push_back(48); }
    // From here the alliance challenge slots do not follow the order of their sub ids: slot 57
    // belongs to sub 160 but slot 64 to sub 159, and slot 66 to sub 166 but slot 65 to sub 169.
    void Rcv_AllyChallengeState(const char*) override { Seen.push_back(49); }
    void Rcv_AllyChallengeSignUpResult(const char*) override { Seen.push_back(50); }
    void Rcv_AllyChallengeGameResult(const char*) override { Seen.push_back(51); }
    void Rcv_AllyChallengeSignInResult(const char*) override { Seen.push_back(52); }
    void Rcv_AllyChallengeSeverArrange(const char*) override { Seen.push_back(53); }
    void Rcv_AllyChallengeCountDownMsg(const char*) override { Seen.push_back(54); }
    void Rcv_AllyChallengeStartFightInfo(const char*) override { Seen.push_back(55); }
    void Rcv_AllyChallengeInsFightInfo(const char*) override { Seen.push_back(56); }
    void Rcv_AllyChallengeSwitchToDeath(const char*) override { Seen.push_back(57); }
    void Rcv_AllyChallengeGetReward(const char*) override { Seen.push_back(58); }
    void Rcv_AllyChallengeCountToStart(const char*) override { Seen.push_back(59); }
    void Rcv_AllyChallengeWinWithoutBattle(const char*) override { Seen.push_back(60); }
    void Rcv_AllyChallengeLoseWithoutBattle(const char*) override { Seen.push_back(61); }
    void Rcv_AllyChallengeFlagMsg(const char*) override { Seen.push_back(62); }
    void Rcv_AllyChallengeUpdateFlag(const char*) override { Seen.push_back(63); }
    void Rcv_AllyChaEvaluateData(const char*) override { Seen.push_back(64); }
    void Rcv_AllyChallengeUpdatePointInfo(const char*) override { Seen.push_back(65); }
    void Rcv_AllyChallengeFinalList(const char*) override { Seen.push_back(66); }
    void Rcv_AllyChallengeSecPassedStart(const char*) override { Seen.push_back(67); }
    // Like slot 40, this one has no row in SlotOfSub: no sub id is expected to reach it. Sub 119,
    // which carries the stage's time left, is checked separately by what it does.
    void Rcv_GuildGoThroughStageLeftTime(const char*) override { Seen.push_back(68); }
    void Rcv_AllyGoThroughStageLeftTime(const char*) override { Seen.push_back(69); }
    void Rcv_Ally_All(const char*) override { Seen.push_back(70); }
    void Rcv_Ally_New(const char*) override { Seen.push_back(71); }
    void Rcv_Ally_Delete(const char*) override { Seen.push_back(72); }
    void Rcv_Ally_ApplyBrandNewResult(const char*) override { Seen.push_back(73); }
    void Rcv_Ally_DisbandResult(const char*) override { Seen.push_back(74); }
    void Rcv_Ally_InviteResult(const char*) override { Seen.push_back(75); }
    void Rcv_Ally_InviteJoin(const char*) override { Seen.push_back(76); }
    void Rcv_Ally_Expel(const char*) override { Seen.push_back(77); }
    void Rcv_Ally_Resign(const char*) override { Seen.push_back(78); }
    void Rcv_Ally_AlterBulletin(const char*) override { Seen.push_back(79); }
    void Rcv_Ally_Bulletin(const char*) override { Seen.push_back(80); }
    void Rcv_Ally_LevelUp(const char*) override { Seen.push_back(81); }
    void Rcv_Ally_CoferTitle(const char*) override { Seen.push_back(82); }
    void Rcv_Ally_CoferRank(const char*) override { Seen.push_back(83); }
    void Rcv_Ally_Abdicate(const char*) override { Seen.push_back(84); }
    void Rcv_Ally_RoleAllyDatum(const char*) override { Seen.push_back(86); }
    void Rcv_Ally_PartDatum(const char*) override { Seen.push_back(87); }
    void Rcv_Ally_BriefDatumUpdate(const char*) override { Seen.push_back(88); }
    void Rcv_Ally_Donate(const char*) override { Seen.push_back(89); }
    void Rcv_Ally_GetFlag(const char*) override { Seen.push_back(90); }
    void Rcv_Ally_UpLoadFlag(const char*) override { Seen.push_back(91); }
    void Rcv051_81_DonateMsg(const char*) override { Seen.push_back(92); }
    void Rcv051_82_WarehousePower(const char*) override { Seen.push_back(93); }
    void Rcv051_85_WarehousePower(const char*) override { Seen.push_back(94); }
    void Rcv_AWH_StoreMoney(const char*) override { Seen.push_back(95); }
    void Rcv_AWH_TakeOutMoney(const char*) override { Seen.push_back(96); }
    void Rcv_AWH_StoreItem(const char*) override { Seen.push_back(97); }
    void Rcv_AWH_TakeOutItem(const char*) override { Seen.push_back(98); }
};

class GuildAllyDispatch : public ChatTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the capture starts, so lines logged during its own
        // set-up are not counted as the dispatcher's.
        ChatTest::SetUp();
        Log.Capture();
    }
    void TearDown() override
    {
        // Undone in reverse order: the capture ends before the base fixture is torn down.
        Log.Release();
        ChatTest::TearDown();
    }
    void Send(FZKNetRcv& Rcv, BYTE Sub, const std::string& Payload)
    {
        // Calls the dispatcher directly with a built packet. Rcv is taken by reference, so a
        // recorder's overrides stay in force; taking it by value would slice them off and run the
        // real handlers.
        FSMessagePacket P = Packet(ZKMSG_GuildAlly, Sub, Payload);
        Rcv.Rcv_GuildAlly(P);
    }
    FRcvLogLines Log;
};

// The slot each sub id reaches, as the handler table numbers them.
std::map<int, int> SlotOfSub()
{
    // Written from slot to sub ids because some slots serve two: slot 28 is reached by both 109
    // and 113. A slot that is missing here, such as 40 or 68, is expected to stay unused.
    const std::vector<std::pair<int, std::vector<int>>> Table = {
        {1, {1}},         {2, {2}},    {3, {3}},         {4, {4}},         {5, {5}},
        {6, {6}},         {7, {7}},    {8, {8}},         {9, {9}},         {10, {10}},
        {11, {11}},       {12, {13}},  {13, {14}},       {14, {15}},       {15, {16}},
        {17, {17}},       {18, {18}},  {19, {19}},       {21, {23}},       {22, {24}},
        {23, {25}},       {24, {26}},  {26, {111}},      {27, {112}},      {28, {109, 113}},
        {29, {105, 114}}, {30, {115}}, {31, {116}},      {32, {106, 117}}, {33, {107, 118}},
        {34, {97, 120}},  {35, {121}}, {36, {108, 122}}, {37, {98, 123}},  {38, {110, 124}},
        {39, {125}},      {41, {127}}, {42, {128}},      {43, {129}},      {44, {99}},
        {45, {104}},      {46, {101}}, {47, {103}},      {48, {100}},      {49, {151}},
        {50, {152}},      {51, {153}}, {52, {154}},      {53, {155}},      {54, {156}},
        {55, {157}},      {56, {158}}, {57, {160}},      {58, {161}},      {59, {162}},
        {60, {164}},      {61, {165}}, {62, {167}},      {63, {168}},      {64, {159}},
        {65, {169}},      {66, {166}}, {67, {170}},      {69, {130}},      {70, {51}},
        {71, {52}},       {72, {53}},  {73, {54}},       {74, {55}},       {75, {56}},
        {76, {57}},       {77, {58}},  {78, {59}},       {79, {60}},       {80, {61}},
        {81, {62}},       {82, {63}},  {83, {64}},       {84, {65}},       {86, {66}},
        {87, {67}},       {88, {68}},  {89, {72}},       {90, {78}},       {91, {79}},
        {92, {81}},       {93, {82}},  {94, {85}},       {95, {70}},       {96, {71}},
        {97, {73}},       {98, {74}},
    };
    std::map<int, int> Of;
    // Turns the table round so that it can be looked up by sub id. A sub id entered under two
    // slots would silently keep the later one, so each may stand in the table once.
    for (const auto& [Slot, Subs] : Table)
        for (int Sub : Subs)
            Of[Sub] = Slot;
    // The two coffer subs share one slot and differ only in the kind passed on, so they get the
    // recorder's numbers and not a row in the table.
    Of[21] = 20 * 1000 + 21;
    Of[22] = 20 * 1000 + 22;
    return Of;
}

// The sub ids of nothing at all: no slot, member, board or own lines.
const std::set<int> Ignored = []
{
    // Filled once, before any test runs. Subs 27 to 43, 80, 83, 86 to 88, 119, 230 and 231 are
    // neither here nor in SlotOfSub: the slot test expects no slot for them, but they are not
    // silent, so they must not be added here.
    std::set<int> S = {0, 12, 20, 69, 84, 102, 126, 163};
    for (int i = 44; i <= 50; i++)
        S.insert(i);
    for (int i : {75, 76, 77})
        S.insert(i);
    for (int i = 89; i <= 96; i++)
        S.insert(i);
    for (int i = 131; i <= 150; i++)
        S.insert(i);
    for (int i = 171; i <= 229; i++)
        S.insert(i);
    for (int i = 232; i <= 255; i++)
        S.insert(i);
    return S;
}();

TEST_F(GuildAllyDispatch, EverySubIDReachesItsSlotOrNothing)
{
    const std::map<int, int> Slots = SlotOfSub();
    // Goes through each value a sub id byte can have, so a newly routed sub id fails here until
    // SlotOfSub has it.
    for (int Sub = 0; Sub < 256; Sub++)
    {
        // A fresh recorder for each sub id, so that Seen holds the calls of this one message
        // alone.
        FSlotRecorder Rcv;
        Send(Rcv, BYTE(Sub), std::string(64, '\0'));
        const auto Found = Slots.find(Sub);
        // Compares the whole list, so a slot called twice, or a second slot called as well, fails
        // just like a wrong one. Sub ids without a slot must leave it empty.
        EXPECT_EQ(Rcv.Seen, Found == Slots.end() ? std::vector<int>{} : std::vector<int>{Found->second})
            << "sub " << Sub;
    }
}

TEST_F(GuildAllyDispatch, IgnoredSubIDsShowLogAndSendNothing)
{
    FZKNetRcv Rcv;
    // The payload is filled with ones on purpose: a zero can mean that there is nothing to show,
    // as it does for sub 119, and would hide a sub id that is routed after all.
    for (int Sub : Ignored)
        Send(Rcv, BYTE(Sub), std::string(64, '\x01'));
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(Net->Calls.empty());
}

// Every routed sub id has its handler now: none is logged as not handled.
TEST_F(GuildAllyDispatch, NoRoutedSubIsLoggedAsNotHandled)
{
    FZKNetRcv Rcv;
    // Empty payloads are enough, because only the word "unhandled" counts against a sub id. Lines
    // about messages dropped as too short may appear and are passed over.
    for (int Sub = 1; Sub <= 255; Sub++)
        Send(Rcv, BYTE(Sub), "");
    for (const std::string& Line : Log.Lines)
        EXPECT_EQ(Line.find("unhandled"), std::string::npos) << Line;
}

TEST_F(GuildAllyDispatch, StageTimeLeftCountsDownAtOneMinuteAndTellsTheMinutesFromTwo)
{
    FZKNetRcv Rcv;
    // Zero minutes neither shows a text nor starts the count-down.
    Send(Rcv, 119, Le(0, 2));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_FALSE(Mgr->m_FTzActivity->isCounting());
    // One minute starts the picture's count-down in the activity manager and not a text, which is
    // why the GUI log stays empty.
    Send(Rcv, 119, Le(1, 2));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Mgr->m_FTzActivity->bCountDownPicture);
    // The picture's count-down shows its first digit a full second.
    EXPECT_NEAR(Mgr->m_FTzActivity->CountDownLeft, 60.9f, 1e-4);
    // From two minutes on the time is told as text, with the number put into the line: 45 gives
    // 剩餘闖關時間45分.
    Send(Rcv, 119, Le(45, 2));
    EXPECT_EQ(GUI->Of("latest"), std::vector<std::string>{"latest 剩餘闖關時間45分 5"});
    // The minutes take two bytes, so a single byte is dropped and logged. The log line gives the
    // family as 51 and the payload's length as 1.
    Send(Rcv, 119, "\x01");
    EXPECT_EQ(Log.Lines,
              std::vector<std::string>{"UZKNetwork::Rcv_GuildAlly: message 51/119 of 1 bytes dropped"});
}

TEST_F(GuildAllyDispatch, WinningTreasureBoardKeepsOnlyTenScoresAndNoKinds)
{
    FTzActivity& Activity = *Mgr->m_FTzActivity;
    // Fills every entry with nines, so that one the message fails to reset shows up, including the
    // five past the ten sent.
    for (auto& Entry : Activity.GroupScoreBoard)
        Entry = {9, 9, 9};
    // Two words come before the scores, and the second, 321, becomes the player's own score. With
    // ten pairs of two words the payload is 4 + 10 * 4 = 44 bytes long.
    std::string Payload = Le(0xFFFF, 2) + Le(321, 2);
    for (int k = 0; k < 10; k++)
        Payload += Le(100 + k, 2) + Le(60000 + k, 2);
    FZKNetRcv Rcv;
    Send(Rcv, 230, Payload);
    EXPECT_EQ(Activity.getMyScore(), 321);
    // All 15 entries are checked: the first ten take the ID and score sent, the other five become
    // 0, and no entry keeps its old kind. The scores from 60000 up would turn negative if read as
    // signed words.
    for (int k = 0; k < 15; k++)
    {
        const auto& Entry = Activity.GroupScoreBoard[k];
        EXPECT_EQ(Entry.Kind, 0) << k;
        EXPECT_EQ(Entry.ID, k < 10 ? 100 + k : 0) << k;
        EXPECT_EQ(Entry.Score, k < 10 ? DWORD(60000 + k) : 0u) << k;
    }
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_WinningBao"),
              std::vector<std::string>{"update ZKGUI.JQ_WinningBao 0"});
    // One pair short: nothing changes.
    Send(Rcv, 230, Payload.substr(0, Payload.size() - 2));
    // The log was not cleared, so the count stays at 1 only if the short message refreshes
    // nothing.
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_WinningBao").size(), 1u);
}

TEST_F(GuildAllyDispatch, OwnLinesWithoutTheirManagersDoNothing)
{
    // The pointers are set to null after the delete, since that is the state the dispatcher has to
    // notice; a pointer to a deleted manager would look like a present one.
    delete Mgr->m_FTzActivity;
    Mgr->m_FTzActivity = nullptr;
    delete Mgr->m_FZkRoleMgr;
    Mgr->m_FZkRoleMgr = nullptr;
    FZKNetRcv Rcv;
    Send(Rcv, 119, Le(1, 2));
    // These are the full 44 bytes the board needs, so it is the absent manager and not a short
    // payload that stops it. The log staying empty confirms that nothing was dropped for its
    // length.
    Send(Rcv, 230, std::string(44, '\0'));
    Send(Rcv, 83, "");
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Log.Lines.empty());
}
} // namespace NetRcvGuildAllyDispatchTestLocal
