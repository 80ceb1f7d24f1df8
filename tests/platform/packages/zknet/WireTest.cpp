// The wire library's framing and payload builder: messages cut from a
// stream however it arrives, and payloads that never pass their bounds.
#include "MessageFraming.h"
#include "PayloadBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string Payload(const FSMessagePacket& P)
{
    // Built by Length, so zero bytes in a payload do not cut the string short.
    return std::string(P.Payload, P.Length);
}
} // namespace

TEST(Wire, FramesAreCutWholeHoweverTheBytesArrive)
{
    FPayload First;
    First.U8(7).U16(0x0201);
    FPayload Large;
    // 40001 bytes, too many for a signed two-byte length, and ending in a 9 so that a missing last
    // byte is noticed after all the zeros.
    Large.Zeros(40000).U8(9);
    std::vector<char> Stream;
    ZkAppendFrame(Stream, 3, 4, First.Get());
    // An empty payload leaves a frame of just its 4-byte header, which must still come out as a
    // message.
    ZkAppendFrame(Stream, 5, 6, FPayload().Get());
    ZkAppendFrame(Stream, 7, 8, Large.Get());
    ASSERT_EQ(std::string(Stream.data(), 7), std::string("\x03\x04\x03\x00\x07\x01\x02", 7));

    // Chunks of 1 and 3 split even the 4-byte header, 5000 spreads the large message over several
    // feeds, and the full size delivers all three messages at once.
    for (const size_t Chunk : {size_t(1), size_t(3), size_t(5000), Stream.size()})
    {
        FFrameAssembler Assembler;
        auto P = std::make_unique<FSMessagePacket>();
        std::vector<std::string> Got;
        for (size_t At = 0; At < Stream.size(); At += Chunk)
        {
            Assembler.Feed(Stream.data() + At, std::min(Chunk, Stream.size() - At));
            // One feed can complete several messages, so Next is called until it returns false.
            while (Assembler.Next(*P))
                Got.push_back(std::to_string(P->MainID) + "/" + std::to_string(P->SubID) + " " + Payload(*P));
        }
        EXPECT_EQ(Got, (std::vector<std::string>{"3/4 " + Payload(First.Get()), "5/6 ",
                                                 "7/8 " + Payload(Large.Get())}))
            << Chunk;
    }
}

// A flood whose every read ends inside a message: the assembler holds
// only the unread part, not the stream so far.
TEST(Wire, TheAssemblerKeepsOnlyWhatIsNotReadOut)
{
    const std::string Message = std::string("\x03\x04\x0A\x00", 4) + std::string(10, 'x');
    FFrameAssembler Assembler;
    auto P = std::make_unique<FSMessagePacket>();
    int Got = 0;
    // Five bytes are the header and one byte of payload. Each later read brings the missing 9 and
    // the next message's first 5, so a round completes exactly one message and leaves 5 bytes
    // unread.
    Assembler.Feed(Message.data(), 5);
    for (int i = 0; i < 1000; i++)
    {
        const std::string Read = Message.substr(5) + Message.substr(0, 5);
        Assembler.Feed(Read.data(), Read.size());
        while (Assembler.Next(*P))
            Got++;
    }
    EXPECT_EQ(Got, 1000);
    // The limit is 28 bytes, while 14005 have been fed in all.
    EXPECT_LE(Assembler.Held(), Message.size() * 2);
}

TEST(Wire, PayloadFieldsAreLittleEndianAndRecordsPadToTheirOffsets)
{
    FPayload P;
    // One and four bytes reach offset 5, so PadTo(8) adds three zeros; the number and the text
    // then bring the length to 12.
    P.U8(1).U32(0x05040302).PadTo(8).U16(0x0706).Bytes("ab", 2);
    EXPECT_TRUE(P.Fits());
    EXPECT_EQ(Payload(P.Get()), std::string("\x01\x02\x03\x04\x05\0\0\0\x06\x07"
                                            "ab",
                                            12));

    P.PadTo(11); // already past: the record's layout is broken
    EXPECT_FALSE(P.Fits());
}

TEST(Wire, APayloadNeverPassesItsMessage)
{
    FPayload P;
    // A payload filled to the last byte still fits; only the next byte breaks the bound.
    P.Zeros(FSMessagePacket::MaxLength - 1).U8(1);
    EXPECT_TRUE(P.Fits());
    EXPECT_EQ(P.Length(), FSMessagePacket::MaxLength);
    P.U8(2).Zeros(-1);
    // The refused calls leave the length and the last byte written, 1, unchanged.
    EXPECT_FALSE(P.Fits());
    EXPECT_EQ(P.Length(), FSMessagePacket::MaxLength);
    EXPECT_EQ(P.Get().Payload[FSMessagePacket::MaxLength - 1], 1);

    FPayload Negative;
    // After the negative size the valid U8 is refused as well: a builder that has failed once
    // takes nothing more, so the length stays 0.
    Negative.Bytes("x", -1).U8(3);
    EXPECT_FALSE(Negative.Fits());
    EXPECT_EQ(Negative.Length(), 0);
}
