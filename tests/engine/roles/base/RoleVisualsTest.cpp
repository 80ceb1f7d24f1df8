// How a role looks: the neutral tint, sizes that grow from the feet, body
// effects on the bones or at the pawn, the colour cycle when a colour goes,
// the hit stop and the speed-up, and the preview copy.
#include "../RoleFixture.h"

#include "MeshInstance.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/player/FZkPlayer.h"

namespace RoleVisualsTestLocal
{
using namespace RoleTest;

// The fixture registers one named effect, Glow01, so that body effects can be spawned and counted
// by name. The pawn stands at Z 100, which the feet and head heights below are worked out from.
class RoleVisualsTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        RegisterEffect(TEXT("Glow01"));
        Role.Pawn = Spawn<APawn>(FVector(0, 0, 100));
    }
    void TearDown() override
    {
        Role.Pawn = nullptr;
        RoleFixture::TearDown();
    }
    // A skeleton playing "walk" on channel 0 at Rate.
    void GiveSkeleton(APawn* Pawn, FLOAT Rate)
    {
        // The mesh is built in memory with a single 30-frame sequence. SetMesh has to come before
        // LoopAnim, because the animation is looked up on the mesh the pawn has.
        USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
        FMeshAnimSeq Walk;
        Walk.Name = FName(TEXT("walk"));
        Walk.NumFrames = 30;
        Body->AnimSeqs.AddItem(Walk);
        Pawn->SetMesh(Body);
        Pawn->LoopAnim(FName(TEXT("walk")), Rate);
    }
    FLOAT Rate(INT Channel)
    {
        // The cast result is used unchecked, so call this only after GiveSkeleton has given the
        // role's pawn a skeletal mesh.
        return Cast<USkeletalMeshInstance>(Role.Pawn->GetMeshInstance())->GetActiveAnimRate(Channel);
    }
    FTestRole Role;
};

TEST_F(RoleVisualsTest, OnlyTheNeutralTintLeavesColourModulationOff)
{
    // One channel that is one step away from 130 is enough to switch modulation on; all three must
    // be 130 to switch it off. SubColor records what the subclass was told.
    Role.SetTexColorMod(130, 130, 131);
    EXPECT_TRUE(Role.IsTexColorMod());
    EXPECT_EQ(Role.Pawn->DrawColor.B, 131);
    EXPECT_EQ(Role.SubColor.back(), (std::vector<BYTE>{130, 130, 131}));
    Role.SetTexColorMod(130, 130, 130);
    EXPECT_FALSE(Role.IsTexColorMod());
    EXPECT_FALSE(Role.Pawn->ZkActorFlags & AActor::ZKF_ColorMod);
}

TEST_F(RoleVisualsTest, ASizeGrowsFromTheFeetAndShrinksBack)
{
    Role.Pawn->SetCollisionSize(20.f, 40.f);
    // The centre rises by the gain in half height, so the feet stay put: 100 - 40 = 60 before and
    // 140 - 80 = 60 after.
    Role.SetScaleFactor(2.f, false);
    EXPECT_EQ(Role.Pawn->CollisionHeight, 80.f);
    EXPECT_EQ(Role.Pawn->CollisionRadius, 40.f);
    EXPECT_EQ(Role.Pawn->Location.Z, 140.f);
    EXPECT_EQ(Role.Pawn->DrawScale3D, FVector(2, 2, 2));
    EXPECT_EQ(Role.DesiredScaleFactor, 1.f) << "not asked to";
    EXPECT_EQ(Role.SubScale.back(), 2.f);
    // Shrinking has to undo the earlier factor of 2 rather than work from the enlarged cylinder as
    // if it were the normal one: 80 becomes 40, and the centre drops by 40 to 100.
    Role.SetScaleFactor(1.f, false);
    EXPECT_EQ(Role.Pawn->CollisionHeight, 40.f);
    EXPECT_EQ(Role.Pawn->Location.Z, 100.f);
}

TEST_F(RoleVisualsTest, AHandsEffectTakesBothHandsAndGoesByItsName)
{
    FZkPlayer Player;
    Player.Pawn = Spawn<APawn>();
    // One call with the attach argument set makes two emitters under the same name, one for each
    // hand bone. Their order in the list is part of what is checked.
    Player.AddBodyEffect(false, true, FName(TEXT("Glow01")), BET_Hands, 0.f);
    ASSERT_EQ(Player.BodyEffectEmitters.Num(), 2);
    EXPECT_EQ(Player.BodyEffectEmitters(0)->AttachmentBone, FName(TEXT("Bip01 L Hand"))) << "the left first";
    EXPECT_EQ(Player.BodyEffectEmitters(1)->AttachmentBone, FName(TEXT("Bip01 R Hand")));
    for (AEmitter* Emitter : Player.BodyEffectEmitters)
    {
        EXPECT_EQ(Emitter->Owner, Player.Pawn);
        EXPECT_TRUE(Emitter->bSpAttachment && Emitter->bKeepOwnRotation);
        EXPECT_TRUE(Emitter->Emitters(0)->EmitterFlags & UParticleEmitter::EF_KeepEmitting);
    }
    // Removal goes by name, so a single call must take both emitters out of the list and out of
    // the level.
    Player.RemoveBodyEffect(FName(TEXT("Glow01")));
    EXPECT_EQ(Player.BodyEffectEmitters.Num(), 0);
    EXPECT_EQ(EmittersNamed(TEXT("Glow01")).size(), 0u);
}

TEST_F(RoleVisualsTest, UnattachedAndRepeatingBodyEffectsFollowThePawn)
{
    Role.Pawn->SetCollisionSize(20.f, 40.f);
    // Without attachment the head effect is placed at the top of the cylinder, 100 + 40 = 140, and
    // based on the pawn so that it moves along.
    Role.AddBodyEffect(false, false, FName(TEXT("Glow01")), BET_Head, 0.f);
    ASSERT_EQ(Role.BodyEffectEmitters.Num(), 1);
    AEmitter* Head = Role.BodyEffectEmitters(0);
    EXPECT_EQ(Head->Location.Z, 140.f);
    EXPECT_EQ(Head->Base, Role.Pawn);
    EXPECT_TRUE(Head->bHardAttach);

    // A repeating effect is stored as an entry with a period, and no emitter appears at once.
    // After 0.3 s the count is still the head's one; at 0.6 s the 0.5 s period has passed and a
    // second emitter appears.
    Role.AddBodyEffect(false, false, FName(TEXT("Glow01")), BET_RepeatAtFeet, 0.5f);
    EXPECT_EQ(Role.BodyEffects.Num(), 1);
    Role.Tick(0.3f);
    EXPECT_EQ(EmittersNamed(TEXT("Glow01")).size(), 1u);
    Role.Tick(0.3f);
    ASSERT_EQ(EmittersNamed(TEXT("Glow01")).size(), 2u) << "spawned again each period";
    // Clearing drops the entry, so nothing spawns again, and destroys the emitter held in the
    // list. The one spawned by the repeat is not in that list and stays in the level, which leaves
    // one of the two.
    Role.ClearBodyEffect();
    EXPECT_EQ(Role.BodyEffects.Num(), 0);
    EXPECT_EQ(EmittersNamed(TEXT("Glow01")).size(), 1u) << "a repeated one is not kept";
}

TEST_F(RoleVisualsTest, RemovingAColourKeepsOrRestartsTheShownOne)
{
    // Effects 10, 11 and 12 sit at indexes 0, 1 and 2. Removing 10 while 11 is shown shifts 11 to
    // index 0 with its time kept. Removing 12 while it is shown leaves index 2 outside the two
    // entries left, so it returns to 0.
    struct FCase
    {
        INT Shown;
        WORD Removed;
        INT Index;
        bool bTimeRestarts;
    } Cases[] = {
        {1, 10, 0, false}, // one before the shown one: the same effect stays
        {1, 11, 1, true},  // the shown one: the one moving into its place starts
        {2, 12, 0, true},  // the last one shown: back to the first
    };
    for (const FCase& C : Cases)
    {
        // A new role for each case keeps indexes and times independent. It has no pawn, so removal
        // has to work without one.
        FTestRole Tinted;
        Tinted.AddColorEffect(false, 10, 1);
        Tinted.AddColorEffect(false, 11, 2);
        Tinted.AddColorEffect(false, 12, 3);
        Tinted.ColorEffectIndex = C.Shown;
        // The time starts at a non-zero value so that a restart to 0 can be told from a time that
        // was kept.
        Tinted.ColorEffectTime = 0.5f;
        Tinted.RemoveColorEffect(C.Removed);
        EXPECT_EQ(Tinted.ColorEffectIndex, C.Index) << C.Removed;
        EXPECT_EQ(Tinted.ColorEffectTime == 0.f, C.bTimeRestarts) << C.Removed;
        EXPECT_EQ(Tinted.ColorEffects.Num(), 2);
    }
}

TEST_F(RoleVisualsTest, ASpeedUpDuringAHitStopEndsItAtThreeTimesTheSavedRate)
{
    GiveSkeleton(Role.Pawn, 1.f);
    // The rate is read back from the mesh instance, and later values are compared with it, so the
    // test does not rely on how the engine scales the rate passed in.
    const FLOAT Normal = Rate(0);
    ASSERT_GT(Normal, 0.f);
    Role.SetSlowMotion(0.5f);
    EXPECT_EQ(Rate(0), 0.f);
    EXPECT_EQ(Role.SavedAnimRate, Normal);
    // The speed-up has to start from the saved rate: the current one is 0 during the stop, and
    // three times 0 would leave the body frozen. Using the saved rate also ends the stop and
    // empties the saved value.
    Role.SetAccelAnim();
    EXPECT_FLOAT_EQ(Rate(0), Normal * 3.f);
    EXPECT_EQ(Role.SlowMotionTime, 0.f);
    EXPECT_EQ(Role.SavedAnimRate, 0.f);

    // A second stop now saves the tripled rate. The 0.3 s tick passes its 0.2 s, so the animation
    // must resume at that rate and not at the normal one.
    Role.SetSlowMotion(0.2f);
    Role.Tick(0.3f);
    EXPECT_FLOAT_EQ(Rate(0), Normal * 3.f) << "the stop's end restores the rate";
}

TEST_F(RoleVisualsTest, ThePreviewCopyTakesTheBodyAndIsEmptiedAgain)
{
    USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
    Role.Pawn->SetMesh(Body);
    AActor* Preview = Spawn<AActor>();
    AActor* Held = Spawn<AActor>();
    // Held stands for something carried by the preview. It is based on the preview actor, so
    // emptying the copy must destroy it while the preview itself stays usable.
    Held->SetBase(Preview);
    Role.CreateTargetSpinnyAvatar(Preview);
    EXPECT_EQ(Preview->Mesh, Body);
    EXPECT_TRUE(Preview->bUnlit);
    EXPECT_EQ(Preview->AmbientGlow, 255);
    EXPECT_EQ(Role.SubSpinny, 1);
    Role.DestroyTargetSpinnyAvatar(Preview);
    EXPECT_EQ(Preview->Mesh, nullptr);
    EXPECT_FALSE(InLevel(Held));
    // While mounted the body would come from the rider mesh, which is null here. The copy is
    // refused before the subclass hook runs, so its counter stays at 1.
    Role.bMounting = 1;
    Role.CreateTargetSpinnyAvatar(Preview);
    EXPECT_EQ(Role.SubSpinny, 1) << "a mounted role without its rider mesh gives none";
}
} // namespace RoleVisualsTestLocal
