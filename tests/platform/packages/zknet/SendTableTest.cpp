// The send table's wire form: pinned bytes for a few requests, and every
// row read back by the decoder as it was encoded.
#include "net/SendTable.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace
{
template <class... TArgs> std::string Encode(ESendSlot Slot, TArgs... Args)
{
    // The extra zero at the end keeps the array from being empty for a request without arguments,
    // such as LoginEcho.
    const FSendArg Values[] = {FSendArg(Args)..., FSendArg(0)};
    auto P = std::make_unique<FSMessagePacket>();
    // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be used
    // in a function that returns a string.
    EXPECT_TRUE(ZkEncodeSend(ZkSendSlot(Slot), Values, *P));
    // Header and payload are read as one run of bytes, which relies on the packet holding main id,
    // sub id, two-byte length and payload without gaps. The header is the 4 added to Length.
    return std::string(reinterpret_cast<const char*>(&P->MainID), 4 + P->Length);
}

// Taking ints allows values above 127, such as the main id 151, which a braced list of signed
// chars would reject as narrowing.
std::string Bytes(std::initializer_list<int> Values)
{
    std::string S;
    for (int V : Values)
        S.push_back(static_cast<char>(V));
    return S;
}
} // namespace

TEST(SendTable, PinnedLayouts)
{
    // The explicit 13 keeps the zero padding, which would otherwise end the string after "ab". Two
    // such fields make the 26 in the login's header.
    const std::string ID("ab\0\0\0\0\0\0\0\0\0\0\0", 13);
    const std::string Password("\x01\x02\0\0\0\0\0\0\0\0\0\0\0", 13);
    EXPECT_EQ(Encode(ESendSlot::Login, ID.data(), Password.data()), Bytes({1, 1, 26, 0}) + ID + Password);
    EXPECT_EQ(Encode(ESendSlot::SelectRole, 3), Bytes({1, 2, 1, 0, 3}));
    // Four single bytes, one two-byte and one four-byte number make the length 10. The multi-byte
    // numbers go low byte first, so 0x1234 becomes 0x34, 0x12.
    EXPECT_EQ(Encode(ESendSlot::ItemCommand, 1, 2, 3, 4, 0x1234, 0x01020304),
              Bytes({151, 1, 10, 0, 1, 2, 3, 4, 0x34, 0x12, 4, 3, 2, 1}));
    const char Point[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A path of one 8-byte point, and a position: a count of 0 and one grid offset.
    EXPECT_EQ(Encode(ESendSlot::Move, 1, 1, Point, 9), Bytes({6, 1, 11, 0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Encode(ESendSlot::Move, 3, 0, Point, 9), Bytes({6, 1, 7, 0, 3, 0, 1, 2, 3, 4, 9}));
    // The count is 0 here as in the request before, yet no offset is sent: the first argument
    // decides this too. The null pointer is therefore allowed, and 3 bytes remain.
    EXPECT_EQ(Encode(ESendSlot::Move, 8, 0, nullptr, 0), Bytes({6, 1, 3, 0, 8, 0, 0}));
    // The gold key sends one purpose byte for action 1 and a text otherwise.
    const char Purpose = 7;
    EXPECT_EQ(Encode(ESendSlot::GoldKeyCommand, 1, &Purpose), Bytes({28, 5, 2, 0, 1, 7}));
    // A text is preceded by its length in one byte: action 4, length 2, 'k' and '9' make 4 bytes.
    EXPECT_EQ(Encode(ESendSlot::GoldKeyCommand, 4, "k9"), Bytes({28, 5, 4, 0, 4, 2, 'k', '9'}));
    EXPECT_EQ(Encode(ESendSlot::CreateGuild, "Sect"), Bytes({51, 3, 5, 0, 4, 'S', 'e', 'c', 't'}));
    EXPECT_EQ(Encode(ESendSlot::LoginEcho), Bytes({1, 6, 0, 0}));
}

TEST(SendTable, EveryRequestHasItsOwnIDs)
{
    std::set<std::pair<int, int>> Seen;
    for (const FSendSlot& Slot : GSendTable)
    {
        // The insert reports false for a pair already seen, so a row that reuses another's ids
        // fails under its own name.
        EXPECT_TRUE(Seen.insert({Slot.MainID, Slot.SubID}).second) << Slot.Name;
        // The lookup must return the table's own row, so addresses are compared; Slot has to be a
        // reference and not a copy.
        EXPECT_EQ(ZkFindSendSlot(Slot.MainID, Slot.SubID), &Slot) << Slot.Name;
    }
    EXPECT_EQ(ZkFindSendSlot(0, 0), nullptr);
}

// Every row, encoded with numbers that tell the arguments apart and with
// pointers to distinct bytes, decodes to the same arguments.
TEST(SendTable, EveryRowDecodesAsItWasEncoded)
{
    char Block[512];
    // Steps of 7 run through all 256 byte values before repeating (1, 8, 15 and so on), so data
    // read from a wrong offset differs.
    for (int i = 0; i < 512; i++)
        Block[i] = static_cast<char>(i * 7 + 1);
    auto Inner = std::make_unique<FSMessagePacket>();
    Inner->Add("inner", 5);
    const char* const Text = "a text";
    for (const FSendSlot& Slot : GSendTable)
    {
        FSendArg Args[FSendSlot::MaxFields] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < Slot.FieldCount; i++)
        {
            const EWire W = Slot.Fields[i].Wire;
            if (W == EWire::Text)
                Args[i] = FSendArg(Text);
            else if (W == EWire::Payload)
                Args[i] = FSendArg(static_cast<const void*>(Inner.get()));
            else if (W == EWire::U8 || W == EWire::U16 || W == EWire::U32)
                Args[i] = FSendArg(i + 2);
            else
                Args[i] = FSendArg(static_cast<const void*>(Block));
        }
        auto P = std::make_unique<FSMessagePacket>();
        ASSERT_TRUE(ZkEncodeSend(Slot, Args, *P)) << Slot.Name;
        // Numbers were encoded as the field's index plus 2: field 0 carries 2, field 15 would
        // carry 17. Each differs from its neighbours and fits even a one-byte field.
        std::vector<FSendValue> Values;
        ASSERT_TRUE(ZkDecodeSend(Slot, *P, Values)) << Slot.Name;
        for (int i = 0; i < Slot.FieldCount; i++)
        {
            // For the remaining wire kinds the number of bytes depends on the row, so the decoded
            // size is used and its content must equal the start of Block.
            const EWire W = Slot.Fields[i].Wire;
            if (W == EWire::U8 || W == EWire::U16 || W == EWire::U32)
                EXPECT_EQ(Values[i].Number, static_cast<DWORD>(i + 2)) << Slot.Name << " " << i;
            else if (W == EWire::Text)
                EXPECT_EQ(Values[i].Bytes, Text) << Slot.Name;
            else if (W == EWire::Payload)
                EXPECT_EQ(Values[i].Bytes, "inner") << Slot.Name;
            else
                EXPECT_EQ(Values[i].Bytes, std::string(Block, Values[i].Bytes.size())) << Slot.Name;
        }
    }
}

TEST(SendTable, ARequestThatCannotFitItsMessageIsNotEncoded)
{
    const std::string Order(300, 'o');
    // 70000 is more than a two-byte length can state. The encoder has to refuse before it copies,
    // since Order holds only 300 bytes, and it must leave the message empty and not half filled.
    const FSendArg Args[] = {1, 70000, Order.data()};
    auto P = std::make_unique<FSMessagePacket>();
    EXPECT_FALSE(ZkEncodeSend(ZkSendSlot(ESendSlot::FreshItem), Args, *P));
    EXPECT_EQ(P->Length, 0);
    std::vector<FSendValue> Values;
    P->Add("\x01", 1); // a FreshItem cut short
    EXPECT_FALSE(ZkDecodeSend(ZkSendSlot(ESendSlot::FreshItem), *P, Values));
}
