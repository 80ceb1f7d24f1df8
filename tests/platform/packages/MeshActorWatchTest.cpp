// The free-standing meshes in the play log, as the duel's flag shows: it
// shows with its mesh and animation, comes down and rises one line each,
// and goes; meshes that hang on a pawn or have an owner are not told.
#include "GUIWorldFixture.h"

#include "Mesh.h"
#include "roles/pawns/ZkActors.h"

using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;

namespace
{
class MeshActorWatchTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        GContent.Empty();
        GContent.AddLine(TEXT("SkeletalMesh j1_k.j1005_k Anims=1:30:30"));
        FlagMesh = LoadObject<USkeletalMesh>(nullptr, TEXT("j1_k.j1005_k"), nullptr, LOAD_NoWarn);
        ASSERT_NE(FlagMesh, nullptr);
    }
    void TearDown() override
    {
        GContent.Empty();
        GUIWorldFixture::TearDown();
    }
    AZkAvatarMesh* Flag(FVector At)
    {
        AZkAvatarMesh* Actor = Spawn<AZkAvatarMesh>(At);
        Actor->SetMesh(FlagMesh);
        Actor->LoopAnim(FName(TEXT("1")), 1.f, 0.f, 0);
        return Actor;
    }
    // Every line the frames add to the play log.
    std::vector<std::string> Frames(const std::function<void(INT)>& Step, INT Count)
    {
        const size_t Before = PlayLogLines().size();
        for (INT i = 0; i < Count; i++)
        {
            Step(i);
            GUI->eventCheckUI();
        }
        const std::vector<std::string> All = PlayLogLines();
        return std::vector<std::string>(All.begin() + std::min(Before, All.size()), All.end());
    }
    USkeletalMesh* FlagMesh = nullptr;
};

TEST_F(MeshActorWatchTest, AFlagShowsComesDownRisesAndGoesOneLineEach)
{
    AZkAvatarMesh* Actor = Flag(FVector(0, 0, 300));
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "shown: mesh j1_k.j1005_k playing 1 at 0,0");
    const auto Lines = Frames(
        [&](INT i)
        {
            // Down for five frames, standing for three, up for five.
            const FLOAT Z = i < 5 ? 300.f - 60.f * (i + 1) : (i < 8 ? 0.f : 60.f * (i - 7));
            Actor->SetLocation(FVector(0, 0, Z));
        },
        13);
    EXPECT_EQ(Lines, (std::vector<std::string>{"comes down: mesh j1_k.j1005_k", "rises: mesh j1_k.j1005_k"}));
    Level->DestroyActor(Actor);
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "gone: mesh j1_k.j1005_k");
    EXPECT_TRUE(Frames([](INT) {}, 2).empty()) << "gone once";
}

TEST_F(MeshActorWatchTest, PartsOnAPawnOwnedMeshesAndMeshlessActorsAreNotTold)
{
    APawn* Pawn = Spawn<APawn>();
    AZkAvatarMesh* Part = Flag(FVector(0, 0, 0));
    Part->SetBase(Pawn);
    AZkAvatarMesh* Owned = Flag(FVector(0, 0, 0));
    Owned->SetOwner(Pawn);
    Spawn<AZkAvatarMesh>();
    const auto Lines = Frames([&](INT i) { Part->SetLocation(FVector(0, 0, 10.f * i)); }, 3);
    EXPECT_TRUE(Lines.empty()) << Lines.front();
}
} // namespace
