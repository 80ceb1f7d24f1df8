// A message payload built field by field, little-endian, as the client's
// bounded reader takes it apart. Shared by the server's scenario parts.
#pragma once

#include "data/MessagePacket.h"

#include <cstring>

class FPayload
{
public:
    FPayload() { std::memset(Packet.Payload, 0, sizeof(Packet.Payload)); }
    FPayload& U8(BYTE V) { return Put(&V, 1); }
    FPayload& U16(WORD V) { return Put(&V, 2); }
    FPayload& U32(DWORD V) { return Put(&V, 4); }
    // Count zero bytes.
    FPayload& Zeros(int Count)
    {
        Packet.Length = static_cast<WORD>(Packet.Length + Count);
        return *this;
    }
    const FSMessagePacket& Get() const { return Packet; }

private:
    FPayload& Put(const void* Bytes, int Count)
    {
        std::memcpy(Packet.Payload + Packet.Length, Bytes, Count);
        Packet.Length = static_cast<WORD>(Packet.Length + Count);
        return *this;
    }
    FSMessagePacket Packet;
};
