// After-images: a copy of a pawn's attachment tree in the pose of its
// moment (or playing a sequence first), drawn larger, fading from 180 to 0
// and gone the tick after; type 1 copies glow in one skin.
#include "../RoleFixture.h"

#include "Content.h"
#include "MeshInstance.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/pawns/ZkActors.h"

namespace
{
using namespace RoleTest;

// Names are made after the core starts.
FName Attack()
{
    return FName(TEXT("Attack"));
}
FName HandBone()
{
    return FName(TEXT("wr01"));
}

class PhantomsTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        GContent.Empty();
        // Two materials against the single skin the pawn gets below: that difference tells a plain
        // copy, with one skin, from a glowing one, with two. Attack is 30 frames at 30 a second,
        // so it lasts one second at normal rate.
        GContent.AddLine(TEXT("SkeletalMesh PhantomPkg.Body Materials=PhantomPkg.SkinA,PhantomPkg.SkinB ")
                             TEXT("\"Bones=Bip01:0:0:0,Bip01 Spine1:0:0:20,wr01:0:-16:7\" ")
                                 TEXT("Anims=Attack:30:30,Idle:30:30"));
        GContent.AddLine(TEXT("SkeletalMesh PhantomPkg.Sword Materials=PhantomPkg.SkinA Bones=Blade:0:0:10"));
        GContent.AddLine(TEXT("Texture PhantomPkg.SkinA"));
        GContent.AddLine(TEXT("Texture PhantomPkg.SkinB"));
        GContent.AddLine(TEXT("Texture DOVEzidazoro.BLUESKIN"));
        RoleFixture::SetUp();
        Phantoms = Mgr->m_FZkPhantomMgr;
        // The glow tests compare skins with this material; if it were null they would prove
        // nothing, so the set-up stops here.
        ASSERT_TRUE(Phantoms->PhantomSkin);
        SkinA = LoadObject<UMaterial>(nullptr, TEXT("PhantomPkg.SkinA"), nullptr, LOAD_NoWarn);
        SkinB = LoadObject<UMaterial>(nullptr, TEXT("PhantomPkg.SkinB"), nullptr, LOAD_NoWarn);

        // A pawn mid-attack with a sword in its hand and an avatar part.
        Pawn = Spawn<APawn>(FVector(100, 200, 50));
        Pawn->Rotation = FRotator(0, 4000, 0);
        Pawn->PrePivot = FVector(0, 0, -7);
        // Uneven scale shows that a copy is enlarged on each axis by its own factor.
        Pawn->DrawScale3D = FVector(1, 1, 2);
        Pawn->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("PhantomPkg.Body"), nullptr, LOAD_NoWarn));
        Pawn->Skins.AddItem(SkinB);
        // Filling slot 2 makes the list three long, and a copy must keep the part at the same
        // index.
        ASSERT_TRUE(Pawn->SetAvatarMesh(2, TEXT("Sword"), TEXT("PhantomPkg")));
        Pawn->AvatarMeshes(2).Skins.AddItem(SkinA);
        Pawn->AvatarMeshes(2).Skins.AddItem(SkinB);
        Sword = Spawn<AActor>();
        Sword->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("PhantomPkg.Sword"), nullptr, LOAD_NoWarn));
        ASSERT_TRUE(Pawn->AttachToBone(Sword, HandBone()));
        ASSERT_TRUE(Pawn->PlayAnim(Attack()));
        // Moves the attack 0.4 seconds in, so a copied pose can be told from a sequence that has
        // just started.
        Level->Tick(LEVELTICK_All, 0.4f);
    }
    void TearDown() override
    {
        RoleFixture::TearDown();
        GContent.Empty();
    }
    // The copies standing in the level.
    std::vector<AZkAvatarMesh*> Copies() const
    {
        // The level's list can hold null entries and actors already marked for deletion, and both
        // are skipped. Copies of attachments have the same class as copies of bodies, so one
        // phantom of this pawn counts as two.
        std::vector<AZkAvatarMesh*> Found;
        for (AActor* Actor : Level->Actors)
            if (Actor && !Actor->bDeleteMe && Actor->IsA(AZkAvatarMesh::StaticClass()))
                Found.push_back(static_cast<AZkAvatarMesh*>(Actor));
        return Found;
    }
    // Gives null for an actor without a skeletal mesh instance. The tests use the result
    // unchecked, so it is meant for actors with such a mesh.
    static USkeletalMeshInstance* Instance(AActor* Actor)
    {
        return Cast<USkeletalMeshInstance>(Actor->GetMeshInstance());
    }

    FZkPhantomMgr* Phantoms = nullptr;
    APawn* Pawn = nullptr;
    AActor* Sword = nullptr;
    UMaterial* SkinA = nullptr;
    UMaterial* SkinB = nullptr;
};

TEST_F(PhantomsTest, AFrozenCopyHoldsThePoseWithTheWeaponOnTheSameBone)
{
    Phantoms->AddPhantom(Pawn, 1.5f, PHANTOM_Plain);
    ASSERT_EQ(Phantoms->Phantoms.Num(), 1);
    AZkAvatarMesh* Copy = Phantoms->Phantoms(0)->PhantomActor;
    ASSERT_TRUE(Copy);
    EXPECT_EQ(Copies().size(), 2u) << "the body and its sword";

    // A copy stands 3 units above its pawn; the pawn's PrePivot is taken over unchanged.
    EXPECT_EQ(Copy->Location, Pawn->Location + FVector(0, 0, 3));
    EXPECT_EQ(Copy->Rotation, Pawn->Rotation);
    EXPECT_EQ(Copy->PrePivot.Z, -7.f);
    EXPECT_EQ(Copy->Mesh, Pawn->Mesh);
    // Five percent larger on each axis: 1 becomes 1.05 and 2 becomes 2.1.
    EXPECT_EQ(Copy->DrawScale3D, FVector(1.05f, 1.05f, 2.1f));
    ASSERT_EQ(Copy->Skins.Num(), 1);
    EXPECT_EQ(Copy->Skins(0), SkinB) << "type 0 keeps the pawn's materials";
    ASSERT_EQ(Copy->AvatarMeshes.Num(), 3);
    EXPECT_EQ(Copy->AvatarMeshes(2).Mesh, Pawn->AvatarMeshes(2).Mesh);
    EXPECT_EQ(Copy->AvatarMeshes(2).Skins.Num(), 2);
    EXPECT_EQ(Copy->AvatarMeshes(2).StreamLOD, -1);
    EXPECT_TRUE(Copy->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    // Each copy starts at alpha 180, and its fade runs from there to 0 over the time passed in.
    EXPECT_EQ(Copy->DrawAlpha, 180);
    EXPECT_EQ(Copy->Brightness, 0);

    ASSERT_EQ(Copy->Attached.Num(), 1);
    AActor* SwordCopy = Copy->Attached(0);
    EXPECT_EQ(SwordCopy->Mesh, Sword->Mesh);
    EXPECT_EQ(SwordCopy->AttachmentBone, HandBone());
    // Nothing has ticked since the copy was made, so AddPhantom itself must have put the sword on
    // the copy's hand.
    const FCoords Hand = Copy->GetBoneCoords(HandBone());
    EXPECT_NEAR((SwordCopy->Location - Hand.Origin).Size(), 0.f, 1e-3f) << "on the copy's hand";

    // The pose of that instant stays while the pawn plays on.
    const FLOAT Frame = Instance(Copy)->GetActiveAnimFrame(0);
    EXPECT_NEAR(Frame, Instance(Pawn)->GetActiveAnimFrame(0), 1e-6f);
    // 0.4 + 0.3 seconds are still within the attack's one second, so the pawn is moving while its
    // copy must stand still.
    Level->Tick(LEVELTICK_All, 0.3f);
    EXPECT_FALSE(Copy->IsAnimating(0));
    EXPECT_EQ(Instance(Copy)->GetActiveAnimFrame(0), Frame);
    EXPECT_TRUE(Pawn->IsAnimating(0));
}

TEST_F(PhantomsTest, ACopyFadesFrom180To0InItsTimeAndGoesTheTickAfter)
{
    Phantoms->AddPhantom(Pawn, 1.5f, PHANTOM_Plain);
    AZkAvatarMesh* Copy = Phantoms->Phantoms(0)->PhantomActor;
    AActor* SwordCopy = Copy->Attached(0);
    // 180 over 1.5 seconds is 120 a second, so each step of 0.25 takes off 30. Steps of a quarter
    // are exact in floats, which allows an exact comparison.
    for (BYTE Expected : {150, 120, 90, 60, 30, 0})
    {
        Phantoms->Tick(0.25f);
        EXPECT_EQ(Copy->DrawAlpha, Expected);
        EXPECT_EQ(SwordCopy->DrawAlpha, Expected) << "down the attachment tree";
    }
    EXPECT_EQ(Phantoms->Phantoms.Num(), 1) << "still there at alpha 0";
    // Reaching 0 and being removed are two ticks: the sixth step ends the fade, this seventh one
    // destroys the body and its sword.
    Phantoms->Tick(0.25f);
    EXPECT_EQ(Phantoms->Phantoms.Num(), 0);
    EXPECT_TRUE(Copies().empty());
    EXPECT_TRUE(InLevel(Sword)) << "the pawn's own sword stays";
}

TEST_F(PhantomsTest, AGlowingCopyWearsOneSkinAndGlowsAbove150)
{
    Phantoms->AddPhantom(Pawn, 1.5f, PHANTOM_Fade);
    AZkAvatarMesh* Copy = Phantoms->Phantoms(0)->PhantomActor;
    UMaterial* Glow = Phantoms->PhantomSkin;
    // The pawn itself has one skin. The glow fills a slot for each material of the mesh, or the
    // second one would show its usual texture.
    ASSERT_EQ(Copy->Skins.Num(), 2) << "one per material of the mesh";
    EXPECT_EQ(Copy->Skins(0), Glow);
    EXPECT_EQ(Copy->Skins(1), Glow);
    ASSERT_EQ(Copy->AvatarMeshes(2).Skins.Num(), 2);
    EXPECT_EQ(Copy->AvatarMeshes(2).Skins(1), Glow);
    EXPECT_EQ(Copy->Brightness, 255);

    // An eighth of a second at 120 a second takes off 15. Full brightness holds while alpha is
    // above 150 and drops to 0 at 150 itself, for the attachments as well.
    Phantoms->Tick(0.125f); // 165
    EXPECT_EQ(Copy->Brightness, 255);
    Phantoms->Tick(0.125f); // 150
    EXPECT_EQ(Copy->DrawAlpha, 150);
    EXPECT_EQ(Copy->Brightness, 0);
    EXPECT_EQ(Copy->Attached(0)->Brightness, 0);
}

TEST_F(PhantomsTest, AnInvalidPawnLeavesAnEmptyPhantomForOneTick)
{
    // Three ways to be invalid: no mesh, hidden, and null. The hidden pawn is tried with both
    // kinds of phantom.
    APawn* Bare = Spawn<APawn>();
    Pawn->bHidden = 1;
    Phantoms->AddPhantom(Pawn, 1.5f, PHANTOM_Fade);
    Phantoms->AddPhantom(Bare, 1.5f, PHANTOM_Plain);
    Phantoms->AddPhantom(nullptr, 1.5f, PHANTOM_Plain);
    Phantoms->AddAnimatedPhantom(Pawn, 1.f, PHANTOM_Plain, Attack(), 1.f, PHANTOMPOS_AtPawn, FVector(),
                                 FRotator());
    ASSERT_EQ(Phantoms->Phantoms.Num(), 4);
    for (FZkPhantom* Phantom : Phantoms->Phantoms)
    {
        // An entry is added all the same, with a duration of 0 and no actor, so code that walks
        // the list must expect a null PhantomActor.
        EXPECT_EQ(Phantom->Duration, 0.f);
        EXPECT_EQ(Phantom->PhantomActor, nullptr);
    }
    EXPECT_TRUE(Copies().empty());
    Phantoms->Tick(0.01f);
    EXPECT_EQ(Phantoms->Phantoms.Num(), 0);
}

TEST_F(PhantomsTest, AnAnimatedCopyPlaysWhereItIsToldThenFades)
{
    const FVector There(500, 0, 10);
    const FRotator Facing(0, 16384, 0);
    Phantoms->AddAnimatedPhantom(Pawn, 0.5f, PHANTOM_Fade, Attack(), 2.f, PHANTOMPOS_Given, There, Facing);
    FZkPhantom* Phantom = Phantoms->Phantoms(0);
    AZkAvatarMesh* Copy = Phantom->PhantomActor;
    ASSERT_TRUE(Copy);
    // A given place is used as it is, without the 3 units that a copy at the pawn is raised by.
    EXPECT_EQ(Copy->Location, There);
    EXPECT_EQ(Copy->Rotation, Facing);
    EXPECT_TRUE(Phantom->bAnimated);
    EXPECT_EQ(Instance(Copy)->GetActiveAnimFrame(0), 0.f) << "its own play, not the pawn's pose";

    // 30 frames at twice 30 a second: half a second of play at full alpha.
    for (INT i = 0; i < 4; i++)
    {
        // The level's tick moves the animation and the manager's tick looks at the result, so the
        // level goes first in each step.
        Level->Tick(LEVELTICK_All, 0.1f);
        Phantoms->Tick(0.1f);
        EXPECT_EQ(Copy->DrawAlpha, 180);
    }
    // 0.4 + 0.15 = 0.55 seconds, just past the half second of play. The manager's next tick only
    // clears bAnimated; the fade starts with the one after.
    Level->Tick(LEVELTICK_All, 0.15f);
    Phantoms->Tick(0.1f);
    EXPECT_FALSE(Phantom->bAnimated) << "the end is seen";
    EXPECT_EQ(Copy->DrawAlpha, 180) << "and nothing more that tick";
    // 0.25 of the 0.5 seconds of fade is half of it: 180 falls to 90. The time spent playing does
    // not count.
    Phantoms->Tick(0.25f);
    EXPECT_EQ(Copy->DrawAlpha, 90);
}

TEST_F(PhantomsTest, AnAnimatedCopyOfAMissingSequenceFadesAtOnceUnposed)
{
    Phantoms->AddAnimatedPhantom(Pawn, 1.f, PHANTOM_Plain, FName(TEXT("NoSuchAnim")), 1.f, PHANTOMPOS_AtPawn,
                                 FVector(9, 9, 9), FRotator());
    FZkPhantom* Phantom = Phantoms->Phantoms(0);
    AZkAvatarMesh* Copy = Phantom->PhantomActor;
    ASSERT_TRUE(Copy);
    // The location passed in, (9, 9, 9), is ignored with this positioning.
    EXPECT_EQ(Copy->Location, Pawn->Location + FVector(0, 0, 3)) << "positioning 0 stands at the pawn";
    EXPECT_FALSE(Phantom->bAnimated);
    EXPECT_EQ(Instance(Copy)->Channels.Num(), 0) << "the pawn's pose is not copied";
    // No play to wait for, so the fade starts with the first tick: half of one second brings 180
    // to 90.
    Phantoms->Tick(0.5f);
    EXPECT_EQ(Copy->DrawAlpha, 90);
}

TEST_F(PhantomsTest, ResetDestroysEveryCopyWithItsAttachments)
{
    Phantoms->AddPhantom(Pawn, 1.5f, PHANTOM_Plain);
    Phantoms->AddPhantom(Pawn, 3.f, PHANTOM_Fade);
    EXPECT_EQ(Copies().size(), 4u);
    Phantoms->Reset();
    EXPECT_EQ(Phantoms->Phantoms.Num(), 0);
    EXPECT_TRUE(Copies().empty());
    // Only the copies go, although they were made from this pawn and this sword.
    EXPECT_TRUE(InLevel(Pawn) && InLevel(Sword));
}
} // namespace
