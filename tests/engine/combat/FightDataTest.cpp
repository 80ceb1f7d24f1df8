// The fight manager's own data files: the art index and its long-cooldown
// groups, short files, column access, the status order, the ribbon search
// and the scrambled skill books.
#include "../FightDataFiles.h"
#include "../WorldFixture.h"

#include "combat/FZkFightMgr.h"
#include "combat/WogonBookScramble.h"

namespace FightDataTestLocal
{
using namespace FightDataFiles;

// Writes small data files into the test installation, builds a fight manager on them and checks
// what its lookups return. The manager loads the files as it is constructed, so a test must write
// or remove its file before it declares Fight. A lookup that finds nothing gives null. The plain
// tests at the end need no files: they call static functions, the column readers among them on
// records filled in memory, where -1 stands for a column without a number.
class FightDataTest : public WorldFixture
{
};

// Changes nothing but the long-cooldown group of a standard art; group 0 means that the art
// belongs to none.
WogonDataType GroupArt(WORD ID, BYTE Group)
{
    WogonDataType A = Art(ID);
    A.LongCDGroup = Group;
    return A;
}

TEST_F(FightDataTest, ArtsAreIndexedUpToTheLargestIDWithTheirLongCooldownGroups)
{
    // The largest ID comes first and the last record has 41, so an index sized by the last record
    // would lose art 900. Groups 20 and 21 lie on either side of the upper limit.
    WriteArts({GroupArt(900, 3), GroupArt(12, 0), GroupArt(7, 3), GroupArt(40, 20), GroupArt(41, 21)});
    FZkFightMgr Fight;
    EXPECT_EQ(Fight.GetWogonDataCount(), 5);
    ASSERT_NE(Fight.GetWogonData(900), nullptr) << "the largest ID lies first in the file";
    EXPECT_EQ(Fight.GetWogonData(900)->WogonID, 900);
    EXPECT_EQ(Fight.GetWogonData(7)->WogonID, 7);
    // ID 8 is a gap inside the index and 901 the first ID beyond it; both must give null.
    EXPECT_EQ(Fight.GetWogonData(8), nullptr);
    EXPECT_EQ(Fight.GetWogonData(901), nullptr);
    // This lookup goes by place in the file, counted from 0: place 1 holds art 12, and 5 is one
    // past the end.
    EXPECT_EQ(Fight.GetWogonDataByIndex(1)->WogonID, 12);
    EXPECT_EQ(Fight.GetWogonDataByIndex(5), nullptr);

    const TArray<WORD>* Three = Fight.GetLongCoolDownGroup(3);
    ASSERT_NE(Three, nullptr);
    ASSERT_EQ(Three->Num(), 2) << "in file order";
    EXPECT_EQ((*Three)(0), 900);
    EXPECT_EQ((*Three)(1), 7);
    EXPECT_EQ(Fight.GetLongCoolDownGroup(20)->Num(), 1);
    EXPECT_EQ(Fight.GetLongCoolDownGroup(21), nullptr) << "group 21 does not exist; its art is in none";
    EXPECT_EQ(Fight.GetLongCoolDownGroup(0), nullptr);
    EXPECT_EQ(FZkFightMgr::LongCoolDownWogonMapTable[7], 603);
    EXPECT_EQ(FZkFightMgr::LongCoolDownWogonMapTable[8], 0);
}

TEST_F(FightDataTest, AFileShorterThanItsCountKeepsItsWholeRecords)
{
    // The stated count is 10, but two whole records are left after the cut. What is loaded has to
    // follow the bytes present, not the count.
    std::string Bytes = TableBytes(std::vector<WogonDataType>{Art(5), Art(6), Art(9)}, 10);
    Bytes.resize(Bytes.size() - 100); // the third record is cut
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/wogon1.DAT", Bytes);
    FZkFightMgr Fight;
    EXPECT_EQ(Fight.GetWogonDataCount(), 2);
    EXPECT_NE(Fight.GetWogonData(6), nullptr);
    EXPECT_EQ(Fight.GetWogonData(9), nullptr);
}

TEST_F(FightDataTest, ArtsWithoutAFileAreAbsent)
{
    // The result of the removal is ignored, since a file that was not there to begin with serves
    // just as well.
    std::remove((ZkTest::InstallRoot() + "/Data/wogon1.DAT").c_str());
    FZkFightMgr Fight;
    EXPECT_EQ(Fight.GetWogonDataCount(), 0);
    EXPECT_EQ(Fight.GetWogonData(1), nullptr);
    EXPECT_FALSE(Fight.IsPetWogon(1));
}

TEST_F(FightDataTest, StatusesOutOfOrderAreIndexedOnlyUpToTheLastID)
{
    StatusDataType A{}, B{}, C{};
    // Unlike the arts, the statuses take the size of their index from the last record, here 50, so
    // 80 falls outside. A file in ascending order loses nothing by this.
    A.StatusID = 30;
    B.StatusID = 80;
    C.StatusID = 50;
    Write("Status.dat", std::vector<StatusDataType>{A, B, C});
    FZkFightMgr Fight;
    EXPECT_NE(Fight.GetStatusData(30), nullptr);
    EXPECT_NE(Fight.GetStatusData(50), nullptr);
    EXPECT_EQ(Fight.GetStatusData(80), nullptr) << "above the last record's ID";
}

TEST_F(FightDataTest, RibbonsAreFoundNearTheirPositionOrByTheFinalScan)
{
    std::vector<StrengthenRibbonDataType> Ribbons(6);
    // ID 60 is larger than the number of records and cannot serve as a position, so the scan has
    // to find it. ID 2 lies fifth, away from the place its number suggests.
    const BYTE IDs[] = {1, 3, 4, 60, 2, 9};
    for (size_t i = 0; i < Ribbons.size(); i++)
        Ribbons[i].RibbonID = IDs[i];
    Write("StrengthenRibbon.dat", Ribbons);
    FZkFightMgr Fight;
    EXPECT_EQ(Fight.GetStrengthenRibbonDataCount(), 6);
    for (BYTE ID : {1, 3, 4, 60, 2, 9})
    {
        const StrengthenRibbonDataType* R = Fight.GetStrengthenRibbonData(ID);
        ASSERT_NE(R, nullptr) << int(ID);
        EXPECT_EQ(R->RibbonID, ID);
    }
    EXPECT_EQ(Fight.GetStrengthenRibbonData(0), nullptr);
    // ID 5 would fit as a position among the six records, but none carries it: a ribbon must match
    // by its ID, not by its place.
    EXPECT_EQ(Fight.GetStrengthenRibbonData(5), nullptr);
}

TEST_F(FightDataTest, SkillBooksAreUnscrambledAndAnUnevenTailIgnored)
{
    WogonBookType Book{};
    Book.BookID = 4321;
    Book.Byte8 = 7;
    WogonBookType Stored = Book;
    ZkScrambleWogonBook(Stored);
    // If scrambling left the ID unchanged, the lookup by the stored ID at the end would prove
    // nothing.
    ASSERT_NE(Stored.BookID, Book.BookID);
    std::string Bytes(reinterpret_cast<const char*>(&Stored), sizeof(Stored));
    // Four bytes are less than a whole record, so the file still holds one book.
    Bytes += "tail";
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/Tz_Book.dat", Bytes);
    FZkFightMgr Fight;
    ASSERT_EQ(Fight.WogonBooks.Num(), 1);
    const WogonBookType* Found = Fight.GetWogonBookData(4321);
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found->Byte8, 7);
    EXPECT_EQ(Fight.GetWogonBookData(Stored.BookID), nullptr);
}

TEST(FightData, OnlyTwoStatusesPauseTheirCountdown)
{
    // The counter is an INT because a WORD would wrap from 65535 to 0 and the loop would not end.
    for (INT ID = 0; ID <= 65535; ID++)
        EXPECT_EQ(FZkFightMgr::IsCanPauseCountDownStatus(WORD(ID)), ID == 243 || ID == 217) << ID;
}

// Columns of the art record: numeric fields zero-extended, texts -1.
TEST(FightData, ArtColumns)
{
    // 0xFFFE is 65534 and would read as -2 if it were sign-extended.
    WogonDataType A = Art(0xFFFE);
    A.Class = 13;
    A.NeedLevel = 65535;
    A.PrepareTimeFactor = 0x1234; // column 27
    A.IconNumber = 811;           // column 80
    A.TriggerLimits[3] = 9;       // column 89
    A.SourceID = 77;              // column 92
    A.bStraightApproach = 1;      // column 101
    struct FCase
    {
        INT Column;
        INT Value;
    };
    // Columns 0 and 102 lie outside the record's range; the other columns expected to give -1 lie
    // within it and hold texts.
    const FCase Cases[] = {{1, 0xFFFE}, {2, -1},  {3, -1},   {8, 13},   {12, 65535}, {27, 0x1234},
                           {56, -1},    {63, -1}, {68, -1},  {80, 811}, {82, -1},    {89, 9},
                           {92, 77},    {101, 1}, {102, -1}, {0, -1}};
    for (const FCase& C : Cases)
        EXPECT_EQ(FZkFightMgr::GetWogonDataValueByColumn(&A, C.Column), C.Value) << C.Column;
    EXPECT_EQ(FZkFightMgr::GetWogonDataValueByColumn(nullptr, 1), -1);
}

TEST(FightData, TableColumns)
{
    TotemRecord Totem{};
    Totem.ID = 65535;
    Totem.Look = 4;
    Totem.FurtherEmitter = 619;
    UltraAttackRecord Ultra{};
    Ultra.ID = 3;
    // The field starts at an odd byte, so the reader must not count on alignment.
    Ultra.HitEffects[0] = 0xBEEF; // unaligned, at byte 11
    StatusValueRecord Value{};
    Value.EffectKinds[0] = 26;     // byte 12
    // 40000 is above 32767 and would come out as -25536 from a signed 16-bit read. The values
    // follow one another from column 11, which puts EffectValues[2] at column 13.
    Value.EffectValues[0] = 40000; // byte 15
    Value.EffectValues[2] = 5;     // byte 19

    // Read as a signed 16-bit number, 65535 would be -1 and look like a missing column.
    EXPECT_EQ(TotemTable::GetValueByColumn(&Totem, 1), 65535) << "not -1";
    EXPECT_EQ(TotemTable::GetValueByColumn(&Totem, 3), 4);
    EXPECT_EQ(TotemTable::GetValueByColumn(&Totem, 17), 619);
    EXPECT_EQ(TotemTable::GetValueByColumn(&Totem, 18), -1);
    EXPECT_EQ(UltraAttackTable::GetValueByColumn(&Ultra, 9), 0xBEEF);
    EXPECT_EQ(UltraAttackTable::GetValueByColumn(&Ultra, 13), -1);
    EXPECT_EQ(StatusValueTable::GetValueByColumn(&Value, 8), 26);
    EXPECT_EQ(StatusValueTable::GetValueByColumn(&Value, 11), 40000);
    EXPECT_EQ(StatusValueTable::GetValueByColumn(&Value, 13), 5);
    EXPECT_EQ(StatusValueTable::GetValueByColumn(&Value, 14), -1);
    for (INT Column : {0, 2})
    {
        EXPECT_EQ(TotemTable::GetValueByColumn(&Totem, Column), -1);
        EXPECT_EQ(UltraAttackTable::GetValueByColumn(&Ultra, Column), -1);
        EXPECT_EQ(StatusValueTable::GetValueByColumn(&Value, Column), -1);
    }
    for (INT Column = 1; Column <= 13; Column++)
        EXPECT_EQ(StatusValueTable::GetValueByColumn(nullptr, Column), -1);
    EXPECT_FALSE(TotemTable::IsValidColumn(2));
    EXPECT_TRUE(TotemTable::IsValidColumn(17));
    EXPECT_FALSE(UltraAttackTable::IsValidColumn(13));
    EXPECT_TRUE(StatusValueTable::IsValidColumn(1));
    EXPECT_FALSE(StatusValueTable::IsValidColumn(14));
}
} // namespace FightDataTestLocal
