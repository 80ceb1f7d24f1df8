// The user interface's role previews on a page's actor: the sample bodies
// with the looks tests' items, a horse whose rider keeps no weapons, and
// the aura "T1607b" as a registered effect.
#include "../player/PlayerLooksFixture.h"

#include "Emitter.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using namespace PlayerLooks;

// Builds a role preview on a plain actor from an equipment array, then reads back its body mesh,
// slot meshes and attached actors. The tests fill Equip first and then call Build, which hands the
// array to the role manager's CreateSpinnyAvatar. DestroySpinnyAvatar is the counterpart that
// strips the same actor, so one page can be built again.
class SpinnyAvatar : public PlayerLooksFixture
{
protected:
    void SetUp() override
    {
        PlayerLooksFixture::SetUp();
        RoleTest::RegisterEffect(TEXT("T1607b"));
        Page = Spawn<AActor>();
    }
    void Build(bool bEnchant = false, BYTE* Aura = nullptr)
    {
        // The base look is all zero, and slots 0 and 1 of the equipment are passed a second time
        // as separate arguments, so both copies agree.
        _ZK_RoleBaseLook Look{};
        Mgr->m_FZkRoleMgr->CreateSpinnyAvatar(Page, Look, Equip, bEnchant, Equip[0], Equip[1], 0, 0, Aura);
    }
    INT AttachedEmitters() const
    {
        INT N = 0;
        for (AActor* A : Page->Attached)
            N += A && A->IsA(AEmitter::StaticClass());
        return N;
    }
    AActor* Page = nullptr;
    // The tests use slot 0 for the weapon, 4 for the upper garment and 7 for the shoes; a slot
    // left at 0 holds no item.
    WORD Equip[15] = {};
};

TEST_F(SpinnyAvatar, ABodyWithItsPartsAndTheSwordInHand)
{
    Equip[0] = ITEM_SWORD;
    Equip[4] = ITEM_GARMENT;
    Build();
    EXPECT_EQ(ActorMesh(Page), "BodyBone");
    EXPECT_NE(SlotMesh(Page, SAT_Face), "");
    EXPECT_EQ(SlotMesh(Page, SAT_UpperGarment), "cu001_k");
    ASSERT_EQ(Page->Attached.Num(), 1) << "the sword's right hand only: its left-hand mesh is \"0\"";
    EXPECT_EQ(ActorMesh(Page->Attached(0)), "sw001_k");
    EXPECT_TRUE(Page->Attached(0)->bUnlit);
}

TEST_F(SpinnyAvatar, ALegWeaponIsTheShoesAndSkipsTheLegs)
{
    // Slot 7 holds shoes as well, yet the shoes slot must show the leg weapon's mesh, and nothing
    // is attached to a hand.
    Equip[0] = ITEM_LEG_WEAPON;
    Equip[7] = ITEM_SHOES;
    Build();
    EXPECT_EQ(SlotMesh(Page, SAT_Shoes), "lg001_k");
    EXPECT_EQ(SlotMesh(Page, SAT_LowerGarment), "");
    EXPECT_EQ(Page->Attached.Num(), 0);
}

TEST_F(SpinnyAvatar, TheAuraNeedsTheEnchantFlag)
{
    BYTE Aura[2] = {7, 0};
    Build(false, Aura);
    EXPECT_EQ(AttachedEmitters(), 0);
    // The page is stripped between the builds, so the one emitter counted at the end belongs to
    // the second build; the aura bytes are the same in both.
    Mgr->m_FZkRoleMgr->DestroySpinnyAvatar(Page);
    Build(true, Aura);
    EXPECT_EQ(AttachedEmitters(), 1);
}

TEST_F(SpinnyAvatar, DestroyStripsThePreview)
{
    Equip[0] = ITEM_SWORD;
    Build();
    ASSERT_EQ(Page->Attached.Num(), 1);
    // The pointer is taken before the strip because the Attached list is empty afterwards, and the
    // sword itself must be found marked for deletion.
    AActor* Sword = Page->Attached(0);
    Mgr->m_FZkRoleMgr->DestroySpinnyAvatar(Page);
    EXPECT_EQ(Page->Attached.Num(), 0);
    EXPECT_TRUE(Sword->bDeleteMe);
    EXPECT_EQ(Page->Mesh, nullptr);
    EXPECT_EQ(Page->Skins.Num(), 0);
    for (INT Slot = 0; Slot < SAT_Count; Slot++)
        EXPECT_EQ(SlotMesh(Page, Slot), "");
    Mgr->m_FZkRoleMgr->DestroySpinnyAvatar(Page); // nothing left to strip
}
} // namespace
