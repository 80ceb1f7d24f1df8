// The pet's statuses: visuals only with the first entry of a status and
// gone with its last, sizes that multiply, colour pulses in turn, the daze
// kept under a knock-down, a copied list shown at once, and status ticks.
#include "PetFightFixture.h"

#include "Emitter.h"
#include "Material.h"
#include "items/ItemDataType.h"
#include "roles/pawns/ZkActors.h"

#include <cmath>
#include <cstring>

namespace PetStatusTestLocal
{
using namespace PetFightTest;

// Status IDs, each defined in SetUp. RED is defined there with colour 9, which lies outside 1 to
// 6, while YELLOW and TEAL use the valid colours 2 and 3; the colour test depends on that
// difference.
enum : WORD
{
    HALF = 100,   // size 50 %
    DOUBLE = 101, // size 200 %
    RED = 102,
    YELLOW = 103,
    TEAL = 104,
    KNOCKDOWN = 105,
    DAZE = 106,
    GLOW = 107, // body effect "L123b" at the top of the pawn
    GOOD = 108, // the good class, with a tick effect at the feet
};

// Weapons of the test's "Object.dat": a right-hand mesh whose skin variant
// loads, and one whose variant is missing.
enum : WORD
{
    WEAPON = 41001,
    BAD_SKIN_WEAPON = 41002,
};

// Zeroes the record and fills in just the right-hand model with skin variant 'b'. The "0" as
// second mesh name means no left-hand mesh, so dressing the weapon must leave LeftWeapon null.
_ZK_ItemDataType Weapon(WORD ID, const char* Mesh)
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    NpcTest::CopyField(R.ModelPackageA, "PetWeap");
    NpcTest::CopyField(R.ModelMeshA, Mesh);
    R.ModelVariantA = 'b';
    NpcTest::CopyField(R.ModelMeshB, "0");
    return R;
}

// A fight world with its own status definitions and two weapons. The tests take a pet from it,
// feed it statuses through the same calls and compare the pet's fields, its animation and the
// effects in the scene.
class PetStatusTest : public PetFightWorld
{
protected:
    void SetUp() override
    {
        StatusDataType Knock = RoleTest::Def(KNOCKDOWN, 1);
        StatusDataType Daze = RoleTest::Def(DAZE);
        Daze.DazingAnim = 1;
        StatusDataType Glow = RoleTest::Def(GLOW);
        std::strcpy(Glow.BodyEffect, "L123b");
        Glow.BodyEffectType = 1;
        StatusDataType Good = RoleTest::Def(GOOD);
        Good.GoodBadType = 1;
        std::strcpy(Good.TickEmitter, "L123z");
        // Filled before the base SetUp runs, so the definitions are in place when the fight world
        // is built.
        Defs = {RoleTest::Visual(HALF, SVM_Size, 50),
                RoleTest::Visual(DOUBLE, SVM_Size, 200),
                RoleTest::Visual(RED, SVM_Color, 9),
                RoleTest::Visual(YELLOW, SVM_Color, 2),
                RoleTest::Visual(TEAL, SVM_Color, 3),
                Knock,
                Daze,
                Glow,
                Good};
        PetFightWorld::SetUp();
    }
    void WriteFiles() override
    {
        PetFightWorld::WriteFiles();
        // Written after the base class's files, so this "Object.dat" is the one that stays if the
        // base writes one as well.
        ZkTest::WriteFile(
            ManagerTables::DataPath("Object.dat"),
            NpcTest::CountedFile(
                std::vector<_ZK_ItemDataType>{Weapon(WEAPON, "wpet01"), Weapon(BAD_SKIN_WEAPON, "wpet02")},
                0));
        // For wpet01 both skins "a" and "b" are registered, for wpet02 only "a". Its variant "b"
        // therefore has nothing to load, which is what BAD_SKIN_WEAPON needs.
        for (const TCHAR* Line :
             {TEXT("SkeletalMesh PetWeap.wpet01 Materials=PetWeap.wpet01a"), TEXT("Material PetWeap.wpet01a"),
              TEXT("Material PetWeap.wpet01b"), TEXT("SkeletalMesh PetWeap.wpet02 Materials=PetWeap.wpet02a"),
              TEXT("Material PetWeap.wpet02a")})
            GContent.AddLine(Line);
    }
    INT Glows() const { return Effects(TEXT("L123b")); }
};

// Entries of one status are told apart by the last argument, here 1 and 2. AddStatus returns
// whether the status was there before, and the effect follows that: two entries share one emitter,
// which goes when the second of them is removed.
TEST_F(PetStatusTest, VisualsComeWithTheFirstEntryOfAStatusAndGoWithItsLast)
{
    FTzPet* P = Pet(OTHER_ID);
    EXPECT_FALSE(P->AddStatus(GLOW, 10.f, 0, 0, 0, 1));
    EXPECT_EQ(Glows(), 1);
    EXPECT_TRUE(P->AddStatus(GLOW, 10.f, 0, 0, 0, 2)) << "the container says it was there";
    EXPECT_EQ(Glows(), 1);
    EXPECT_EQ(P->BodyEffectEmitters.Num(), 1);
    P->RemoveStatus(GLOW, 1);
    EXPECT_EQ(Glows(), 1) << "one entry remains";
    P->RemoveStatus(GLOW, 2);
    EXPECT_EQ(Glows(), 0);
    EXPECT_EQ(P->BodyEffectEmitters.Num(), 0);
}

TEST_F(PetStatusTest, SizeStatusesMultiplyAndRemovingOneLeavesTheOther)
{
    FTzPet* P = Pet(OTHER_ID);
    P->AddStatus(HALF, 10.f, 0, 0, 0, 0);
    P->AddStatus(DOUBLE, 10.f, 0, 0, 0, 0);
    // 50 % times 200 % is 1. With HALF removed, the product of what is left is 2.
    EXPECT_FLOAT_EQ(P->DesiredScaleFactor, 1.f);
    EXPECT_FLOAT_EQ(P->ScaleFactor, 1.f) << "the size eases there in the tick";
    P->RemoveStatus(HALF, 0);
    EXPECT_FLOAT_EQ(P->DesiredScaleFactor, 2.f);
}

TEST_F(PetStatusTest, ColourPulsesShowInTurnAndTheOneTakingARemovedPlaceStartsAgain)
{
    FTzPet* P = Pet(OTHER_ID);
    P->AddStatus(RED, 10.f, 0, 0, 0, 0);
    EXPECT_EQ(P->ColorEffects.Num(), 0) << "a status colour outside 1 to 6 shows none";
    // The status gave no pulse, so one is added by hand under RED's ID. The list is now RED,
    // YELLOW, TEAL at 0, 1 and 2, and removing the status later takes this pulse away as well.
    P->AddColorEffect(false, RED, 9);
    for (WORD ID : {YELLOW, TEAL})
        P->AddStatus(ID, 10.f, 0, 0, 0, 0);
    ASSERT_EQ(P->ColorEffects.Num(), 3);
    EXPECT_EQ(P->ColorEffects(0)->Color, 1) << "a colour outside 1 to 6 is red";
    P->TickColorEffects(1.f);
    EXPECT_EQ(P->Pawn->DrawColor.R, 255) << "the full colour after one second";
    EXPECT_EQ(P->Pawn->DrawColor.G, 45);
    P->TickColorEffects(1.f);
    EXPECT_EQ(P->ColorEffectIndex, 1) << "each pulse lasts two seconds";
    P->TickColorEffects(0.5f);
    // Yellow is showing at index 1, half a second in. Its removal moves teal from 2 to 1, so the
    // index stays and the time must go back from 0.5 to 0, or teal would start in the middle of
    // its pulse.
    P->RemoveStatus(YELLOW, 0);
    EXPECT_EQ(P->ColorEffectIndex, 1);
    EXPECT_FLOAT_EQ(P->ColorEffectTime, 0.f) << "teal took yellow's place and starts its pulse";
    // Red sits before the pulse now showing, so teal moves to 0 and the index must move with it.
    P->RemoveStatus(RED, 0);
    EXPECT_EQ(P->ColorEffectIndex, 0) << "teal goes on showing";
    P->RemoveStatus(TEAL, 0);
    // The neutral colour is looked for after one more tick on the empty list.
    P->TickColorEffects(0.1f);
    EXPECT_FALSE(P->IsTexColorMod()) << "no pulse left: back to neutral";
}

TEST_F(PetStatusTest, ADazeUnderAKnockDownIsKeptWithoutItsAnimation)
{
    FTzPet* P = Pet(OTHER_ID);
    P->AddStatus(KNOCKDOWN, 10.f, 0, 0, 0, 0);
    ASSERT_TRUE(P->IsKnockDown());
    EXPECT_EQ(Playing(P), FString(TEXT("down01")));
    P->AddStatus(DAZE, 10.f, 0, 0, 0, 0);
    EXPECT_EQ(P->bDazing, 1);
    EXPECT_EQ(P->FightQueue.Num(), 1) << "no daze entry behind the fall";
    // Removed before the animation ends, so the end of the fall leads straight to getting up. The
    // second notify ends that in turn, and the daze flag kept all along then picks the standing
    // animation.
    P->RemoveStatus(KNOCKDOWN, 0);
    P->AnimEndNotify(0);
    EXPECT_EQ(Playing(P), FString(TEXT("up01")));
    P->AnimEndNotify(0);
    EXPECT_EQ(P->Pawn->StandAnim, FName(TEXT("dizzy01"))) << "getting up returns to the daze";
}

// HALF is in the source twice, so the list has three entries, yet the size is 0.5 and not 0.25: a
// status counts once however many entries it has. Unlike AddStatus, Clone sets ScaleFactor without
// waiting for a tick, and the pet is shown lying, with no fall queued.
TEST_F(PetStatusTest, ACopiedListShowsItsSizeAtOnceAndLiesWithoutFalling)
{
    FZkStatusArray Source;
    Source.AddStatus(HALF, 10.f, 0, 0, 0, 0);
    Source.AddStatus(KNOCKDOWN, 10.f, 0, 0, 0, 0);
    Source.AddStatus(HALF, 10.f, 0, 0, 0, 0);
    FTzPet* P = Pet(OTHER_ID);
    P->Clone(&Source);
    EXPECT_EQ(P->GetStatusCount(), 3);
    EXPECT_FLOAT_EQ(P->ScaleFactor, 0.5f) << "each status once, at once";
    EXPECT_EQ(P->FightQueue.Num(), 0);
    EXPECT_EQ(Playing(P), FString(TEXT("lie01")));
    P->ClearStatus();
    EXPECT_EQ(P->GetStatusCount(), 0);
    EXPECT_EQ(P->ColorEffects.Num(), 0);
}

TEST_F(PetStatusTest, AWeaponIsDressedInItsHandAndTakenOffWithoutLosingItsActor)
{
    FTzPet* P = Pet(OTHER_ID);
    P->SetPetWeapon(WEAPON);
    ASSERT_NE(P->RightWeapon, nullptr);
    EXPECT_EQ(P->LeftWeapon, nullptr) << "no left-hand mesh";
    ASSERT_EQ(P->RightWeapon->Skins.Num(), 1);
    EXPECT_EQ(FString(P->RightWeapon->Skins(0)->GetName()), FString(TEXT("wpet01b")));
    EXPECT_EQ(P->RightWeapon->Base, P->Pawn);
    EXPECT_TRUE(P->RightWeapon->bHidden) << "put away out of the fight";
    // Kept to compare with later: item 0 must strip the mesh and skins but leave this same actor
    // in place for the next weapon.
    AActor* Right = P->RightWeapon;
    P->SetPetWeapon(0);
    EXPECT_EQ(P->RightWeapon, Right);
    EXPECT_EQ(Right->Mesh, nullptr);
    EXPECT_EQ(Right->Skins.Num(), 0);
    EXPECT_EQ(P->WeaponItem, nullptr);
    P->SetPetWeapon(BAD_SKIN_WEAPON);
    EXPECT_EQ(P->RightWeapon, nullptr) << "a skin that does not load takes the actor away";
    // The actor may be gone by now, so it is looked up in the level first and its delete flag is
    // read only if it is still there.
    EXPECT_FALSE(InLevel(Right) && !Right->bDeleteMe);
}

TEST_F(PetStatusTest, AStatusTickChangesTheHitPointsAndShowsItsNumber)
{
    // Each row starts from 100 hit points. Type 1 adds: 100 + 300 = 400, or 200 under a maximum of
    // 200. Types 11 and 21 take away: 100 - 30 = 70, unless the server sends a value, as with 55.
    // 0xFFFFFFFF means none was sent. Types 2, 7 and 0 leave the hit points alone, and type 0
    // shows no number either.
    const struct
    {
        BYTE Type;
        WORD Value;
        INT MaxHP;
        DWORD HP;
        INT HPAfter;
        INT Shown; // -1: no number
    } Cases[] = {
        {1, 300, 0, 0xFFFFFFFF, 400, 8}, // no maximum: no cap
        {1, 300, 200, 0xFFFFFFFF, 200, 8},
        {11, 30, 0, 0xFFFFFFFF, 70, 2},
        {21, 30, 0, 55, 55, 2}, // the server's hit points win
        {2, 5, 0, 0xFFFFFFFF, 100, 10},
        {7, 5, 0, 0xFFFFFFFF, 100, 12},
        {0, 5, 0, 0xFFFFFFFF, 100, -1},
    };
    FTzPet* P = Pet(OWN_ID);
    for (const auto& C : Cases)
    {
        P->CurHP = 100;
        P->MaxHP = C.MaxHP;
        // Emptied for each row, so the count below belongs to this tick alone.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        P->StatusEffect(GOOD, C.Type, C.Value, C.HP);
        EXPECT_EQ(P->CurHP, C.HPAfter) << int(C.Type);
        const TArray<DamageValueEffect>& Numbers = Mgr->m_CI_ZkEffectMgr->DamageValues;
        // An assertion, because the lines below read element 0 and must not run on an empty list.
        ASSERT_EQ(Numbers.Num(), C.Shown < 0 ? 0 : 1) << int(C.Type);
        if (C.Shown >= 0)
        {
            EXPECT_EQ(INT(Numbers(0).Type), C.Shown);
            EXPECT_TRUE(Numbers(0).Flag) << "the own pet's good status";
        }
    }
    // Looked at once after the loop, so it asks for at least one effect and not for one per row.
    EXPECT_GE(Effects(TEXT("L123z")), 1) << "the tick's effect";
}
} // namespace PetStatusTestLocal
