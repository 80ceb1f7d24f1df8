// A matinee starts on its first tick after a trigger and ends when its time
// is up, calling its end callback once.
#include "EngineFixture.h"
#include "MatSubAction.h"

namespace
{
// The fixture spawns one scene manager that lasts two seconds, and the tests trigger it, tick the
// level in tenths of a second and read its state back. The end callback reports in two ways:
// EndCalls counts the calls, while the bool behind the callback's data pointer tells that an end
// has come. EndCalls is shared by the whole file and outlives a fixture, so SetUp zeroes it for
// each test.
INT EndCalls = 0;
void OnEnd(ASceneManager*, void* Data)
{
    // The flag stays true after a second call, so only this count can show that the callback ran
    // twice.
    EndCalls++;
    *static_cast<bool*>(Data) = true;
}
} // namespace

class MatineeTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        EndCalls = 0;
        Scene = static_cast<ASceneManager*>(
            Level->SpawnActor(ASceneManager::StaticClass(), FName(TEXT("StartMat"))));
        Scene->TotalSceneTime = 2.f;
        Scene->EndCallback = &OnEnd;
        Scene->EndCallbackData = &Ended;
    }
    ASceneManager* Scene = nullptr;
    bool Ended = false;
};

TEST_F(MatineeTest, IsFoundByItsName)
{
    // The manager was spawned as StartMat, so the lookup has to ignore case.
    EXPECT_EQ(ASceneManager::FindByName(Level, TEXT("STARTMAT")), Scene);
    EXPECT_FALSE(ASceneManager::FindByName(Level, TEXT("OtherMat")));
}

TEST_F(MatineeTest, RunsFromTriggerToItsEnd)
{
    Scene->ProcessEvent(FName(TEXT("Trigger")), nullptr);
    EXPECT_TRUE(Scene->bIsRunning);
    EXPECT_FALSE(Scene->bIsSceneStarted);
    TickFor(0.1f, 0.1f);
    EXPECT_TRUE(Scene->bIsSceneStarted);
    // The first tick only starts the scene, so after 0.1 + 1.9 seconds of ticks its clock stands
    // near 1.9 of 2.
    TickFor(1.9f, 0.1f);
    EXPECT_FALSE(Ended);
    TickFor(0.2f, 0.1f);
    EXPECT_TRUE(Ended);
    EXPECT_FALSE(Scene->bIsRunning);
    TickFor(3.f, 0.1f);
    EXPECT_EQ(EndCalls, 1);
}

TEST_F(MatineeTest, AnInterruptEndsItAtOnce)
{
    Scene->Trigger();
    TickFor(0.5f, 0.1f);
    Scene->Interrupt();
    EXPECT_TRUE(Ended);
    EXPECT_FALSE(Scene->bIsRunning);
}

// Its end triggers the scene its next-scene tag names (an untagged scene
// manager goes by its name), unless it was marked to end without it; the
// mark holds for one end.
TEST_F(MatineeTest, ItsEndTriggersTheFollowingSceneUnlessMarked)
{
    ASceneManager* Next =
        static_cast<ASceneManager*>(Level->SpawnActor(ASceneManager::StaticClass(), FName(TEXT("LoopMat"))));
    Next->TotalSceneTime = 5.f;
    Scene->NextSceneTag = TEXT("loopmat");
    // The extra bit 0x02 is there to show that the end clears its own mark and nothing else.
    Scene->SceneFlags = ASceneManager::SF_NoNextScene | 0x02;
    Scene->Trigger();
    TickFor(2.5f, 0.1f);
    ASSERT_TRUE(Ended);
    EXPECT_FALSE(Next->bIsRunning) << "marked: no following scene";
    EXPECT_EQ(Scene->SceneFlags, 0x02u) << "the mark is taken back, the switches stay";

    Scene->Trigger();
    // The scene ends a little after two seconds, which leaves ticks for the next one to start in,
    // and that one is long enough to be still running.
    TickFor(2.5f, 0.1f);
    EXPECT_TRUE(Next->bIsRunning);
    EXPECT_TRUE(Next->bIsSceneStarted);
    EXPECT_EQ(ASceneManager::FindByTag(Level, TEXT("LOOPMAT")), Next);
}

TEST_F(MatineeTest, ALoopingMatineeNeverEnds)
{
    Scene->bLooping = 1;
    Scene->Trigger();
    TickFor(5.f, 0.1f);
    EXPECT_FALSE(Ended);
    EXPECT_TRUE(Scene->bIsRunning);
}

TEST_F(MatineeTest, ItsSubActionsRunInTheirSpanAndAgainWhenPlayedAgain)
{
    UMatSubAction* Action = static_cast<UMatSubAction*>(
        StaticConstructObject(UMatSubAction::StaticClass(), GetTransientPackage()));
    // Both are shares of the scene's two seconds, so the action spans 1.0 to 1.5 seconds.
    Action->PctStarting = 0.5f;
    Action->PctEnding = 0.75f;
    Scene->SubActions.AddItem(Action);
    Scene->Trigger();
    TickFor(0.5f, 0.1f);
    EXPECT_EQ(Action->Status, UMatSubAction::SASTATUS_Waiting);
    TickFor(0.7f, 0.1f); // 1.1 of 2 seconds
    EXPECT_EQ(Action->Status, UMatSubAction::SASTATUS_Running);
    TickFor(1.0f, 0.1f);
    EXPECT_TRUE(Ended);
    EXPECT_EQ(Action->Status, UMatSubAction::SASTATUS_Expired);
    Scene->Trigger();
    TickFor(0.1f, 0.1f);
    EXPECT_EQ(Action->Status, UMatSubAction::SASTATUS_Waiting);
}
