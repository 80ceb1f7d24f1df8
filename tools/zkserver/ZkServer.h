// The local game server: listens on 127.0.0.1, speaks the client's framing
// and runs the scenario of its configuration: login of the configured
// accounts, the role list, role creation and role choice, then the step
// groups it was made with (ZkServerScenarios.h). Single-threaded:
// Poll does all the work without waiting, so a test can drive it on its own
// thread beside the client. It never logs a password.
#pragma once

#include "ServerConfig.h"
#include "ZkServerScenarios.h"

#include "data/MessagePacket.h"
#include "net/SendTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A request as the server decoded it.
struct FReceivedRequest
{
    int Client;
    ESendSlot Slot;
    std::vector<FSendValue> Values;
};

class FZkServer
{
public:
    // Plays the named step groups after world entry (and those they need).
    explicit FZkServer(FServerConfig InConfig,
                       const std::vector<std::string>& Steps = ZkDefaultScenarioGroupNames());
    ~FZkServer();
    FZkServer(const FZkServer&) = delete;
    FZkServer& operator=(const FZkServer&) = delete;

    // Listens on 127.0.0.1:Port (0 picks a free port), or on another
    // loopback address (host byte order, e.g. 0x7F000005 for 127.0.0.5) so
    // that a client with a fixed port can reach a server of its own; false
    // when it can't.
    bool Listen(int Port, unsigned LoopbackHost = 0x7F000001);
    int GetPort() const { return Port; }
    // Why the last Listen failed (the system's text), or empty.
    const std::string& GetListenError() const { return ListenError; }
    // Accepts, reads, answers and writes what it can, without waiting.
    void Poll();
    // Ends every connection; with a reason 0..255 the system message of
    // that disconnect reason goes first.
    void DropAll(int Reason = -1);
    // Sends a message as it is to every connection.
    void Broadcast(const FSMessagePacket& Packet);

    int ConnectionCount() const;
    const std::vector<FReceivedRequest>& Requests() const { return Received; }
    const FServerConfig& GetConfig() const { return Config; }
    // Whether the road asked for that step group by name.
    bool Plays(const std::string& Group) const;
    // Where the server's log lines go (standard output by default).
    std::function<void(const std::string&)> Log;

    // The scenarios beyond login (scenes, moving, ...) hook in here; see
    // ZkServerScenarios.h. A request of a slot the login part does not
    // answer goes to every handler registered for that slot, in order.
    using FRequestHandler = std::function<void(FZkServer&, int Client, const std::vector<FSendValue>&)>;
    void OnRequest(ESendSlot Slot, FRequestHandler Handler);
    // Runs Step once, Seconds from now, on a later Poll (the scenario's
    // timed steps).
    using FTimedStep = std::function<void(FZkServer&)>;
    void After(double Seconds, FTimedStep Step);
    // Called after a role's world-entry record went to its client.
    using FEnterWorldHandler = std::function<void(FZkServer&, int Client, const FServerRole&)>;
    std::vector<FEnterWorldHandler> OnEnterWorld;
    // Sends Payload's bytes under these ids to one connection (no-op for a
    // connection that is gone).
    void Send(int Client, BYTE MainID, BYTE SubID, const FSMessagePacket& Payload);
    // The role a connection entered the world with, or null.
    const FServerRole* RoleOf(int Client) const;
    // Whether the line of a connection takes more bytes now (false for a
    // connection that is gone), so a stream of sends does not pile up.
    bool IsWritable(int Client) const;
    // Writes these bytes as they are, past the framing, and ends the
    // connection: a drop in the middle of a message.
    void DropMidMessage(int Client, const std::string& Bytes);
    // Ends one connection at once.
    void EndSession(int Client);

private:
    struct FClient;
    void Accept();
    void PollClient(FClient& Client);
    void Handle(FClient& Client, const FSMessagePacket& Packet);
    void HandleLogin(FClient& Client, const std::vector<FSendValue>& Values);
    void HandleCreateRole(FClient& Client, const std::vector<FSendValue>& Values);
    void HandleSelectRole(FClient& Client, const std::vector<FSendValue>& Values);
    void Reply(FClient& Client, BYTE MainID, BYTE SubID);
    void ReplyResult(FClient& Client, BYTE SubID, BYTE Result);
    bool PasswordMatches(const FServerAccount& Account, const std::string& Scrambled) const;
    bool NameTaken(const std::string& Name) const;
    FClient* Find(int ClientID) const;

    FServerConfig Config;
    std::vector<std::string> Road; // the step groups asked for
    int ListenSocket = -1;
    int Port = 0;
    std::string ListenError;
    int NextClientID = 1;
    unsigned NextRoleID = 1001;
    std::vector<std::unique_ptr<FClient>> Clients;
    std::vector<FReceivedRequest> Received;
    std::vector<std::pair<ESendSlot, FRequestHandler>> Handlers;
    // Timed steps by the monotonic second they are due, in the order given.
    std::vector<std::pair<double, FTimedStep>> TimedSteps;
    void RunDueSteps();
    // The request being handled, and the reply being built.
    std::unique_ptr<FSMessagePacket> Incoming;
    std::unique_ptr<FSMessagePacket> Scratch;
};
