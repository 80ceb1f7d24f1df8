// What an NPC reads of its client record: the type WORD at byte 0 and the
// bytes 38 and 39, all 0 until the record is bound.
#include "roles/managers/NpcRecords.h"
#include "roles/npc/FZkNpc.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NpcAccessorsTest, RecordValuesAreZeroUntilBoundThenReadTheirBytes)
{
    FZkNpc Npc;
    EXPECT_EQ(Npc.GetNpcType(), 0);
    EXPECT_EQ(Npc.GetNpcRank(), 0);
    EXPECT_EQ(Npc.GetNpcSt(), 0);

    // The record as it lies on disk.
    BYTE Bytes[sizeof(_ZK_NpcClientDataType)]{};
    Bytes[0] = 0x34;
    Bytes[1] = 0x12;
    Bytes[37] = 9;
    Bytes[38] = 4;
    Bytes[39] = 200;
    Bytes[40] = 9;
    _ZK_NpcClientDataType Record;
    std::memcpy(&Record, Bytes, sizeof(Record));
    Npc.ClientData = &Record;
    EXPECT_EQ(Npc.GetNpcType(), 0x1234);
    EXPECT_EQ(Npc.GetNpcRank(), 4);
    EXPECT_EQ(Npc.GetNpcSt(), 200);
    Npc.ClientData = nullptr;
}
