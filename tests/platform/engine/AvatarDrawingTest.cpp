// The avatar parts of an actor drawn on the actor's own skeleton.
#include "EngineFixture.h"

#include "RenderDevice.h"

// Fills one of four avatar slots and checks that DrawAvatarParts places that part by the actor's
// own bones. The coat's catalogue entry lists no bones, so the two stream vertices come from the
// body's Root and Hand, moved by the actor's Location. The stream is built during the draw, so a
// moved actor needs another draw before its vertices change.
TEST(AvatarDrawingTest, FilledSlotsAreDrawnOnTheActorsBones)
{
    EngineTest::UseCatalogue({
        "SkeletalMesh Body.Bones Bones=Root:0:0:0,Hand:0:10:20",
        "SkeletalMesh Body.Coat",
    });
    AActor* Actor = ConstructObject<AActor>();
    Actor->Location = FVector(100, 0, 0);
    Actor->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("Body.Bones"), nullptr, LOAD_NoWarn));
    Actor->AvatarMeshes.AddZeroed(4);
    Actor->AvatarMeshes(2).Mesh = LoadObject<USkeletalMesh>(nullptr, TEXT("Body.Coat"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Actor->Mesh && Actor->AvatarMeshes(2).Mesh);
    FRenderInterface RI;
    DrawAvatarParts(Actor, &RI);
    EXPECT_EQ(RI.AvatarPartsDrawn, 1);
    const FSkinVertexStream* Stream = Actor->AvatarMeshes(2).SkinStream;
    ASSERT_TRUE(Stream);
    ASSERT_EQ(Stream->Vertices.Num(), 2);
    EXPECT_EQ(Stream->Vertices(0), FVector(100, 0, 0));
    EXPECT_EQ(Stream->Vertices(1), FVector(100, 10, 20));
    EXPECT_EQ(Actor->AvatarMeshes(2).StreamLOD, 0);
    EXPECT_EQ(Actor->AvatarMeshes(0).SkinStream, nullptr);
    // The part follows the skeleton when the actor moves.
    Actor->Location = FVector(0, 0, 50);
    DrawAvatarParts(Actor, &RI);
    // The hand's (0, 10, 20) is added to the new Location; the count below runs on over both
    // draws.
    EXPECT_EQ(Actor->AvatarMeshes(2).SkinStream->Vertices(1), FVector(0, 10, 70));
    EXPECT_EQ(RI.AvatarPartsDrawn, 2);
    Actor->ConditionalDestroy();
}
