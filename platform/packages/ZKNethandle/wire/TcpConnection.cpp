/*
 * Moves one socket from Closed through Connecting to Open as its owner keeps calling Poll, which
 * sends from Outgoing before it reads into Received. Neither Failed nor PeerClosed changes the
 * state or frees anything: the owner can still take the messages already read and then calls
 * Close, which drops both buffers.
 */
#include "TcpConnection.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

bool FTcpConnection::Start(const sockaddr_in& Address)
{
    Close();
    Socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return false;
    // A non-blocking connect usually reports EINPROGRESS, and FinishConnect then learns the
    // outcome; one that completes at once never gives a Connected event.
    if (connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0)
        State = Open;
    else if (errno == EINPROGRESS)
        State = Connecting;
    else
    {
        Close();
        return false;
    }
    return true;
}

void FTcpConnection::Adopt(int ConnectedSocket)
{
    Close();
    Socket = ConnectedSocket;
    fcntl(Socket, F_SETFL, fcntl(Socket, F_GETFL) | O_NONBLOCK);
    State = Open;
}

FTcpConnection::EEvent FTcpConnection::FinishConnect()
{
    pollfd P{Socket, POLLOUT, 0};
    // The zero timeout only asks; no answer yet means the connect is still under way.
    if (poll(&P, 1, 0) <= 0)
        return NoEvent;
    int Error = 0;
    socklen_t Size = sizeof(Error);
    // Becoming writable only shows that the attempt has ended; SO_ERROR tells whether it
    // succeeded.
    if (getsockopt(Socket, SOL_SOCKET, SO_ERROR, &Error, &Size) != 0 || Error != 0)
        return Failed;
    State = Open;
    return Connected;
}

bool FTcpConnection::ReadAvailable()
{
    char Chunk[16384];
    for (;;)
    {
        const ssize_t Got = recv(Socket, Chunk, sizeof(Chunk), 0);
        if (Got > 0)
            Received.Feed(Chunk, static_cast<size_t>(Got));
        else if (Got == 0)
            return false;
        else
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

void FTcpConnection::WriteQueued()
{
    while (!Outgoing.empty())
    {
        // MSG_NOSIGNAL turns a write to a broken connection into an error; without it SIGPIPE
        // would end the process.
        const ssize_t Sent = send(Socket, Outgoing.data(), Outgoing.size(), MSG_NOSIGNAL);
        if (Sent <= 0)
            return; // full for now, or broken: the next read tells which
        Outgoing.erase(Outgoing.begin(), Outgoing.begin() + Sent);
    }
}

FTcpConnection::EEvent FTcpConnection::Poll()
{
    if (State == Closed)
        return NoEvent;
    // A completed connect is reported alone; reading starts with the next
    // poll, so a peer that closes at once is still seen as connected first.
    if (State == Connecting)
        return FinishConnect();
    WriteQueued();
    return ReadAvailable() ? NoEvent : PeerClosed;
}

void FTcpConnection::Queue(BYTE MainID, BYTE SubID, const FSMessagePacket& Payload)
{
    ZkAppendFrame(Outgoing, MainID, SubID, Payload);
    // Before the line is open, frames only gather in Outgoing. Those queued while Closed are lost,
    // since Start and Adopt both begin with Close.
    if (State == Open)
        WriteQueued();
}

void FTcpConnection::Close()
{
    if (Socket >= 0)
        close(Socket);
    Socket = -1;
    State = Closed;
    Received.Reset();
    Outgoing.clear();
}
