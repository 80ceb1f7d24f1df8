// The game's hooks in the stand-in's level, controllers and movers: the
// pause rule, the view-target filter, the trace and sex natives and the
// bounce.
#include "../../GameRig.h"
#include "../GameStandIns.h"
#include "game/hooks/ControllerHooks.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Runs the level, controller and mover hooks through the engine's own calls and checks the state
// they leave behind. Each test gets a fresh level with a game manager and a viewport, and reaches
// the player controller as Viewport->Actor. The manager's fields and setters switch the rules for
// pausing, viewing, tracing and role sex. The bounce tests need no manager state: they start a
// mover with GameKeyFrameReached and then tick it from leg to leg.
class LevelHooksTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        AddViewport();
    }
};

TEST_F(LevelHooksTest, PauseIsTheViewportsOutsideATravel)
{
    Level->GetLevelInfo()->Pauser = Viewport->Actor;
    EXPECT_FALSE(Level->IsPaused()) << "the level's pauser is not asked";
    Viewport->bPaused = 1;
    EXPECT_TRUE(Level->IsPaused());
    // bPaused is still 1 here, so the travel flag overrides the viewport's pause.
    Mgr->bTravelling = 1;
    EXPECT_FALSE(Level->IsPaused());
}

TEST_F(LevelHooksTest, MatineePawnsTakeTheViewOnlyDuringACutScene)
{
    APlayerController* PC = Viewport->Actor;
    AActor* Camera = Spawn<AActor>();
    // A known target is set first, so a refused change shows as the camera staying in view.
    PC->SetViewTarget(Camera);
    APawn* MatineeNpc = Spawn<AZkMatineeNPCPawn>();
    PC->SetViewTarget(MatineeNpc);
    EXPECT_EQ(PC->ViewTarget, Camera);
    Mgr->SetInMatinee(true, false, false, false);
    PC->SetViewTarget(MatineeNpc);
    EXPECT_EQ(PC->ViewTarget, MatineeNpc);
}

TEST_F(LevelHooksTest, ZkTraceSeesOnlyTheWorldWhateverItsTraceActorsArgument)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    APawn* Pawn = Spawn<APawn>(FVector(0, 0, 100));
    // This pawn stands at Z 50 on the line from Z 100 to Z -100. A trace that saw actors would
    // stop at it before the ground at Z 0.
    APawn* InTheWay = Spawn<APawn>(FVector(0, 0, 50));
    Viewport->Actor->Possess(Pawn);
    Viewport->Actor->Location = FVector(0, 0, 100);
    for (UBOOL bTraceActors : {0, 1})
    {
        FZkTraceParms P;
        P.TraceEnd = FVector(0, 0, -100);
        P.bTraceActors = bTraceActors;
        P.bTraceActorsGiven = 1;
        Viewport->Actor->ProcessEvent(FName(TEXT("ZkTrace")), &P);
        EXPECT_EQ(P.ReturnValue, Level->GetLevelInfo()) << "flags 0x84: the ground, not " << InTheWay;
        EXPECT_FLOAT_EQ(P.HitLocation.Z, 0.f);
        EXPECT_EQ(P.HitNormal, FVector(0, 0, 1));
    }
}

TEST_F(LevelHooksTest, GetRoleSexIsTheOwnPlayersOnceItHasItsPawn)
{
    FZkPlayer Own;
    Own.Look.Gender = 1;
    FGetRoleSexParms P;
    P.ReturnValue = 7; // the script's default
    Mgr->SetMyPlayer(&Own);
    Viewport->Actor->ProcessEvent(FName(TEXT("GetRoleSex")), &P);
    EXPECT_EQ(P.ReturnValue, 7) << "no own pawn yet";
    Mgr->SetMyPawn(Spawn<APawn>());
    Viewport->Actor->ProcessEvent(FName(TEXT("GetRoleSex")), &P);
    EXPECT_EQ(P.ReturnValue, 1);
    // Own lives on this test's stack, so the manager must let go of it before the test returns.
    Mgr->SetMyPlayer(nullptr);
}

// The legs of a bounce from rest at the origin: (target X, offset X after).
struct FBounceCase
{
    const char* Case;
    FVector Offset, Step;
    std::vector<FLOAT> TargetsX;
};

TEST_F(LevelHooksTest, ABounceShrinksUntilItsAmplitudeIsUsedUp)
{
    // With offset 10 and step 4 the amplitudes are 10, 6 and 2, each followed by a return to 0; 2
    // - 4 is clamped to 0, which ends the bounce.
    const FBounceCase Cases[] = {
        {"step divides", FVector(10, 0, 0), FVector(5, 0, 0), {10, 0, 5, 0}},
        {"clamped last leg", FVector(10, 0, 0), FVector(4, 0, 0), {10, 0, 6, 0, 2, 0}},
        {"zero step ends (mended)", FVector(10, 0, 0), FVector(0, 0, 0), {10, 0}},
        {"negative step ends (mended)", FVector(10, 0, 0), FVector(-3, 0, 0), {10, 0}},
    };
    for (const FBounceCase& C : Cases)
    {
        AMover* Mover = Spawn<AMover>();
        Mover->bBounce = 1;
        Mover->BounceOffset = C.Offset;
        Mover->BounceStep = C.Step;
        Mover->BounceTime = 0.f;
        // Each arrival at a key frame starts the next leg.
        std::vector<FLOAT> Seen;
        Mover->GameKeyFrameReached();
        // The limit of 20 stops a bounce that would not end; the longest case needs six legs.
        for (INT Leg = 0; Leg < 20 && Mover->bInterpolating; Leg++)
        {
            Mover->Tick(0.1f);
            Seen.push_back(Mover->Location.X);
        }
        EXPECT_EQ(Seen, C.TargetsX) << C.Case;
        EXPECT_FALSE(Mover->bBounce) << C.Case;
    }
}

TEST_F(LevelHooksTest, AnAxisAtZeroStaysWhileTheOthersGoOn)
{
    AMover* Mover = Spawn<AMover>();
    Mover->bBounce = 1;
    Mover->BounceOffset = FVector(4, 8, 0);
    Mover->BounceStep = FVector(4, 4, 1);
    Mover->GameKeyFrameReached();
    Mover->Tick(0.1f); // out to (4, 8, 0), then back
    // The offset shrinks at the far end: X 4 - 4 = 0, Y 8 - 4 = 4, and Z stays 0 rather than going
    // to -1.
    EXPECT_EQ(Mover->BounceOffset, FVector(0, 4, 0));
    EXPECT_TRUE(Mover->bBounce);
    Mover->Tick(0.1f); // back at rest, then out by what is left
    Mover->Tick(0.1f);
    EXPECT_EQ(Mover->Location, FVector(0, 4, 0));
}
} // namespace
