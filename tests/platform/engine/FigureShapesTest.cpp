// Skeletal meshes drawn as figures: a person's head, torso, arms and legs
// where its bones stand (a raised hand raises the forearm), an animal on
// four legs, a blade along its bones; each in the frame's pixels.
#include "CanvasPixels.h"
#include "EngineFixture.h"
#include "FigureShapes.h"
#include "MeshInstance.h"

#include <algorithm>

namespace FigureShapesTestLocal
{
class FigureShapes : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // A person of the sample's skeleton; Raise lifts the right hand
        // ("wr01") from its side to above the head.
        EngineTest::UseCatalogue({
            "SkeletalMesh FigurePkg.Person \"Bones=Bip01:0:0:0,Bip01 Pelvis:0:0:2,Bip01 Neck:0:0:28,"
            "Bip01 Head:0:0:32,Bip01 HeadNub:0:0:40,Bip01 R Clavicle:0:-4:27,Bip01 L Clavicle:0:4:27,"
            "Bip01 R ForeArm:0:-14:18,Bip01 L ForeArm:0:14:18,wr01:0:-16:8,wl01:0:16:8,"
            "Bip01RCalf:0:-5:-20,Bip01LCalf:0:5:-20,Bip01 R Foot:0:-5:-36,Bip01 L Foot:0:5:-36,"
            "Bip01 R Toe0Nub:6:-5:-39,Bip01 L Toe0Nub:6:5:-39\" Anims=Raise:10:10 "
            "Tracks=Raise:wr01:0:0:-6:44,Raise:wr01:1:0:-6:44",
            "SkeletalMesh FigurePkg.Horse Figure=Animal Bones=mountpoint:0:0:20",
            "SkeletalMesh FigurePkg.Sword Bones=b.Weapon02:0:0:10,b.Weapon03:0:0:40",
        });
        Node.SizeX = Node.SizeY = 128;
        Screen.Resize(128, 128);
        RI.ScenePixels = &Screen;
        RI.SceneNode = &Node;
    }
    AActor* SpawnWith(const TCHAR* Mesh, const FVector& Where, const FRotator& Facing)
    {
        AActor* A = Spawn<AActor>(Where);
        A->SetMesh(LoadObject<USkeletalMesh>(nullptr, Mesh, nullptr, LOAD_NoWarn));
        A->SetRotation(Facing);
        A->DrawType = DT_Mesh;
        return A;
    }
    FVector Bone(AActor* A, const TCHAR* Name)
    {
        UMeshInstance* I = A->GetMeshInstance();
        return I->GetBoneCoords(I->MatchRefBone(FName(Name))).Origin;
    }
    FColor At(const FVector& World) const
    {
        const FPlane S = Node.Project(World);
        return Screen.Get(INT(S.X), INT(S.Y));
    }
    void Redraw(AActor* A)
    {
        Screen.Clear(FColor(0, 0, 0, 255));
        DrawFigure(A, &RI);
    }

    // The camera at the origin looks along X: up is Z, right is Y.
    FSceneNode Node{nullptr, nullptr, FVector(), FRotator(), 90.f};
    FCanvasPixels Screen;
    FRenderInterface RI;
};
const FColor Dark(0, 0, 0, 255);
const FColor Skin(226, 186, 148), Garment(168, 58, 48), Trousers(72, 80, 52), Fur(140, 100, 62);

TEST_F(FigureShapes, APersonsLimbsStandWhereItsBonesPutThem)
{
    // Facing the camera, 70 ahead.
    AActor* Person = SpawnWith(TEXT("FigurePkg.Person"), FVector(70, 0, 0), FRotator(0, 32768, 0));
    ASSERT_EQ(FigureOf(Person), FIGURE_Person);
    Redraw(Person);
    EXPECT_EQ(At((Bone(Person, TEXT("Bip01 Head")) + Bone(Person, TEXT("Bip01 HeadNub"))) * 0.5f), Skin)
        << "the head";
    EXPECT_EQ(At((Bone(Person, TEXT("Bip01 Pelvis")) + Bone(Person, TEXT("Bip01 Neck"))) * 0.5f), Garment)
        << "the torso";
    for (const TCHAR* Calf : {TEXT("Bip01RCalf"), TEXT("Bip01LCalf")})
        EXPECT_EQ(At(Bone(Person, Calf)), Trousers) << "each leg";
    const FVector Elbow = Bone(Person, TEXT("Bip01 R ForeArm"));
    const FVector RestingHand = Bone(Person, TEXT("wr01"));
    EXPECT_EQ(At((Elbow + RestingHand) * 0.5f), Skin) << "the forearm hangs to the hand";
    const FVector RaisedHand = RestingHand + FVector(0, 6, 44);
    EXPECT_EQ(At((Elbow + RaisedHand) * 0.5f), Dark) << "nothing where the raised arm will be";
    EXPECT_EQ(At(FVector(70, 0, -39) + FVector(0, 0, -8)), Dark) << "below the feet";

    // The hand raised by its track: the forearm follows the bone.
    ASSERT_TRUE(Person->GetMeshInstance()->PlayAnim(0, FName(TEXT("Raise")), 1.f, 0.f, 0));
    ASSERT_NEAR((Bone(Person, TEXT("wr01")) - RaisedHand).Size(), 0.f, 1e-3f);
    Redraw(Person);
    EXPECT_EQ(At((Elbow + RaisedHand) * 0.5f), Skin) << "the forearm up to the raised hand";
    EXPECT_EQ(At(Elbow + (RestingHand - Elbow) * 0.8f), Dark) << "nothing where the hand hung";
}

TEST_F(FigureShapes, AnAnimalStandsOnFourLegsUnderItsBody)
{
    // Side on, its head to the right of the picture; 40 wide, 30 high.
    AActor* Horse = SpawnWith(TEXT("FigurePkg.Horse"), FVector(100, 0, 0), FRotator(0, 16384, 0));
    Horse->CollisionRadius = 40.f, Horse->CollisionHeight = 30.f;
    ASSERT_EQ(FigureOf(Horse), FIGURE_Animal);
    std::vector<FFigureLimb> Limbs;
    FigureLimbs(Horse, Limbs);
    const INT OnTheFloor = INT(std::count_if(
        Limbs.begin(), Limbs.end(), [](const FFigureLimb& L) { return std::fabs(L.B.Z + 30.f) < 1e-3f; }));
    EXPECT_EQ(OnTheFloor, 4) << "four legs down to the floor";
    Redraw(Horse);
    const FLOAT Knee = -15.f;
    EXPECT_EQ(At(FVector(100, 26, Knee)), Fur) << "the front legs";
    EXPECT_EQ(At(FVector(100, -26, Knee)), Fur) << "the hind legs";
    EXPECT_EQ(At(FVector(100, 0, Knee)), Dark) << "nothing under the belly between them";
    EXPECT_EQ(At(FVector(100, 0, 10)), Fur) << "the body at the saddle's height";
}

TEST_F(FigureShapes, ABladeRunsAlongItsBonesAndAMeshWithoutAFigureDrawsNothing)
{
    AActor* Sword = SpawnWith(TEXT("FigurePkg.Sword"), FVector(60, 0, -20), FRotator());
    ASSERT_EQ(FigureOf(Sword), FIGURE_Blade);
    Redraw(Sword);
    const FColor Mid = At(FVector(60, 0, -20 + 25));
    EXPECT_GT(Mid.B, 150) << "steel half way up the blade";
    EXPECT_EQ(At(FVector(60, 0, -20 + 48)), Dark) << "nothing past the tip";
    // Turned a quarter about its view axis, the blade lies across.
    Sword->SetRotation(FRotator(0, 0, 16384));
    Redraw(Sword);
    EXPECT_EQ(At(FVector(60, 0, -20 + 25)), Dark);
    EXPECT_GT(At(FVector(60, 25, -20)).B, 150) << "the blade along the turned bones";

    AActor* Post = Spawn<AActor>(FVector(60, 0, 0));
    Post->SetMesh(ConstructObject<USkeletalMesh>(USkeletalMesh::StaticClass()));
    EXPECT_EQ(FigureOf(Post), FIGURE_None);
    Redraw(Post);
    EXPECT_EQ(Screen.CountLit(0, 0, 128, 128), 0);
}
} // namespace FigureShapesTestLocal
