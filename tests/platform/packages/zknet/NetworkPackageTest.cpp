// The network package loaded by class name as the client loads it, against
// the local server on loopback: connection results, requests decoded at the
// server, and server messages handed to the handler of their main id.
#include "../StandInFixture.h"
#include "LoopbackFixture.h"

#include "../../../../platform/packages/ZKNethandle/NetPartners.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"

#include <algorithm>
#include <cstring>

using namespace ZkTest;

namespace
{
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
    std::vector<std::string> Got;
    void Keep(const char* Name, const FSMessagePacket& P)
    {
        Got.push_back(std::string(Name) + " " + std::to_string(P.SubID) + " " +
                      std::string(P.Payload, P.Length));
    }
    void Rcv_GuildAlly(FSMessagePacket& P) override { Keep("Rcv_GuildAlly", P); }
    void RCV_VORN_Auction(FSMessagePacket& P) override { Keep("RCV_VORN_Auction", P); }
    void RCV_KingAlly(FSMessagePacket& P) override { Keep("RCV_KingAlly", P); }
};

class NetworkPackageTest : public LoopbackTest
{
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        UClass* Class = LoadStandInClass("ZKNethandle", TEXT("ZKNethandle.ZKNetwork"), UZKNet::StaticClass());
        ASSERT_TRUE(Class);
        Net = ConstructObject<UZKNet>(Class);
        FZKNetPartners Partners{&Receiver, &Listener};
        Net->ProcessEvent(FName(TEXT("SetNetPartners")), &Partners);
        Net->Init();
    }
    void TearDown() override
    {
        if (Net)
            Net->ConditionalDestroy();
    }
    bool Pump(const std::function<bool()>& Done, int Limit = 2000)
    {
        return PumpUntil(
            Done, [&] { Net->Tick(0.02f); }, Limit);
    }
    // Lets the line settle where nothing is to arrive.
    void Settle()
    {
        Pump([] { return false; }, 100);
    }
    void ConnectToServer()
    {
        Net->Connect("127.0.0.1", Server->GetPort());
        ASSERT_TRUE(Pump([&] { return Listener.Connects == 1 && Server->ConnectionCount() == 1; }));
    }
    void SendMessage(BYTE MainID, BYTE SubID, const std::string& Payload)
    {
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
} // namespace

TEST_F(NetworkPackageTest, AConnectIsReportedOnceItIsUp)
{
    EXPECT_EQ(Net->GetConnectState(), 0);
    Net->Connect("127.0.0.1", Server->GetPort());
    EXPECT_EQ(Listener.Connects, 0); // reported by a tick, never inside Connect
    ASSERT_TRUE(Pump([&] { return Listener.Connects == 1; }));
    EXPECT_EQ(Net->GetConnectState(), UZKNet::CONNECT_Connected);
    EXPECT_EQ(Listener.Disconnects, 0);
}

TEST_F(NetworkPackageTest, TheLoginArrivesDecodedAtTheServer)
{
    ConnectToServer();
    Net->Send_Login(IDField("tester").data(), ScrambledPassword("Secret1").data());
    ASSERT_TRUE(Pump([&] { return !Server->Requests().empty(); }));
    const FReceivedRequest& Login = Server->Requests()[0];
    EXPECT_EQ(Login.Slot, ESendSlot::Login);
    EXPECT_EQ(Login.Values[0].Bytes, IDField("tester"));
    EXPECT_EQ(Login.Values[1].Bytes, ScrambledPassword("Secret1"));
    EXPECT_NE(std::find(ServerLog.begin(), ServerLog.end(), "login of account tester accepted"),
              ServerLog.end());
}

TEST_F(NetworkPackageTest, RequestsKeepTheirOrderAndArguments)
{
    ConnectToServer();
    Net->Send_SelectRole(2);
    Net->Send_ItemCommand(1, 2, 3, 4, 0xBEEF, -1);
    const char Points[16] = {1, 0, 2, 0, 3, 0, 0, 0, 4, 0, 5, 0, 6, 0, 0, 0};
    Net->Send_Move(1, 2, Points, 7);
    ASSERT_TRUE(Pump([&] { return Server->Requests().size() == 3; }));
    const auto& R = Server->Requests();
    EXPECT_EQ(R[0].Slot, ESendSlot::SelectRole);
    EXPECT_EQ(R[0].Values[0].Number, 2u);
    EXPECT_EQ(R[1].Slot, ESendSlot::ItemCommand);
    EXPECT_EQ(R[1].Values[4].Number, 0xBEEFu);
    EXPECT_EQ(R[1].Values[5].Number, 0xFFFFFFFFu);
    EXPECT_EQ(R[2].Slot, ESendSlot::Move);
    EXPECT_EQ(R[2].Values[2].Bytes, std::string(Points, 16));
    EXPECT_EQ(R[2].Values[3].Number, 7u);
}

TEST_F(NetworkPackageTest, RoleCreationTravelsByItsEvent)
{
    ConnectToServer();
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
    EXPECT_EQ(Create.Values[15].Number, 3u);
    EXPECT_EQ(Server->GetConfig().Accounts[0].Roles.size(), 2u);
}

TEST_F(NetworkPackageTest, ServerMessagesReachTheHandlerOfTheirMainID)
{
    ConnectToServer();
    SendMessage(ZKMSG_GuildAlly, 5, "abc");
    SendMessage(99, 1, "lost"); // no handler is bound to 99
    SendMessage(ZKMSG_VORN_Auction, 2, std::string("\x00\x01", 2));
    SendMessage(ZKMSG_KingAlly, 9, "");
    ASSERT_TRUE(Pump([&] { return Receiver.Got.size() == 3; }));
    EXPECT_EQ(Receiver.Got, (std::vector<std::string>{"Rcv_GuildAlly 5 abc",
                                                      "RCV_VORN_Auction 2 " + std::string("\x00\x01", 2),
                                                      "RCV_KingAlly 9 "}));
}

TEST_F(NetworkPackageTest, ALargeMessageArrivesWhole)
{
    ConnectToServer();
    std::string Big(60000, 'x');
    Big.back() = 'y';
    SendMessage(ZKMSG_GuildAlly, 1, Big);
    ASSERT_TRUE(Pump([&] { return Receiver.Got.size() == 1; }));
    EXPECT_EQ(Receiver.Got[0], "Rcv_GuildAlly 1 " + Big);
}

TEST_F(NetworkPackageTest, TheServerDroppingTheLineIsReported)
{
    ConnectToServer();
    Server->DropAll();
    ASSERT_TRUE(Pump([&] { return Listener.Disconnects == 1; }));
    EXPECT_EQ(Net->GetConnectState(), 0);
    Net->Send_LoginEcho(); // nothing to send it on: dropped
    Settle();
    EXPECT_EQ(Listener.Disconnects, 1);
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(NetworkPackageTest, ARefusedConnectIsReportedAsADisconnect)
{
    Net->Connect("127.0.0.1", ClosedPort());
    ASSERT_TRUE(Pump([&] { return Listener.Disconnects == 1; }));
    EXPECT_EQ(Listener.Connects, 0);
    EXPECT_EQ(Net->GetConnectState(), 0);
}

TEST_F(NetworkPackageTest, AddressesBeyondLoopbackAndMalformedOnesAreNeverConnected)
{
    for (const char* Address : {"10.1.2.3", "192.168.0.1", "example.com", "127.0.0.1:80", ""})
    {
        Listener.Disconnects = 0;
        Net->ConnectShiftIP(Address, 6877);
        EXPECT_EQ(Net->GetConnectState(), 0) << Address;
        Net->Tick(0.02f);
        EXPECT_EQ(Listener.Disconnects, 1) << Address;
    }
}

TEST_F(NetworkPackageTest, TheClientsOwnDisconnectIsNotReported)
{
    ConnectToServer();
    Net->Disconnect();
    EXPECT_EQ(Net->GetConnectState(), 0);
    ASSERT_TRUE(Pump([&] { return Server->ConnectionCount() == 0; }));
    EXPECT_EQ(Listener.Disconnects, 0);
}

TEST_F(NetworkPackageTest, StatusConnectsNeverStandInForTheGameConnection)
{
    Net->Connect("127.0.0.1", 7716);
    Net->Connect("127.0.0.1", 6789);
    Settle();
    EXPECT_EQ(Listener.Connects + Listener.Disconnects, 0);
    EXPECT_EQ(Net->GetConnectState(), 0);
}
