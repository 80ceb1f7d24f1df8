/*
 * Reads little-endian numbers, raw bytes and texts from a payload through one cursor, Pos, and one
 * failure flag. The reads pass through Take, which checks the room left but does not move Pos; the
 * caller advances it after copying. Once a read fails, later ones give zero or empty results, so a
 * caller may read several fields and test Ok once at the end.
 */
#include "data/PacketReader.h"

#include <cstring>

FPacketReader::FPacketReader(const FSMessagePacket& InPacket, INT InOffset)
    : Data(InPacket.Payload), Sub(InPacket.SubID), Length(InPacket.Length), Pos(0)
{
    Seek(InOffset);
}

// A null payload or a length below 1 becomes an empty reader, so the first read fails before Data
// is touched.
FPacketReader::FPacketReader(const char* Payload, INT InLength)
    : Data(Payload), Sub(0), Length(Payload && InLength > 0 ? InLength : 0), Pos(0)
{
}

UBOOL FPacketReader::Take(INT Count)
{
    // Comparing with the room left, not with Pos + Count, keeps a huge Count from overflowing.
    if (bFailed || Count < 0 || Count > Length - Pos)
    {
        bFailed = 1;
        return 0;
    }
    return 1;
}

QWORD FPacketReader::Number(INT Width)
{
    if (!Take(Width))
        return 0;
    QWORD Value = 0;
    // Bytes 34 12 (hex) give 0x1234. The cast to BYTE stops a signed char from spreading its sign
    // bit over the higher bytes.
    for (INT i = 0; i < Width; i++)
        Value |= static_cast<QWORD>(static_cast<BYTE>(Data[Pos + i])) << (8 * i);
    Pos += Width;
    return Value;
}

BYTE FPacketReader::Byte()
{
    return static_cast<BYTE>(Number(1));
}

WORD FPacketReader::Word()
{
    return static_cast<WORD>(Number(2));
}

DWORD FPacketReader::Dword()
{
    return static_cast<DWORD>(Number(4));
}

QWORD FPacketReader::Qword()
{
    return Number(8);
}

// The view points into the payload and must not outlive it.
std::string_view FPacketReader::Rest()
{
    const INT Count = Remaining();
    if (!Take(Count))
        return {};
    const std::string_view Bytes(Data + Pos, Count);
    Pos += Count;
    return Bytes;
}

void FPacketReader::Skip(INT Count)
{
    if (Take(Count))
        Pos += Count;
}

// May go backwards. An offset equal to Length is valid and leaves nothing to read.
void FPacketReader::Seek(INT NewOffset)
{
    if (bFailed || NewOffset < 0 || NewOffset > Length)
    {
        bFailed = 1;
        return;
    }
    Pos = NewOffset;
}

void FPacketReader::Bytes(void* Dest, INT DestSize, INT Count)
{
    if (Count > DestSize)
        bFailed = 1;
    if (!Take(Count))
    {
        if (Dest && DestSize > 0)
            std::memset(Dest, 0, Count < DestSize && Count > 0 ? Count : DestSize);
        return;
    }
    std::memcpy(Dest, Data + Pos, Count);
    Pos += Count;
}

void FPacketReader::Text(char* Dest, INT DestSize)
{
    const INT Count = Byte();
    // One byte is kept for the terminator: a DestSize of 11 takes at most 10 bytes.
    if (Count >= DestSize)
        bFailed = 1;
    if (!Take(Count))
    {
        if (DestSize > 0)
            Dest[0] = 0;
        return;
    }
    std::memcpy(Dest, Data + Pos, Count);
    Dest[Count] = 0;
    Pos += Count;
}

void FPacketReader::ClippedText(char* Dest, INT DestSize)
{
    const INT Count = Byte();
    if (DestSize <= 0 || !Take(Count))
    {
        if (DestSize > 0)
            Dest[0] = 0;
        bFailed = 1;
        return;
    }
    // Only the copy is cut. With a DestSize of 15 and a 20-byte text, 14 bytes are kept but Pos
    // moves 20, so the next field is still read from its start.
    const INT Kept = Count < DestSize ? Count : DestSize - 1;
    std::memcpy(Dest, Data + Pos, Kept);
    Dest[Kept] = 0;
    Pos += Count;
}

void FPacketReader::FixedText(char* Dest, INT DestSize, INT Width)
{
    if (DestSize <= 0 || !Take(Width))
    {
        if (DestSize > 0)
            Dest[0] = 0;
        bFailed = 1;
        return;
    }
    const char* Field = Data + Pos;
    // A text that fills the field has no terminator, so the search stops at Width.
    const INT Used = static_cast<INT>(strnlen(Field, Width));
    if (Used >= DestSize)
    {
        Dest[0] = 0;
        bFailed = 1;
        return;
    }
    std::memcpy(Dest, Field, Used);
    Dest[Used] = 0;
    Pos += Width;
}
