// One non-blocking TCP connection of the client, polled on the game thread:
// it completes its connect, reads whole messages and writes what is queued,
// without ever waiting.
#pragma once

#include "MessageFraming.h"

#include <netinet/in.h>

class FTcpConnection
{
public:
    enum EState
    {
        Closed,
        Connecting,
        Open
    };
    // What one poll found.
    enum EEvent
    {
        NoEvent,
        Connected,  // the connect completed
        Failed,     // the connect did not (refused, unreachable)
        PeerClosed, // the open connection ended; read messages still wait
    };

    FTcpConnection() = default;
    FTcpConnection(const FTcpConnection&) = delete;
    FTcpConnection& operator=(const FTcpConnection&) = delete;
    ~FTcpConnection() { Close(); }

    // Starts connecting; false when the connect failed at once.
    bool Start(const sockaddr_in& Address);
    EEvent Poll();
    void Queue(const FSMessagePacket& Packet);
    bool NextMessage(FSMessagePacket& Out) { return Received.Next(Out); }
    void Close();

    EState GetState() const { return State; }

private:
    EEvent FinishConnect();
    // Reads what has arrived; false when the peer closed or the line broke.
    bool ReadAvailable();
    void WriteQueued();

    int Socket = -1;
    EState State = Closed;
    FFrameAssembler Received;
    std::vector<char> Outgoing;
};
