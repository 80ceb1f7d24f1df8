// The message record exchanged with the network module: a main and a sub
// type, the number of payload bytes in use and the payload itself. Its layout
// is shared with the module, so it is packed and fixed in size.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
class ENGINE_API FSMessagePacket
{
public:
    enum
    {
        PayloadSize = 65536,
        // Length is 16 bits wide, so one byte of the area is never described.
        MaxLength = 65535
    };

    BYTE MainID; // picks the receive handler
    BYTE SubID;  // every receive handler switches on it
    WORD Length; // payload bytes in use
    char Payload[PayloadSize];

    // Only the length is reset: a packet lives on the sender's stack and the
    // rest is overwritten as fields are added.
    FSMessagePacket() : Length(0) {}

    void Clear() { Length = 0; }
    // Appends Count bytes after the bytes in use. A call that would describe
    // more than MaxLength bytes copies nothing, so the payload never overflows.
    void Add(const char* Data, int Count);
};
#pragma pack(pop)

static_assert(sizeof(FSMessagePacket) == 65540);
