// The level's touching lists as actors move, spawn and go; the fluid
// surface's grid, wave step and streams; and ambient sounds heard while an
// actor gives them off.
#include "EngineFixture.h"

namespace FluidSurfaceTestLocal
{
// Counts the touches its class is told of.
class ATouchCounter : public AActor
{
    DECLARE_CLASS(ATouchCounter, AActor, EngineTest)
public:
    // Set in the constructor so that the actor collides from the moment it is spawned; the test
    // that spawns one inside another depends on it.
    ATouchCounter() { bCollideActors = 1; }
    INT Touches = 0, UnTouches = 0;
    AActor* LastOther = nullptr;
};
IMPLEMENT_CLASS(ATouchCounter)

void OnTouch(UObject* Self, void* Parms)
{
    auto* C = static_cast<ATouchCounter*>(Self);
    C->Touches++;
    // The parameters begin with a pointer to the other actor, so the block is read as a pointer to
    // that pointer.
    C->LastOther = *static_cast<AActor**>(Parms);
}
void OnUnTouch(UObject* Self, void* Parms)
{
    auto* C = static_cast<ATouchCounter*>(Self);
    C->UnTouches++;
    C->LastOther = *static_cast<AActor**>(Parms);
}
// The comma expression makes both registrations part of initialising a constant, so they run
// before the tests do.
const bool Registered = (ATouchCounter::StaticClass()->AddEvent(FName(TEXT("Touch")), &OnTouch),
                         ATouchCounter::StaticClass()->AddEvent(FName(TEXT("UnTouch")), &OnUnTouch), true);

class TouchingTest : public LevelFixture
{
};

TEST_F(TouchingTest, MovingIntoAndOutOfAnotherActorTouchesAndUntouchesBoth)
{
    auto* Post = Spawn<ATouchCounter>(FVector(0, 0, 0));
    auto* Walker = Spawn<ATouchCounter>(FVector(500, 0, 0));
    EXPECT_EQ(Post->Touches, 0);
    // Only the walker moves, but both actors must be told and the post must list the walker.
    Walker->SetLocation(FVector(30, 0, 0));
    EXPECT_EQ(Post->Touches, 1);
    EXPECT_EQ(Walker->Touches, 1);
    EXPECT_EQ(Post->LastOther, Walker);
    EXPECT_TRUE(Post->Touching.ContainsItem(Walker));
    Walker->SetLocation(FVector(20, 0, 0));
    EXPECT_EQ(Post->Touches, 1) << "still touching: no second touch";
    Walker->SetLocation(FVector(100, 0, 0));
    EXPECT_EQ(Post->UnTouches, 1);
    EXPECT_EQ(Walker->UnTouches, 1);
    EXPECT_EQ(Post->Touching.Num(), 0);

    // Spawned inside: touching at once; destroyed: untouched.
    auto* Inside = Spawn<ATouchCounter>(FVector(10, 0, 0));
    EXPECT_TRUE(Post->Touching.ContainsItem(Inside));
    Level->DestroyActor(Inside);
    EXPECT_FALSE(Post->Touching.ContainsItem(Inside));
    // The second untouch comes from the destroyed actor; the first was the walker's.
    EXPECT_EQ(Post->UnTouches, 2);

    // An actor that does not collide touches nothing.
    auto* Ghost = Spawn<ATouchCounter>(FVector(500, 0, 0));
    // Cleared after the spawn and before the move, so the move to the post's own place is made by
    // an actor that no longer collides.
    Ghost->bCollideActors = 0;
    Ghost->SetLocation(FVector(0, 0, 0));
    EXPECT_EQ(Ghost->Touching.Num(), 0);
}

TEST_F(TouchingTest, TheFluidGridIsClampedCentredAndTouchedOverItsWholeRectangle)
{
    auto* Fluid = Spawn<AFluidSurfaceInfo>(FVector(1000, 0, 50));
    Fluid->FluidXSize = 300;
    Fluid->FluidYSize = 3;
    Fluid->FluidGridSpacing = 10.f;
    Fluid->Init();
    EXPECT_EQ(Fluid->FluidXSize, 255);
    EXPECT_EQ(Fluid->GetShownHeights().Num(), 255 * 3);
    // The box is relative to the actor, so its location of 1000, 0, 50 does not show. 255 points
    // have 254 gaps of 10, which is 2540 or 1270 to each side; 3 points have 2 gaps, 10 to each
    // side.
    EXPECT_EQ(Fluid->FluidBoundingBox.Min, FVector(-1270, -10, 0));
    EXPECT_EQ(Fluid->FluidBoundingBox.Max, FVector(1270, 10, 0));
    // 255 x 3 points: 65025 vertices stay within 16-bit indices.
    EXPECT_EQ(Fluid->VertexStream.GetSize(), 255 * 3 * 36);
    // 254 x 2 cells, each of two triangles with six indices, at two bytes an index.
    EXPECT_EQ(Fluid->IndexBuffer.GetSize(), 254 * 2 * 6 * 2);

    // Far along the surface from its middle, at the water line.
    auto* Wader = Spawn<ATouchCounter>(FVector(2200, 0, 200));
    // The wader is 1200 from the middle, inside the half length of 1270, and comes down from 150
    // above the surface to 10 above it. A touch tested by an ordinary actor's radius would miss
    // it.
    Wader->SetLocation(FVector(2200, 0, 60));
    EXPECT_TRUE(Fluid->Touching.ContainsItem(Wader));
    Wader->SetLocation(FVector(2200, 0, 200));
    EXPECT_FALSE(Fluid->Touching.ContainsItem(Wader));
}

TEST_F(TouchingTest, APlingRipplesOutwardsAndTheBorderStaysAtRest)
{
    auto* Fluid = Spawn<AFluidSurfaceInfo>();
    Fluid->FluidXSize = Fluid->FluidYSize = 9;
    Fluid->Init();
    // Heights are stored row by row, so point 4, 4 of the 9 x 9 grid is at 4 * 9 + 4 = 40. A pling
    // of 10 pushes it down to -10 at once, before any step.
    Fluid->PlingVertex(4, 4, 10.f);
    Fluid->PlingVertex(0, 4, 10.f); // a border point stays
    EXPECT_FLOAT_EQ(Fluid->GetShownHeights()(4 * 9 + 4), -10.f);
    EXPECT_FLOAT_EQ(Fluid->GetShownHeights()(4 * 9), 0.f);
    // The wave needs steps to reach the neighbours. The first row, which is border, must still be
    // at 0 afterwards.
    for (INT i = 0; i < 3; i++)
        Fluid->UpdateSimulation(0.05f);
    EXPECT_LT(Fluid->GetShownHeights()(4 * 9 + 5), 0.f) << "the neighbour moved";
    for (INT i = 0; i < 9; i++)
        EXPECT_FLOAT_EQ(Fluid->GetShownHeights()(i), 0.f);
    // The vertices show the heights at their places.
    std::vector<FFluidSurfaceVertex> Vertices(81);
    // The stream writes all 9 x 9 vertices, so the buffer must hold 81. Number 40 is the middle,
    // at X 0, and number 80 the last corner, where U reaches 1.
    Fluid->VertexStream.GetStreamData(Vertices.data());
    EXPECT_EQ(Vertices[4 * 9 + 4].Position.X, 0.f);
    EXPECT_FLOAT_EQ(Vertices[4 * 9 + 4].Position.Z, Fluid->GetShownHeights()(4 * 9 + 4));
    EXPECT_FLOAT_EQ(Vertices[80].U, 1.f);
}

TEST_F(TouchingTest, AnAmbientSoundIsHeardLoopingWhileTheActorGivesItOff)
{
    EngineTest::UseCatalogue({"Sound Snd.Water Duration=0.5"});
    USound* Water = LoadObject<USound>(nullptr, TEXT("Snd.Water"), nullptr, LOAD_NoWarn);
    ASSERT_NE(Water, nullptr);
    auto* Audio = static_cast<UAudioSubsystem*>(StaticConstructObject(UAudioSubsystem::StaticClass()));
    Audio->Init();
    auto* Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
    auto* Hearer = Spawn<APlayerController>();
    // The audio is given the viewport, and through its actor the player who listens.
    Viewport->Actor = Hearer;
    Audio->SetViewport(Viewport);
    auto* Pawn = Spawn<APawn>();
    Pawn->AmbientSound = Water;
    // Two seconds in all, four times the sound's length: a sound that did not loop would have
    // ended or been started and heard again.
    for (INT i = 0; i < 20; i++)
        Audio->Update(0.1f);
    ASSERT_EQ(Audio->Heard.Num(), 1) << "one loop, heard once";
    EXPECT_EQ(appToAnsi(*Audio->Heard(0)), "sound Snd.Water (volume 1.00)");
    EXPECT_EQ(Audio->CountPlaying(Water), 1);
    Pawn->AmbientSound = nullptr;
    // Clearing the actor's sound stops nothing by itself; the loop ends at the next Update.
    Audio->Update(0.1f);
    EXPECT_EQ(Audio->CountPlaying(Water), 0);
    Audio->ConditionalDestroy();
}
} // namespace FluidSurfaceTestLocal
