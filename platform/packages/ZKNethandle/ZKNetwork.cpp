/*
 * Runs the game connection and two status probes, all advanced by Tick. Connect merely starts a
 * connection; success, failure and received messages come out of later ticks, to the partners if
 * set and otherwise to the engine object. Generation changes whenever the game connection is
 * closed or replaced, which lets Tick and the delivery loop notice that a handler has done so.
 * Requests go the other way, through SendEncoded into the game connection's queue.
 */
#include "ZKNetwork.h"

#include "EngineLink.h"
#include "NetAddress.h"
#include "ReceiveTable.h"

IMPLEMENT_CLASS(UZKNetwork)

UZKNetwork::UZKNetwork() : Incoming(new FSMessagePacket), Outgoing(new FSMessagePacket) {}

UZKNetwork::~UZKNetwork() = default;

void UZKNetwork::Destroy()
{
    // Init serves as the shutdown too: the game connection and both probes are closed before the
    // base class takes over.
    Init();
    Super::Destroy();
}

void UZKNetwork::Init()
{
    Game.Close();
    for (FTcpConnection& Probe : Probes)
        Probe.Close();
    bPendingFailure = false;
    Generation++;
}

BYTE UZKNetwork::GetConnectState()
{
    switch (Game.GetState())
    {
    case FTcpConnection::Open:
        return CONNECT_Connected;
    case FTcpConnection::Connecting:
        return 1;
    default:
        return 0;
    }
}

void UZKNetwork::Connect(const char* Address, INT Port)
{
    if (Port == PORT_Echo || Port == PORT_Signal)
        StartProbe(Address, Port);
    else
        StartGameConnection(Address, Port);
}

void UZKNetwork::ConnectShiftIP(const char* Address, INT Port)
{
    StartGameConnection(Address, Port);
}

void UZKNetwork::Disconnect()
{
    Game.Close();
    bPendingFailure = false;
    Generation++;
}

void UZKNetwork::StartGameConnection(const char* Address, INT Port)
{
    // Closes the old connection, forgets its pending failure and raises Generation, so a delivery
    // loop further up the stack stops.
    Disconnect();
    sockaddr_in Target;
    if (!ZkResolveAllowedAddress(Address, Port, Target) || !Game.Start(Target))
        bPendingFailure = true;
}

// The echo and signal servers only tell that they answer; their connects
// never stand in for the game connection nor reach the engine object.
void UZKNetwork::StartProbe(const char* Address, INT Port)
{
    FTcpConnection& Probe = Probes[Port == PORT_Echo ? 0 : 1];
    sockaddr_in Target;
    if (ZkResolveAllowedAddress(Address, Port, Target) && !Probe.Start(Target))
        GLog->Logf(TEXT("ZKNetwork: status server %hs:%d does not answer"), Address, Port);
}

void UZKNetwork::TickProbes()
{
    for (FTcpConnection& Probe : Probes)
    {
        const FTcpConnection::EEvent Event = Probe.Poll();
        // Either result ends the probe; it has nothing to send or receive.
        if (Event == FTcpConnection::Connected || Event == FTcpConnection::Failed)
            Probe.Close();
    }
}

void UZKNetwork::Tick(FLOAT /*DeltaTime*/)
{
    TickProbes();
    if (bPendingFailure)
    {
        // Cleared before the report, because the listener may call Connect and a new failure set
        // there must last until the next tick.
        bPendingFailure = false;
        ReportDisconnected();
        return;
    }
    const FTcpConnection::EEvent Event = Game.Poll();
    if (Event == FTcpConnection::Connected)
    {
        ReportConnected();
        // Messages wait for the next tick, so the connected report comes before the first of them.
        return;
    }
    const INT Current = Generation;
    // Messages that arrived ahead of a close are handed over before the disconnect is reported.
    DeliverReceived();
    // A handler has closed or replaced the connection, so Event is about the old one; going on
    // could close the new one.
    if (Current != Generation)
        return;
    if (Event == FTcpConnection::Failed || Event == FTcpConnection::PeerClosed)
    {
        Game.Close();
        Generation++;
        ReportDisconnected();
    }
}

void UZKNetwork::DeliverReceived()
{
    const INT Current = Generation;
    // Generation is tested before NextMessage, so this loop takes nothing from a connection that a
    // handler has just started.
    while (Current == Generation && Game.NextMessage(*Incoming))
    {
        FZKNetRcv* Target = Partners.Receiver ? Partners.Receiver : ZkEngineReceiver();
        if (!Target || !ZkDeliverMessage(*Target, *Incoming))
            GLog->Logf(TEXT("ZKNetwork: message %d/%d has no receiver"), Incoming->MainID, Incoming->SubID);
    }
}

void UZKNetwork::ReportConnected()
{
    if (Partners.Listener)
        Partners.Listener->OnConnectZkServer();
    else
        ZkEngineOnConnect();
}

void UZKNetwork::ReportDisconnected()
{
    if (Partners.Listener)
        Partners.Listener->OnDisConnectZkServer();
    else
        ZkEngineOnDisconnect();
}

// Only the slot's name and ids are logged: the payload may hold the login.
void UZKNetwork::SendEncoded(const FSendSlot& Slot, const FSendArg* Args)
{
    // A connection still being set up counts as not open: its requests are dropped, not queued.
    if (Game.GetState() != FTcpConnection::Open)
    {
        GLog->Logf(TEXT("ZKNetwork: %hs dropped, the game server is not connected"), Slot.Name);
        return;
    }
    if (!ZkEncodeSend(Slot, Args, *Outgoing))
    {
        GLog->Logf(TEXT("ZKNetwork: %hs dropped, its fields pass the message size"), Slot.Name);
        return;
    }
    Game.Queue(*Outgoing);
}
