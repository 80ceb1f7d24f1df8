// The level render's culling box and distance: the emitters' particles, a
// static mesh's scaled bounds or the collision cylinder, measured from the
// view origin and scaled by the view's distance scale.
#include "EngineFixture.h"

#include "Emitter.h"
#include "Mesh.h"
#include "SceneNode.h"
#include "WorldActors.h"

#include <cmath>

namespace LevelRenderTestLocal
{
class LevelRenderTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
    }
    FLevelSceneNode Node(const FVector& Origin = FVector(), FLOAT Fov = 90.f)
    {
        return FLevelSceneNode(Viewport, Level, nullptr, Origin, FRotator(), Fov);
    }
    UStaticMesh* MeshOf(const FVector& Min, const FVector& Max)
    {
        UStaticMesh* Mesh = ConstructObject<UStaticMesh>(UStaticMesh::StaticClass());
        Mesh->BoundsMin = Min, Mesh->BoundsMax = Max;
        return Mesh;
    }
    void ExpectBox(const FBox& Box, const FVector& Min, const FVector& Max, const char* What)
    {
        EXPECT_TRUE(Box.IsValid) << What;
        EXPECT_EQ(Box.Min, Min) << What;
        EXPECT_EQ(Box.Max, Max) << What;
    }
    UViewport* Viewport = nullptr;
};

TEST_F(LevelRenderTest, TheCullBoxIsTheParticlesTheScaledMeshBoundsOrTheCollisionCylinder)
{
    AActor* Plain = Spawn<AActor>(FVector(100, 0, 0));
    Plain->CollisionRadius = 10.f, Plain->CollisionHeight = 20.f;
    ExpectBox(FLevelSceneNode::ActorBox(Plain), FVector(90, -10, -20), FVector(110, 10, 20), "cylinder");

    AStaticMeshActor* Mesh = Spawn<AStaticMeshActor>(FVector(0, 0, 100));
    Mesh->DrawType = DT_StaticMesh;
    Mesh->CollisionRadius = Mesh->CollisionHeight = 1.f;
    ExpectBox(FLevelSceneNode::ActorBox(Mesh), FVector(-1, -1, 99), FVector(1, 1, 101),
              "no mesh: the cylinder");
    Mesh->StaticMesh = MeshOf(FVector(-1, -2, -3), FVector(1, 2, 3));
    Mesh->DrawScale = 2.f;
    // A mirrored axis turns the bounds round; the box stays the right way.
    Mesh->DrawScale3D = FVector(1, -1, 0.5f);
    ExpectBox(FLevelSceneNode::ActorBox(Mesh), FVector(-2, -4, 97), FVector(2, 4, 103), "scaled bounds");

    AEmitter* Effect = Spawn<AEmitter>(FVector(0, 0, 0));
    Effect->DrawType = DT_Particle;
    Effect->CollisionRadius = Effect->CollisionHeight = 5.f;
    UParticleEmitter* First = Effect->AddEmitter();
    UParticleEmitter* Second = Effect->AddEmitter();
    ExpectBox(FLevelSceneNode::ActorBox(Effect), FVector(-5, -5, -5), FVector(5, 5, 5), "no particles yet");
    First->BoundingBox += FVector(10, 0, 0), First->BoundingBox += FVector(20, 5, 5);
    Second->BoundingBox += FVector(-30, -1, 0);
    ExpectBox(FLevelSceneNode::ActorBox(Effect), FVector(-30, -1, 0), FVector(20, 5, 5), "both emitters");
}

// The test compares the box distance times the distance scale with the
// actor's cull distance: each case sits half a unit inside and outside.
TEST_F(LevelRenderTest, TheCullDistanceIsMeasuredFromTheViewToTheNearestFaceOfTheBox)
{
    struct FCase
    {
        const char* What;
        FVector View, Location;
        FLOAT Distance; // to the box, before the scale
    } Cases[] = {
        {"ahead", FVector(), FVector(1000, 0, 0), 990.f},
        {"behind", FVector(2000, 0, 0), FVector(1000, 0, 0), 990.f},
        {"inside the box's range on two axes", FVector(0, 5, -15), FVector(1000, 0, 0), 990.f},
        {"off a corner", FVector(), FVector(1010, -1010, 0), std::sqrt(2.f) * 1000.f},
        {"above", FVector(1000, 0, 500), FVector(1000, 0, 0), 480.f},
    };
    for (const FCase& C : Cases)
    {
        FLevelSceneNode N = Node(C.View);
        AActor* A = Spawn<AActor>(C.Location);
        A->DrawType = DT_Mesh;
        A->CollisionRadius = 10.f, A->CollisionHeight = 20.f;
        const FLOAT Scaled = C.Distance * N.DistanceScale();
        A->CullDistance = Scaled + 0.5f;
        EXPECT_TRUE(N.WithinCullDistance(A)) << C.What;
        A->CullDistance = Scaled - 0.5f;
        EXPECT_FALSE(N.WithinCullDistance(A)) << C.What;
        Level->DestroyActor(A);
    }

    // A static mesh is measured by its bounds, not its cylinder.
    FLevelSceneNode N = Node();
    AStaticMeshActor* Mesh = Spawn<AStaticMeshActor>(FVector(1000, 0, 0));
    Mesh->DrawType = DT_StaticMesh;
    Mesh->StaticMesh = MeshOf(FVector(-100, -1, -1), FVector(100, 1, 1));
    Mesh->CullDistance = 900.f * N.DistanceScale() + 0.5f;
    EXPECT_TRUE(N.WithinCullDistance(Mesh));
    Mesh->CullDistance = 900.f * N.DistanceScale() - 0.5f;
    EXPECT_FALSE(N.WithinCullDistance(Mesh));
}

TEST_F(LevelRenderTest, TheDistanceScaleFollowsTheFieldOfViewClampedTo10To85Degrees)
{
    FLevelSceneNode N = Node(FVector(), 90.f);
    const FLOAT Cases[][2] = {{90.f, 85.f}, {60.f, 60.f}, {5.f, 10.f}, {170.f, 85.f}, {60.f, 60.f}};
    for (const auto& C : Cases)
    {
        // The node's view may be changed between frames.
        N.FovAngle = C[0];
        EXPECT_FLOAT_EQ(N.DistanceScale(), std::tan(C[1] * PI / 360.f)) << C[0];
        EXPECT_FLOAT_EQ(N.DistanceScale(), std::tan(C[1] * PI / 360.f)) << C[0] << " asked again";
    }
}
} // namespace LevelRenderTestLocal
