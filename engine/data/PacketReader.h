// The one way the receive handlers read a payload: a cursor over a received
// message, bounded by the payload length the message declares and by the
// size of every destination. A read that does not fit marks the reader
// failed; from then on every read gives zeros and writes nothing but zeros
// inside its destination, so a handler reads all its fields, checks Ok()
// once and reports the message as not fitting instead of using them.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

#include <string_view>

class ENGINE_API FPacketReader
{
public:
    explicit FPacketReader(const FSMessagePacket& InPacket, INT InOffset = 0);
    // A bare payload of Length bytes that a handler passed on (sub id 0; a
    // null payload reads as empty).
    FPacketReader(const char* Payload, INT Length);

    [[nodiscard]] UBOOL Ok() const { return !bFailed; }
    // The payload offset of the next read, and the bytes left before the
    // declared length.
    [[nodiscard]] INT Offset() const { return Pos; }
    [[nodiscard]] INT Remaining() const { return bFailed ? 0 : Length - Pos; }
    // The sub id of the message, for handlers that serve several.
    [[nodiscard]] BYTE SubID() const { return Sub; }

    // Little-endian unsigned numbers of 8, 16, 32 and 64 bits, unaligned.
    [[nodiscard]] BYTE Byte();
    [[nodiscard]] WORD Word();
    [[nodiscard]] DWORD Dword();
    [[nodiscard]] QWORD Qword();
    // The bytes left before the declared length, all consumed (a text that
    // takes the rest of the payload); empty once the reader has failed.
    [[nodiscard]] std::string_view Rest();
    // Passes over Count bytes.
    void Skip(INT Count);
    // Moves the cursor to a payload offset inside the declared length.
    void Seek(INT NewOffset);
    // Count bytes into Dest, which holds DestSize bytes.
    void Bytes(void* Dest, INT DestSize, INT Count);
    // A text of a one-byte length and that many Big5 bytes, stored
    // zero-terminated; a text that needs DestSize bytes or more fails.
    void Text(char* Dest, INT DestSize);
    // The same text, cut to DestSize - 1 bytes when it is longer; the whole
    // text is still consumed, so later fields keep their offsets.
    void ClippedText(char* Dest, INT DestSize);
    // A fixed-width text field of Width bytes padded with zeros, stored
    // zero-terminated in Dest (DestSize must exceed the used bytes).
    void FixedText(char* Dest, INT DestSize, INT Width);

    // Marks the reader failed (a handler's own bound, e.g. a count above its
    // table, is reported the same way).
    void Fail() { bFailed = 1; }

private:
    // Whether Count more bytes lie inside the payload; fails the reader when
    // they do not.
    UBOOL Take(INT Count);
    QWORD Number(INT Width);

    const char* Data;
    BYTE Sub;
    INT Length;
    INT Pos;
    UBOOL bFailed = 0;
};
