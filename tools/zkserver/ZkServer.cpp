/*
 * Runs a single-threaded game server whose work is done by repeated calls of Poll: accept
 * connections, decode and answer requests, discard closed connections, then run the timed steps
 * that are due. Login, role creation and role choice are answered here, while other requests go to
 * the handlers registered through OnRequest. Scenario code keeps only a connection's number and
 * comes back through Send, RoleOf or EndSession, which look it up again. Login and role replies
 * share one scratch packet, so each is built and queued before the next begins.
 */
#include "ZkServer.h"

#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "TcpConnection.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace
{
// Monotonic time does not jump when the system clock is set, so delays keep their length. 12 s and
// 500000000 ns give 12.5.
double ZkMonotonicSeconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<double>(Now.tv_sec) + Now.tv_nsec * 1e-9;
}
} // namespace

struct FZkServer::FClient
{
    int ID = 0;
    int Account = -1; // index into the configuration once logged in
    int RoleSlot = 0; // the slot of the role in the world, 0 before
    // Set when the connection has ended; Find then skips the client, and Poll removes it after its
    // loop.
    bool bClosed = false;
    int Socket = -1; // the connection's own, for the writes past its framing
    FTcpConnection Connection;
};

namespace
{
// A fixed 13-byte text field up to its first zero.
std::string FieldText(const std::string& Field)
{
    // Without a zero, find gives npos and min falls back to the whole size, so a completely filled
    // field is kept in full.
    return Field.substr(0, std::min(Field.find('\0'), Field.size()));
}
} // namespace

FZkServer::FZkServer(FServerConfig InConfig, const std::vector<std::string>& Steps)
    : Config(std::move(InConfig)), Road(Steps), Incoming(new FSMessagePacket), Scratch(new FSMessagePacket)
{
    Log = [](const std::string& Line) { std::cout << "zkserver: " << Line << std::endl; };
    // Role IDs run on across accounts: with two roles in the first account and one in the second
    // they are 1001, 1002 and 1003. Roles created later continue the same count, so no ID is given
    // twice.
    for (FServerAccount& Account : Config.Accounts)
        for (FServerRole& Role : Account.Roles)
            Role.RoleID = NextRoleID++;
    ZkInstallScenarios(*this, Steps);
}

bool FZkServer::Plays(const std::string& Group) const
{
    // Looks only at the names passed to the constructor; a group installed just because another
    // needs it is not found here.
    return std::find(Road.begin(), Road.end(), Group) != Road.end();
}

FZkServer::~FZkServer()
{
    DropAll();
    if (ListenSocket >= 0)
        close(ListenSocket);
}

bool FZkServer::Listen(int InPort, unsigned LoopbackHost)
{
    ListenError.clear();
    // The socket must be non-blocking, because Accept calls accept4 until it fails; a blocking one
    // would hold up Poll when nobody connects.
    ListenSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (ListenSocket < 0)
    {
        ListenError = std::strerror(errno);
        return false;
    }
    const int On = 1;
    // Lets a restarted server bind its port again while old connections on it still linger in
    // TIME_WAIT.
    setsockopt(ListenSocket, SOL_SOCKET, SO_REUSEADDR, &On, sizeof(On));
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    // Any address of 127/8 is loopback; others fall back to 127.0.0.1.
    Address.sin_addr.s_addr = htonl((LoopbackHost >> 24) == 127 ? LoopbackHost : INADDR_LOOPBACK);
    Address.sin_port = htons(static_cast<uint16_t>(InPort));
    socklen_t Size = sizeof(Address);
    if (bind(ListenSocket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 ||
        listen(ListenSocket, 8) != 0 ||
        getsockname(ListenSocket, reinterpret_cast<sockaddr*>(&Address), &Size))
    {
        // The error text is taken before close, which may overwrite errno.
        ListenError = std::strerror(errno);
        close(ListenSocket);
        ListenSocket = -1;
        return false;
    }
    // getsockname has put the bound address into Address, so this is the real port even when 0 was
    // asked for.
    Port = ntohs(Address.sin_port);
    return true;
}

void FZkServer::Poll()
{
    Accept();
    for (size_t i = 0; i < Clients.size(); i++) // handlers may add nothing, but keep indices
        PollClient(*Clients[i]);
    // Removal waits until the loop is over, since PollClient and the handlers it calls still work
    // with references to these clients. Timed steps come afterwards, so a step for a client
    // removed here finds nothing to send to.
    std::erase_if(Clients, [](const std::unique_ptr<FClient>& C) { return C->bClosed; });
    RunDueSteps();
}

void FZkServer::After(double Seconds, FTimedStep Step)
{
    TimedSteps.emplace_back(ZkMonotonicSeconds() + Seconds, std::move(Step));
}

void FZkServer::RunDueSteps()
{
    const double Now = ZkMonotonicSeconds();
    // A step may add steps: take the due ones out first.
    std::vector<FTimedStep> Due;
    // Steps due in the same pass run in the order they were added, not by due time: if steps for 3
    // s and then 1 s were added and both are overdue, the 3 s one runs first. A step added by a
    // running step waits for a later Poll, even with a delay of 0.
    for (auto It = TimedSteps.begin(); It != TimedSteps.end();)
    {
        if (It->first > Now)
        {
            ++It;
            continue;
        }
        Due.push_back(std::move(It->second));
        It = TimedSteps.erase(It);
    }
    for (FTimedStep& Step : Due)
        Step(*this);
}

void FZkServer::Accept()
{
    for (;;)
    {
        const int Socket = accept4(ListenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (Socket < 0)
            return;
        auto Client = std::make_unique<FClient>();
        // Numbers are never reused, so a late timed step of an ended connection cannot reach a
        // newer one.
        Client->ID = NextClientID++;
        Client->Socket = Socket;
        Client->Connection.Adopt(Socket);
        Log("connection " + std::to_string(Client->ID) + " accepted");
        Clients.push_back(std::move(Client));
    }
}

// Writes what waits, reads what arrived and answers it; the replies go out
// as they are queued.
void FZkServer::PollClient(FClient& Client)
{
    if (Client.Connection.Poll() == FTcpConnection::PeerClosed)
    {
        Client.bClosed = true;
        Log("connection " + std::to_string(Client.ID) + " closed by the client");
        return;
    }
    FSMessagePacket& Packet = *Incoming;
    // bClosed is tested before each message because a handler may end the session; the messages
    // behind that one are then left unread.
    while (!Client.bClosed && Client.Connection.NextMessage(Packet))
        Handle(Client, Packet);
}

void FZkServer::Handle(FClient& Client, const FSMessagePacket& Packet)
{
    const FSendSlot* Slot = ZkFindSendSlot(Packet.MainID, Packet.SubID);
    std::vector<FSendValue> Values;
    // An unknown or undecodable request is logged and dropped, but the connection stays open.
    if (!Slot || !ZkDecodeSend(*Slot, Packet, Values))
    {
        Log("request " + std::to_string(Packet.MainID) + "/" + std::to_string(Packet.SubID) +
            " not understood");
        return;
    }
    // Recorded before dispatch, so Requests also shows those that are refused or have no handler.
    Received.push_back({Client.ID, Slot->Slot, Values});
    switch (Slot->Slot)
    {
    case ESendSlot::Login:
        HandleLogin(Client, Values);
        break;
    case ESendSlot::CreateRole:
        HandleCreateRole(Client, Values);
        break;
    case ESendSlot::SelectRole:
        HandleSelectRole(Client, Values);
        break;
    default:
    {
        bool bHandled = false;
        // A handler may register more; only those there now are called.
        const size_t Count = Handlers.size();
        for (size_t i = 0; i < Count; i++)
            if (Handlers[i].first == Slot->Slot)
            {
                Handlers[i].second(*this, Client.ID, Values);
                bHandled = true;
            }
        if (!bHandled)
            Log(std::string(Slot->Name) + " received");
        break;
    }
    }
}

void FZkServer::OnRequest(ESendSlot Slot, FRequestHandler Handler)
{
    Handlers.emplace_back(Slot, std::move(Handler));
}

void FZkServer::EndSession(int ClientID)
{
    FClient* Client = Find(ClientID);
    if (!Client)
        return;
    // The socket closes now but the FClient stays in the list, as a caller further up, such as
    // PollClient, may still be using it.
    Client->Connection.Close();
    Client->bClosed = true;
    Log("connection " + std::to_string(ClientID) + " ended");
}

FZkServer::FClient* FZkServer::Find(int ClientID) const
{
    for (const auto& Client : Clients)
        if (Client->ID == ClientID && !Client->bClosed)
            return Client.get();
    return nullptr;
}

void FZkServer::Send(int ClientID, BYTE MainID, BYTE SubID, const FSMessagePacket& Payload)
{
    FClient* Client = Find(ClientID);
    if (!Client)
        return;
    Client->Connection.Queue(MainID, SubID, Payload);
}

// The pointer leads into the account's role vector, which may move when a role is created, so
// fetch it anew instead of storing it.
const FServerRole* FZkServer::RoleOf(int ClientID) const
{
    const FClient* Client = Find(ClientID);
    if (!Client || Client->Account < 0 || Client->RoleSlot == 0)
        return nullptr;
    for (const FServerRole& Role : Config.Accounts[Client->Account].Roles)
        if (Role.Slot == Client->RoleSlot)
            return &Role;
    return nullptr;
}

bool FZkServer::IsWritable(int ClientID) const
{
    const FClient* Client = Find(ClientID);
    pollfd P{Client ? Client->Socket : -1, POLLOUT, 0};
    // The zero timeout makes poll return at once. The mask is checked too, because poll also
    // counts a socket that reports only an error or hang-up.
    return Client && poll(&P, 1, 0) > 0 && (P.revents & POLLOUT);
}

void FZkServer::DropMidMessage(int ClientID, const std::string& Bytes)
{
    FClient* Client = Find(ClientID);
    if (!Client)
        return;
    Client->Connection.Poll(); // what was queued goes first, as far as it can
    // MSG_NOSIGNAL turns a write to a vanished peer into an error return; otherwise SIGPIPE could
    // end the whole process.
    send(Client->Socket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
    Client->Connection.Close();
    Client->bClosed = true;
    Log("connection " + std::to_string(ClientID) + " dropped in the middle of a message");
}

// The client sends the password lower-cased and scrambled with the
// two-byte key; the terminating zero is left as it is.
bool FZkServer::PasswordMatches(const FServerAccount& Account, const std::string& Scrambled) const
{
    const std::string& Plain = Account.Password;
    // The field must be longer than the password and hold a zero right after it. This rejects
    // longer or shorter entries and keeps the loop below within the field.
    if (Plain.size() >= Scrambled.size() || Scrambled[Plain.size()] != '\0')
        return false;
    for (size_t i = 0; i < Plain.size(); i++)
    {
        const char Lowered = static_cast<char>(std::tolower(static_cast<unsigned char>(Plain[i])));
        // The key bytes alternate: a three-letter password uses bytes 0, 1 and 0.
        if (static_cast<char>(Lowered ^ Config.PasswordKey[i % 2]) != Scrambled[i])
            return false;
    }
    return true;
}

void FZkServer::HandleLogin(FClient& Client, const std::vector<FSendValue>& Values)
{
    const std::string ID = FieldText(Values[0].Bytes);
    for (size_t i = 0; i < Config.Accounts.size(); i++)
        if (Config.Accounts[i].ID == ID && PasswordMatches(Config.Accounts[i], Values[1].Bytes))
        {
            Client.Account = static_cast<int>(i);
            Log("login of account " + ID + " accepted");
            // Scratch still holds an earlier reply; the acceptance goes out with an empty payload.
            Scratch->Clear();
            Reply(Client, ZKMSG_Login, LOGIN_Accepted);
            BuildRoleList(Config.Accounts[i], *Scratch);
            Reply(Client, ZKMSG_Login, LOGIN_RoleList);
            // A negative CommLock means that this message is not sent.
            if (Config.CommLock >= 0)
                ReplyResult(Client, LOGIN_CommLock, static_cast<BYTE>(Config.CommLock));
            return;
        }
    Log("login of account " + ID + " refused");
    // An unknown account and a wrong password get the same answer, and the client may try again on
    // the same connection.
    ReplyResult(Client, LOGIN_Result, 1);
}

bool FZkServer::NameTaken(const std::string& Name) const
{
    for (const FServerAccount& Account : Config.Accounts)
        for (const FServerRole& Role : Account.Roles)
            if (Role.Name == Name)
                return true;
    return false;
}

void FZkServer::HandleCreateRole(FClient& Client, const std::vector<FSendValue>& Values)
{
    if (Client.Account < 0)
        return;
    FServerAccount& Account = Config.Accounts[Client.Account];
    FServerRole Role;
    Role.Slot = static_cast<int>(Values[0].Number);
    Role.Name = Values[1].Bytes;
    Role.Gender = static_cast<int>(Values[2].Number);
    Role.Faction = static_cast<int>(Values[9].Number);
    const bool bSlotTaken = std::any_of(Account.Roles.begin(), Account.Roles.end(),
                                        [&](const FServerRole& R) { return R.Slot == Role.Slot; });
    // The limit counts bytes: 14 pass, 15 are refused. The name is judged before the slot, so a
    // taken name in a taken slot is reported as a taken name.
    if (Role.Name.empty() || Role.Name.size() > 14)
        return ReplyResult(Client, LOGIN_CreateResult, CREATE_NameInvalid);
    if (NameTaken(Role.Name))
        return ReplyResult(Client, LOGIN_CreateResult, CREATE_NameTaken);
    // Slots outside 1 to 3 get the same answer as an occupied one.
    if (Role.Slot < 1 || Role.Slot > 3 || bSlotTaken)
        return ReplyResult(Client, LOGIN_CreateResult, CREATE_SlotTaken);
    Role.RoleID = NextRoleID++;
    Account.Roles.push_back(Role);
    Log("role created in slot " + std::to_string(Role.Slot) + " of account " + Account.ID);
    // Success has no result code of its own; the client gets the whole role list again, now with
    // the new role.
    BuildRoleList(Account, *Scratch);
    Reply(Client, ZKMSG_Login, LOGIN_RoleList);
}

void FZkServer::HandleSelectRole(FClient& Client, const std::vector<FSendValue>& Values)
{
    if (Client.Account < 0)
        return;
    const FServerAccount& Account = Config.Accounts[Client.Account];
    const int Slot = static_cast<int>(Values[0].Number);
    for (const FServerRole& Role : Account.Roles)
        if (Role.Slot == Slot)
        {
            Log("role in slot " + std::to_string(Slot) + " of account " + Account.ID + " enters the world");
            BuildEnterWorld(Role, *Scratch);
            Reply(Client, ZKMSG_Login, LOGIN_EnterWorld);
            // Must be set before the handlers run, or RoleOf would give them null. The world-entry
            // record is already queued, so their messages follow it.
            Client.RoleSlot = Slot;
            for (const FEnterWorldHandler& Handler : OnEnterWorld)
                Handler(*this, Client.ID, Role);
            return;
        }
    Log("role choice of the empty slot " + std::to_string(Slot) + " ignored");
}

// Sends the scratch packet's payload under these ids.
void FZkServer::Reply(FClient& Client, BYTE MainID, BYTE SubID)
{
    Client.Connection.Queue(MainID, SubID, *Scratch);
}

void FZkServer::ReplyResult(FClient& Client, BYTE SubID, BYTE Result)
{
    Scratch->Clear();
    Scratch->Add(reinterpret_cast<const char*>(&Result), 1);
    Reply(Client, ZKMSG_Login, SubID);
}

void FZkServer::Broadcast(const FSMessagePacket& Packet)
{
    for (auto& Client : Clients)
        Client->Connection.Queue(Packet);
}

void FZkServer::DropAll(int Reason)
{
    for (auto& Client : Clients)
    {
        // Any other reason, such as the default -1, closes without a message.
        if (Reason >= 0 && Reason <= 255)
            Client->Connection.Queue(ZKMSG_SystemMisc, SYSTEM_DisconnectReason,
                                     FPayload().U8(static_cast<BYTE>(Reason)).Get());
        Client->Connection.Close();
        Log("connection " + std::to_string(Client->ID) + " dropped");
    }
    // Destroys the clients at once, unlike EndSession, so call this between Polls or from a timed
    // step, not from a request handler.
    Clients.clear();
}

int FZkServer::ConnectionCount() const
{
    // Counts connections that have not logged in as well.
    return static_cast<int>(Clients.size());
}
