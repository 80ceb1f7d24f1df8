// Postures and identity: meditation by school, seats, flying, emotions, the
// fighting point, the PK marker, proportions, the outline by distance, the
// elder's size and texts cut to their fields.
#include "../MountFixture.h"

#include "Emitter.h"

namespace PlayerPostureTestLocal
{
using namespace MountTest;

// Checks what a player's posture and identity setters leave behind: the animation on the pawn's
// channel 0, its stand animation, the emitters and the player's public fields. A test makes its
// players with the fixture's NewPlayer(7), calls a setter directly and reads the result back at
// once, without a tick in between. Emitters are looked up twice, by effect name to count them and
// through the player's own pointer to check where they sit, so a leftover emitter shows even when
// the pointer is right.
class PlayerPostureTest : public MountFixture
{
protected:
    void SetUp() override
    {
        MountFixture::SetUp();
        // These are the names the tests pass to EmittersNamed: the first for meditation, the next
        // two for fighting points 9 and 1, the last for the PK marker.
        for (const TCHAR* Effect : {TEXT("L7026b"), TEXT("L7555b"), TEXT("L7547b"), TEXT("L7140z")})
            RoleTest::RegisterEffect(Effect);
    }
    // The pawn must be an AZkBasePawn, since the cast gives null for any other class.
    static FName StandAnim(FZkPlayer* Player) { return Cast<AZkBasePawn>(Player->Pawn)->StandAnim; }
};

TEST_F(PlayerPostureTest, MeditationPlaysTheRestOfTheSchool)
{
    FZkPlayer* Monk = NewPlayer(7);
    Monk->School = 2;
    // Sitting down comes in three parts: Rest_1 plays now, Rest_2 becomes the stand animation that
    // holds the pose, and Rest_3 plays on getting up. School 2 selects the Dragon set.
    Monk->PerformSetSitStatus(true, ZST_Zazen, true);
    EXPECT_EQ(Playing(Monk->Pawn, 0), FName(TEXT("Dragon_Rest_1")));
    EXPECT_EQ(StandAnim(Monk), FName(TEXT("Dragon_Rest_2")));
    EXPECT_TRUE(Monk->IsPlayingAnim());
    EXPECT_EQ(Monk->GetSitStatus(), ZST_Zazen);
    // An ASSERT, because the next line dereferences SitEmitter and would crash without an emitter.
    ASSERT_EQ(EmittersNamed(TEXT("L7026b")).size(), 1u);
    EXPECT_EQ(Monk->SitEmitter->AttachmentBone, FName(TEXT("Bip01")));
    // Getting up has to undo all of it: the stand animation goes back to the idle one, and the
    // emitter pointer is cleared.
    Monk->PerformSetSitStatus(false, ZST_Zazen, true);
    EXPECT_EQ(Playing(Monk->Pawn, 0), FName(TEXT("Dragon_Rest_3")));
    EXPECT_EQ(StandAnim(Monk), FName(TEXT("Unarmed_Idle")));
    EXPECT_EQ(Monk->SitEmitter, nullptr);
    EXPECT_EQ(Monk->GetSitStatus(), ZST_Stand);
}

TEST_F(PlayerPostureTest, ASchoolOutsideTheFivePlaysNoRestAndHoldsNoAction)
{
    // 0 and 6 are the neighbours of the valid range 1 to 5, and 255 is the largest value a BYTE
    // can hold.
    for (BYTE School : {0, 6, 255})
    {
        FZkPlayer* Monk = NewPlayer(7);
        Monk->School = School;
        Monk->PerformSetSitStatus(true, ZST_Zazen, true);
        EXPECT_EQ(Playing(Monk->Pawn, 0), NAME_None) << int(School);
        // No animation was started whose end could release the player, so the action must not
        // count as playing.
        EXPECT_FALSE(Monk->IsPlayingAnim()) << "the queue goes on";
    }
}

TEST_F(PlayerPostureTest, ASeatWithoutItsMartialArtChangesNothing)
{
    FZkPlayer* Sitter = NewPlayer(7);
    // The refusal must come before any state is touched: the status stays at standing and no
    // animation is held, so the same player can take another seat below.
    Sitter->PerformSetSitStatus(true, ZkSitType(40), true);
    EXPECT_EQ(Sitter->GetSitStatus(), ZST_Stand);
    EXPECT_FALSE(Sitter->IsPlayingAnim());
    // With false as the last argument the transition is left out and the seated animation shows at
    // once.
    Sitter->PerformSetSitStatus(true, ZST_Seat3, false);
    EXPECT_EQ(Playing(Sitter->Pawn, 0), FName(TEXT("a041"))) << "seated at once";
    EXPECT_TRUE(Sitter->bWeaponHidden);
}

TEST_F(PlayerPostureTest, FlyingAgainChangesNothing)
{
    FZkPlayer* Flyer = NewPlayer(7);
    // Landing a player who is not flying must not start a landing animation.
    Flyer->SetFly(false);
    EXPECT_EQ(Playing(Flyer->Pawn, 0), NAME_None);
    Flyer->SetFly(true);
    EXPECT_EQ(Playing(Flyer->Pawn, 0), FName(TEXT("fly01")));
    EXPECT_EQ(Flyer->Pawn->ExtraOverheadHeight, 40.f);
    // The wave serves as a probe: if the second SetFly(true) started the flight again, channel 0
    // would be back at fly01.
    Flyer->Pawn->PlayAnim(FName(TEXT("wave")));
    Flyer->SetFly(true);
    EXPECT_EQ(Playing(Flyer->Pawn, 0), FName(TEXT("wave")));
}

TEST_F(PlayerPostureTest, EmotionsByKind)
{
    struct Case
    {
        BYTE Kind;
        const TCHAR* Anim; // null: none
    };
    // 1 and 22 are accepted while their outer neighbours 0 and 23 are not. For those two the
    // playing kind must read 0, so a refused kind is not remembered.
    const Case Cases[] = {{1, TEXT("wave")}, {22, TEXT("taunt_fist")}, {23, nullptr}, {0, nullptr}};
    for (const Case& C : Cases)
    {
        FZkPlayer* Player = NewPlayer(7);
        Player->PerformEmotion(C.Kind);
        EXPECT_EQ(Playing(Player->Pawn, 0), C.Anim ? FName(C.Anim) : FName(NAME_None)) << int(C.Kind);
        EXPECT_EQ(Player->GetPlayingEmotionKind(), C.Anim ? C.Kind : 0) << int(C.Kind);
    }
}

TEST_F(PlayerPostureTest, TheFightingPointShowsItsNumberedEffect)
{
    FZkPlayer* Player = NewPlayer(7);
    Player->SetFightingPoint(9);
    ASSERT_EQ(EmittersNamed(TEXT("L7555b")).size(), 1u);
    EXPECT_EQ(Player->FightingPointEmitter->AttachmentBone, FName(TEXT("Bip01")));
    // Going from 9 to 1 replaces the emitter: the old effect must be gone when the new one
    // appears, or both numbers would show together.
    Player->SetFightingPoint(1);
    EXPECT_EQ(EmittersNamed(TEXT("L7555b")).size(), 0u);
    EXPECT_EQ(EmittersNamed(TEXT("L7547b")).size(), 1u);
    Player->SetFightingPoint(0);
    EXPECT_EQ(EmittersNamed(TEXT("L7547b")).size(), 0u);
    EXPECT_EQ(Player->FightingPointEmitter, nullptr);
}

TEST_F(PlayerPostureTest, ThePKMarkerStandsAtTheFeetOnce)
{
    FZkPlayer* Player = NewPlayer(7);
    Player->SetPKStatus(true);
    // The repeated call must not spawn a second marker; the count of 1 below proves it.
    Player->SetPKStatus(true);
    ASSERT_EQ(EmittersNamed(TEXT("L7140z")).size(), 1u);
    EXPECT_TRUE(Player->GetPKStatus());
    // The marker is based on the pawn, not attached to a bone, so its Location is in world
    // coordinates and it still moves with the pawn.
    EXPECT_EQ(Player->PKEmitter->Location, FVector(0, 0, 60));
    EXPECT_EQ(Player->PKEmitter->Base, Player->Pawn);
    Player->SetPKStatus(false);
    EXPECT_FALSE(Player->GetPKStatus());
}

TEST_F(PlayerPostureTest, BigFeetAndHandsRaiseTheBody)
{
    FZkPlayer* Player = NewPlayer(7);
    Player->SetBoneScaleStatus(2);
    USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Player->Pawn->GetMeshInstance());
    // Guards the indexes 0 and 4 used below.
    ASSERT_EQ(Instance->BoneScales.Num(), 5);
    EXPECT_EQ(Instance->BoneScales(0).Scale, 3.f);
    EXPECT_EQ(Instance->BoneScales(4).Bone, FName(TEXT("Bip01 R Hand")));
    // The enlarged feet would sink into the ground, so the mesh is raised by 7, and the overhead
    // texts get 20 more units of height.
    EXPECT_EQ(Player->Pawn->PrePivot.Z, 7.f);
    EXPECT_EQ(Player->Pawn->ExtraOverheadHeight, 20.f);
    // Status 0 empties the scale list instead of writing factors of 1, and lowers the body again.
    Player->SetBoneScaleStatus(0);
    EXPECT_EQ(Instance->BoneScales.Num(), 0);
    EXPECT_EQ(Player->Pawn->PrePivot.Z, 0.f);
}

TEST_F(PlayerPostureTest, TheOutlineKeepsItsStateBetween700And800)
{
    FZkPlayer* Player = NewPlayer(7);
    // The order matters, as the result depends on the step before: 750 keeps the initial off, 650
    // switches on, 790 keeps on, 801 switches off and 710 keeps off.
    const std::pair<FLOAT, bool> Steps[] = {
        {750, false}, {650, true}, {790, true}, {801, false}, {710, false}};
    for (const auto& Step : Steps)
    {
        Player->Pawn->ViewDistance = Step.first;
        Player->CheckDrawSilhouette();
        EXPECT_EQ(Player->Pawn->bSilhouette != 0, Step.second) << Step.first;
    }
    // At 100 the outline would come on by distance, so the fading flag alone must hold it back.
    Player->Pawn->ViewDistance = 100;
    Player->bFading = 1;
    Player->CheckDrawSilhouette();
    EXPECT_FALSE(Player->Pawn->bSilhouette) << "never while fading";
}

TEST_F(PlayerPostureTest, TheEldersSizeComesOnce)
{
    FZkPlayer* Elder = NewPlayer(7);
    Elder->SetElder();
    // The second call must not scale again: 1.2 applied twice would give 1.44.
    Elder->SetElder();
    EXPECT_FLOAT_EQ(Elder->DesiredScaleFactor, 1.2f);
}

TEST_F(PlayerPostureTest, TextsAreCutToTheirFields)
{
    FZkPlayer* Player = NewPlayer(7);
    // Sixteen letters go in and the first ten stay.
    Player->SetTitle(TEXT("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(FString(Player->Title), FString(TEXT("ABCDEFGHIJ")));
    Player->SetTitle(nullptr);
    EXPECT_EQ(Player->Title[0], 0);
    Player->SetTitle(TEXT("Hero"));
    // The title is set just before, so that its clearing by guild ID 0 can be seen.
    Player->SetGuildID(0);
    EXPECT_EQ(Player->Title[0], 0) << "no guild, no title";
    EXPECT_EQ(Player->GuildName[0], 0);
}
} // namespace PlayerPostureTestLocal
