// The map blocks of "Block_Client.dat": one map's list by its number, which
// blocks carry an event on the current map, and files that are missing, of
// another version or shorter than their count.
#include "../GameRig.h"

#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using ZkEventFiles::FBlock;
using ZkEventFiles::FBlockMap;

// The loader is given no path in these tests, so this must name the folder it looks in by itself.
// The fixture deletes the whole folder before and after each test.
std::string EventFolder()
{
    return ZkTest::InstallRoot() + "/Data/EventData";
}

void WriteBlocks(const std::string& Bytes)
{
    ZkEventFiles::WriteEventFile(EventFolder(), "Block_Client.dat", Bytes);
}

// The three arguments decide the cases; the other fields hold fixed values that all differ from
// each other, so a field read at a wrong offset shows. ConditionValue is negative to check that
// its sign survives.
FBlock Block(std::uint32_t ID, std::int32_t EventIndex, std::uint8_t Scale)
{
    FBlock B;
    B.ID = ID;
    B.EventIndex = EventIndex;
    B.EffectScale = Scale;
    B.Floor = 2;
    B.Kind = 3;
    B.TextID = 77;
    B.X1 = 10, B.Y1 = 20, B.X2 = 30, B.Y2 = 40;
    B.Region = 5;
    B.ConditionCode = 1;
    B.ConditionValue = -2;
    return B;
}

// Map 1201 with three blocks, an empty map 1300, map 1201 again.
std::vector<FBlockMap> Maps()
{
    // Block 11 has event index 0, which counts as an event; block 12 lacks the scale and block 13
    // the event. The second entry of 1201 holds only block 99, so a lookup that took the last
    // entry or joined both would not give three blocks.
    return {{1201, {Block(11, 0, 50), Block(12, 5, 0), Block(13, -1, 50)}},
            {1300, {}},
            {1201, {Block(99, 0, 1)}}};
}

class EventBlockTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        std::filesystem::remove_all(EventFolder());
        // Cleared after the rig is up, so that the message counts below hold only what the test
        // itself causes.
        appClearShownMessages();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        std::filesystem::remove_all(EventFolder());
    }
};

TEST_F(EventBlockTest, AMapsListHoldsTheBlocksOfItsFirstEntryAsTheFileLaysThemOut)
{
    WriteBlocks(ZkEventFiles::BlocksFile(Maps()));
    FZkEventBlock Blocks;
    EXPECT_EQ(Blocks.GetMapCount(), 3);
    TArray<R_MapJumpClient*>* List = Blocks.GetMapBlock(1201);
    ASSERT_NE(List, nullptr);
    ASSERT_EQ(List->Num(), 3) << "the first entry of the map";
    // Read before the next GetMapBlock call, because that call rebuilds the list the record was
    // taken from.
    const R_MapJumpClient& B = *(*List)(0);
    EXPECT_EQ(B.ID, 11u);
    EXPECT_EQ(B.EventIndex, 0);
    EXPECT_EQ(B.Floor, 2);
    EXPECT_EQ(B.EffectScale, 50);
    EXPECT_EQ(B.Kind, 3);
    EXPECT_EQ(B.TextID, 77);
    EXPECT_EQ(B.X1, 10);
    EXPECT_EQ(B.Y2, 40);
    EXPECT_EQ(B.Region, 5);
    EXPECT_EQ(B.ConditionCode, 1);
    EXPECT_EQ(B.ConditionValue, -2);
    EXPECT_EQ((*List)(2)->ID, 13u);

    TArray<R_MapJumpClient*>* Empty = Blocks.GetMapBlock(1300);
    ASSERT_NE(Empty, nullptr) << "a map entry of 0 blocks is an empty list";
    EXPECT_EQ(Empty->Num(), 0);
    EXPECT_EQ(Empty, List) << "one list, rebuilt by each call";
    EXPECT_EQ(Blocks.GetMapBlock(1400), nullptr);
    EXPECT_EQ(List->Num(), 0) << "a map without entry leaves the list empty";
}

TEST_F(EventBlockTest, ABlockHasAnEventWithAnEventIndexAndAnEffectScale)
{
    WriteBlocks(ZkEventFiles::BlocksFile(Maps()));
    // The blocks must be on disk by now: the manager brings its own EventBlock, and nothing below
    // asks it to load.
    AddMgr();
    FZkEventBlock& Blocks = *Mgr->m_FZkEventMgr->EventBlock;
    // BlockHasEvent takes no map number; it looks at the manager's current block map, so changing
    // this field changes the answer.
    Mgr->m_EvtBlockNo = 1201;
    struct Case
    {
        INT BlockNo;
        bool bEvent;
    };
    // Block 2 has event index 5 but scale 0; block 3 no event; 0 and 4 are
    // outside the entry's three.
    for (const Case& C : {Case{1, true}, Case{2, false}, Case{3, false}, Case{0, false}, Case{4, false}})
    {
        // -7 is a value no hit gives, so it shows that a miss leaves the caller's variable alone.
        INT Entry = -7;
        EXPECT_EQ(Blocks.BlockHasEvent(C.BlockNo, Entry), C.bEvent) << C.BlockNo;
        EXPECT_EQ(Entry, C.bEvent ? 1 : -7) << C.BlockNo;
    }
    INT Entry = 0;
    Mgr->m_EvtBlockNo = 1300;
    EXPECT_FALSE(Blocks.BlockHasEvent(1, Entry)) << "the current map's entry has no block";
    Mgr->m_EvtBlockNo = 1400;
    EXPECT_FALSE(Blocks.BlockHasEvent(1, Entry));
}

TEST_F(EventBlockTest, FilesThatGiveNoBlocks)
{
    FZkEventBlock Missing;
    EXPECT_EQ(Missing.GetMapCount(), 0);
    EXPECT_EQ(Missing.GetMapBlock(1201), nullptr);
    ASSERT_EQ(appShownMessages().Num(), 1);
    EXPECT_EQ(appShownMessages()(0), FString(TEXT("Open Block_Client.dat error!")));

    appClearShownMessages();
    WriteBlocks(ZkEventFiles::BlocksFile(Maps(), 2));
    FZkEventBlock OtherVersion;
    EXPECT_EQ(OtherVersion.GetMapCount(), 0);
    EXPECT_EQ(appShownMessages().Num(), 0) << "no box for a wrong version";
}

TEST_F(EventBlockTest, AFileShorterThanItsCountKeepsItsWholeEntries)
{
    // The header promises 60000 entries but only three follow, so the map count has to come from
    // what was read.
    std::string Bytes = ZkEventFiles::BlocksFile(Maps(), 1, 60000);
    WriteBlocks(Bytes);
    FZkEventBlock Long;
    EXPECT_EQ(Long.GetMapCount(), 3) << "no room is made for entries the file lacks";

    // The cut entry is dropped whole, not kept with fewer blocks. Map 1201 is still found with
    // three blocks, through its first entry.
    Bytes.resize(Bytes.size() - 1); // the last entry's block is cut
    WriteBlocks(Bytes);
    FZkEventBlock Cut;
    EXPECT_EQ(Cut.GetMapCount(), 2);
    EXPECT_EQ(Cut.GetMapBlock(1201)->Num(), 3);
}
} // namespace
