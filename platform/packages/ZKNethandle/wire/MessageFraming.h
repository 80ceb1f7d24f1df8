// Messages on the wire: the first four bytes of FSMessagePacket (main id,
// sub id, payload length as a little-endian 16-bit number) followed by that
// many payload bytes.
#pragma once

#include "data/MessagePacket.h"

#include <cstddef>
#include <cstring>
#include <vector>

enum
{
    ZK_FRAME_HEADER = 4
};

// Appends one message as it travels, under the given ids.
inline void ZkAppendFrame(std::vector<char>& Out, BYTE MainID, BYTE SubID, const FSMessagePacket& Packet)
{
    const char Header[ZK_FRAME_HEADER] = {static_cast<char>(MainID), static_cast<char>(SubID),
                                          static_cast<char>(Packet.Length & 0xFF),
                                          static_cast<char>(Packet.Length >> 8)};
    Out.insert(Out.end(), Header, Header + ZK_FRAME_HEADER);
    Out.insert(Out.end(), Packet.Payload, Packet.Payload + Packet.Length);
}

// Appends one message as it travels.
inline void ZkAppendFrame(std::vector<char>& Out, const FSMessagePacket& Packet)
{
    ZkAppendFrame(Out, Packet.MainID, Packet.SubID, Packet);
}

// Collects received bytes and cuts them into whole messages.
class FFrameAssembler
{
public:
    // What was read out goes before the new bytes come in: a stream whose
    // reads always end inside a message must not keep all it ever carried.
    void Feed(const char* Data, size_t Count)
    {
        Buffer.erase(Buffer.begin(), Buffer.begin() + static_cast<std::ptrdiff_t>(Start));
        Start = 0;
        Buffer.insert(Buffer.end(), Data, Data + Count);
    }
    // The bytes held: those of the messages not yet read out.
    size_t Held() const { return Buffer.size(); }

    // The next whole message, or false while its bytes are still to come.
    bool Next(FSMessagePacket& Out)
    {
        const size_t Available = Buffer.size() - Start;
        if (Available < ZK_FRAME_HEADER)
            return false;
        const BYTE* Header = reinterpret_cast<const BYTE*>(Buffer.data() + Start);
        const size_t Length = Header[2] | (Header[3] << 8);
        if (Available < ZK_FRAME_HEADER + Length)
            return false;
        Out.MainID = Header[0];
        Out.SubID = Header[1];
        Out.Length = static_cast<WORD>(Length);
        std::memcpy(Out.Payload, Header + ZK_FRAME_HEADER, Length);
        Start += ZK_FRAME_HEADER + Length;
        if (Start == Buffer.size())
        {
            Buffer.clear();
            Start = 0;
        }
        return true;
    }

    void Reset()
    {
        Buffer.clear();
        Start = 0;
    }

private:
    std::vector<char> Buffer;
    size_t Start = 0;
};
