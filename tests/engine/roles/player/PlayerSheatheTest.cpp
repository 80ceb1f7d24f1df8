// Drawing and sheathing: the sheathe animations, the places of the weapons
// on the body by kind and gender, the floating orb, and what dismounting
// and mounting do to the sheathe channels and the pose.
#include "../MountFixture.h"

#include "combat/FZkFightMgr.h"

namespace PlayerSheatheTestLocal
{
using namespace MountTest;

// Checks how weapons move between the hands and the body. Armed gives a new player the fixture's
// weapon record and an actor in either hand; Sheathe then starts the animations, on channel 13 for
// the right arm and 14 for the left, and SheatheNotify does the actual move. The tests call
// SheatheNotify themselves, so the places are checked without waiting for an animation to reach
// its notify. Mounting and martial arts are covered because they change the same channels and
// sheathed flags.
class PlayerSheatheTest : public MountFixture
{
protected:
    // A player with a weapon record of that kind in both hands.
    FZkPlayer* Armed(WORD ItemType, EquipedWeaponType Kind, BYTE HighRight, BYTE HighLeft)
    {
        // Clears what an earlier call left. The record is shared by all players of a test, so a
        // second Armed call also changes what the first player's WeaponData points to.
        Weapon = {};
        Weapon.ItemID = 1300;
        Weapon.ItemType = ItemType;
        Weapon.SheatheHighR = HighRight;
        Weapon.SheatheHighL = HighLeft;
        FZkPlayer* Player = NewPlayer(7);
        Player->WeaponData = &Weapon;
        // CurEWT is not derived from ItemType here, so callers must pass a matching pair, such as
        // 13 with EWT_Gun or 10 with EWT_Blade.
        Player->CurEWT = Kind;
        for (INT Hand = 0; Hand < 2; Hand++)
        {
            Player->WeaponActor[Hand] = Spawn<AZkAvatarMesh>();
            // The actors need a mesh to play animations; the orb test reads Move and Stand from
            // one of them.
            Player->WeaponActor[Hand]->SetMesh(Body);
        }
        return Player;
    }
    // The actor needs a skeletal mesh and the channel must already exist, as neither is checked.
    static FLOAT Alpha(AActor* Actor, INT Channel)
    {
        return Cast<USkeletalMeshInstance>(Actor->GetMeshInstance())->Channels(Channel).BlendAlpha;
    }

    // A member and not a local of Armed, because the players keep a pointer to it after Armed
    // returns.
    _ZK_ItemDataType Weapon{};
};

TEST_F(PlayerSheatheTest, AGunHeldLowGoesAwayAsAFistWeaponOnTheLowerSpine)
{
    struct Case
    {
        BYTE Gender;
        FVector Right;
        FRotator RightTurn;
        FVector Left;
    };
    // Any gender byte but 0 takes the woman's rows.
    const Case Cases[] = {
        {0, FVector(0.918787f, -2.866803f, 6.407723f), FRotator(-10334, -1292, 14542),
         FVector(0.875606f, -2.848813f, -6.405443f)},
        {1, FVector(1.021214f, -2.016179f, 5.006028f), FRotator(-10228, -1333, 15914),
         FVector(0.963227f, -2.014206f, -5.323151f)},
        {2, FVector(1.021214f, -2.016179f, 5.006028f), FRotator(-10228, -1333, 15914),
         FVector(0.963227f, -2.014206f, -5.323151f)},
    };
    for (const Case& C : Cases)
    {
        // Right low (0) and left high (1): the right gun takes the fist animation and goes to the
        // lower spine, while the left one keeps the gun animation and goes to Spine2.
        FZkPlayer* Gunner = Armed(13, EWT_Gun, 0, 1);
        Gunner->Look.Gender = C.Gender;
        Gunner->Sheathe(0);
        EXPECT_TRUE(Gunner->IsPlayingSheatheAnim());
        EXPECT_EQ(Playing(Gunner->Pawn, 13), FName(TEXT("Fist_Unequip")));
        EXPECT_EQ(Playing(Gunner->Pawn, 14), FName(TEXT("Gun_Unequip"))) << "the left is held high";
        // At a blend alpha of 1 the channel fully covers the base animation on its bones; at 0 the
        // sheathing would play unseen.
        EXPECT_EQ(Alpha(Gunner->Pawn, 13), 1.f);

        // The call toggles between drawn and sheathed. Its argument does not choose the direction:
        // the orb test passes false twice and gets first one, then the other.
        EXPECT_TRUE(Gunner->SheatheNotify(true));
        EXPECT_TRUE(Gunner->IsSheathed());
        AActor* Right = Gunner->WeaponActor[0];
        AActor* Left = Gunner->WeaponActor[1];
        EXPECT_EQ(Right->AttachmentBone, FName(TEXT("Bip01 Spine")));
        EXPECT_EQ(Right->RelativeLocation, C.Right) << int(C.Gender);
        EXPECT_EQ(Right->RelativeRotation, C.RightTurn) << int(C.Gender);
        EXPECT_EQ(Left->AttachmentBone, FName(TEXT("Bip01 Spine2")));
        EXPECT_EQ(Left->RelativeLocation, C.Left) << int(C.Gender);

        EXPECT_TRUE(Gunner->SheatheNotify(false));
        EXPECT_EQ(Right->AttachmentBone, FName(TEXT("wr01")));
        EXPECT_EQ(Right->RelativeLocation, FVector(0, 0, 0));
        EXPECT_EQ(Left->AttachmentBone, FName(TEXT("wl01")));
        // The left hand needs a turn of its own: -16384 is a quarter of the full circle of 65536
        // units.
        EXPECT_EQ(Left->RelativeRotation, FRotator(0, -16384, 0));
    }
}

TEST_F(PlayerSheatheTest, DrawingADrawnWeaponDoesNothingButModeTwoAlwaysPlays)
{
    FZkPlayer* Fighter = Armed(10, EWT_Blade, 1, 1);
    // Mode 1 asks for a drawn weapon, which it already is, so nothing plays.
    Fighter->Sheathe(1);
    EXPECT_FALSE(Fighter->IsPlayingSheatheAnim());
    Fighter->Sheathe(2);
    EXPECT_TRUE(Fighter->IsPlayingSheatheAnim());
    EXPECT_EQ(Playing(Fighter->Pawn, 13), FName(TEXT("Blade_Unequip")));

    FZkPlayer* Busy = Armed(10, EWT_Blade, 1, 1);
    // The fighting flag wins even over mode 2.
    Busy->bFighting = 1;
    Busy->Sheathe(2);
    EXPECT_FALSE(Busy->IsPlayingSheatheAnim()) << "not while fighting";
}

TEST_F(PlayerSheatheTest, ASheathedOrbFloatsBesideTheBodyBasedOnThePawn)
{
    FZkPlayer* Mage = Armed(15, EWT_Orb, 1, 1);
    // Turned before the notify, because the orb's place is worked out from the pawn's rotation at
    // that moment.
    Mage->Pawn->SetRotation(FRotator(0, 16384, 0));
    Mage->SheatheNotify(false);
    AActor* Orb = Mage->WeaponActor[0];
    // (-6, 10, 28) turned a quarter to the left.
    EXPECT_NEAR(Orb->Location.X, -10.f, 1e-3f);
    // A quarter turn maps (x, y) to (-y, x), so (-6, 10) becomes (-10, -6). The height is not
    // turned: 28 above a pawn at 100 gives 128.
    EXPECT_NEAR(Orb->Location.Y, -6.f, 1e-3f);
    EXPECT_NEAR(Orb->Location.Z, 128.f, 1e-3f);
    // The sum, 65896, is more than a full turn and is compared as it stands, so wrapping the yaw
    // to 0..65535 would fail here.
    EXPECT_EQ(Orb->Rotation.Yaw, 16384 + 49512);
    EXPECT_EQ(Orb->Base, Mage->Pawn);
    EXPECT_EQ(Orb->AttachmentBone, NAME_None);
    EXPECT_TRUE(Orb->bFreeFloating);
    EXPECT_EQ(Playing(Orb, 0), FName(TEXT("Move")));

    // Drawing must end the floating before the orb can follow the hand bone again.
    Mage->SheatheNotify(false);
    EXPECT_FALSE(Orb->bFreeFloating);
    EXPECT_EQ(Orb->AttachmentBone, FName(TEXT("wr01")));
    EXPECT_EQ(Playing(Orb, 0), FName(TEXT("Stand")));
}

TEST_F(PlayerSheatheTest, DismountingEndsTheTransformationAndGivesTheClaviclesBack)
{
    FZkPlayer* Rider = Armed(14, EWT_Leg, 1, 1);
    Rider->Mount(HORSE);
    Rider->SetMountTransform(true, true);
    EXPECT_TRUE(Rider->IsMountTransformed());
    EXPECT_TRUE(Rider->IsMountTransforming());
    EXPECT_EQ(Playing(Rider->Pawn, 0), FName(TEXT("idle02")));
    // The change plays on channel 15 above the new idle on channel 0, so the mount already has its
    // idle when the change ends.
    EXPECT_EQ(Playing(Rider->Pawn, 15), FName(TEXT("change")));
    EXPECT_EQ(Rider->Pawn->RiderHeight, 50.f);
    Rider->Dismount();
    EXPECT_FALSE(Rider->IsMountTransformed());
    USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Rider->Pawn->GetMeshInstance());
    // Sheathing plays on channels 13 and 14 and needs them to start at the clavicles; with other
    // blend bones it would move the wrong part of the body.
    EXPECT_EQ(Instance->Channels(13).BlendBone, FName(TEXT("Bip01 R Clavicle")));
    EXPECT_EQ(Instance->Channels(14).BlendBone, FName(TEXT("Bip01 L Clavicle")));
    EXPECT_EQ(Instance->Channels(12).BlendBone, FName(TEXT("Bip01 Spine1")));
}

TEST_F(PlayerSheatheTest, AnUnarmedPlayerDefendingGuardsAsAGunnerOnAndOffTheMount)
{
    FZkPlayer* Rider = NewPlayer(7);
    // Set before mounting, so Mount itself has to choose the guard over the riding pose.
    Rider->bDazing = 2;
    Rider->Mount(HORSE);
    EXPECT_EQ(Playing(Rider->Pawn, 0), FName(TEXT("Gu_Def")));
    Rider->Dismount();
    EXPECT_EQ(Playing(Rider->Pawn, 0), FName(TEXT("Gu_Def")));
    // The stand animation must be the guard too, or the pawn would fall back to another idle once
    // the current animation ends.
    EXPECT_EQ(Cast<AZkBasePawn>(Rider->Pawn)->StandAnim, FName(TEXT("Gu_Def")));
}

TEST_F(PlayerSheatheTest, AMartialArtPutsTheMainWeaponAwayAndDrawsTheSecondItNeeds)
{
    // The two results are independent: the main weapon can be put away with the second drawn (row
    // 1) or with the second left sheathed (row 4).
    struct Case
    {
        BYTE bNeedsWeapon;
        BYTE WeaponClass;
        bool bSecondDrawn; // afterwards
        bool bMainSheathed;
    };
    const Case Cases[] = {
        {1, 4, true, true},   // a gun art with a sword in hand: the second weapon comes out
        {1, 1, false, false}, // a sword art with the sword: nothing changes
        {1, 9, false, false}, // no weapon class the arts know
        {0, 4, false, true},  // no demand: the hands are freed
    };
    for (const Case& C : Cases)
    {
        FZkPlayer* Fighter = Armed(11, EWT_Sword, 1, 1);
        _ZK_ItemDataType Gun{};
        Gun.ItemType = 13;
        // Gun lives for one pass of the loop, which is enough because each pass makes its own
        // Fighter.
        Fighter->SecondWeaponData = &Gun;
        Fighter->CurSecondEWT = EWT_Gun;
        WogonDataType Art{};
        Art.bNeedsWeapon = C.bNeedsWeapon;
        Art.WeaponClass = C.WeaponClass;
        Fighter->CheckWeaponSheatheStatus(&Art);
        EXPECT_EQ(Fighter->bSecondSheathed == 0, C.bSecondDrawn) << int(C.WeaponClass);
        EXPECT_EQ(Fighter->IsSheathed(), C.bMainSheathed) << int(C.WeaponClass);
        // The pending flag follows the main weapon: it is set just when this call put the weapon
        // away, so a weapon that stayed in hand is not drawn a second time.
        EXPECT_EQ(Fighter->bSheathePending != 0, C.bMainSheathed) << "drawn again after the action";
    }
    FZkPlayer* Idle = Armed(11, EWT_Sword, 1, 1);
    // Without an art there is no demand to compare with, and the weapon stays in hand. This
    // differs from an art that needs no weapon, which frees the hands.
    Idle->CheckWeaponSheatheStatus(nullptr);
    EXPECT_FALSE(Idle->IsSheathed());
}
} // namespace PlayerSheatheTestLocal
