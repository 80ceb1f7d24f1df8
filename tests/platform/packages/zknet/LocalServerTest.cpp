// The local server's scenario, spoken to by a bare client on loopback with
// messages encoded by the send table.
#include <algorithm>

#include "LoopbackFixture.h"
#include "SampleBag.h"
#include "SampleItems.h"
#include "SampleQuests.h"

namespace LocalServerTestLocal
{
using namespace ZkTest;

// One message as received. The payload is a string with its own length, so zero bytes within it
// are kept and it can be compared whole.
struct FReply
{
    BYTE MainID;
    BYTE SubID;
    std::string Payload;
};

// A client that sends requests by the table and keeps every reply.
class FBareClient
{
public:
    // EXPECT is used because a constructor cannot hold gtest's ASSERT, which returns. Start need
    // not have finished connecting; the fixture pumps until Connected() says so.
    explicit FBareClient(int Port) { EXPECT_TRUE(Connection.Start(Loopback(Port))); }

    template <class... TArgs> void Send(ESendSlot Slot, TArgs... Args)
    {
        // The added zero keeps the array from being empty for a slot without arguments, such as
        // MapLoadDone. The arguments must stand in the order the send table has for the slot.
        const FSendArg Values[] = {FSendArg(Args)..., FSendArg(0)};
        ASSERT_TRUE(ZkEncodeSend(ZkSendSlot(Slot), Values, *Packet));
        Connection.Queue(*Packet);
    }
    void Poll()
    {
        // A close is only noted here and the waiting messages are still taken out below. Returning
        // at once would lose a reason that arrives together with the close, which the drop test
        // looks for.
        if (Connection.Poll() == FTcpConnection::PeerClosed)
            bClosed = true;
        // Packet is reused for each message and for sending, so the payload is copied out by its
        // length before the next call overwrites it.
        while (Connection.NextMessage(*Packet))
            Replies.push_back({Packet->MainID, Packet->SubID, std::string(Packet->Payload, Packet->Length)});
    }
    bool Connected() const { return Connection.GetState() == FTcpConnection::Open; }

    std::vector<FReply> Replies;
    // Stays set once the peer has closed; no code resets it.
    bool bClosed = false;

private:
    FTcpConnection Connection;
    std::unique_ptr<FSMessagePacket> Packet = std::make_unique<FSMessagePacket>();
};

class LocalServerIntegrationTest : public LoopbackTest
{
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        Client = std::make_unique<FBareClient>(Server->GetPort());
        // Waits for both ends: the client may see an open connection before the server has taken
        // it in.
        ASSERT_TRUE(Pump([&] { return Client->Connected() && Server->ConnectionCount() == 1; }));
    }
    // Drives the server and this client in turn until Done holds. The result tells whether it did
    // before Limit ran out, so tests that need the condition assert it.
    bool Pump(const std::function<bool()>& Done, int Limit = 2000)
    {
        return PumpUntil(
            Done, [&] { Client->Poll(); }, Limit);
    }
    // Lets the line settle where nothing is to arrive.
    void Settle()
    {
        // The condition never holds, so the whole limit is used up. Needed wherever a test claims
        // that no reply comes, as checking at once would pass before the server had answered.
        Pump([] { return false; }, 100);
    }
    bool RepliesReach(size_t Count)
    {
        // At least Count, counted since Replies was last cleared; a test that needs an exact
        // number checks it separately.
        return Pump([&] { return Client->Replies.size() >= Count; });
    }
    void LogIn()
    {
        Client->Send(ESendSlot::Login, IDField("tester").data(), ScrambledPassword("Secret1").data());
        // The acceptance and the role list both have to be in before clearing, or a late one would
        // be taken for the answer to the next request.
        ASSERT_TRUE(RepliesReach(2));
        Client->Replies.clear();
    }

    std::unique_ptr<FBareClient> Client;
};

// The role records of a role list reply, by their slot bytes and names.
std::vector<std::pair<int, std::string>> Roles(const FReply& List)
{
    // The payload is a count byte, then records of ZK_ROLE_RECORD bytes. In a record, byte 0 is
    // the slot, byte 5 the name's length, and the name starts at byte 6. The second record thus
    // begins at 1 + ZK_ROLE_RECORD. Lengths go through BYTE so that values above 127 do not turn
    // negative.
    std::vector<std::pair<int, std::string>> Out;
    const int Count = static_cast<BYTE>(List.Payload[0]);
    // An empty payload reads as count 0 from the string's terminator and fails here, as 1 byte is
    // the least.
    EXPECT_EQ(List.Payload.size(), 1u + Count * ZK_ROLE_RECORD);
    for (int i = 0; i < Count; i++)
    {
        const std::string Record = List.Payload.substr(1 + i * ZK_ROLE_RECORD, ZK_ROLE_RECORD);
        Out.push_back({Record[0], Record.substr(6, static_cast<BYTE>(Record[5]))});
    }
    return Out;
}

TEST_F(LocalServerIntegrationTest, AnAcceptedLoginIsAnsweredWithTheRoleList)
{
    // The password is in capitals here and mixed in LogIn; both are accepted, so case does not
    // count.
    Client->Send(ESendSlot::Login, IDField("tester").data(), ScrambledPassword("SECRET1").data());
    ASSERT_TRUE(RepliesReach(2));
    EXPECT_EQ(Client->Replies[0].MainID, ZKMSG_Login);
    EXPECT_EQ(Client->Replies[0].SubID, LOGIN_Accepted);
    EXPECT_EQ(Client->Replies[0].Payload, "");
    const FReply& List = Client->Replies[1];
    EXPECT_EQ(List.SubID, LOGIN_RoleList);
    ASSERT_EQ(Roles(List), (std::vector<std::pair<int, std::string>>{{1, "Hero"}}));
    // Skips the count byte, so the offsets below are from the start of the first record.
    const std::string Record = List.Payload.substr(1);
    EXPECT_EQ(static_cast<BYTE>(Record[41]), 12); // level
    EXPECT_EQ(Record[197], 2);                    // faction
}

TEST_F(LocalServerIntegrationTest, ARefusedLoginGetsResultOne)
{
    // A wrong password, one that lacks its last character, an unknown ID and a password given with
    // another ID. All get the same single byte, so the reply does not say which part was wrong.
    // They share one connection, which a refusal must therefore leave open.
    const std::pair<std::string, std::string> Cases[] = {
        {"tester", "wrong12"}, {"tester", "secret"}, {"nobody", "Secret1"}, {"other", "Secret1"}};
    for (const auto& [ID, Password] : Cases)
    {
        Client->Replies.clear();
        Client->Send(ESendSlot::Login, IDField(ID).data(), ScrambledPassword(Password).data());
        ASSERT_TRUE(RepliesReach(1)) << ID << "/" << Password;
        EXPECT_EQ(Client->Replies[0].SubID, LOGIN_Result);
        EXPECT_EQ(Client->Replies[0].Payload, "\x01");
    }
}

TEST_F(LocalServerIntegrationTest, ThePasswordNeverReachesTheServerLog)
{
    Client->Send(ESendSlot::Login, IDField("tester").data(), ScrambledPassword("Secret1").data());
    ASSERT_TRUE(RepliesReach(2));
    // Without a line in the log the loop below would pass having checked nothing.
    ASSERT_FALSE(ServerLog.empty());
    for (const std::string& Line : ServerLog)
    {
        // Both spellings are looked for, since the password is compared without regard to case and
        // might be logged in lower case.
        EXPECT_EQ(Line.find("Secret1"), std::string::npos) << Line;
        EXPECT_EQ(Line.find("secret1"), std::string::npos) << Line;
    }
}

TEST_F(LocalServerIntegrationTest, RoleCreationAddsTheRoleOrGivesItsResult)
{
    LogIn();
    struct FCase
    {
        BYTE Slot;
        const char* Name;
        int SubID;
        BYTE Result;
    };
    // The order matters: the first three must be refused without using up slot 2, or the last
    // could not create its role there. Slot 1 already belongs to Hero.
    const FCase Cases[] = {
        {2, "Taken", LOGIN_CreateResult, CREATE_NameTaken},
        {2, "", LOGIN_CreateResult, CREATE_NameInvalid},
        {1, "Fresh", LOGIN_CreateResult, CREATE_SlotTaken},
        {2, "Fresh", LOGIN_RoleList, 0},
    };
    for (const FCase& C : Cases)
    {
        Client->Replies.clear();
        // The arguments after the name are the same for all cases, so only slot and name decide
        // the result.
        Client->Send(ESendSlot::CreateRole, C.Slot, C.Name, 1, 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 1, 1, 1);
        ASSERT_TRUE(RepliesReach(1)) << C.Name;
        EXPECT_EQ(Client->Replies[0].SubID, C.SubID) << C.Name;
        if (C.SubID == LOGIN_CreateResult)
        {
            // at() throws on an empty payload and so fails the test, where [] would read the
            // terminator as result 0.
            EXPECT_EQ(static_cast<BYTE>(Client->Replies[0].Payload.at(0)), C.Result) << C.Name;
        }
    }
    // Replies was cleared at the start of the last case, so its first entry is the new role list.
    EXPECT_EQ(Roles(Client->Replies[0]),
              (std::vector<std::pair<int, std::string>>{{1, "Hero"}, {2, "Fresh"}}));
}

TEST_F(LocalServerIntegrationTest, ChoosingAShownRoleEntersTheWorld)
{
    Client->Send(ESendSlot::SelectRole, 1);
    Settle(); // before the login the choice is ignored
    EXPECT_TRUE(Client->Replies.empty());

    LogIn();
    Client->Send(ESendSlot::SelectRole, 3); // an empty slot
    Client->Send(ESendSlot::SelectRole, 1);
    // The choice of the empty slot went out first; had it been answered, the first reply would not
    // be the role's entry or a second entry would be counted below.
    ASSERT_TRUE(RepliesReach(1));
    EXPECT_EQ(Client->Replies[0].SubID, LOGIN_EnterWorld);
    // The fixed parts, the worn coat's and the sample bag's records of 21
    // bytes.
    EXPECT_EQ(Client->Replies[0].Payload.size(), 119u + 21u * (1 + std::size(ZkSampleBag::Slots)));
    // The scenario's world-entry steps may follow; the empty slot entered
    // nothing.
    Settle();
    EXPECT_EQ(std::count_if(Client->Replies.begin(), Client->Replies.end(),
                            [&](const auto& R)
                            { return R.MainID == Client->Replies[0].MainID && R.SubID == LOGIN_EnterWorld; }),
              1);
}

TEST_F(LocalServerIntegrationTest, ADropSendsItsReasonAndEndsTheConnection)
{
    // 25 is 0x19, the one payload byte expected below.
    Server->DropAll(25);
    ASSERT_TRUE(Pump([&] { return Client->bClosed; }));
    ASSERT_EQ(Client->Replies.size(), 1u);
    EXPECT_EQ(Client->Replies[0].MainID, ZKMSG_SystemMisc);
    EXPECT_EQ(Client->Replies[0].SubID, SYSTEM_DisconnectReason);
    EXPECT_EQ(Client->Replies[0].Payload, "\x19");
    EXPECT_EQ(Server->ConnectionCount(), 0);
}

TEST(LocalServerConfig, LinesThatAreNotUnderstoodNameTheirLine)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"[Account]\nID=a\nRole=4,Name,1,0,1\n", "line 3"},
        {"[Account]\nRole=1,,1,0,1\n", "line 2"},
        {"[Server]\nPasswordKey=0x10000\n", "line 2"},
        {"[Server]\nColour=red\n", "line 2"},
        {"[Account]\nPassword\n", "line 2"},
    };
    for (const auto& [Text, Where] : Cases)
    {
        // Made anew for each case, so nothing parsed from an earlier text can influence the next.
        FServerConfig Config;
        std::string Error;
        EXPECT_FALSE(ParseServerConfig(Text, Config, Error)) << Text;
        EXPECT_NE(Error.find(Where), std::string::npos) << Error;
    }
    FServerConfig Config;
    std::string Error;
    ASSERT_TRUE(ParseServerConfig(std::string(GScenario) + "[Server]\nPasswordKey=0x1234\n", Config, Error))
        << Error;
    ASSERT_EQ(Config.Accounts.size(), 2u);
    EXPECT_EQ(Config.Accounts[0].Roles.at(0).Name, "Hero");
    EXPECT_EQ(Config.PasswordKey[0], 0x34); // low byte first
    EXPECT_EQ(Config.PasswordKey[1], 0x12);
}

// After the map-load report two players enter together (the first dressed
// and armed, the second riding), the first walks and stops, the second
// leaves, in that order and spread over seconds.
TEST_F(LocalServerIntegrationTest, OtherPlayersEnterWalkStopAndLeaveAfterTheMapLoads)
{
    LogIn();
    Client->Send(ESendSlot::SelectRole, 1);
    ASSERT_TRUE(RepliesReach(1));
    Client->Send(ESendSlot::MapLoadDone);
    const auto Sent = [&](BYTE Main, BYTE Sub)
    {
        // Gives the first match, or end(). The iterators point into Replies, which may move when
        // it grows, so those kept below are taken only after the pumping is over.
        return std::find_if(Client->Replies.begin(), Client->Replies.end(),
                            [&](const FReply& R) { return R.MainID == Main && R.SubID == Sub; });
    };
    // Waits for the leaving, the last of the steps; the longer limit covers the pauses between
    // them.
    ASSERT_TRUE(Pump([&] { return Sent(ZKMSG_AreaInfo, 2) != Client->Replies.end(); }, 8000));
    const auto Enter = Sent(ZKMSG_AreaInfo, 3);
    const auto Walk = Sent(ZKMSG_Move, 1);
    const auto Stop = Sent(ZKMSG_Move, 3);
    const auto Leave = Sent(ZKMSG_AreaInfo, 2);
    // Iterator order is the order of arrival. Leave is known to be found, so a missing step, being
    // end(), could not come before it and would fail here too.
    ASSERT_TRUE(Enter < Walk && Walk < Stop && Stop < Leave);

    // Two records of 80 bytes, each with its status count.
    ASSERT_EQ(Enter->Payload.size(), 2u + 2 * 81);
    // Low byte first: bytes 0x34 0x12 give 0x1234. Without the casts a byte above 127 would be
    // sign-extended and spoil the high half.
    const auto Word = [](const std::string& Bytes, size_t At)
    { return static_cast<WORD>(static_cast<BYTE>(Bytes[At]) | static_cast<BYTE>(Bytes[At + 1]) << 8); };
    // After 2 leading bytes the first record takes bytes 2 to 81 and its status count byte 82, so
    // the second starts at 83. The total is 2 + 2 * 81 = 164.
    const std::string Walker = Enter->Payload.substr(2, 80), Rider = Enter->Payload.substr(83, 80);
    EXPECT_EQ(Word(Walker, 16), ZkSampleItems::Sword);
    // Worn items are words from byte 16 on, so the garment, at index 4, is at byte 24.
    EXPECT_EQ(Word(Walker, 16 + 2 * 4), ZkSampleItems::Garment);
    EXPECT_EQ(Walker[56], 1) << "the sword is drawn";
    EXPECT_EQ(Word(Walker, 58), 0);
    EXPECT_EQ(Word(Rider, 58), ZkSampleItems::Mount);
    // The first four bytes of an entry record identify the player. Walk and stop must carry the
    // first player's; the leave message is nothing but the second's.
    EXPECT_EQ(Walk->Payload.substr(0, 4), Walker.substr(0, 4));
    EXPECT_EQ(Stop->Payload.substr(0, 4), Walker.substr(0, 4));
    EXPECT_EQ(Leave->Payload, Rider.substr(0, 4));
}

TEST_F(LocalServerIntegrationTest, TheMedicinesUseIsAnsweredOnceThenRefusedWithinItsDelay)
{
    LogIn();
    Client->Send(ESendSlot::SelectRole, 1);
    ASSERT_TRUE(RepliesReach(1));
    const auto Of = [&](BYTE Main, BYTE Sub)
    {
        // Payloads of one kind of message in order of arrival, with other replies between them
        // left out.
        std::vector<std::string> Out;
        for (const FReply& R : Client->Replies)
            if (R.MainID == Main && R.SubID == Sub)
                Out.push_back(R.Payload);
        return Out;
    };
    // The gift after the map loads: one record, then the source "show on
    // the HUD" and no NPC.
    Client->Send(ESendSlot::MapLoadDone);
    ASSERT_TRUE(Pump([&] { return !Of(ZKMSG_PlayerInfo, 2).empty(); }, 8000));
    const std::string Gift = Of(ZKMSG_PlayerInfo, 2)[0];
    ASSERT_EQ(Gift.size(), 2u + 21u + 5u);
    // The third byte is the first of the 21-byte record, its slot. The record ends at byte 22, so
    // the source is byte 23.
    EXPECT_EQ(Gift.substr(0, 3), std::string("\x01\x01") + char(ZkSampleBag::Gift.Slot));
    EXPECT_EQ(Gift[23], 2);

    // Drops the gift's record, which has the same ids as the changed slot's record counted below.
    Client->Replies.clear();
    const WORD Medicine = ZkSampleBag::Medicine;
    // Sent back to back, so the second use falls within the delay started by the first.
    Client->Send(ESendSlot::ItemCommand, 1, 1, 1, 0, Medicine, 0);
    Client->Send(ESendSlot::ItemCommand, 1, 1, 1, 0, Medicine, 0);
    Client->Send(ESendSlot::ItemCommand, 2, 2, 0, 0, Medicine, 5); // a pick-up: not a use
    ASSERT_TRUE(Pump([&] { return Of(ZKMSG_ItemMisc, 1).size() >= 2; }));
    // Two answers are already in; the wait gives a wrong third one, to the pick-up, time to show
    // up.
    Settle();
    // The length 2 is needed: the literal contains a zero byte, at which a plain conversion would
    // stop. The item's ID follows, low byte first.
    const std::string Used = std::string("\x02\x00", 2) + char(Medicine & 0xFF) + char(Medicine >> 8);
    EXPECT_EQ(Of(ZKMSG_ItemMisc, 1), (std::vector<std::string>{Used, "\x01\x06"}));
    // The slot's new record: one less of five.
    const std::vector<std::string> Changed = Of(ZKMSG_PlayerInfo, 2);
    // One record for two requests: the refused use must not take from the stack.
    ASSERT_EQ(Changed.size(), 1u);
    ASSERT_EQ(Changed[0].size(), 2u + 21u);
    EXPECT_EQ(Changed[0].substr(0, 3), "\x02\x01\x01");
    // Byte 2 is the slot, and the quantity lies 15 bytes after the one that follows it, at byte
    // 18.
    EXPECT_EQ(static_cast<BYTE>(Changed[0][3 + 15]), 4);
}

// The player's teleport to a team member: logged with the card and its bag
// slot (the sample bag carries the cards in a slot of their own).
TEST_F(LocalServerIntegrationTest, TheTeleportToATeamMemberIsLoggedWithTheCardsSlot)
{
    // Checks the sample data first: were the card moved to another slot, the request below would
    // no longer match the bag.
    EXPECT_TRUE(std::any_of(std::begin(ZkSampleBag::Slots), std::end(ZkSampleBag::Slots),
                            [](const ZkSampleBag::FBagSlot& S) {
                                return S.Slot == ZkSampleBag::TeleportCardSlot &&
                                       S.ItemID == ZkSampleBag::TeleportCard;
                            }));
    LogIn();
    Client->Send(ESendSlot::SelectRole, 1);
    ASSERT_TRUE(RepliesReach(1));
    Client->Send(ESendSlot::TeleportToTeamMember, 2001, ZkSampleBag::TeleportCardSlot,
                 ZkSampleBag::TeleportCard);
    const std::string Line = "teleport to team member 2001 with item " +
                             std::to_string(ZkSampleBag::TeleportCard) + " of bag slot " +
                             std::to_string(ZkSampleBag::TeleportCardSlot);
    // The log is the only evidence looked at, and the line has to match whole.
    EXPECT_TRUE(Pump([&] { return std::find(ServerLog.begin(), ServerLog.end(), Line) != ServerLog.end(); }));
}

// The quest road's answers: the villager's and the block's triggers stay
// unanswered until the quest request has given the role the quest's mark;
// then the villager's talk of the quest done, the block's HUD line, and the
// walker's call and shared quest.
TEST_F(LocalServerIntegrationTest, TheQuestAnswersWaitForTheQuestsMark)
{
    using namespace ZkSampleQuests;
    LogIn();
    Client->Send(ESendSlot::SelectRole, 1);
    ASSERT_TRUE(RepliesReach(1));
    const auto Subs = [&](BYTE Main)
    {
        std::vector<int> Out;
        for (const FReply& R : Client->Replies)
            if (R.MainID == Main)
                Out.push_back(R.SubID);
        return Out;
    };
    // The first reply of these ids (and of that first payload byte, when given).
    const auto Payload = [&](BYTE Main, BYTE Sub, int First = -1)
    {
        // A First below 0 takes any payload. It is compared with a char, so give it values below
        // 128 only. An empty result means no match or an empty payload.
        for (const FReply& R : Client->Replies)
            if (R.MainID == Main && R.SubID == Sub &&
                (First < 0 || (!R.Payload.empty() && R.Payload[0] == First)))
                return R.Payload;
        return std::string();
    };
    const auto Number = [](std::initializer_list<int> Bytes)
    {
        // Builds the bytes one by one, so zeros are kept; each value must already be cut to a
        // byte, as the & 0xFF and >> 8 below do.
        std::string Out;
        for (int B : Bytes)
            Out += static_cast<char>(B);
        return Out;
    };
    Client->Replies.clear();
    Client->Send(ESendSlot::EventTrigger, 3001, 2);
    Client->Send(ESendSlot::EventTriggerB, 1, 2);
    Settle();
    EXPECT_TRUE(Subs(ZKMSG_EventMisc).empty()) << "no answer before the mark";

    Client->Send(ESendSlot::GetQuest, QuestItemSlot, QuestItem);
    // Waits only for the event message. The mark, sent as player info, is checked without a wait
    // of its own and so has to arrive no later.
    ASSERT_TRUE(Pump([&] { return Subs(ZKMSG_EventMisc).size() >= 1; }));
    // Attribute kind 9, entry 1: mark 2001 at step 1, time 0; the accepted
    // text shown on the HUD and in the chat (display 7).
    EXPECT_EQ(Payload(ZKMSG_PlayerInfo, 1, 9), Number({9, 1, PlotID & 0xFF, PlotID >> 8, MarkStep, 0, 0}));
    EXPECT_EQ(Payload(ZKMSG_EventMisc, 13), Number({7, AcceptedString & 0xFF, AcceptedString >> 8, 0, 0}));

    Client->Replies.clear();
    Client->Send(ESendSlot::EventTrigger, 3001, 2);
    ASSERT_TRUE(Pump([&] { return Subs(ZKMSG_EventMisc).size() >= 5; }));
    // The whole sequence is compared, so an extra, missing or swapped answer fails.
    EXPECT_EQ(Subs(ZKMSG_EventMisc), (std::vector<int>{2, 7, 22, 13, 1}));
    EXPECT_EQ(Payload(ZKMSG_EventMisc, 7),
              Number({0x89, 0x13, 0, 0, ServerTalkNo & 0xFF, ServerTalkNo >> 8, 0, 0}));
    EXPECT_EQ(Payload(ZKMSG_EventMisc, 13), Number({4, CompletedString & 0xFF, CompletedString >> 8, 0, 0}));

    Client->Replies.clear();
    Client->Send(ESendSlot::EventTriggerB, 1, 2);
    // Waits for the shared quest, the last of the three answers; the other two must be in by then.
    // In it 0xD1 0x07 0 0 is 2001, low byte first.
    ASSERT_TRUE(Pump([&] { return !Payload(ZKMSG_EventMisc, 27).empty(); }, 10000));
    EXPECT_EQ(Payload(ZKMSG_EventMisc, 13), Number({6, BlockString & 0xFF, BlockString >> 8, 0, 0}));
    EXPECT_EQ(Payload(ZKMSG_ItemMisc, 1), Number({5, 1, 2}) + CallerName());
    EXPECT_EQ(Payload(ZKMSG_EventMisc, 27), Number({1, 0xD1, 0x07, 0, 0, ShareIndex}));
}
} // namespace LocalServerTestLocal
