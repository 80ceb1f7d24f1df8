// The NPC type and name files: records by type number, names by name ID,
// and the bounds of both tables.
#include "../NpcFixture.h"

#include "LogLines.h"
#include "OutputDevice.h"

namespace
{
// Each test writes the files it needs, builds a manager on its stack and reads the tables back
// through it. The constructor already loads the files, so they must be on disk before an FZkNpcMgr
// is declared. Removing them before and after each test keeps one test's records out of the next,
// and the log capture lets a test check which file a complaint names.
class NpcDataFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { NpcTest::RemoveNpcFiles(); }
    void TearDown() override { NpcTest::RemoveNpcFiles(); }
    ZkTest::FLogCapture Log{GNull};
};

TEST_F(NpcDataFilesTest, TypesByNumberAndNamesByTheirLastRecord)
{
    NpcTest::WriteTypes({NpcTest::Type("aaa"), NpcTest::Type("bbb", 30)});
    // Type 1 carries name ID 30, which records 0 and 2 both hold, so its name is record 2's
    // "Second". The index keeps positions in the file: ID 31 gives 1.
    NpcTest::WriteNames({NpcTest::Name(30, "First"), NpcTest::Name(31, "Other"), NpcTest::Name(30, "Second"),
                         NpcTest::Name(10000, "Beyond"), NpcTest::Name(29, "FifteenBytesXYZ")});
    FZkNpcMgr Npcs;
    EXPECT_STREQ(Npcs.GetClientData(1)->MeshName, "bbb");
    EXPECT_EQ(Npcs.GetNpcTypeName(1), FString(TEXT("Second"))) << "a later record of a name ID wins";
    EXPECT_EQ(Npcs.GetNameByID(29), FString(TEXT("FifteenBytesXYZ"))) << "a name filling its field";
    EXPECT_EQ(Npcs.NpcNameIndex(31), 1);
    EXPECT_TRUE(Npcs.GetNameByID(28).IsEmpty());
    EXPECT_TRUE(Npcs.GetNameByID(10000).IsEmpty()) << "name IDs beyond the index are not indexed";
    EXPECT_NE(Npcs.GetClientData(9999), nullptr);
    EXPECT_EQ(Npcs.GetClientData(10000), nullptr);
    EXPECT_EQ(Npcs.GetClientData(-1), nullptr);
}

TEST_F(NpcDataFilesTest, ACountAboveTheTableReadsTheTableAndNamesTheFile)
{
    // Table positions run from 0 to 9999, so "last" fills the final one and "over" has no place.
    // The written count, 12000, exceeds even the 10001 records present.
    std::vector<_ZK_NpcClientDataType> Types(10001, NpcTest::Type("many"));
    NpcTest::CopyField(Types[9999].MeshName, "last");
    NpcTest::CopyField(Types[10000].MeshName, "over");
    NpcTest::WriteTypes(Types, 12000);
    FZkNpcMgr Npcs;
    EXPECT_STREQ(Npcs.GetClientData(9999)->MeshName, "last");
    EXPECT_EQ(Npcs.NpcClientData.Num(), MAX_NPC_TYPES);
    EXPECT_TRUE(Log.Has("NPC_CLIENT.DAT counts 12000 records"));
}

TEST_F(NpcDataFilesTest, MissingFilesLeaveTheirTablesEmpty)
{
    {
        FZkNpcMgr Npcs;
        EXPECT_FALSE(Npcs.ReadNpcData());
        EXPECT_TRUE(Log.Has("Can not open NPC_CLIENT.DAT file!"));
        EXPECT_EQ(Npcs.GetClientData(0)->MeshName[0], 0);
    }
    // The count promises three records but only one follows, so type 1 must stay blank.
    NpcTest::WriteTypes({NpcTest::Type("aaa", 5)}, 3);
    FZkNpcMgr Npcs;
    EXPECT_TRUE(Npcs.ReadNpcData()) << "the names are optional";
    EXPECT_STREQ(Npcs.GetClientData(0)->MeshName, "aaa");
    EXPECT_EQ(Npcs.GetClientData(1)->MeshName[0], 0) << "a file cut short keeps the records it holds";
    EXPECT_TRUE(Npcs.GetNpcTypeName(0).IsEmpty());
    EXPECT_TRUE(Log.Has("Can not open NPC_NAME_Clinet.DAT file!"));
}
} // namespace
