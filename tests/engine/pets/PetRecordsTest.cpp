// The pet tables read from files written by the tables' writers: each
// field lands where the readers look for it, and records are found by their
// key (or, for the look effects, by their position).
#include "PetTableWriters.h"
#include "TestEnv.h"

#include "pets/PetTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace ZkPetTables;

namespace
{
// Call this before constructing the table that is to read the file, as each test here does.
void WriteData(const char* File, const std::string& Bytes)
{
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/" + File, Bytes);
}

// A name that fills its field has no terminating zero, so the read stops at Width. "fx_ench3" is
// such a case: eight characters read with a width of 8.
std::string Text(const char* Field, size_t Width)
{
    return std::string(Field, strnlen(Field, Width));
}
} // namespace

// The numbers differ from field to field, so a field that is shifted or swapped between writer and
// reader shows up as a wrong value instead of passing by chance.
TEST(PetRecords, LookRecordsReadEveryField)
{
    FPetLook Look;
    Look.ID = 31;
    Look.TypeName = "Tiger";
    Look.MeshName = "pet031";
    Look.SkinLetter = 'B';
    Look.MeshPackage = "PetPkg";
    Look.SizePercent = 80;
    Look.AvatarSizePercent = 60;
    Look.SizePercent100 = 110;
    Look.SizePercent200 = 120;
    Look.SizePercent400 = 140;
    Look.PoseMode = 2;
    Look.AvatarHeightOffset = 9;
    Look.CollisionHeight = 44;
    Look.CollisionRadius = 33;
    Look.EnchantEffect[0] = "0";
    // The effect before this one stays unset; finding the name at index 2 shows that the entries
    // are spaced as the writer spaces them.
    Look.EnchantEffect[2] = "fx_ench3";
    Look.EnchantEffectSize = 75;
    FPetLook Other;
    Other.ID = 40;
    WriteData("Pets_Ext.dat", LookFile({Look, Other}));
    const PetLookTable Table("Pets_Ext.dat", DataFolder);
    ASSERT_EQ(Table.GetRecordAmount(), 2);
    const VORN_Pet_Look_Table* R = Table.GetRecordByID(31);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(Text(R->TypeName, sizeof(R->TypeName)), "Tiger");
    EXPECT_EQ(Text(R->MeshName, sizeof(R->MeshName)), "pet031");
    EXPECT_EQ(R->SkinLetter, 'B');
    EXPECT_EQ(Text(R->MeshPackage, sizeof(R->MeshPackage)), "PetPkg");
    EXPECT_EQ(R->SizePercent, 80);
    EXPECT_EQ(R->AvatarSizePercent, 60);
    EXPECT_EQ(R->SizePercent100, 110);
    EXPECT_EQ(R->SizePercent200, 120);
    EXPECT_EQ(R->SizePercent400, 140);
    EXPECT_EQ(R->PoseMode, 2);
    EXPECT_EQ(R->AvatarHeightOffset, 9);
    EXPECT_EQ(R->CollisionHeight, 44);
    EXPECT_EQ(R->CollisionRadius, 33);
    EXPECT_EQ(R->EnchantEffect[0][0], '0');
    EXPECT_EQ(Text(R->EnchantEffect[2], 8), "fx_ench3");
    EXPECT_EQ(R->EnchantEffectSize, 75);
    EXPECT_NE(Table.GetRecordByID(40), nullptr);
    // 35 lies between the two stored IDs, 31 and 40, so a search that settles for a neighbouring
    // record fails here.
    EXPECT_EQ(Table.GetRecordByID(35), nullptr) << "no look of that ID";
}

TEST(PetRecords, KindAndExperienceRecordsAreFoundByKey)
{
    FPetKind Kind;
    Kind.ID = 7;
    Kind.DefaultName = "Beast";
    Kind.MeshName = "pk007";
    Kind.SkinLetter = 'C';
    Kind.MeshPackage = "PetPkg";
    Kind.PetClass = 16;
    WriteData("Pets_Val.dat", KindFile({Kind}));
    // The last value has four different bytes: a swapped byte order would give 0x04030201 and a
    // cut to 16 bits 0x0304, and neither would equal it.
    WriteData("Pets_Exp.dat", ExpFile({{1, 100}, {2, 350}, {3, 0x01020304}}));
    const PetValTable Kinds("Pets_Val.dat", DataFolder);
    const PetExpTable Steps("Pets_Exp.dat", DataFolder);

    const VORN_Pet_Val_Table* K = Kinds.GetRecordByID(7);
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(Text(K->DefaultName, sizeof(K->DefaultName)), "Beast");
    EXPECT_EQ(Text(K->MeshName, sizeof(K->MeshName)), "pk007");
    EXPECT_EQ(K->SkinLetter, 'C');
    EXPECT_EQ(Text(K->MeshPackage, sizeof(K->MeshPackage)), "PetPkg");
    EXPECT_EQ(K->PetClass, 16);
    ASSERT_NE(Steps.GetRecordByID(2), nullptr);
    EXPECT_EQ(Steps.GetRecordByID(2)->NeedExp, 350u);
    // Dereferenced without a null test of its own; if level 3 were not found, this would crash
    // rather than report a failure.
    EXPECT_EQ(Steps.GetRecordByID(3)->NeedExp, 0x01020304u);
    EXPECT_EQ(Steps.GetRecordByID(4), nullptr) << "beyond the last level";
}

// Effects are fetched by place in the file, counted from 0, so the order of the rows written is
// what matters. The value 500 does not fit in a byte (it would become 244), which proves the field
// wider than that. Index 2 is one past the end and must give null.
TEST(PetRecords, LookEffectsAreReadByPosition)
{
    WriteData("Pim_PetEffect.dat", LookEffectFile({{1, 3, 500, 22, 12}, {2, 70, 2, 0, 0}}));
    const PetLookEffTable Table("Pim_PetEffect.dat", DataFolder);
    const PetLookEffRecord* First = Table.GetRecordByIndex(0);
    const PetLookEffRecord* Second = Table.GetRecordByIndex(1);
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(First->EffKindA, 3);
    EXPECT_EQ(First->EffValueA, 500);
    EXPECT_EQ(First->EffKindB, 22);
    EXPECT_EQ(First->EffValueB, 12);
    EXPECT_EQ(Second->EffKindA, 70);
    EXPECT_EQ(Table.GetRecordByIndex(2), nullptr);
}

TEST(PetRecords, AssWogonRecordsLoadWholeUnderTheirFirstByte)
{
    WriteData("Pet_AssWogon.dat", AssWogonFile({4, 9}));
    const PetAssWogonTable Table("Pet_AssWogon.dat", DataFolder);
    // The count and the second record's ID together show that the reader steps by the full record
    // size; a wrong step would land the second ID on some other byte.
    ASSERT_EQ(Table.GetRecordAmount(), 2);
    EXPECT_EQ(Table.GetRecordByIndex(1)->ID, 9);
    // The key is read as two bytes, low byte first: 9 + 0 * 256 = 9. Were the second byte 1, the
    // record would be found under 265 instead.
    EXPECT_NE(Table.GetRecordByID(9), nullptr) << "the 16-bit key is the byte and a zero byte";
}
