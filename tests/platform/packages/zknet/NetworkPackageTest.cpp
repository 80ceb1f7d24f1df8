// The network package loaded by class name as the client loads it, against
// the local server on loopback: connection results, requests decoded at the
// server, server messages handed to the handler of their main id, and the
// recording network object's bytes against the package's.
#include "../StandInFixture.h"
#include "LoopbackFixture.h"

#include "NetPartners.h"
#include "RecordingNet.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"

#include <algorithm>
#include <cstring>
#include <sys/socket.h>

namespace NetworkPackageTestLocal
{
using namespace ZkTest;

// Both callbacks are counted rather than flagged, so a test can tell one report from a repeated
// one and from none at all.
struct FRecordingListener : FZKNetListener
{
    int Connects = 0;
    int Disconnects = 0;
    void OnConnectZkServer() override { Connects++; }
    void OnDisConnectZkServer() override { Disconnects++; }
};

// The handlers that are virtual can be watched: each keeps what it got.
struct FWatchingReceiver : FZKNetRcv
{
    // Entries stand in order of arrival across all three handlers, each as handler name, sub id
    // and payload, for example "Rcv_GuildAlly 5 abc".
    std::vector<std::string> Got;
    void Keep(const char* Name, const FSMessagePacket& P)
    {
        // The payload is copied by its Length, so zero bytes inside it are kept. An empty payload
        // still leaves the separating space, as in "RCV_KingAlly 9 ".
        Got.push_back(std::string(Name) + " " + std::to_string(P.SubID) + " " +
                      std::string(P.Payload, P.Length));
    }
    void Rcv_GuildAlly(FSMessagePacket& P) override { Keep("Rcv_GuildAlly", P); }
    void RCV_VORN_Auction(FSMessagePacket& P) override { Keep("RCV_VORN_Auction", P); }
    void RCV_KingAlly(FSMessagePacket& P) override { Keep("RCV_KingAlly", P); }
};

// A loopback listener that keeps the bytes its one peer sends.
class FRawListener
{
public:
    FRawListener()
    {
        // Port 0 lets the system pick a free port. The real number is known only after bind, so
        // getsockname overwrites A with it before Port is read.
        sockaddr_in A = Loopback(0);
        socklen_t Size = sizeof(A);
        bind(Socket, reinterpret_cast<sockaddr*>(&A), sizeof(A));
        listen(Socket, 1);
        getsockname(Socket, reinterpret_cast<sockaddr*>(&A), &Size);
        Port = ntohs(A.sin_port);
    }
    ~FRawListener()
    {
        if (Peer >= 0)
            close(Peer);
        close(Socket);
    }
    // Accepts the peer once it is there, then reads what has arrived.
    void Poll()
    {
        // With nobody waiting, the non-blocking accept returns -1, which leaves Peer as it was,
        // and the next Poll tries again. Once a peer is there, no second one is accepted.
        if (Peer < 0)
            Peer = accept4(Socket, nullptr, nullptr, SOCK_NONBLOCK);
        char Chunk[4096];
        // The loop ends on 0 (the peer has closed) as well as on -1 (nothing more has arrived
        // yet). It must not block, because the same thread also ticks the client that sends these
        // bytes.
        for (ssize_t Got; Peer >= 0 && (Got = recv(Peer, Chunk, sizeof(Chunk), 0)) > 0;)
            Received.append(Chunk, static_cast<size_t>(Got));
    }

    int Port = 0;
    std::string Received;

private:
    // Member initialisers run before the constructor's body, so the socket is already open when
    // bind uses it.
    int Socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int Peer = -1;
};

class NetworkPackageIntegrationTest : public LoopbackTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it starts the server whose port the tests connect to.
        LoopbackTest::SetUp();
        UClass* Class = LoadStandInClass("ZKNethandle", TEXT("ZKNethandle.ZKNetwork"), UZKNet::StaticClass());
        ASSERT_TRUE(Class);
        Net = ConstructObject<UZKNet>(Class);
        // The struct is a local of SetUp, but the two objects it points to are members of the
        // fixture and last for the whole test. The partners are set before Init and before a test
        // can connect.
        FZKNetPartners Partners{&Receiver, &Listener};
        Net->ProcessEvent(FName(TEXT("SetNetPartners")), &Partners);
        Net->Init();
    }
    void TearDown() override
    {
        // Net is still null if SetUp stopped at its check of Class, because TearDown runs even
        // then. Destroying Net here, and not later, means that Receiver and Listener still exist
        // while it goes down.
        if (Net)
            Net->ConditionalDestroy();
    }
    bool Pump(const std::function<bool()>& Done, int Limit = 2000)
    {
        // One round polls the server, ticks the client and then tests Done, so both ends advance
        // on this one thread. The client is told 0.02 seconds a tick, although the pause between
        // rounds is about a millisecond.
        return PumpUntil(
            Done, [&] { Net->Tick(0.02f); }, Limit);
    }
    // Lets the line settle where nothing is to arrive.
    void Settle()
    {
        // The condition never holds, so all 100 rounds run, about a tenth of a second. The false
        // that Pump returns is the expected outcome and is ignored.
        Pump([] { return false; }, 100);
    }
    void ConnectToServer()
    {
        Net->Connect("127.0.0.1", Server->GetPort());
        // The two ends can learn of the connection in different rounds, so both are awaited. A
        // test that broadcasts right afterwards needs the server to have its connection already.
        // Connects must still be 0 on entry, since exactly 1 is awaited.
        ASSERT_TRUE(Pump([&] { return Listener.Connects == 1 && Server->ConnectionCount() == 1; }));
    }
    void SendMessage(BYTE MainID, BYTE SubID, const std::string& Payload)
    {
        // The packet carries its payload inside itself, up to 60000 bytes in these tests, so it is
        // put on the heap and not on the stack.
        auto P = std::make_unique<FSMessagePacket>();
        P->MainID = MainID;
        P->SubID = SubID;
        P->Add(Payload.data(), static_cast<int>(Payload.size()));
        Server->Broadcast(*P);
    }

    UZKNet* Net = nullptr;
    FRecordingListener Listener;
    FWatchingReceiver Receiver;
};

TEST_F(NetworkPackageIntegrationTest, AConnectIsReportedOnceItIsUp)
{
    EXPECT_EQ(Net->GetConnectState(), 0);
    Net->Connect("127.0.0.1", Server->GetPort());
    EXPECT_EQ(Listener.Connects, 0); // reported by a tick, never inside Connect
    ASSERT_TRUE(Pump([&] { return Listener.Connects == 1; }));
    EXPECT_EQ(Net->GetConnectState(), UZKNet::CONNECT_Connected);
    EXPECT_EQ(Listener.Disconnects, 0);
}

TEST_F(NetworkPackageIntegrationTest, TheLoginArrivesDecodedAtTheServer)
{
    // The password is compared as it was sent, lower-cased and scrambled: 's' (0x73) with 0x5A
    // gives 0x29, 'e' (0x65) with 0xA5 gives 0xC0. Both fields come back at their full 13 bytes,
    // zero padding included.
    ConnectToServer();
    Net->Send_Login(IDField("tester").data(), ScrambledPassword("Secret1").data());
    ASSERT_TRUE(Pump([&] { return !Server->Requests().empty(); }));
    const FReceivedRequest& Login = Server->Requests()[0];
    EXPECT_EQ(Login.Slot, ESendSlot::Login);
    EXPECT_EQ(Login.Values[0].Bytes, IDField("tester"));
    EXPECT_EQ(Login.Values[1].Bytes, ScrambledPassword("Secret1"));
    // Matching bytes show only that the request was decoded. The log line shows that the server
    // also found the account and accepted its password.
    EXPECT_NE(std::find(ServerLog.begin(), ServerLog.end(), "login of account tester accepted"),
              ServerLog.end());
}

TEST_F(NetworkPackageIntegrationTest, RequestsKeepTheirOrderAndArguments)
{
    ConnectToServer();
    Net->Send_SelectRole(2);
    Net->Send_ItemCommand(1, 2, 3, 4, 0xBEEF, -1);
    // The count of 2 passed to Send_Move makes this a path of two 8-byte points, so all 16 bytes
    // travel.
    const char Points[16] = {1, 0, 2, 0, 3, 0, 0, 0, 4, 0, 5, 0, 6, 0, 0, 0};
    Net->Send_Move(1, 2, Points, 7);
    ASSERT_TRUE(Pump([&] { return Server->Requests().size() == 3; }));
    const auto& R = Server->Requests();
    EXPECT_EQ(R[0].Slot, ESendSlot::SelectRole);
    EXPECT_EQ(R[0].Values[0].Number, 2u);
    EXPECT_EQ(R[1].Slot, ESendSlot::ItemCommand);
    // 0xBEEF has its top bit set in a two-byte field, so sign extension would show up here. The -1
    // after it travels as four bytes and is read back unsigned, as 0xFFFFFFFF.
    EXPECT_EQ(R[1].Values[4].Number, 0xBEEFu);
    EXPECT_EQ(R[1].Values[5].Number, 0xFFFFFFFFu);
    EXPECT_EQ(R[2].Slot, ESendSlot::Move);
    EXPECT_EQ(R[2].Values[2].Bytes, std::string(Points, 16));
    EXPECT_EQ(R[2].Values[3].Number, 7u);
}

TEST_F(NetworkPackageIntegrationTest, RoleCreationTravelsByItsEvent)
{
    ConnectToServer();
    // The login selects the account tester, Accounts[0], whose slot 1 already holds Hero. The new
    // role in slot 2 therefore brings its role count to 2.
    Net->Send_Login(IDField("tester").data(), ScrambledPassword("Secret1").data());
    FCreateRoleParms Parms{};
    Parms.Slot = 2;
    std::strcpy(Parms.Name, "Newbie");
    Parms.Faction = 4;
    Parms.Styles[4] = 3;
    Net->ProcessEvent(FName(TEXT("Send_CreateRole")), &Parms);
    ASSERT_TRUE(Pump([&] { return Server->Requests().size() == 2; }));
    const FReceivedRequest& Create = Server->Requests()[1];
    EXPECT_EQ(Create.Slot, ESendSlot::CreateRole);
    EXPECT_EQ(Create.Values[0].Number, 2u);
    EXPECT_EQ(Create.Values[1].Bytes, "Newbie");
    EXPECT_EQ(Create.Values[9].Number, 4u);
    // Styles[4] comes back as argument 15: the parameter block's array is spread over separate
    // arguments of the request.
    EXPECT_EQ(Create.Values[15].Number, 3u);
    EXPECT_EQ(Server->GetConfig().Accounts[0].Roles.size(), 2u);
}

TEST_F(NetworkPackageIntegrationTest, ServerMessagesReachTheHandlerOfTheirMainID)
{
    ConnectToServer();
    SendMessage(ZKMSG_GuildAlly, 5, "abc");
    SendMessage(99, 1, "lost"); // no handler is bound to 99
    // The length is given explicitly because the text starts with a zero byte; without it the
    // string would be empty.
    SendMessage(ZKMSG_VORN_Auction, 2, std::string("\x00\x01", 2));
    SendMessage(ZKMSG_KingAlly, 9, "");
    ASSERT_TRUE(Pump([&] { return Receiver.Got.size() == 3; }));
    // The whole list is compared, so a message for 99 that landed in a watched handler, or one
    // that upset those after it, would change the result.
    EXPECT_EQ(Receiver.Got, (std::vector<std::string>{"Rcv_GuildAlly 5 abc",
                                                      "RCV_VORN_Auction 2 " + std::string("\x00\x01", 2),
                                                      "RCV_KingAlly 9 "}));
}

TEST_F(NetworkPackageIntegrationTest, ALargeMessageArrivesWhole)
{
    ConnectToServer();
    // 60000 is above 32767, the most a signed two-byte length could hold. The different last byte
    // makes a lost or shifted tail visible.
    std::string Big(60000, 'x');
    Big.back() = 'y';
    SendMessage(ZKMSG_GuildAlly, 1, Big);
    ASSERT_TRUE(Pump([&] { return Receiver.Got.size() == 1; }));
    EXPECT_EQ(Receiver.Got[0], "Rcv_GuildAlly 1 " + Big);
}

TEST_F(NetworkPackageIntegrationTest, TheServerDroppingTheLineIsReported)
{
    ConnectToServer();
    Server->DropAll();
    ASSERT_TRUE(Pump([&] { return Listener.Disconnects == 1; }));
    EXPECT_EQ(Net->GetConnectState(), 0);
    Net->Send_LoginEcho(); // nothing to send it on: dropped
    // Without this wait the next two checks would pass at once, before a second report or a stray
    // request had time to appear.
    Settle();
    EXPECT_EQ(Listener.Disconnects, 1);
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(NetworkPackageIntegrationTest, ARefusedConnectIsReportedAsADisconnect)
{
    Net->Connect("127.0.0.1", ClosedPort());
    // A refused connect uses the same callback as a lost line; only Connects staying at 0 tells
    // the two apart.
    ASSERT_TRUE(Pump([&] { return Listener.Disconnects == 1; }));
    EXPECT_EQ(Listener.Connects, 0);
    EXPECT_EQ(Net->GetConnectState(), 0);
}

TEST_F(NetworkPackageIntegrationTest, AddressesBeyondLoopbackAndMalformedOnesAreNeverConnected)
{
    for (const char* Address : {"10.1.2.3", "192.168.0.1", "example.com", "127.0.0.1:80", ""})
    {
        // The count starts afresh for each address, so each must produce its own single report.
        // One tick is enough, because no connection attempt is under way that would have to be
        // waited for.
        Listener.Disconnects = 0;
        Net->ConnectShiftIP(Address, 6877);
        EXPECT_EQ(Net->GetConnectState(), 0) << Address;
        Net->Tick(0.02f);
        EXPECT_EQ(Listener.Disconnects, 1) << Address;
    }
}

TEST_F(NetworkPackageIntegrationTest, TheClientsOwnDisconnectIsNotReported)
{
    ConnectToServer();
    Net->Disconnect();
    EXPECT_EQ(Net->GetConnectState(), 0);
    // These rounds tick the client as well, so a report that came late would already be counted
    // when Disconnects is checked.
    ASSERT_TRUE(Pump([&] { return Server->ConnectionCount() == 0; }));
    EXPECT_EQ(Listener.Disconnects, 0);
}

TEST_F(NetworkPackageIntegrationTest, StatusConnectsNeverStandInForTheGameConnection)
{
    Net->Connect("127.0.0.1", 7716);
    Net->Connect("127.0.0.1", 6789);
    Settle();
    // A sum of 0 rules out both reports. Connects to these two ports stay silent, whereas a
    // refused connect on another port counts as a disconnect.
    EXPECT_EQ(Listener.Connects + Listener.Disconnects, 0);
    EXPECT_EQ(Net->GetConnectState(), 0);
}

// Every wire form, sent through the package to a bare listener and through
// the recording object: the same bytes.
TEST_F(NetworkPackageIntegrationTest, TheRecordingKeepsTheBytesThePackageSends)
{
    FRawListener Raw;
    Net->Connect("127.0.0.1", Raw.Port);
    // Raw need not be polled here: the system completes a connection to a listening socket before
    // it is accepted.
    ASSERT_TRUE(Pump([&] { return Listener.Connects == 1; }));

    const std::string ID = IDField("tester");
    const std::string Password = ScrambledPassword("Secret1");
    const char Points[16] = {1, 0, 2, 0, 3, 0, 0, 0, 4, 0, 5, 0, 6, 0, 0, 0};
    const INT Sums[2] = {7, -1};
    const BYTE Goods[3] = {9, 8, 7};
    const char Purpose = 3;
    auto Inner = std::make_unique<FSMessagePacket>();
    Inner->Add("\x18\x01\x34\x12\x05", 5);
    // Both objects get the same calls with the same arguments, so a difference in bytes can come
    // only from the objects. Move and the gold key are sent twice because their layout depends on
    // their arguments: a count of 2 or 0, and action 1 or another.
    const auto SendAll = [&](UZKNet& N)
    {
        N.Send_Login(ID.data(), Password.data());
        N.Send_Move(1, 2, Points, 7);
        N.Send_Move(4, 0, Points, 3);
        N.Send_ItemCommand(1, 2, 3, 4, 0xBEEF, -1);
        N.Send_FileCheckSum(2, Sums);
        N.Send_GoldKeyCommand(1, &Purpose);
        N.Send_GoldKeyCommand(4, "key9");
        N.Send_PetItemPacket(1, Inner.get());
        N.Send_TradeCommand(1, 2, 3, 3, 0, 0, 0, Goods, 0);
        N.Send_CreateAlly("Sect", 1);
        N.Send_LoginEcho();
    };
    SendAll(*Net);
    URecordingNet* Recording = ConstructObject<URecordingNet>();
    SendAll(*Recording);

    const std::string Expected = Recording->SentBytes();
    ASSERT_TRUE(Pump(
        [&]
        {
            // Pump knows only the local server and Net, so the condition itself has to poll Raw.
            Raw.Poll();
            // At least, not exactly: surplus bytes also end the wait and then fail the comparison
            // below, which reports them better than a timeout.
            return Raw.Received.size() >= Expected.size();
        }));
    EXPECT_EQ(Raw.Received, Expected);
    ASSERT_EQ(Recording->Calls.size(), 11u);
    // The recorded arguments leave out the zero padding: "tester", and 7 bytes for "Secret1". The
    // wire bytes keep both full fields, so the length in the header is 0x1A, that is 13 + 13 = 26.
    EXPECT_EQ(Recording->Calls[0].Args, (std::vector<FNetArg>{std::string("tester"), Password.substr(0, 7)}));
    EXPECT_EQ(Recording->Calls[0].Wire, std::string("\x01\x01\x1A\x00", 4) + ID + Password);
}
} // namespace NetworkPackageTestLocal
