// The names a look picks: trait meshes and letters, hair colours, the
// material rewrites, names too short to rewrite, and the equipment tables.
#include "roles/player/PlayerAvatarNames.h"
#include "roles/player/PlayerEquipmentTables.h"

#include <gtest/gtest.h>

using namespace ZkAvatarNames;

namespace
{
// The look is zeroed first, so the fields not set here, such as the hair style, are 0.
_ZK_RoleBaseLook LookOf(BYTE Gender, BYTE Face, BYTE Trait)
{
    _ZK_RoleBaseLook L{};
    L.Gender = Gender;
    L.FaceStyle = Face;
    L.Trait = Trait;
    return L;
}
} // namespace

TEST(PlayerAvatarNamesTest, TraitMeshesAndLetters)
{
    struct FCase
    {
        BYTE Gender, Face, Trait;
        const char* Mesh;
        char Letter;
    };
    // Female traits go in pairs: 3 and 4 both give mesh 2, told apart by the letter. The male
    // numbers fit face + 1 + 8 * (trait - 1): face 2 with trait 1 gives 3, face 0 with trait 2
    // gives 9.
    const FCase Cases[] = {
        {1, 0, 3, "tr002_k", '1'},                            // a female's two traits share a mesh
        {1, 0, 4, "tr002_k", '2'}, {1, 5, 1, "tr001_k", '1'}, // her face does not count
        {0, 2, 1, "tr003_k", '1'},                            // a male's counts on from his face
        {0, 0, 2, "tr009_k", '1'},
    };
    for (const FCase& C : Cases)
    {
        FPartName Part;
        ASSERT_TRUE(DefaultPart(8, LookOf(C.Gender, C.Face, C.Trait), Part));
        EXPECT_EQ(Part.Mesh, C.Mesh) << int(C.Gender) << " " << int(C.Trait);
        EXPECT_EQ(Part.Letter, C.Letter) << int(C.Gender) << " " << int(C.Trait);
        EXPECT_EQ(Part.Package, C.Gender ? "headg_k" : "headm_k");
    }
    // Trait 0 means no trait, so there is no part to name and the call reports false.
    FPartName None;
    EXPECT_FALSE(DefaultPart(8, LookOf(0, 2, 0), None));
}

TEST(PlayerAvatarNamesTest, DefaultPartsBySlot)
{
    _ZK_RoleBaseLook L = LookOf(1, 1, 0);
    L.HairStyle = 11;
    struct FCase
    {
        BYTE Slot;
        const char* Package;
        const char* Mesh;
    };
    // Styles count from 0 and mesh names from 1: face 1 gives fa002 and hair 11 gives ha012.
    const FCase Cases[] = {
        {0, "boupg_k", "cu000_k"}, {1, "bodwg_k", "cd000_k"}, {3, "boupg_k", "gl000_k"},
        {5, "bodwg_k", "ss000_k"}, {7, "headg_k", "fa002_k"}, {9, "headg_k", "ha012_k"},
    };
    for (const FCase& C : Cases)
    {
        FPartName Part;
        ASSERT_TRUE(DefaultPart(C.Slot, L, Part)) << int(C.Slot);
        EXPECT_EQ(Part.Package, C.Package);
        EXPECT_EQ(Part.Mesh, C.Mesh);
        EXPECT_EQ(Part.Letter, '1');
    }
    // Slots without a default part, and 255 as a value outside the slots. Slot 8 is left out
    // because its part depends on the trait.
    for (BYTE Slot : {2, 4, 6, 10, 11, 255})
    {
        FPartName Part;
        EXPECT_FALSE(DefaultPart(Slot, L, Part)) << int(Slot);
    }
}

TEST(PlayerAvatarNamesTest, MaterialNamesTakeTheLook)
{
    // Each field has a different value, so a character taken from the wrong field shows up in the
    // name.
    FMaterialLook Look;
    Look.HairColor = 9;
    Look.SkinColor = 2;
    Look.UnderwearStyle = 1;
    Look.SkinVariant[0] = 'f';
    Look.SkinVariant[1] = 'g';
    Look.SkinVariant[2] = 'h';
    Look.bEyesOpen = false;
    Look.Letter = 'b';
    struct FCase
    {
        const char* Listed;
        const char* Shown;
    };
    // The first two letters choose the rule, and the characters at index 6 and 7 are replaced. For
    // "sk00us1a_k" skin colour 2 becomes '3', as digits count from 1, and 'a' becomes 'g', the
    // second tattoo letter. "sk00us1" has no index 7, so nothing in it is changed, not even the
    // digit that could be.
    const FCase Cases[] = {
        {"ha001h1_k", "ha001ha_k"},   // hair colour 9 is 'a'
        {"sk00us1a_k", "sk00us3g_k"}, // upper-body skin: colour and its tattoo letter
        {"sk00ds1a_k", "sk00ds3h_k"}, // lower-body skin
        {"sk00fs1a_k", "sk00fs3f_k"}, // other skin
        {"ey00fe1o_k", "ey00fe3c_k"}, // closed eyes
        {"un00du1_k", "un00du2_k"},   // underwear
        {"cu001x1_k", "cu001xb_k"},   // anything else takes the item's letter
        // Too short for what would be rewritten: used as they are.
        {"ha01h", "ha01h"},
        {"ab", "ab"},
        {"", ""},
        {"sk00us1", "sk00us1"},
        {"ey00fe1", "ey00fe1"},
        {"cu001x", "cu001x"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(PartMaterialName(C.Listed, Look), C.Shown) << C.Listed;
    // Colours 0 to 8 are the digits '1' to '9'; letters follow from 9, so 10 is 'b'.
    Look.HairColor = 10;
    EXPECT_EQ(PartMaterialName("ha001h1_k", Look), "ha001hb_k");
    EXPECT_EQ(HairColorChar(0), '1');
    EXPECT_EQ(HairColorChar(8), '9');
}

TEST(PlayerAvatarNamesTest, RecordFieldsStopAtTheirSize)
{
    // All nine bytes are used and there is no terminating zero, so reading must stop at the given
    // size. The shorter field below stops at its zero instead.
    const char Full[9] = {'c', 'u', '0', '0', '1', '_', 'k', 'x', 'y'};
    EXPECT_EQ(FieldText(Full, sizeof(Full)), "cu001_kxy");
    const char Short[9] = "cu001_k";
    EXPECT_EQ(FieldText(Short, sizeof(Short)), "cu001_k");
}

TEST(PlayerEquipmentTablesTest, BattleSuitWeaponsByKind)
{
    // Kinds 1 to 9 have a weapon, and the values tested fit 56000 + 100 * kind. Kinds 0 and 10,
    // just outside, give 0.
    EXPECT_EQ(ZkEquipmentTables::BattleSuitWeapon(0), 0);
    EXPECT_EQ(ZkEquipmentTables::BattleSuitWeapon(1), 56100);
    EXPECT_EQ(ZkEquipmentTables::BattleSuitWeapon(2), 56200); // the sword
    EXPECT_EQ(ZkEquipmentTables::BattleSuitWeapon(9), 56900);
    EXPECT_EQ(ZkEquipmentTables::BattleSuitWeapon(10), 0);
}

TEST(PlayerEquipmentTablesTest, AuraNames)
{
    struct FCase
    {
        BYTE SuitKind, BattleClass, Class, Level;
        const char* Name;
    };
    // With suit kind 1 the battle class decides and the class is ignored. For the low classes the
    // level matters: class 1 has one name at level 4 and another at level 7, while class 2 at
    // level 3 has none. Classes 9 and 32 have a name even at level 0.
    const FCase Cases[] = {
        {1, 10, 0, 0, "T3001b"}, {1, 59, 7, 0, ""},       {1, 50, 0, 0, "T3005b"}, {0, 30, 7, 0, "T1607b"},
        {0, 0, 9, 0, "T1612b"},  {0, 0, 32, 0, "T1643b"}, {0, 0, 33, 9, ""},       {0, 0, 1, 4, "T1601b"},
        {0, 0, 1, 7, "T1602b"},  {0, 0, 3, 10, "T1611b"}, {0, 0, 5, 6, "T1633b"},  {0, 0, 2, 3, ""},
        {0, 0, 4, 11, ""},       {0, 0, 6, 8, ""},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(FString(ZkEquipmentTables::EquipAuraName(C.SuitKind, C.BattleClass, C.Class, C.Level)),
                  FString(appFromAnsi(C.Name).c_str()))
            << int(C.SuitKind) << " " << int(C.BattleClass) << " " << int(C.Class) << " " << int(C.Level);
}
