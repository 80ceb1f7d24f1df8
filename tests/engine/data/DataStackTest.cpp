// The typed value stack: its shared layout, push order and its two limits
// (data bytes and entries).
#include "data/PacketFields.h"
#include "data/ZKDataStack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// The stack's bytes as the network module sees them.
class DataStack : public ::testing::Test
{
protected:
    // The helpers below read the object's own memory, so they hold only for this layout: size at
    // byte 0, top index at 4, data from 8, and entries from 4104, which is 8 + 4096.
    const BYTE* Raw() const { return reinterpret_cast<const BYTE*>(Stack.get()); }
    WORD RawSize() const { return static_cast<WORD>(Raw()[0] | (Raw()[1] << 8)); }
    INT RawTop() const
    {
        INT Top;
        std::memcpy(&Top, Raw() + 4, 4);
        return Top;
    }
    std::string RawData(int Count) const
    {
        return std::string(reinterpret_cast<const char*>(Raw() + 8), Count);
    }
    // An entry is a type byte followed by a 16-bit length, low byte first. Entry 2, for example,
    // starts at 4104 + 6 = 4110.
    std::string RawEntry(int k) const
    {
        return std::string(reinterpret_cast<const char*>(Raw() + 4104 + 3 * k), 3);
    }

    // Copies the value out at once, since PopOut returns a pointer into the stack itself. A
    // refused pop gets its own text so that it cannot be mistaken for an empty value.
    std::string PopBytes()
    {
        char Dest[4096];
        int Len = -1;
        void* P = Stack->PopOut(Len);
        if (!P)
            return "<refused>";
        std::memcpy(Dest, P, Len);
        return std::string(Dest, Len);
    }

    std::unique_ptr<ZKDataStack> Stack = std::make_unique<ZKDataStack>();
};

TEST_F(DataStack, NewStackIsEmptyWithTheWholeAreaFree)
{
    EXPECT_EQ(Stack->GetSize(), 0);
    EXPECT_EQ(Stack->GetCurTopPos(), -1);
    EXPECT_EQ(Stack->GetFreeSize(), 4096);
    EXPECT_EQ(RawTop(), -1);
    char Dest[4];
    EXPECT_EQ(Stack->Pop(Dest), 0);
}

TEST_F(DataStack, PushesPackValuesAndEntriesInTheSharedLayout)
{
    Stack->Push(static_cast<unsigned char>(7));
    Stack->Push(static_cast<unsigned short>(0x1234));
    Stack->Push(static_cast<DWORD>(0x89ABCDEF));
    EXPECT_EQ(Stack->GetSize(), 7);
    EXPECT_EQ(Stack->GetCurTopPos(), 2);
    EXPECT_EQ(RawSize(), 7);
    EXPECT_EQ(RawTop(), 2);
    // The values lie next to each other without padding, low byte first: 1 + 2 + 4 = 7 bytes. The
    // explicit length keeps zero bytes in the expected strings from ending them early.
    EXPECT_EQ(RawData(7), std::string("\x07\x34\x12\xEF\xCD\xAB\x89", 7));
    EXPECT_EQ(RawEntry(0), std::string("\x01\x01\x00", 3));
    EXPECT_EQ(RawEntry(1), std::string("\x02\x02\x00", 3));
    EXPECT_EQ(RawEntry(2), std::string("\x03\x04\x00", 3));

    char Dest[8] = {};
    // Values come back last in, first out. Pop reports success as 1 but not the length, so the
    // caller's buffer must be large enough for whatever lies on top.
    EXPECT_EQ(Stack->Pop(Dest), 1);
    EXPECT_EQ(std::string(Dest, 4), "\xEF\xCD\xAB\x89");
    EXPECT_EQ(PopBytes(), "\x34\x12");
    EXPECT_EQ(PopBytes(), "\x07");
    EXPECT_EQ(Stack->Pop(Dest), 0);
    EXPECT_EQ(Stack->GetCurTopPos(), -1);
}

TEST_F(DataStack, TextsArePushedWithoutTerminatorAndTheirLengthAsAWord)
{
    Stack->Push("hello");
    EXPECT_EQ(RawEntry(0), std::string("\x00\x05\x00", 3));
    // 300 is 0x012C, stored as 2C 01. A length kept in one byte would fail here.
    const std::string Long(300, 't');
    Stack->Push(Long.c_str());
    EXPECT_EQ(RawEntry(1), std::string("\x00\x2C\x01", 3));
    EXPECT_EQ(PopBytes(), Long);
    EXPECT_EQ(PopBytes(), "hello");
}

TEST_F(DataStack, PopOutPointsIntoTheDataArea)
{
    Stack->Push("abc");
    int Len = 0;
    void* P = Stack->PopOut(Len);
    EXPECT_EQ(Len, 3);
    EXPECT_EQ(P, Raw() + 8);
    EXPECT_EQ(Stack->GetSize(), 0);
    EXPECT_EQ(Stack->GetCurTopPos(), -1);
    // A refused pop leaves the length as it was, so callers must test the pointer and not Len.
    Len = 99;
    EXPECT_EQ(Stack->PopOut(Len), nullptr);
    EXPECT_EQ(Len, 99);
}

TEST_F(DataStack, ValueAsLongAsTheFreeSpaceIsRefused)
{
    // A value must be shorter than the free space, not just equal to it. 4095 bytes fit into 4096
    // and leave 1 free, so even a single byte is refused afterwards.
    const std::string Full(4095, 'f');
    Stack->Push(Full.c_str());
    EXPECT_EQ(Stack->GetSize(), 4095);
    Stack->Push(static_cast<unsigned char>(1));
    EXPECT_EQ(Stack->GetSize(), 4095);
    EXPECT_EQ(Stack->GetCurTopPos(), 0);

    Stack->Clear();
    const std::string TooLong(4096, 'g');
    Stack->Push(TooLong.c_str());
    EXPECT_EQ(Stack->GetSize(), 0);
    EXPECT_EQ(Stack->GetCurTopPos(), -1);
}

TEST_F(DataStack, EntryTableHoldsAt341Entries)
{
    for (int i = 0; i < 341; i++)
        Stack->Push(static_cast<unsigned char>(i));
    EXPECT_EQ(Stack->GetCurTopPos(), 340);
    // There is plenty of data space left, so it is the entry limit that refuses this push. Neither
    // the size nor the top index may move.
    Stack->Push(static_cast<unsigned char>(0xEE));
    EXPECT_EQ(Stack->GetCurTopPos(), 340);
    EXPECT_EQ(Stack->GetSize(), 341);
    // The top value is still the one from i = 340, which as a byte is 84, and not 0xEE.
    EXPECT_EQ(PopBytes(), std::string(1, static_cast<char>(340 & 0xFF)));
}

TEST_F(DataStack, EmptyTextOnAnEmptyAreaCannotBePoppedUntilCleared)
{
    // An empty text takes an entry but no data bytes, so the top index is 0 while the size stays
    // 0. The pop is refused and leaves the entry where it is.
    Stack->Push("");
    EXPECT_EQ(Stack->GetCurTopPos(), 0);
    EXPECT_EQ(PopBytes(), "<refused>");
    EXPECT_EQ(Stack->GetCurTopPos(), 0);
    Stack->Clear();
    EXPECT_EQ(Stack->GetCurTopPos(), -1);
    EXPECT_EQ(RawEntry(0), std::string(3, '\0'));
}

TEST_F(DataStack, PushesOverwriteTheSharedFieldScratch)
{
    // WordToStr hands out a shared buffer, and a push writes its entry length through the same
    // one. A caller must use or copy the result before pushing.
    char* Scratch = WordToStr(0xABCD);
    Stack->Push(static_cast<unsigned char>(9));
    // The entry length 1 was written through the scratch.
    EXPECT_EQ(std::string(Scratch, 2), std::string("\x01\x00", 2));
}

TEST_F(DataStack, CopyTakesEveryByte)
{
    Stack->Push("copy me");
    auto Other = std::make_unique<ZKDataStack>();
    *Other = *Stack;
    // Compares the whole object, including data and entries not in use, because the layout is
    // shared as raw bytes.
    EXPECT_EQ(std::memcmp(Other.get(), Stack.get(), sizeof(ZKDataStack)), 0);
}
} // namespace
