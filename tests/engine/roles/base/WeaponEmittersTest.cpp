// The weapons' enchant emitters by weapon type, grade and level, on the
// calves for leg weapons, and the ribbon trails by the item's ribbon kind.
#include "../RoleFixture.h"

#include "game/hooks/GameNativeClasses.h"
#include "items/ItemDataType.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "roles/effects/RibbonHandle.h"

namespace WeaponEmittersTestLocal
{
using namespace RoleTest;

// These IDs are written to the item table in SetUp; the ribbon kind is stored there as the item's
// EquipClass.
enum
{
    BLADE = 1, // ribbon kind 1
    ODD = 2,   // ribbon kind 9
};

// The role has a mesh-bearing weapon actor in each slot and the ribbon setting on, so both emitter
// paths can run. Results are read from the role's slots and by counting emitters in the level.
class WeaponEmittersTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        // The file begins with a four-byte header whose byte at index 2 holds the number of
        // records, here 2. The raw item structures follow, so adding an item means raising that
        // byte too.
        std::string Items(4, '\0');
        Items[2] = 2;
        for (auto [ID, Kind] : {std::pair<WORD, WORD>{BLADE, 1}, {ODD, 9}})
        {
            _ZK_ItemDataType Item{};
            Item.ItemID = ID;
            Item.EquipClass = Kind;
            Items.append(reinterpret_cast<const char*>(&Item), sizeof(Item));
        }
        // The table must be on disk before the base set-up runs, since nothing in these tests
        // loads it later.
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Items);
        RoleFixture::SetUp();
        for (const TCHAR* Name : {TEXT("T1316b"), TEXT("T1101b"), TEXT("L007b"), TEXT("T1202b")})
            RegisterEffect(Name);
        // Ribbon effects need their own maker: the trail test casts the first sub-emitter to a
        // ribbon emitter to read its bones.
        RegisterEffect(TEXT("Ribbon70a"), &ATestTrail<URibbonEmitterEx_A>::Make);
        RegisterEffect(TEXT("Ribbon0a"), &ATestTrail<URibbonEmitterEx_A>::Make);
        Role.Pawn = Spawn<APawn>();
        for (AActor*& Weapon : Role.WeaponActor)
        {
            Weapon = Spawn<AActor>();
            Weapon->SetMesh(ConstructObject<USkeletalMesh>());
        }
        Mgr->UserSetting.Ribbon = 1;
    }
    void TearDown() override
    {
        Role.Pawn = nullptr;
        for (AActor*& Weapon : Role.WeaponActor)
            Weapon = nullptr;
        // Role outlives this method, so its emitters and ribbon handles are given up here, before
        // the base tear-down. The actor pointers are already null, so clearing must cope without a
        // pawn or weapons.
        Role.ClearAllWeaponEmitter();
        RoleFixture::TearDown();
    }
    FString NameIn(INT Slot) const
    {
        AEmitter* E = Role.WeaponEnchantEmitter[Slot];
        // An empty slot gives an empty string, which lets a case state "no emitter" as an empty
        // name.
        return E ? FString(E->GetClass()->GetName()) : FString();
    }
    FTestRole Role;
};

TEST_F(WeaponEmittersTest, TheEmitterIsNamedByWeaponTypeGradeAndLevel)
{
    // Parts 15 to 18 go to slots 0 to 3. The last two digits join grade and level: at grade 1,
    // level 4 gives 01 and level 6 gives 02, while level 12 counts as 5 on top of grade 3's 11,
    // making 16. An effect ID of 7 gives L007b and passes over the level limit.
    struct FCase
    {
        BYTE Part, Grade, Level, Type;
        WORD EffectID;
        INT Slot;
        const TCHAR* Name;
    } Cases[] = {
        {15, 3, 12, 4, 0, 0, TEXT("T1316b")}, // 5 + 11
        {16, 1, 4, 2, 0, 1, TEXT("T1101b")},  // type 2 uses type 1's format
        {17, 1, 3, 1, 0, 2, TEXT("")},        // below level 4
        {18, 9, 3, 9, 7, 3, TEXT("L007b")},   // an effect ID whatever the rest
    };
    for (const FCase& C : Cases)
    {
        Role.SpawnWeaponEnchantEmitter(C.Part, C.Grade, C.Level, C.Type, 0, C.EffectID);
        EXPECT_EQ(NameIn(C.Slot), FString(C.Name));
        // The case below level 4 leaves its slot empty, so owner and bone are checked just where
        // an emitter exists.
        if (AEmitter* E = Role.WeaponEnchantEmitter[C.Slot])
        {
            EXPECT_EQ(E->Owner, Role.WeaponActor[C.Slot]);
            EXPECT_EQ(E->AttachmentBone, FName(TEXT("b.Weapon02")));
        }
    }
}

TEST_F(WeaponEmittersTest, ALegWeaponGlowsOnTheCalvesOfTheBodyItRides)
{
    // One call for part 17 with leg type 5 fills two slots, the right calf in 2 and the left in 3.
    // They belong to the body and not to the weapon actor. The pitch of -16384 is a quarter turn,
    // as a full turn is 65536.
    Role.SpawnWeaponEnchantEmitter(17, 1, 6, 5, 0, 0);
    ASSERT_EQ(NameIn(2), FString(TEXT("T1202b")));
    EXPECT_EQ(NameIn(3), FString(TEXT("T1202b")));
    EXPECT_EQ(Role.WeaponEnchantEmitter[2]->AttachmentBone, FName(TEXT("Bip01RCalf")));
    EXPECT_EQ(Role.WeaponEnchantEmitter[3]->AttachmentBone, FName(TEXT("Bip01LCalf")));
    EXPECT_EQ(Role.WeaponEnchantEmitter[2]->RelativeRotation.Pitch, -16384);
    EXPECT_EQ(Role.WeaponEnchantEmitter[2]->Owner, Role.Pawn);

    Role.RiderMesh = Spawn<AZkAvatarMesh>();
    Role.bMounting = 1;
    Role.SpawnWeaponEnchantEmitter(17, 1, 6, 5, 0, 0);
    EXPECT_EQ(Role.WeaponEnchantEmitter[3]->Owner, Role.RiderMesh) << "mounted: on the rider mesh";
    // The mount state is undone so that Role does not go into the tear-down pointing at the rider
    // mesh.
    Role.bMounting = 0;
    Role.RiderMesh = nullptr;
}

TEST_F(WeaponEmittersTest, AnEmitterStillInASlotGoesBeforeTheNewOneIsKept)
{
    Role.SpawnWeaponEnchantEmitter(15, 1, 6, 5, 0, 0); // slots 0 and 1
    Role.SpawnWeaponEnchantEmitter(17, 1, 6, 5, 0, 0); // slots 2 and 3
    // The pointer to the old left emitter is kept to prove that refilling its slot destroys it.
    // Were it just overwritten, the old pair would stay in the level and the count at the end
    // would be 4 instead of 2.
    AEmitter* Left = Role.WeaponEnchantEmitter[3];
    // The main weapon's rebuild clears only its own pair.
    Role.ClearAllWeaponEmitter();
    Role.SpawnWeaponEnchantEmitter(17, 1, 6, 5, 0, 0);
    EXPECT_FALSE(InLevel(Left));
    EXPECT_EQ(EmittersNamed(TEXT("T1202b")).size(), 2u);
}

TEST_F(WeaponEmittersTest, TrailsFollowTheRibbonKindAndTheSetting)
{
    RibbonEffectMgr& Ribbons = *Mgr->m_RibbonEffectMgr;
    // A weapon has two handles, and each takes one trail, hence two ribbons and two emitters. Kind
    // 1 selects Ribbon70a, which runs between two bones of the weapon.
    Role.SpawnWeaponRibbonEmitter(BLADE, 0, 0.f, 0.f, 0, false, WRS_MainWeapon);
    ASSERT_NE(Role.WeaponRibbon[0], nullptr);
    ASSERT_NE(Role.WeaponRibbon[1], nullptr);
    EXPECT_EQ(Ribbons.GetRibbonNum(), 2);
    EXPECT_EQ(EmittersNamed(TEXT("Ribbon70a")).size(), 2u);
    auto* Ribbon = Cast<URibbonEmitter>(EmittersNamed(TEXT("Ribbon70a"))[0]->Emitters(0));
    EXPECT_EQ(Ribbon->StartBoneName, FName(TEXT("b.Weapon02")));
    EXPECT_EQ(Ribbon->EndBoneName, FName(TEXT("b.Weapon03")));

    // The second weapon adds its trails to the same two handles, so each now holds 2 and no
    // further handles are needed.
    Role.SpawnWeaponRibbonEmitter(ODD, 0, 0.f, 0.f, 0, false, WRS_SecondWeapon);
    EXPECT_EQ(EmittersNamed(TEXT("Ribbon0a")).size(), 2u) << "kind 9 is class 0";
    EXPECT_EQ(Role.WeaponRibbon[0]->GetRibbonNum(), 2) << "existing handles take further trails";

    // One call has to release the handles and the trails of both weapons; the emitter count covers
    // the whole level, so any stray one would show.
    Role.ClearAllWeaponEmitter();
    EXPECT_EQ(Ribbons.GetRibbonHandleNum(), 0);
    EXPECT_EQ(CountOf(AEmitter::StaticClass()), 0);
    Mgr->UserSetting.Ribbon = 0;
    Role.SpawnWeaponRibbonEmitter(BLADE, 0, 0.f, 0.f, 0, false, WRS_MainWeapon);
    EXPECT_EQ(Role.WeaponRibbon[0], nullptr) << "no handle with the setting off";
    EXPECT_EQ(Ribbons.GetRibbonNum(), 0);
}
} // namespace WeaponEmittersTestLocal
