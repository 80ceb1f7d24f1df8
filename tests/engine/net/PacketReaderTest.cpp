// The bounded payload reader: little-endian fields in order, and every read
// that does not fit the declared length or its destination fails without
// writing past the destination.
#include "data/PacketReader.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
// A message whose declared length is Length, with Bytes at the start of the
// payload and a marker byte right after the declared length.
std::unique_ptr<FSMessagePacket> Message(const std::string& Bytes, int Length = -1)
{
    auto P = std::make_unique<FSMessagePacket>();
    P->SubID = 7;
    // The filler is nonzero so that a read past the declared length returns 0xEE or a leftover
    // payload byte, which can't be mistaken for the zero of a failed read.
    std::memset(P->Payload, 0xEE, 64);
    std::memcpy(P->Payload, Bytes.data(), Bytes.size());
    // A negative Length declares exactly what was copied. An explicit one may be smaller: five
    // bytes with Length 3 leave the last two in the buffer but outside the message.
    P->Length = static_cast<WORD>(Length < 0 ? Bytes.size() : Length);
    return P;
}

// A destination with guard bytes on both sides.
struct FGuarded
{
    // Three char arrays have no padding between them, so a write one byte past Data lands in
    // After[0].
    char Before[4];
    char Data[8];
    char After[4];
    // Data gets the pattern too, so zeros found there later were written by the reader.
    FGuarded() { std::memset(this, 0x55, sizeof(*this)); }
    bool GuardsIntact() const
    {
        for (int i = 0; i < 4; i++)
            if (Before[i] != 0x55 || After[i] != 0x55)
                return false;
        return true;
    }
};
} // namespace

TEST(PacketReader, ReadsUnalignedLittleEndianFieldsInOrder)
{
    // The fields start at offsets 0, 1, 3 and 7, so none of the wider ones is aligned; 1 + 2 + 4 +
    // 8 makes the 15 bytes.
    auto P = Message(std::string("\x07\x34\x12\x78\x56\x34\x12\x01\x02\x03\x04\x05\x06\x07\x08", 15));
    FPacketReader R(*P);
    EXPECT_EQ(R.Byte(), 7);
    EXPECT_EQ(R.Word(), 0x1234);
    EXPECT_EQ(R.Dword(), 0x12345678u);
    EXPECT_EQ(R.Qword(), 0x0807060504030201ull);
    EXPECT_TRUE(R.Ok());
    // Using up the message exactly is no failure.
    EXPECT_EQ(R.Remaining(), 0);
}

TEST(PacketReader, AReadPastTheDeclaredLengthFailsAndLaterReadsGiveZeros)
{
    // Three bytes declared, though the buffer holds more behind them.
    auto P = Message(std::string("\x01\x02\x03\x04\x05", 5), 3);
    FPacketReader R(*P);
    EXPECT_EQ(R.Byte(), 1);
    EXPECT_EQ(R.Word(), 0x0302);
    // The fourth byte, 4, is in the buffer, so a zero here shows that the declared length is the
    // bound.
    EXPECT_EQ(R.Byte(), 0);
    EXPECT_FALSE(R.Ok());
    EXPECT_EQ(R.Word(), 0);
    EXPECT_EQ(R.Remaining(), 0);

    // Four bytes asked with three declared give zero, not the partial value 0x030201.
    FPacketReader Short(*P);
    EXPECT_EQ(Short.Dword(), 0u);
    EXPECT_FALSE(Short.Ok());
}

TEST(PacketReader, TextsAreBoundedByTheMessageAndByTheirBuffer)
{
    struct FCase
    {
        const char* Name;
        std::string Bytes;
        bool bOk;
        const char* Stored;
    };
    // Prefix and text are separate literals because a hex escape swallows the hex digits after it,
    // as in "\x03abc". The explicit sizes keep the zero byte of the empty case.
    const FCase Cases[] = {
        {"fits",
         std::string("\x03"
                     "abc",
                     4),
         true, "abc"},
        {"empty", std::string("\x00", 1), true, ""},
        {"needs its terminator too",
         std::string("\x08"
                     "abcdefgh",
                     9),
         false, ""},
        {"length beyond the message",
         std::string("\x05"
                     "ab",
                     3),
         false, ""},
        {"length beyond the buffer",
         std::string("\x30"
                     "abcdefghijklmnop",
                     17),
         false, ""},
    };
    for (const FCase& C : Cases)
    {
        auto P = Message(C.Bytes);
        FGuarded Dest;
        FPacketReader R(*P);
        R.Text(Dest.Data, sizeof(Dest.Data));
        EXPECT_EQ(R.Ok(), C.bOk) << C.Name;
        // A refused text must still leave an empty string in place of the 0x55 fill.
        EXPECT_STREQ(Dest.Data, C.Stored) << C.Name;
        EXPECT_TRUE(Dest.GuardsIntact()) << C.Name;
    }
}

TEST(PacketReader, AClippedTextKeepsTheOffsetsOfTheFieldsAfterIt)
{
    auto P = Message(std::string("\x0A"
                                 "abcdefghij\x2A",
                                 12));
    FGuarded Dest;
    FPacketReader R(*P);
    // Eight bytes hold seven characters and the terminator, so "hij" is dropped.
    R.ClippedText(Dest.Data, sizeof(Dest.Data));
    EXPECT_STREQ(Dest.Data, "abcdefg");
    // The reader has to skip all ten characters: after only the seven stored ones, this would read
    // 'h'.
    EXPECT_EQ(R.Byte(), 0x2A);
    EXPECT_TRUE(R.Ok());
    EXPECT_TRUE(Dest.GuardsIntact());
}

TEST(PacketReader, ACountBeyondItsBufferFailsAndWritesNothingPastIt)
{
    auto P = Message(std::string(20, 'x'));
    FGuarded Dest;
    FPacketReader R(*P);
    // The message holds 20 bytes, so it is the 8-byte destination that refuses the 12.
    R.Bytes(Dest.Data, sizeof(Dest.Data), 12);
    EXPECT_FALSE(R.Ok());
    EXPECT_TRUE(Dest.GuardsIntact());
    // The refused copy leaves the whole destination zeroed, with neither fill nor message bytes.
    EXPECT_EQ(std::string(Dest.Data, 8), std::string(8, '\0'));

    FGuarded Fits;
    FPacketReader R2(*P);
    R2.Bytes(Fits.Data, sizeof(Fits.Data), 8);
    EXPECT_TRUE(R2.Ok());
    EXPECT_EQ(std::string(Fits.Data, 8), std::string(8, 'x'));
}

TEST(PacketReader, FixedTextFieldsAndSeeking)
{
    auto P = Message(std::string("ab\0\0\0\0\x09", 7));
    char Dest[8];
    FPacketReader R(*P);
    // The field takes its full six bytes though its text ends after two, which puts the next read
    // on the 9.
    R.FixedText(Dest, sizeof(Dest), 6);
    EXPECT_STREQ(Dest, "ab");
    EXPECT_EQ(R.Byte(), 9);

    FPacketReader Seeker(*P, 6);
    EXPECT_EQ(Seeker.Byte(), 9);
    // Offset 8 lies beyond the seven declared bytes.
    Seeker.Seek(8);
    EXPECT_FALSE(Seeker.Ok());

    char Small[2];
    FPacketReader TooSmall(*P);
    TooSmall.FixedText(Small, sizeof(Small), 6);
    EXPECT_FALSE(TooSmall.Ok());
    EXPECT_STREQ(Small, "");
}

TEST(PacketReader, TheRestEndsAtTheDeclaredLengthAndIsEmptyOnceFailed)
{
    // Five bytes in the buffer, four declared.
    auto P = Message("\x07"
                     "abcd",
                     4);
    FPacketReader R(*P);
    EXPECT_EQ(R.Byte(), 7);
    EXPECT_EQ(R.Rest(), "abc");
    EXPECT_EQ(R.Remaining(), 0);
    // An empty rest at the end of the message is not an error, unlike a field read there.
    EXPECT_EQ(R.Rest(), "");
    EXPECT_TRUE(R.Ok());

    FPacketReader Failed(*P);
    EXPECT_EQ(Failed.Dword(), 0x63626107u);
    // The 'd' lies behind the four declared bytes, so this read is the one that fails.
    EXPECT_EQ(Failed.Byte(), 0);
    EXPECT_EQ(Failed.Rest(), "");
    EXPECT_FALSE(Failed.Ok());
}
