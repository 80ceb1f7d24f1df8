// One non-blocking TCP connection, polled on its owner's thread: the
// client's connect to a server, or a connection a server accepted. It
// completes its connect, reads whole messages and writes what is queued,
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
    // Takes over a connected socket, such as one a server accepted.
    void Adopt(int ConnectedSocket);
    EEvent Poll();
    // Frames a message; on an open line what it takes goes at once, the
    // rest with the next polls.
    void Queue(const FSMessagePacket& Packet) { Queue(Packet.MainID, Packet.SubID, Packet); }
    // The same with Payload's bytes under these ids.
    void Queue(BYTE MainID, BYTE SubID, const FSMessagePacket& Payload);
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
