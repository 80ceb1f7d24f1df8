// Skipping cut scenes: only skippable ones that have begun, each ended at
// its next tick without its following scene.
#include "../../WorldFixture.h"

#include "WorldActors.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/scene/SceneFlags.h"

namespace
{
class SceneInterruptTest : public WorldFixture
{
protected:
    ASceneManager* Scene(DWORD Flags, FLOAT Current)
    {
        ASceneManager* S = Spawn<ASceneManager>();
        S->SceneFlags = Flags;
        S->TotalSceneTime = 10.f;
        S->CurrentTime = Current;
        return S;
    }
};

TEST_F(SceneInterruptTest, SkipsOnlyRunningSkippableScenes)
{
    ASceneManager* Skippable = Scene(ZKSCENE_Skippable, 3.f);
    ASceneManager* Fixed = Scene(ZKSCENE_HideNpcs, 3.f);
    ASceneManager* NotBegun = Scene(ZKSCENE_Skippable, 0.f);

    CI_ZkSceneMgr Mgr;
    Mgr.InterruptMatinee();
    EXPECT_FLOAT_EQ(Skippable->CurrentTime, 10.f);
    EXPECT_TRUE(Skippable->SceneFlags & ZKSCENE_NoNextScene);
    EXPECT_FLOAT_EQ(Fixed->CurrentTime, 3.f);
    EXPECT_FALSE(Fixed->SceneFlags & ZKSCENE_NoNextScene);
    EXPECT_FLOAT_EQ(NotBegun->CurrentTime, 0.f);
    EXPECT_FALSE(NotBegun->SceneFlags & ZKSCENE_NoNextScene);
}

// The mover of a tag is the level's first one, the tag's letter case
// counting; none is null.
TEST_F(SceneInterruptTest, TheMoverOfATagIsTheFirstWithThatTag)
{
    AMover* Gate = Spawn<AMover>();
    Gate->Tag = FName(TEXT("Gate"));
    AMover* Second = Spawn<AMover>();
    Second->Tag = FName(TEXT("Gate"));
    CI_ZkSceneMgr Mgr;
    EXPECT_EQ(Mgr.FindMover(TEXT("Gate")), Gate);
    EXPECT_EQ(Mgr.FindMover(TEXT("GATE")), nullptr);
    EXPECT_EQ(Mgr.FindMover(TEXT("Door")), nullptr);
}
} // namespace
