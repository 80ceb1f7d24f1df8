// The equipment a look record lists is worn as its display bits say: a set
// bit hides its part unless the item is of the kind shown anyway; the
// weapons' looks stand in for the weapons; in scene 1008 every player wears
// the shadow suit.
#include "RoleMgrFixture.h"

namespace LookEquipmentTestLocal
{
enum : WORD
{
    DISPLAY_Garment = 0x0020,
};

class LookEquipmentTest : public RoleMgrFixture
{
protected:
    void SetUp() override
    {
        RoleMgrFixture::SetUp();
        EnterOwn();
    }
    FZkPlayer* Wearing(WORD Garment, WORD DisplayFlags, WORD Weapon = 0, WORD WeaponLook = 0)
    {
        _ZK_RoleLookData L = Look(42);
        L.Equip[4] = Garment;
        L.Equip[0] = Weapon;
        L.Equip[14] = WeaponLook;
        L.DisplayFlags = DisplayFlags;
        return Roles->InsertPlayer(&L);
    }
};

TEST_F(LookEquipmentTest, ADisplayBitHidesAGarmentUnlessItIsOfTheKindShownAnyway)
{
    const struct
    {
        WORD Garment, Flags;
        bool bWorn;
    } Cases[] = {
        {ZkSampleItems::Garment, 0, true},
        {ZkSampleItems::Garment, DISPLAY_Garment, false},
        {GARMENT_SHOWN, DISPLAY_Garment, true},
        {ZkSampleItems::Garment, static_cast<WORD>(~DISPLAY_Garment), true},
        {9, 0, false}, // no such item
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Garment << " flags " << C.Flags);
        FZkPlayer* P = Wearing(C.Garment, C.Flags);
        ASSERT_NE(P, nullptr);
        EXPECT_EQ(P->ServerEquipIDs[4], C.Garment) << "the server's list is kept whole";
        EXPECT_EQ(P->EquipIDs[SAT_UpperGarment], C.bWorn ? C.Garment : 0);
    }
}

TEST_F(LookEquipmentTest, TheWeaponsLookIsWornInPlaceOfTheWeapon)
{
    FZkPlayer* Plain = Wearing(0, 0, ZkSampleItems::Sword);
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(Plain->WeaponID, ZkSampleItems::Sword);
    FZkPlayer* Looked = Wearing(0, 0, ZkSampleItems::Sword, SWORD_LOOK);
    ASSERT_NE(Looked, nullptr);
    EXPECT_EQ(Looked->WeaponID, SWORD_LOOK);
}

TEST_F(LookEquipmentTest, InSceneTenZeroEightEveryPlayerWearsTheShadowSuit)
{
    for (const WORD Scene : {WORD(1201), FZkRoleMgr::ShadowSuitScene})
        for (const BYTE Camp : {BYTE(1), BYTE(2)})
        {
            SCOPED_TRACE(testing::Message() << "scene " << Scene << " camp " << int(Camp));
            Mgr->m_SceneNo = Scene;
            _ZK_RoleLookData L = Look(42);
            L.Camp = Camp;
            FZkPlayer* P = Roles->InsertPlayer(&L);
            ASSERT_NE(P, nullptr);
            EXPECT_EQ(P->IsWearingShadowSuit(), Scene == FZkRoleMgr::ShadowSuitScene);
        }
}
} // namespace LookEquipmentTestLocal
