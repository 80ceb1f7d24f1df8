// The message packet and the packet field functions, byte by byte.
#include "data/MessagePacket.h"
#include "data/PacketFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Takes the count from Length, so zero bytes inside the payload are kept and leftovers behind it
// are not shown.
std::string PayloadBytes(const FSMessagePacket& P)
{
    return std::string(P.Payload, P.Length);
}

// Two one-byte IDs and a two-byte length put the payload at offset 4 with no padding. Reordering
// or widening a field would make the two sides read different bytes.
TEST(MessagePacket, LayoutIsTheOneSharedWithTheNetworkModule)
{
    EXPECT_EQ(offsetof(FSMessagePacket, MainID), 0u);
    EXPECT_EQ(offsetof(FSMessagePacket, SubID), 1u);
    EXPECT_EQ(offsetof(FSMessagePacket, Length), 2u);
    EXPECT_EQ(offsetof(FSMessagePacket, Payload), 4u);
}

TEST(MessagePacket, AddAppendsFieldsInOrderAndClearEmptiesIt)
{
    auto P = std::make_unique<FSMessagePacket>();
    EXPECT_EQ(P->Length, 0);
    P->Add("\x01", 1);
    P->Add("\x02", 1);
    P->Add("\x34\x12", 2);
    P->Add("\x05", 1);
    // A size of zero adds nothing, even with a valid pointer; the total stays 1 + 1 + 2 + 1 = 5.
    P->Add("ignored", 0);
    EXPECT_EQ(PayloadBytes(*P), std::string("\x01\x02\x34\x12\x05", 5));

    P->MainID = 7;
    P->Clear();
    EXPECT_EQ(P->Length, 0);
    // Clear keeps the IDs, so code that reuses a packet has to set them again itself.
    EXPECT_EQ(P->MainID, 7);
    EXPECT_EQ(P->Payload[0], 1); // only the length is reset
}

TEST(MessagePacket, AddThatWouldPassTheLastDescribableByteCopiesNothing)
{
    auto P = std::make_unique<FSMessagePacket>();
    std::vector<char> Fill(FSMessagePacket::MaxLength, 'a');
    P->Add(Fill.data(), 65000);
    // A sentinel on the first unused byte: a partial copy by the refused Add would overwrite it.
    P->Payload[65000] = 'z';

    std::vector<char> Big(600, 'b');
    // 65,000 + 600 = 65,600 does not fit the 16-bit length and would wrap to 64, so the sum has to
    // be checked before it is stored.
    P->Add(Big.data(), 600);
    EXPECT_EQ(P->Length, 65000);
    EXPECT_EQ(P->Payload[65000], 'z');

    P->Add(Big.data(), 535); // exactly up to 65,535
    EXPECT_EQ(P->Length, 65535);
    P->Add("x", 1);
    EXPECT_EQ(P->Length, 65535);
    // A negative size is refused too; simply adding it would leave 65,534.
    P->Add("x", -1);
    EXPECT_EQ(P->Length, 65535);
}

TEST(MessagePacket, CopyTakesTheWholeRecord)
{
    auto A = std::make_unique<FSMessagePacket>();
    A->MainID = 3;
    A->SubID = 4;
    A->Add("abc", 3);
    // This byte lies beyond what Length can count, so it reaches B only if the whole array is
    // copied, not just the three bytes in use.
    A->Payload[65535] = 'q';
    auto B = std::make_unique<FSMessagePacket>();
    *B = *A;
    EXPECT_EQ(std::memcmp(A.get(), B.get(), sizeof(FSMessagePacket)), 0);
}

// A payload-sized buffer starting with the given bytes, the rest numbered so
// that the moves of the consuming functions show.
class FieldBuffer : public ::testing::Test
{
protected:
    // Refills the whole buffer, so a test may call it repeatedly. Head must not be longer than the
    // buffer.
    void Start(const std::string& Head)
    {
        // The pattern repeats every 256 bytes, so a move by 8 changes each byte by 56 and cannot
        // go unnoticed.
        for (size_t i = 0; i < Buf.size(); i++)
            Buf[i] = static_cast<char>(i * 7);
        std::memcpy(Buf.data(), Head.data(), Head.size());
    }
    std::string At(size_t Offset, size_t Count) const { return std::string(Buf.data() + Offset, Count); }

    // Full payload size is required: the consuming functions receive only a pointer and move the
    // whole payload, so a shorter buffer would be overrun.
    std::vector<char> Buf = std::vector<char>(FSMessagePacket::PayloadSize);
};

TEST_F(FieldBuffer, ValueReadsAreLittleEndianAndConsumeNothing)
{
    Start("\x34\x12\x00\x00");
    EXPECT_EQ(StrToWord(Buf.data()), 0x1234);
    Start("\x78\x56\x34\x12");
    EXPECT_EQ(StrToDword(Buf.data()), 0x12345678u);
    EXPECT_EQ(At(0, 4), "\x78\x56\x34\x12");

    const struct
    {
        // Four bytes form a signed 32-bit integer that is returned as a double: 00 00 00 80 is
        // 0x80000000, or -2147483648. The fifth byte is a decoy that must not affect the value.
        std::string Bytes;
        double Value;
    } Doubles[] = {{std::string("\xFF\xFF\xFF\xFF\x11", 5), -1.0},
                   {std::string("\x00\x00\x00\x80\x22", 5), -2147483648.0},
                   {std::string("\x10\x00\x00\x00\x33", 5), 16.0},
                   {std::string("\xFF\xFF\xFF\x7F\x44", 5), 2147483647.0}};
    for (const auto& C : Doubles)
    {
        Start(C.Bytes);
        EXPECT_EQ(StrToDouble(Buf.data()), C.Value);
    }
}

TEST_F(FieldBuffer, GetFunctionsReadConsecutiveFieldsFromOffsetZero)
{
    Start(std::string("\x07\x09\x34\x12\x78\x56\x34\x12", 8) +
          std::string("\xFE\xFF\xFF\xFF\xAA\xBB\xCC\xDD", 8) + "rest");
    EXPECT_EQ(GetStrByte(Buf.data()), 7);
    // The rest has moved down by one, so the next field starts at offset zero again.
    EXPECT_EQ(Buf[0], 9);
    EXPECT_EQ(GetStrByte(Buf.data()), 9);
    EXPECT_EQ(GetStrWord(Buf.data()), 0x1234);
    EXPECT_EQ(GetStrDword(Buf.data()), 0x12345678u);
    // Four bytes are read, eight consumed.
    EXPECT_EQ(GetStrDouble(Buf.data()), -2.0);
    // 1 + 1 + 2 + 4 + 8 = 16 bytes are gone, which brings the text to the front.
    EXPECT_EQ(At(0, 4), "rest");
}

TEST_F(FieldBuffer, ConsumingMovesTheWholePayloadAndKeepsItsEnd)
{
    Start("");
    const std::vector<char> Before = Buf;
    GetStrDouble(Buf.data());
    EXPECT_TRUE(std::equal(Buf.begin(), Buf.end() - 8, Before.begin() + 8));
    // The last 8 bytes stay as they were and are not zeroed, so the buffer itself never shows
    // where the data ends.
    EXPECT_TRUE(std::equal(Buf.end() - 8, Buf.end(), Before.end() - 8));
}

TEST_F(FieldBuffer, GetStrStrCopiesIntoTheZeroedScratch)
{
    Start("abcdef");
    const char* Empty = GetStrStr(Buf.data(), 0);
    EXPECT_STREQ(Empty, "");
    EXPECT_EQ(At(0, 6), "abcdef");

    const char* Text = GetStrStr(Buf.data(), 3);
    EXPECT_STREQ(Text, "abc");
    EXPECT_EQ(At(0, 3), "def");
    // Checks all 256 scratch bytes, so remains of an earlier result would show.
    EXPECT_EQ(std::string(Text, 256), std::string("abc") + std::string(253, '\0'));
}

TEST_F(FieldBuffer, GetStrStrCopiesAtMost256BytesButConsumesTheWholeField)
{
    Start(std::string(300, 'x') + "after");
    const char* Text = GetStrStr(Buf.data(), 300);
    EXPECT_EQ(std::string(Text, 256), std::string(256, 'x'));
    // Had only the 256 copied bytes been consumed, 44 x's would still stand before this text.
    EXPECT_EQ(At(0, 5), "after");
}

TEST(FieldScratch, IsSharedByTheFunctionsThatReturnIt)
{
    std::vector<char> Buf(FSMessagePacket::PayloadSize, 'k');
    const char* Text = GetStrStr(Buf.data(), 2);
    EXPECT_STREQ(Text, "kk");
    const char* Word = WordToStr(0x1234);
    // Compares addresses. The second call has overwritten the first result, so a caller must copy
    // a result before calling again.
    EXPECT_EQ(Word, Text);
    EXPECT_EQ(std::string(Word, 256), std::string("\x34\x12", 2) + std::string(254, '\0'));
    const char* DWord = DWordToStr(0x89ABCDEF);
    EXPECT_EQ(std::string(DWord, 256), std::string("\xEF\xCD\xAB\x89", 4) + std::string(252, '\0'));
}

TEST(XorMem, FlipsEachByteWithTheKeyAndTwiceRestores)
{
    // The z sits just past the four bytes processed and must survive. With key 5A, 0F becomes 55
    // and F0 becomes AA.
    char Buf[] = "\x00\x0F\xF0\xFFz";
    XorMem(Buf, 4, 0x5A);
    EXPECT_EQ(std::string(Buf, 5), std::string("\x5A\x55\xAA\xA5z", 5));
    XorMem(Buf, 0, 0x5A);
    EXPECT_EQ(std::string(Buf, 5), std::string("\x5A\x55\xAA\xA5z", 5));
    XorMem(Buf, 4, 0x5A);
    EXPECT_EQ(std::string(Buf, 5), std::string("\x00\x0F\xF0\xFFz", 5));
}

TEST(IsAfaNumString, AcceptsOnlyAsciiLettersAndDigits)
{
    const struct
    {
        const char* Text;
        // The empty string yields 1, so callers that need text must test for that themselves. '@'
        // and '[' are the neighbours of 'A' and 'Z' in ASCII and catch a range that is off by one.
        int Expected;
    } Cases[] = {{"", 1},    {"ab12", 1}, {"AZaz09", 1}, {"ab 12", 0},    {"ab_12", 0},
                 {"a-b", 0}, {"@", 0},    {"[", 0},      {"\xA4\x40", 0}, {"abc\x80", 0}};
    for (const auto& C : Cases)
    {
        std::string Copy(C.Text);
        EXPECT_EQ(IsAfaNumString(Copy.data()), C.Expected) << C.Text;
    }
}
} // namespace
