/*
 * Every field goes through Bytes, which either appends it whole and advances Packet->Length or
 * leaves the payload as it was and clears bFits. Nothing sets bFits again, so a chain of calls can
 * be checked once, with Fits, at its end.
 */
#include "PayloadBuilder.h"

#include <cstring>

FPayload::FPayload() : Packet(std::make_unique<FSMessagePacket>())
{
    Packet->MainID = 0;
    Packet->SubID = 0;
}

FPayload& FPayload::Bytes(const void* Data, int Count)
{
    // Compared with the room left, since Length + Count could overflow for a huge Count.
    if (!bFits || Count < 0 || Count > FSMessagePacket::MaxLength - Packet->Length)
    {
        bFits = false;
        return *this;
    }
    char* At = Packet->Payload + Packet->Length;
    if (Data)
        std::memcpy(At, Data, Count);
    else
        std::memset(At, 0, Count);
    Packet->Length = static_cast<WORD>(Packet->Length + Count);
    return *this;
}

FPayload& FPayload::Number(DWORD Value, int Width)
{
    BYTE Little[4];
    // Lowest byte first: 0x1234 with Width 2 becomes 34 12. Width must not exceed the 4 bytes of
    // Little.
    for (int i = 0; i < Width; i++)
        Little[i] = static_cast<BYTE>(Value >> (8 * i));
    return Bytes(Little, Width);
}

FPayload& FPayload::PadTo(int Offset)
{
    if (Offset < Packet->Length)
    {
        bFits = false;
        return *this;
    }
    return Zeros(Offset - Packet->Length);
}
