// The wardrobe: its lists filled from the bitmap, kept sorted and without
// doubles; the suits it counts over the wardrobe, the worn costumes and the
// bag; ownership by mode; the viewed wardrobe without starter pieces.
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace WardrobeTestLocal
{
// Items of the test's "Object.dat": ID, type, wardrobe number.
struct FLook
{
    WORD ID, Type, ClosetNo;
};

std::vector<FLook> Looks()
{
    std::vector<FLook> Items;
    WORD ID = 1000, Number = 100;
    // Three pieces of every costume kind 2-10.
    for (WORD Type : {65, 68, 64, 69, 66, 62, 67, 70, 63})
        for (int i = 0; i < 3; i++)
            Items.push_back({ID++, Type, Number++});
    // Thirteen weapon looks: for party 1, martial type 1, type 34 is kind 0,
    // 37 kind 1 and 33 kind 14.
    for (int i = 0; i < 13; i++)
        Items.push_back({ID++, WORD(i < 5 ? 34 : i < 9 ? 37 : 33), Number++});
    // Twenty-five mounts.
    for (int i = 0; i < 25; i++)
        Items.push_back({ID++, 49, Number++});
    Items.push_back({ID++, 65, 5}); // a starter piece
    return Items;
}

constexpr WORD FirstCostume = 1000, FirstWeapon = 1027, FirstMount = 1040, Starter = 1065;
constexpr WORD FirstCostumeNo = 100, FirstWeaponNo = 127, FirstMountNo = 140;

class WardrobeTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        std::vector<_ZK_ItemDataType> Items;
        for (const FLook& L : Looks())
        {
            Items.push_back(ItemFiles::Item(L.ID, L.Type, "look"));
            Items.back().ClosetNo = L.ClosetNo;
        }
        ItemFiles::Write("Object.dat", Items);
        // The bonuses of the first and second pair of complete suits.
        ClosetEffectRecord First{}, Second{};
        First.ID = 1;
        First.Kind1 = 1;
        First.Value1 = 5;
        Second.ID = 2;
        Second.Kind1 = 30;
        Second.Value1 = 7;
        ItemFiles::Write("Closet.dat", std::vector<ClosetEffectRecord>{First, Second});
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Role().Bytes[197] = 1; // party
        Role().Bytes[99] = 1;  // martial type
        Bag().Capacity = 36;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("Closet.dat");
    }

    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }
    _ZK_RoleObjType& Bag() { return *Mgr->GetMyObjData(); }
    _ZK_ObjType& Worn(int Slot) { return reinterpret_cast<_ZK_ObjType*>(Role().Bytes + 310)[Slot]; }
    FJqClosetMgr& Closet() { return *Mgr->m_FJqClosetMgr; }

    // Every piece from the first number for Count numbers.
    void AddNumbers(WORD First, int Count)
    {
        for (int i = 0; i < Count; i++)
            Closet().AddClothToCloset(static_cast<WORD>(First + i));
    }
    std::vector<WORD> Numbers(int Kind)
    {
        TArray<JQ_ClosetType*> Entries;
        Closet().GetOneKindData(Kind, Entries);
        std::vector<WORD> Out;
        for (int i = 0; i < Entries.Num(); i++)
            Out.push_back(Entries(i)->ClosetNo);
        return Out;
    }

    URecordingGUI* GUI = nullptr;
};

TEST_F(WardrobeTest, ListsStaySortedWithoutDoublesAndFollowTheBitmap)
{
    Closet().AddClothToCloset(FirstCostumeNo + 2);
    Closet().AddClothToCloset(FirstCostumeNo);
    Closet().AddClothToCloset(FirstCostumeNo + 1);
    Closet().AddClothToCloset(FirstCostumeNo);
    EXPECT_EQ(Numbers(2), (std::vector<WORD>{100, 101, 102}));
    Closet().RemoveClothFromCloset(FirstCostumeNo + 1);
    EXPECT_EQ(Numbers(2), (std::vector<WORD>{100, 102}));
    EXPECT_TRUE(Closet().CheckClothInCloset(2, FirstCostume + 2, 0));
    EXPECT_FALSE(Closet().CheckClothInCloset(2, FirstCostume + 1, 0));

    // Bit 7 of byte 0 is number 8, bit 0 of byte 1 number 9; 100 is bit 3 of
    // byte 12.
    BYTE Bits[ZK_CLOSET_BITMAP_BYTES] = {};
    Bits[12] = 1 << 3;
    Bits[(FirstMountNo - 1) / 8] |= 1 << ((FirstMountNo - 1) % 8);
    Closet().ClearAllMyClothIDData();
    Closet().LoadAllMyClothIDData(Bits);
    EXPECT_EQ(Numbers(2), (std::vector<WORD>{100}));
    EXPECT_EQ(Numbers(15), (std::vector<WORD>{FirstMountNo}));
    Closet().LoadAllMyClothIDData(nullptr);
    EXPECT_EQ(Closet().GetMyTotalClothNum(), 2);
}

TEST_F(WardrobeTest, WeaponLooksTakeTheirKindFromPartyAndMartialType)
{
    const struct
    {
        WORD Type;
        BYTE Party, Martial;
        INT Kind;
    } Cases[] = {
        {34, 1, 1, 0},  {37, 1, 1, 1},  {33, 1, 1, 14}, {37, 1, 2, 0}, {34, 1, 2, 1}, {95, 4, 8, 0},
        {97, 5, 10, 0}, {34, 1, 3, -1}, {34, 6, 1, -1}, {34, 0, 0, 0}, // the own role's party 1 and type 1
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FJqClosetMgr::GetClosetKindByPartyAndMartialType(C.Type, C.Party, C.Martial), C.Kind)
            << C.Type << " " << int(C.Party) << " " << int(C.Martial);
    EXPECT_EQ(FJqClosetMgr::GetClosetKindByItemType(70), 9);
    EXPECT_EQ(FJqClosetMgr::GetClosetKindByItemType(50), 15);
    EXPECT_EQ(FJqClosetMgr::GetClosetKindByItemType(16), -1);
}

TEST_F(WardrobeTest, SuitsCountTheWardrobeTheWornCostumesAndTheBag)
{
    // Three of every costume kind and three weapons: three suits.
    AddNumbers(FirstCostumeNo, 27);
    AddNumbers(FirstWeaponNo, 3);
    EXPECT_EQ(Closet().CalculateSuitNum(), 3);
    EXPECT_EQ(Closet().GetClothSuitNum(), 3);
    EXPECT_EQ(Closet().GetWeaponSuitNum(), 0);

    // Thirteen weapons (ten of them in the wardrobe, two worn, one in the
    // bag) against three suits: two weapon suits.
    AddNumbers(FirstWeaponNo + 3, 7);
    Worn(16).ItemID = FirstWeapon + 10;
    Worn(17).ItemID = FirstWeapon + 11;
    Bag().Items[0].ItemID = FirstWeapon + 12;
    EXPECT_EQ(Closet().CalculateSuitNum(), 5);
    EXPECT_EQ(Closet().GetWeaponNum(), 13);
    EXPECT_EQ(Closet().GetWeaponSuitNum(), 2);

    // Fifteen mounts give no mount suit, twenty give one.
    AddNumbers(FirstMountNo, 15);
    Closet().CalculateSuitNum();
    EXPECT_EQ(Closet().GetHorseSuitNum(), 0);
    AddNumbers(FirstMountNo + 15, 5);
    Closet().CalculateSuitNum();
    EXPECT_EQ(Closet().GetHorseNum(), 20);
    EXPECT_EQ(Closet().GetHorseSuitNum(), 1);
    EXPECT_EQ(Closet().CalculateHorseStarNum(), 3);
}

TEST_F(WardrobeTest, OwnershipByMode)
{
    const WORD Piece = FirstCostume;
    EXPECT_FALSE(Closet().CheckOwnedCloset(Piece, 0, 0, 0));
    EXPECT_FALSE(Closet().CheckOwnedCloset(0, 0, 0, 0));

    Worn(18).ItemID = Piece;
    EXPECT_TRUE(Closet().CheckOwnedCloset(Piece, 0, 0, 0));
    EXPECT_FALSE(Closet().CheckOwnedCloset(Piece, 0, 1, 0)) << "mode 1 skips the worn pieces";
    Worn(18).ItemID = 0;

    // One piece in the bag: enough for a non-zero mode; mode 0 asks for a
    // second one, which the flag supplies.
    Bag().Items[3].ItemID = Piece;
    EXPECT_TRUE(Closet().CheckOwnedCloset(Piece, 0, 41, 0));
    EXPECT_FALSE(Closet().CheckOwnedCloset(Piece, 0, 0, 0));
    EXPECT_TRUE(Closet().CheckOwnedCloset(Piece, 0, 0, 1));
    Bag().Items[3].ItemID = 0;

    Closet().AddClothToCloset(FirstCostumeNo);
    EXPECT_TRUE(Closet().CheckOwnedCloset(Piece, 0, 0, 0));
    EXPECT_FALSE(Closet().CheckOwnedCloset(Piece, 0, 35, 0)) << "mode 35 ignores the wardrobe";
}

TEST_F(WardrobeTest, AViewedWardrobeShowsNoStarterPieces)
{
    std::vector<char> Payload(2 + ZK_CLOSET_BITMAP_BYTES, 0);
    Payload[0] = 1;
    Payload[1] = 1;
    auto SetBit = [&](WORD Number) { Payload[2 + (Number - 1) / 8] |= char(1 << ((Number - 1) % 8)); };
    SetBit(5);
    SetBit(FirstCostumeNo);
    SetBit(FirstWeaponNo + 5); // type 37: kind 1 for party 1, type 1
    Closet().SetPlayerClosetData(Payload.data());
    EXPECT_EQ(Closet().GetPlayerClothNum(2), 1);
    EXPECT_EQ(Closet().GetPlayerClothNum(1), 1);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_ClosetPlayer  "));

    Closet().AddClothToCloset(5);
    EXPECT_EQ(Closet().GetMyClothNum(2), 1);
    EXPECT_EQ(Closet().GetMyTotalClothNum(), 0) << "a starter piece is not counted";
    EXPECT_EQ(Closet().CheckMyClosetItem(Starter, 0), 1);
    EXPECT_EQ(Closet().CheckMyClosetItem(Starter, 14), -1);
}

TEST_F(WardrobeTest, EveryPairOfCompleteSuitsAppliesItsBonus)
{
    FJqRoleAttrMgr& Attr = *Mgr->m_FJqRoleAttrMgr;
    // Thirteen weapons make two weapon suits, twenty mounts one mount suit.
    AddNumbers(FirstWeaponNo, 13);
    AddNumbers(FirstMountNo, 20);
    Attr.f_UpdateClosetEff();
    EXPECT_EQ(Attr.Contribution[RAI_Strength][FJqRoleAttrMgr::COL_Closet], 5);
    EXPECT_EQ(Attr.Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Closet], 0);
    AddNumbers(FirstMountNo + 20, 5);
    Attr.f_UpdateClosetEff();
    EXPECT_EQ(Attr.Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Closet], 7) << "four suits";
    Attr.Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Closet] = 0;
    Attr.f_UpdateClosetEff();
    EXPECT_EQ(Attr.Contribution[RAI_MeleeDamage][FJqRoleAttrMgr::COL_Closet], 0)
        << "an unchanged count does nothing";
}
} // namespace WardrobeTestLocal
