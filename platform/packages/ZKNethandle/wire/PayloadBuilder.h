// A message payload built field by field, little-endian, as the client's
// bounded reader takes it apart: the replies of the local server, and the
// messages the tests make. Past the payload's 65,535 bytes nothing more is
// written, and the builder no longer fits.
#pragma once

#include "data/MessagePacket.h"

#include <memory>

class FPayload
{
public:
    FPayload();

    FPayload& U8(BYTE Value) { return Number(Value, 1); }
    FPayload& U16(WORD Value) { return Number(Value, 2); }
    FPayload& U32(DWORD Value) { return Number(Value, 4); }
    FPayload& Bytes(const void* Data, int Count);
    FPayload& Zeros(int Count) { return Bytes(nullptr, Count); }
    // Zeros up to Offset bytes from the start, where a fixed record's next
    // field begins; a payload already past it no longer fits.
    FPayload& PadTo(int Offset);

    // False once a field did not fit (see above).
    bool Fits() const { return bFits; }
    int Length() const { return Packet->Length; }
    const FSMessagePacket& Get() const { return *Packet; }

private:
    FPayload& Number(DWORD Value, int Width);

    // On the heap: a packet is too large for the stack of every caller.
    std::unique_ptr<FSMessagePacket> Packet;
    bool bFits = true;
};
