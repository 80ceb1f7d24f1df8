/*
 * Decodes payload fields from the front of a buffer and encodes numbers as bytes. The GetStr*
 * readers take the value first and then shift the buffer down, so each call moves up to 64 KB and
 * destroys what it read. Texts and encoded numbers share one static scratch without locking.
 */
#include "data/PacketFields.h"

#include "data/MessagePacket.h"

#include <cstring>

namespace
{
constexpr int ScratchSize = 256;
constexpr int BufferSize = FSMessagePacket::PayloadSize;

char FieldScratch[ScratchSize];

DWORD ReadLE(const char* p, int Bytes)
{
    DWORD Value = 0;
    // Runs from the highest byte down: bytes 34 12 give 0x12, then 0x1234. The BYTE cast prevents
    // sign extension.
    for (int i = Bytes - 1; i >= 0; i--)
        Value = (Value << 8) | static_cast<BYTE>(p[i]);
    return Value;
}

// Moves the bytes after the first Count down to the start of the buffer.
void Consume(char* buf, int Count)
{
    // Source and destination overlap, so memcpy would not do; the last Count bytes keep their old
    // values.
    std::memmove(buf, buf + Count, BufferSize - Count);
}

char* ScratchWith(DWORD Value, int Bytes)
{
    std::memset(FieldScratch, 0, ScratchSize);
    for (int i = 0; i < Bytes; i++)
        FieldScratch[i] = static_cast<char>((Value >> (8 * i)) & 0xFF);
    return FieldScratch;
}

int Clamp(int Value, int Low, int High)
{
    return Value < Low ? Low : (Value > High ? High : Value);
}
} // namespace

WORD StrToWord(char* p)
{
    return static_cast<WORD>(ReadLE(p, 2));
}

DWORD StrToDword(char* p)
{
    return ReadLE(p, 4);
}

double StrToDouble(char* p)
{
    // The INT cast keeps the sign: FF FF FF FF gives -1.
    return static_cast<double>(static_cast<INT>(ReadLE(p, 4)));
}

BYTE GetStrByte(char* buf)
{
    const BYTE Value = static_cast<BYTE>(buf[0]);
    Consume(buf, 1);
    return Value;
}

WORD GetStrWord(char* buf)
{
    const WORD Value = StrToWord(buf);
    Consume(buf, 2);
    return Value;
}

DWORD GetStrDword(char* buf)
{
    const DWORD Value = StrToDword(buf);
    Consume(buf, 4);
    return Value;
}

double GetStrDouble(char* buf)
{
    const double Value = StrToDouble(buf);
    Consume(buf, 8);
    return Value;
}

char* GetStrStr(char* buf, int Len)
{
    std::memset(FieldScratch, 0, ScratchSize);
    std::memcpy(FieldScratch, buf, Clamp(Len, 0, ScratchSize));
    // Clamped separately from the copy: a Len of 300 copies 256 bytes but consumes 300.
    Consume(buf, Clamp(Len, 0, BufferSize));
    return FieldScratch;
}

char* WordToStr(WORD v)
{
    return ScratchWith(v, 2);
}

char* DWordToStr(DWORD v)
{
    return ScratchWith(v, 4);
}

void XorMem(char* buf, DWORD Len, BYTE Key)
{
    for (DWORD i = 0; i < Len; i++)
        buf[i] = static_cast<char>(buf[i] ^ Key);
}

int IsAfaNumString(char* s)
{
    // An empty string returns 1.
    for (; *s; s++)
    {
        const char c = *s;
        const bool AlphaNum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!AlphaNum)
            return 0;
    }
    return 1;
}
