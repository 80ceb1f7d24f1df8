// Spawning, destroying, far moves, line checks and ticks of a level.
#include "EngineFixture.h"
#include "game/manager/GameGlobals.h"

using LevelTest = LevelFixture;

TEST_F(LevelTest, SpawnPlacesAndBeginsTheActor)
{
    ARecorder* A = Spawn<ARecorder>(FVector(10, 20, 30));
    ASSERT_TRUE(A);
    EXPECT_EQ(A->XLevel, Level);
    EXPECT_EQ(A->Level, Level->GetLevelInfo());
    EXPECT_EQ(A->Location, FVector(10, 20, 30));
    EXPECT_TRUE(Level->Actors.ContainsItem(A));
    // Compares the whole list, so a second BeginPlay or another recorded event would fail too.
    EXPECT_EQ(A->Events, std::vector<std::string>{"BeginPlay"});
}

TEST_F(LevelTest, ASpawnFailureCanBeAskedFor)
{
    // The number is used up by failing spawns: the first returns null and the next one works
    // again.
    Level->SpawnFailures = 1;
    EXPECT_FALSE(Spawn<AActor>());
    EXPECT_TRUE(Spawn<AActor>());
}

TEST_F(LevelTest, OnlyActorClassesSpawn)
{
    EXPECT_FALSE(Level->SpawnActor(nullptr));
    EXPECT_FALSE(Level->SpawnActor(UTexture::StaticClass()));
    // The level info has its place in the actor list, yet it cannot be spawned like other actors.
    EXPECT_FALSE(Level->SpawnActor(ALevelInfo::StaticClass()));
}

TEST_F(LevelTest, ABlockingSpawnInsideAnotherFailsUnlessAllowed)
{
    ASSERT_TRUE(Spawn<APawn>(FVector(0, 0, 0)));
    EXPECT_FALSE(Spawn<APawn>(FVector(10, 0, 0)));
    // The final 1 lets the pawn in despite the overlap 10 units away. At 100 units, below, there
    // is no overlap and no flag is needed.
    EXPECT_TRUE(
        Level->SpawnActor(APawn::StaticClass(), NAME_None, FVector(10, 0, 0), FRotator(), nullptr, 1));
    EXPECT_TRUE(Spawn<APawn>(FVector(100, 0, 0)));
}

TEST_F(LevelTest, DestroyRemovesTheActorAndItsLinks)
{
    ARecorder* A = Spawn<ARecorder>();
    AActor* Child = Spawn<AActor>();
    Child->SetOwner(A);
    Child->SetBase(A);
    ASSERT_TRUE(Level->DestroyActor(A));
    // The object can still be read after DestroyActor, marked as deleted but no longer in the
    // list.
    EXPECT_TRUE(A->bDeleteMe);
    EXPECT_TRUE(A->Saw("Destroyed"));
    EXPECT_FALSE(Level->Actors.ContainsItem(A));
    // Both links are cleared from the child's side, so it keeps no pointer to the destroyed actor.
    EXPECT_EQ(Child->Owner, nullptr);
    EXPECT_EQ(Child->Base, nullptr);
    // The emptied slot goes at the next tick.
    INT Before = Level->Actors.Num();
    Level->Tick(LEVELTICK_All, 0.1f);
    EXPECT_EQ(Level->Actors.Num(), Before - 1);
}

TEST_F(LevelTest, StaticActorsStay)
{
    AActor* A = Spawn<AStaticMeshActor>(FVector(500, 0, 0));
    EXPECT_FALSE(Level->DestroyActor(A));
    // The extra 1 forces the removal that a static actor otherwise refuses.
    EXPECT_TRUE(Level->DestroyActor(A, 1));
}

TEST_F(LevelTest, FarMoveCarriesAttachmentsAndRespectsBlockers)
{
    APawn* Mover = Spawn<APawn>(FVector(0, 0, 0));
    AActor* Rider = Spawn<AActor>(FVector(0, 0, 50));
    Rider->SetBase(Mover);
    Spawn<APawn>(FVector(1000, 0, 0));

    EXPECT_TRUE(Level->FarMoveActor(Mover, FVector(300, 0, 0)));
    EXPECT_EQ(Mover->Location, FVector(300, 0, 0));
    // The rider moves by the same offset as its base and keeps its 50 units of height.
    EXPECT_EQ(Rider->Location, FVector(300, 0, 50));

    // The target is 10 units from the pawn at 1000, so the move is refused and the mover stays at
    // 300.
    EXPECT_FALSE(Level->FarMoveActor(Mover, FVector(1010, 0, 0)));
    // With the third argument set the move is only tried: it reports success, but the location
    // remains 300.
    EXPECT_TRUE(Level->FarMoveActor(Mover, FVector(500, 0, 0), 1));
    EXPECT_EQ(Mover->Location, FVector(300, 0, 0));
    // The fourth argument skips the blocker check, so the refused spot is now accepted.
    EXPECT_TRUE(Level->FarMoveActor(Mover, FVector(1010, 0, 0), 0, 1));
    EXPECT_EQ(Mover->Location, FVector(1010, 0, 0));
}

// A walking pawn goes where its acceleration points, at its ground speed
// whatever the push's length, and stops when nothing pushes it.
TEST_F(LevelTest, AWalkingPawnMovesAtItsGroundSpeedWhilePushed)
{
    APawn* Walker = Spawn<APawn>(FVector(0, 0, 0));
    ASSERT_TRUE(Walker);
    EXPECT_EQ(Walker->Physics, PHYS_Walking);
    Walker->GroundSpeed = 200.f;
    // Only the horizontal direction counts: 200 units a second for half a second gives 100 along
    // X, and the 900 along Z does not lift the pawn.
    Walker->Acceleration = FVector(5000, 0, 900);
    Walker->Tick(0.5f);
    EXPECT_NEAR(Walker->Location.X, 100.f, 1e-3f);
    EXPECT_EQ(Walker->Location.Z, 0.f);
    Walker->Acceleration = FVector();
    Walker->Tick(0.5f);
    EXPECT_NEAR(Walker->Location.X, 100.f, 1e-3f);
    EXPECT_TRUE(Walker->Velocity.IsZero());
}

// One line check and its expected outcome. The last three fields are compared only when Hits is
// true, so rows without a hit leave them at zero.
struct FTraceCase
{
    const char* Name;
    FVector Start, End;
    DWORD Flags;
    bool Hits;
    bool HitsPost;
    FLOAT HitX, HitZ;
};

// A post: a colliding actor that is no pawn (whether pawns are hit is the
// game's to decide).
AActor* SpawnPost(ULevel* Level, FVector Location)
{
    AActor* Post = Level->SpawnActor(AActor::StaticClass(), NAME_None, Location);
    Post->SetCollision(1, 1, 1);
    // The height is measured from the centre. A post at (500, 0, 40) therefore stands from 0 to
    // 80, and a line coming along X meets its side at 500 - 20 = 480.
    Post->SetCollisionSize(20.f, 40.f);
    return Post;
}

TEST_F(LevelTest, LineChecksFindTheNearestGroundOrActor)
{
    Level->GroundZ = 0.f;
    AActor* Post = SpawnPost(Level, FVector(500, 0, 40));
    const FTraceCase Cases[] = {
        {"straight down onto the ground", {0, 0, 1000}, {0, 0, -1000}, TRACE_World, true, false, 0, 0},
        {"down onto the post's top",
         {500, 0, 1000},
         {500, 0, -1000},
         TRACE_Others | TRACE_World,
         true,
         true,
         500,
         80},
        {"across into the post's side", {0, 0, 40}, {1000, 0, 40}, TRACE_Others, true, true, 480, 40},
        {"actors not asked for", {0, 0, 40}, {1000, 0, 40}, TRACE_World, false, false, 0, 0},
        {"above everything", {0, 0, 200}, {1000, 0, 200}, TRACE_AllColliding, false, false, 0, 0},
        {"the ground needs the level flags", {0, 0, 1000}, {0, 0, -1000}, TRACE_Others, false, false, 0, 0},
    };
    for (const FTraceCase& C : Cases)
    {
        FCheckResult Hit;
        // The end comes before the start in this call, and the result is true when the line is
        // clear, which is why it is negated below.
        UBOOL Clear = Level->SingleLineCheck(Hit, nullptr, C.End, C.Start, C.Flags);
        EXPECT_EQ(!Clear, C.Hits) << C.Name;
        // Also leaves when an expected hit did not happen, since the hit record then has nothing
        // to compare.
        if (!C.Hits || Clear)
            continue;
        // For the ground row this only asks that the hit actor is not the post.
        EXPECT_EQ(Hit.Actor == Post, C.HitsPost) << C.Name;
        EXPECT_NEAR(Hit.Location.X, C.HitX, 0.01f) << C.Name;
        EXPECT_NEAR(Hit.Location.Z, C.HitZ, 0.01f) << C.Name;
    }
}

TEST_F(LevelTest, ALineCheckSkipsItsSourceAndActorsThatDoNotCollide)
{
    AActor* Post = SpawnPost(Level, FVector(500, 0, 40));
    FCheckResult Hit;
    // The post is passed as the source, so the line goes through it although it collides.
    EXPECT_TRUE(Level->SingleLineCheck(Hit, Post, FVector(1000, 0, 40), FVector(0, 0, 40), TRACE_Others));
    Post->SetCollision(0, 0, 0);
    EXPECT_TRUE(Level->SingleLineCheck(Hit, nullptr, FVector(1000, 0, 40), FVector(0, 0, 40), TRACE_Others));
}

TEST_F(LevelTest, TickRunsTimeTimersAndLifeSpans)
{
    ARecorder* A = Spawn<ARecorder>();
    // The 0 makes the timer fire once. A repeating one would come round again within the second
    // that is ticked.
    A->SetTimer(0.5f, 0);
    AActor* Brief = Spawn<AActor>();
    Brief->LifeSpan = 0.3f;
    TickFor(1.f, 0.1f);
    EXPECT_NEAR(Level->GetLevelInfo()->TimeSeconds, 1.f, 1e-4f);
    EXPECT_EQ(std::count(A->Events.begin(), A->Events.end(), "Timer"), 1);
    EXPECT_TRUE(Brief->bDeleteMe);
    // The life span runs out at 0.3 seconds, leaving enough later ticks for the list to be swept.
    EXPECT_FALSE(Level->Actors.ContainsItem(Brief));
}

// The game's pause rule replaces the engine's: the first viewport of the
// game's engine object pauses the level.
TEST_F(LevelTest, APausedLevelKeepsItsActorsAndTime)
{
    UGameEngine* Engine = ConstructObject<UGameEngine>();
    Engine->Client = ConstructObject<UClient>();
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Engine->Client);
    Engine->Client->Viewports.AddItem(Viewport);
    // The pause check goes through this global, so it has to be set before IsPaused and put back
    // to null at the end, or later tests would see this engine.
    GGameEngine = Engine;
    AActor* Moving = Spawn<AActor>();
    Moving->Physics = PHYS_Projectile;
    Moving->Velocity = FVector(100, 0, 0);
    Viewport->bPaused = 1;
    EXPECT_TRUE(Level->IsPaused());
    TickFor(1.f);
    EXPECT_EQ(Moving->Location, FVector());
    EXPECT_EQ(Level->GetLevelInfo()->TimeSeconds, 0.f);
    Viewport->bPaused = 0;
    TickFor(1.f);
    // Only the second without pause counts: 100 units a second for one second.
    EXPECT_NEAR(Moving->Location.X, 100.f, 0.01f);
    GGameEngine = nullptr;
    Engine->Client = nullptr;
}

TEST_F(LevelTest, SortingPutsStaticActorsFirst)
{
    // Spawned before the static actor, so the sort has to change their order for the test to pass.
    Spawn<AActor>();
    AActor* Static = Spawn<AStaticMeshActor>(FVector(900, 0, 0));
    Level->SortActorList();
    EXPECT_EQ(Level->Actors(0), Level->GetLevelInfo());
    EXPECT_EQ(Level->Actors(1), Static);
    // The index just past the level info and the single static actor, where the dynamic ones
    // begin.
    EXPECT_EQ(Level->iFirstDynamicActor, 2);
}
