// The game's hooks in the level render: the matinee filter, fog and cull
// distances by sight range with the fade of far meshes, pawns drawn without
// culling, the static meshes' time-of-day light, and the player's view with
// its camera effects and the bloom.
#include "../WorldFixture.h"

#include "Mesh.h"
#include "RenderDevice.h"
#include "StaticMeshInstance.h"
#include "WorldActors.h"
#include "game/manager/FZkGameMgr.h"
#include "render/UBlackWhite.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkSceneObjPawn.h"

#include <memory>

namespace
{
// Puts a level, an 800 x 600 viewport and a game manager behind the tests, then checks what a
// scene node decides about the actors placed in front of or behind it. Some tests ask the node a
// single question, such as whether an actor is within its cull distance; others run a whole render
// and read the node's actor lists or the state and calls left in the render interface. The manager
// is reached through the global GZkGameMgr, so its stage, sight range and matinee state must be
// set before the node is asked.
class SceneHooks : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
        Viewport->SizeX = 800, Viewport->SizeY = 600;
        Game = std::make_unique<FZkGameMgr>();
        GZkGameMgr = Game.get();
        Game->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        SetSight(3);
    }
    void TearDown() override
    {
        // The fixture still owns the manager here and frees it only when it is destroyed itself,
        // so the global is cleared first and never points at a freed object. The editor flag is
        // global too: tests that set it do not put it back, and the next test would run as the
        // editor.
        GZkGameMgr = nullptr;
        GIsEditor = 0;
        WorldFixture::TearDown();
    }
    void SetSight(INT Range)
    {
        Game->SightRange = Range;
        Game->SetSightRange(Range);
    }
    // The view from the origin along +X.
    FLevelSceneNode Node() { return FLevelSceneNode(Viewport, Level, nullptr, FVector(), FRotator(), 90.f); }
    // A point-sized actor of class T at distance X ahead.
    template <class T> T* PointAt(FLOAT X, BYTE DrawType)
    {
        // A negative X puts the actor behind the view, which the culling tests use. With no
        // collision size, X is the distance to its box as well.
        T* A = Spawn<T>(FVector(X, 0, 0));
        A->DrawType = DrawType;
        A->CollisionRadius = A->CollisionHeight = 0.f;
        return A;
    }
    bool Drawn(FLevelSceneNode& N, AActor* A) { return N.VisibleActors.ContainsItem(A); }

    UViewport* Viewport = nullptr;
    std::unique_ptr<FZkGameMgr> Game;
    FRenderInterface RI;
};

// The distance the test compares with is the box distance times the view's
// distance scale (90 degrees clamp to 85): actors are placed by it.
TEST_F(SceneHooks, CullDistanceBySightRangeFadesTheLast255Units)
{
    struct FCase
    {
        INT Sight;
        FLOAT ScaledDistance; // before the sight factor
        BYTE DrawType;
        bool bSceneObject;
        bool bDrawn;
        // The fade is what is left of the cull distance after the sight factor is divided out,
        // capped at 255. With factor 1.5, 1349.25 becomes 899.5, which leaves 100.5 of 1000 and
        // gives 100. The half units keep float error from tipping a case over an edge.
        BYTE Alpha;
    } Cases[] = {
        {3, 899.5f, DT_StaticMesh, false, true, 100},   // 100 units inside
        {3, 600.f, DT_StaticMesh, false, true, 255},    // more than 255 inside
        {3, 1000.5f, DT_StaticMesh, false, false, 0},   // beyond
        {3, 1000.5f, DT_Mesh, true, false, 0},          // a scene object fades too
        {3, 1000.5f, DT_Mesh, false, false, 255},       // other meshes do not fade
        {5, 5000.f, DT_StaticMesh, false, true, 255},   // the widest sight culls nothing
        {4, 1349.25f, DT_StaticMesh, false, true, 100}, // factor 1.5: 899.5 inside
        {1, 600.f, DT_StaticMesh, false, false, 0},     // factor 0.5: 1200
    };
    for (const FCase& C : Cases)
    {
        SetSight(C.Sight);
        FLevelSceneNode N = Node();
        // Dividing by the scale cancels the multiplication in the test under check, so the table
        // can hold the distance that is really compared.
        const FLOAT X = C.ScaledDistance / N.DistanceScale();
        // Both branches are cast to the base class because the conditional operator needs one
        // common type.
        AActor* A = C.bSceneObject ? static_cast<AActor*>(PointAt<AZkSceneObjPawn>(X, C.DrawType))
                                   : static_cast<AActor*>(PointAt<AStaticMeshActor>(X, C.DrawType));
        A->CullDistance = 1000.f;
        EXPECT_EQ(N.WithinCullDistance(A), C.bDrawn) << C.Sight << " " << C.ScaledDistance;
        EXPECT_EQ(A->FadeAlpha, C.Alpha) << C.Sight << " " << C.ScaledDistance;
        // Each row gets a new actor, so a fade left by one row cannot pass for the result of the
        // next.
        Level->DestroyActor(A);
    }
}

TEST_F(SceneHooks, CullingIsTheEnginesWithoutACullDistanceOrInTheEditor)
{
    FLevelSceneNode N = Node();
    AStaticMeshActor* A = PointAt<AStaticMeshActor>(1e6f, DT_StaticMesh);
    EXPECT_TRUE(N.WithinCullDistance(A)) << "no cull distance";
    // The same actor, a million units away, is now far beyond its limit; only the settings change
    // from here on.
    A->CullDistance = 1000.f;
    GIsEditor = 1;
    EXPECT_FALSE(N.WithinCullDistance(A));
    EXPECT_EQ(A->FadeAlpha, 255) << "the editor keeps far meshes opaque";
    // This mode wins over a cull distance that is still set and still exceeded.
    N.bNoDistanceCulling = 1;
    EXPECT_TRUE(N.WithinCullDistance(A)) << "the viewport's mode without culling";
}

// The render data is marked for rebuilding once a change of fade, not on
// every frame the actor stays where it is; the editor applies it at once.
TEST_F(SceneHooks, AFadeIsAskedForOnceAChangeAndTheEditorAppliesItAtOnce)
{
    FLevelSceneNode N = Node();
    const FLOAT Inside100 = 899.5f / N.DistanceScale(), Beyond = 1000.5f / N.DistanceScale();
    AStaticMeshActor* A = PointAt<AStaticMeshActor>(Inside100, DT_StaticMesh);
    A->CullDistance = 1000.f;
    // Read before the first check, so that every later request shows as a difference from it.
    const DWORD Revision = A->RenderRevision;
    EXPECT_TRUE(N.WithinCullDistance(A));
    // The second call stands for another frame at the same place. The fade is still waiting to be
    // applied, yet no second request may be made.
    EXPECT_TRUE(N.WithinCullDistance(A));
    EXPECT_EQ(A->FadeAlpha, 100);
    EXPECT_EQ(A->AppliedFadeAlpha, 255) << "the game applies it when the actor is drawn";
    EXPECT_EQ(A->RenderRevision, Revision + 1);
    // Plays the part of the draw, which would bring the applied alpha level with the wanted one.
    A->AppliedFadeAlpha = A->FadeAlpha;
    EXPECT_TRUE(N.WithinCullDistance(A));
    EXPECT_EQ(A->RenderRevision, Revision + 1) << "applied already";
    // The fade goes from 100 to 0, a second change, so two more calls add exactly one request and
    // the count ends at two.
    A->Location.X = Beyond;
    EXPECT_FALSE(N.WithinCullDistance(A));
    EXPECT_FALSE(N.WithinCullDistance(A));
    EXPECT_EQ(A->FadeAlpha, 0);
    EXPECT_EQ(A->RenderRevision, Revision + 2);

    // A scene object's own SetFadeAlpha draws it with the alpha once it has
    // a mesh: it is asked again when the mesh came after the first fade.
    AZkSceneObjPawn* Pawn = PointAt<AZkSceneObjPawn>(Inside100, DT_Mesh);
    Pawn->CullDistance = 1000.f;
    EXPECT_TRUE(N.WithinCullDistance(Pawn));
    EXPECT_EQ(Pawn->DrawAlpha, 255) << "nothing to draw yet";
    // The distance stays the same, so a check that looked only for a changed fade would leave the
    // pawn drawn at 255.
    Pawn->Mesh = ConstructObject<USkeletalMesh>(USkeletalMesh::StaticClass());
    EXPECT_TRUE(N.WithinCullDistance(Pawn));
    EXPECT_EQ(Pawn->DrawAlpha, 100);
    EXPECT_EQ(Pawn->AppliedFadeAlpha, 100);

    GIsEditor = 1;
    // A new actor is needed: the first one is already beyond its limit, while this one starts with
    // an applied alpha of 255.
    AStaticMeshActor* Edited = PointAt<AStaticMeshActor>(Inside100, DT_StaticMesh);
    Edited->CullDistance = 1000.f;
    EXPECT_TRUE(N.WithinCullDistance(Edited));
    EXPECT_EQ(Edited->FadeAlpha, 100);
    EXPECT_EQ(Edited->AppliedFadeAlpha, 100) << "the editor refreshes the render data at once";
}

TEST_F(SceneHooks, AMatineeHidesOtherPlayersAndNpcsOnlyInTheWorld)
{
    FLevelSceneNode N = Node();
    AZkBasePawn* Player = Spawn<AZkBasePawn>();
    AZkBasePawn* Double = Spawn<AZkBasePawn>();
    // The scene name is all that sets this pawn apart from Player, and it keeps the pawn in every
    // row, even where players are hidden.
    Double->MatineeSceneName = TEXT("Scene1");
    AZkNpcPawn* Npc = Spawn<AZkNpcPawn>();
    AZkMatineeNPCPawn* SceneNpc = Spawn<AZkMatineeNPCPawn>();
    AZkMatineePlayerPawn* ScenePlayer = Spawn<AZkMatineePlayerPawn>();
    struct FCase
    {
        INT Stage;
        // The hide flags count only together with bMatinee: the fourth row sets both without a
        // matinee and keeps everyone.
        bool bMatinee, bHidePlayers, bHideNpcs;
        bool Player, Double, Npc; // kept
    } Cases[] = {
        {5, true, true, false, false, true, true}, {5, true, false, true, true, true, false},
        {5, true, true, true, false, true, false}, {5, false, true, true, true, true, true},
        {4, true, true, true, true, true, true}, // the role lobby
    };
    for (const FCase& C : Cases)
    {
        Game->m_eZkGameStage = C.Stage;
        Game->SetInMatinee(C.bMatinee, false, C.bHidePlayers, C.bHideNpcs);
        // The filter's result is turned into a bool first, since any nonzero value means kept and
        // would not compare equal to true as a number.
        EXPECT_EQ(bool(N.FilterActor(Player)), C.Player) << C.Stage << C.bHidePlayers << C.bHideNpcs;
        EXPECT_EQ(bool(N.FilterActor(Double)), C.Double);
        EXPECT_EQ(bool(N.FilterActor(Npc)), C.Npc);
        EXPECT_TRUE(N.FilterActor(SceneNpc)) << "the scene's own pawns stay";
        EXPECT_TRUE(N.FilterActor(ScenePlayer));
    }
}

TEST_F(SceneHooks, AnAlwaysRenderedSceneObjectIsDrawnOutsideItsZoneAndBehindTheView)
{
    FLevelSceneNode N = Node();
    N.ZoneNumber = 1;
    // One entry for each zone number: zones 0 and 2 are unseen, zone 1 is seen.
    N.VisibleZones.AddItem(0), N.VisibleZones.AddItem(1), N.VisibleZones.AddItem(0);
    auto Behind = [&](UBOOL bAlways, BYTE Zone)
    {
        AZkSceneObjPawn* P = PointAt<AZkSceneObjPawn>(-500.f, DT_Mesh);
        P->bAlwaysRender = bAlways;
        P->ZoneNumber = Zone;
        return P;
    };
    // Two reasons speak against this one, its place behind the view and its unseen zone 2; the
    // flag has to overrule both.
    AZkSceneObjPawn* Always = Behind(1, 2);
    // Its zone is seen, so only the frustum can drop it. AheadUnseenZone is the opposite case, in
    // front of the view but in zone 2.
    AZkSceneObjPawn* Plain = Behind(0, 1);
    AZkSceneObjPawn* Ahead = PointAt<AZkSceneObjPawn>(500.f, DT_Mesh);
    Ahead->ZoneNumber = 1;
    AZkSceneObjPawn* AheadUnseenZone = PointAt<AZkSceneObjPawn>(500.f, DT_Mesh);
    AheadUnseenZone->ZoneNumber = 2;
    N.RenderLevel(&RI);
    EXPECT_TRUE(Drawn(N, Always));
    EXPECT_TRUE(N.GeneralActors.ContainsItem(Always));
    EXPECT_FALSE(Drawn(N, Plain)) << "behind the frustum";
    EXPECT_TRUE(Drawn(N, Ahead));
    EXPECT_FALSE(Drawn(N, AheadUnseenZone)) << "its zone is not seen";
}

TEST_F(SceneHooks, MatineePawnsSkipCullingOnlyWithTheirFlag)
{
    FLevelSceneNode N = Node();
    AZkMatineeNPCPawn* Flagged = PointAt<AZkMatineeNPCPawn>(-500.f, DT_Mesh);
    Flagged->bAlwaysRender = 1;
    AZkMatineePlayerPawn* Unflagged = PointAt<AZkMatineePlayerPawn>(-500.f, DT_Mesh);
    AZkBasePawn* Double = PointAt<AZkBasePawn>(-500.f, DT_Mesh);
    // For a base pawn the flag is not enough: it needs the scene name as well, which is what Other
    // lacks.
    Double->MatineeSceneName = TEXT("Scene1");
    Double->bAlwaysRender = 1;
    AZkBasePawn* Other = PointAt<AZkBasePawn>(-500.f, DT_Mesh);
    Other->bAlwaysRender = 1; // not the scene's player
    // Nobody is hidden by this matinee, so a pawn missing from the list was dropped by culling and
    // not by the matinee filter.
    Game->SetInMatinee(true, false, false, false);
    EXPECT_TRUE(N.GameRoutesToGeneralList(Flagged));
    EXPECT_FALSE(N.GameRoutesToGeneralList(Other));
    N.RenderLevel(&RI);
    EXPECT_TRUE(Drawn(N, Flagged));
    EXPECT_TRUE(Drawn(N, Double));
    EXPECT_FALSE(Drawn(N, Unflagged));
    EXPECT_FALSE(Drawn(N, Other));
    Game->SetInMatinee(false, false, false, false);
    EXPECT_FALSE(N.GameRoutesToGeneralList(Flagged)) << "routed only while a matinee plays";
}

TEST_F(SceneHooks, TheViewZonesFogIsScaledBySightRange)
{
    APlayerController* PC = Spawn<APlayerController>();
    Viewport->Actor = PC;
    // The level's own info serves as the zone of the view here, so the fog is set on it.
    AZoneInfo* Zone = Level->GetLevelInfo();
    Zone->bDistanceFog = 1;
    Zone->DistanceFogStart = 100.f, Zone->DistanceFogEnd = 1000.f;
    struct FCase
    {
        bool bGame;
        INT Sight;
        // Both ends are scaled by one factor: 1 at sight 3, 2 at sight 5 and 0.75 at sight 2.
        // Without a manager the zone's values pass through, whatever range was set.
        FLOAT Start, End;
    } Cases[] = {{true, 3, 100.f, 1000.f},
                 {true, 5, 200.f, 2000.f},
                 {true, 2, 75.f, 750.f},
                 {false, 5, 100.f, 1000.f}};
    for (const FCase& C : Cases)
    {
        SetSight(C.Sight);
        GZkGameMgr = C.bGame ? Game.get() : nullptr;
        FLevelSceneNode N = Node();
        N.Render(&RI);
        EXPECT_TRUE(RI.bDistanceFog);
        EXPECT_FLOAT_EQ(RI.DistanceFogStart, C.Start) << C.Sight;
        EXPECT_FLOAT_EQ(RI.DistanceFogEnd, C.End) << C.Sight;
    }
    // The render interface still has fog switched on from the loop, so the last check shows that a
    // render turns it off and does not merely leave it alone.
    Zone->bDistanceFog = 0;
    FLevelSceneNode N = Node();
    N.Render(&RI);
    EXPECT_FALSE(RI.bDistanceFog);
}

TEST_F(SceneHooks, AStaticMeshIsRelitOnlyWhileItsRefreshIsPending)
{
    Engine->ClockHour = 30; // outside the day: the light data stays as it is
    UStaticMesh* Mesh = ConstructObject<UStaticMesh>(UStaticMesh::StaticClass());
    // Two vertices, so the instance needs two colours before its light data counts as matching the
    // mesh.
    Mesh->VertexStream.resize(2);
    AStaticMeshActor* A = PointAt<AStaticMeshActor>(100.f, DT_StaticMesh);
    A->StaticMesh = Mesh;
    A->StaticMeshInstance = ConstructObject<UStaticMeshInstance>(UStaticMeshInstance::StaticClass());
    A->StaticMeshInstance->ZKRelightPending = 1;
    // The two ambient colours differ, so the one found on the actor after a draw tells which
    // source was used.
    A->StaticMeshInstance->ZKAmbientColor = FColor(1, 2, 3);
    A->RenderAmbientColor = FColor(9, 9, 9);
    FLevelSceneNode N = Node();
    FDynamicActor Dynamic(A);
    N.RenderStaticMesh(&Dynamic, &RI);
    EXPECT_EQ(A->StaticMeshInstance->ZKRelightPending, 0) << "ChangeLightData ran";
    EXPECT_EQ(A->RenderAmbientColor, FColor(9, 9, 9)) << "no map light: the actor's own";

    Engine->bAltLightData = 1;
    N.RenderStaticMesh(&Dynamic, &RI);
    EXPECT_EQ(A->RenderAmbientColor, FColor(9, 9, 9)) << "the colours do not match the mesh";
    // The colour count now equals the vertex count, and the instance's ambient colour is taken
    // although no refresh is pending any more.
    A->StaticMeshInstance->ColorStream.Colors.AddZeroed(2);
    N.RenderStaticMesh(&Dynamic, &RI);
    EXPECT_EQ(A->RenderAmbientColor, FColor(1, 2, 3));
}

TEST_F(SceneHooks, ThePlayersViewDrawsTheCameraEffectsAroundTheLevelThenTheBloom)
{
    APlayerController* PC = Spawn<APlayerController>();
    Viewport->Actor = PC;
    Game->bLightBloomActive = 1;
    UBlackWhite* Effect = ConstructObject<UBlackWhite>(UBlackWhite::StaticClass());
    FAddCameraEffectParms Add{Effect, 1};
    PC->CallEvent(FName(TEXT("AddCameraEffect")), &Add);
    // Adding the same effect again must leave one entry, not two.
    PC->CallEvent(FName(TEXT("AddCameraEffect")), &Add);
    ASSERT_EQ(PC->CameraEffects.Num(), 1) << "the existing entry went first";

    FPlayerSceneNode N(Viewport, Level, PC, FVector(), FRotator(), 90.f);
    N.Render(&RI);
    TArray<FString> Ops;
    for (const auto& Call : RI.Calls)
        Ops.AddItem(Call.Op);
    // The index is that of the first call with this name, so comparing indices compares the order
    // in which the calls were made.
    const INT Shader = Ops.FindItemIndex(FString(TEXT("SetPixelShader")));
    const INT Copy = Ops.FindItemIndex(FString(TEXT("CopyBackBuffer")));
    // A missing call gives INDEX_NONE, which is -1 and would pass as earlier than any real call,
    // so both are required before the order is compared.
    ASSERT_NE(Shader, INDEX_NONE);
    ASSERT_NE(Copy, INDEX_NONE);
    EXPECT_LT(Ops.FindItemIndex(FString(TEXT("Clear"))), Shader) << "the effect's target is cleared first";
    EXPECT_LT(Shader, Copy) << "the bloom copies the frame after the effect drew";

    FRemoveCameraEffectParms Remove{Effect};
    PC->CallEvent(FName(TEXT("RemoveCameraEffect")), &Remove);
    EXPECT_EQ(PC->CameraEffects.Num(), 0);
}
} // namespace
