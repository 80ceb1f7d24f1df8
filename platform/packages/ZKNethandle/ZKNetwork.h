// The network package's network object "ZKNethandle.ZKNetwork": a TCP
// client of the game server, polled by Tick on the game thread. It frames
// every request of the send interface by the send table, hands every
// received message to the receive handler bound to its main id, and reports
// the game connection's results to the engine object.
#pragma once

#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "net/SendTable.h"

#include "NetPartners.h"
#include "TcpConnection.h"

#include <memory>

class UZKNetwork : public UZKNet
{
    DECLARE_CLASS(UZKNetwork, UZKNet, ZKNethandle)

public:
    // The ports of the status connects that are not the game connection.
    enum
    {
        PORT_Echo = 6789,
        PORT_Signal = 7716
    };

    UZKNetwork();
    ~UZKNetwork() override;
    void Destroy() override;

    void SetPartners(const FZKNetPartners& InPartners) { Partners = InPartners; }

    void Tick(FLOAT DeltaTime) override;
    void Init() override;
    BYTE GetConnectState() override;
    void Connect(const char* Address, INT Port) override;
    void ConnectShiftIP(const char* Address, INT Port) override;
    void Disconnect() override;

    // Encodes one request by its table row and queues it on the game
    // connection; dropped (and logged) while that is not open.
    template <ESendSlot Slot, class... TArgs> void Send(TArgs... Args)
    {
        static_assert(sizeof...(TArgs) == ZkSendSlot(Slot).FieldCount, "arguments follow the table row");
        const FSendArg Values[sizeof...(TArgs) + 1] = {FSendArg(Args)..., FSendArg(0)};
        SendEncoded(ZkSendSlot(Slot), Values);
    }
    void SendEncoded(const FSendSlot& Slot, const FSendArg* Args);

    // The send interface: each slot sends its table row with its arguments.
#define ZK_NET_SEND(Number, Name, MainID, SubID, ...)                                                        \
    void Send_##Name(ZK_NET_EACH(ZK_NET_PARAM, __VA_ARGS__)) override                                        \
    {                                                                                                        \
        Send<ESendSlot::Name>(ZK_NET_EACH(ZK_NET_NAME, __VA_ARGS__));                                        \
    }
#include "data/ZKNetSlots.inc"

private:
    void StartGameConnection(const char* Address, INT Port);
    void StartProbe(const char* Address, INT Port);
    void TickProbes();
    void DeliverReceived();
    void ReportConnected();
    void ReportDisconnected();

    FZKNetPartners Partners;
    FTcpConnection Game;
    // A connect that failed before it started; reported by the next tick, so
    // the caller's own steps after Connect come first.
    bool bPendingFailure = false;
    // Raised by every new or closed game connection: delivery stops when a
    // handler replaces the connection it is reading.
    INT Generation = 0;
    // The echo and signal connects: opened, and closed when they are up.
    FTcpConnection Probes[2];
    // The message being delivered (too large for the stack of every tick).
    std::unique_ptr<FSMessagePacket> Incoming;
    std::unique_ptr<FSMessagePacket> Outgoing;
};
