// The level's picture through the depth-tested fill: the ground under the
// distance fog by its depth, an actor drawn at its fade, water between the
// viewer and the ground, nearer surfaces hiding farther ones, a ground
// that reaches behind the viewer cut at the near plane, and the catalogue's
// height map and mesh colours.
#include "CanvasPixels.h"
#include "Client.h"
#include "Controller.h"
#include "DepthRaster.h"
#include "EngineFixture.h"
#include "FluidSurface.h"
#include "InfoActors.h"
#include "LevelPicture.h"
#include "Mesh.h"
#include "RenderDevice.h"
#include "ViewProjection.h"
#include "WorldActors.h"

#include <cmath>
#include <cstdlib>

namespace
{
// With a view of 90 degrees this gives a focal length of 32 pixels and a centre at 32. A level
// view has its horizon between rows 31 and 32, and the tests' pixel positions rest on that.
constexpr INT Size = 64;

// Draws into a picture and a depth buffer held in memory, so a test can read back single pixels.
// SetUp clears both, and a test that renders a second time clears them itself unless it wants the
// earlier depth to count.
class LevelPictureTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        Screen.Resize(Size, Size);
        Screen.Clear(FColor(0, 0, 0, 255));
        Depth.Reset(Size, Size);
        RI.ScenePixels = &Screen, RI.SceneDepth = &Depth;
    }
    // The distance ahead of a pixel's nearest surface (0 where empty): the
    // buffer holds one over it.
    FLOAT DistanceAt(INT X, INT Y)
    {
        const FLOAT Inverse = Depth.Row(Y)[X];
        return Inverse > 0.f ? 1.f / Inverse : 0.f;
    }
    // A view from Origin at Rotation over the level.
    FLevelSceneNode& View(FVector Origin, FRotator Rotation)
    {
        // A new view frees the previous node, so a reference from an earlier call ends here, and
        // the render interface must be pointed at the new one.
        Node = std::make_unique<FLevelSceneNode>(nullptr, Level, nullptr, Origin, Rotation, 90.f);
        Node->SizeX = Node->SizeY = Size;
        RI.SceneNode = Node.get();
        return *Node;
    }
    // A flat terrain of 2 x 2 vertices from (X0, Y0) to (X1, Y1) at height Z.
    ATerrainInfo* Ground(FLOAT X0, FLOAT Y0, FLOAT X1, FLOAT Y1, FLOAT Z = 0.f)
    {
        auto* T = Spawn<ATerrainInfo>();
        T->HeightmapX = T->HeightmapY = 2;
        // X runs fastest, then Y, which is the row order a 2 x 2 height map is read in.
        for (FVector P : {FVector(X0, Y0, Z), FVector(X1, Y0, Z), FVector(X0, Y1, Z), FVector(X1, Y1, Z)})
            T->Vertices.AddItem(P);
        return T;
    }
    // A static-mesh actor: a square of side 2 x Half facing -X at X, in
    // Colour.
    AStaticMeshActor* Panel(FLOAT X, FLOAT Half, FColor Colour)
    {
        auto* Mesh = ConstructObject<UStaticMesh>();
        for (FVector P : {FVector(0, -Half, -Half), FVector(0, Half, -Half), FVector(0, Half, Half),
                          FVector(0, -Half, Half)})
        {
            Mesh->VertexStream.push_back(FStaticMeshVertex{P, FVector(-1, 0, 0)});
            Mesh->VertexColours.push_back(Colour);
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        Mesh->IndexBuffer.Indices = {0, 1, 2, 0, 2, 3};
        Mesh->BoundsMin = FVector(0, -Half, -Half), Mesh->BoundsMax = FVector(0, Half, Half);
        auto* Actor = Spawn<AStaticMeshActor>(FVector(X, 0, 0));
        Actor->StaticMesh = Mesh;
        return Actor;
    }
    static INT Off(FColor A, FColor B)
    {
        // Bytes are widened to int before the subtraction, so a negative difference is not
        // wrapped. The largest channel difference counts and alpha is ignored.
        return std::max({std::abs(A.R - B.R), std::abs(A.G - B.G), std::abs(A.B - B.B)});
    }

    FCanvasPixels Screen;
    FDepthBuffer Depth;
    FRenderInterface RI;
    std::unique_ptr<FLevelSceneNode> Node;
};

TEST_F(LevelPictureTest, TheGroundTakesTheFogsColourByItsDepth)
{
    // Looking level from 50 units up over flat ground: the rows below the
    // horizon see the ground ever nearer.
    Ground(-100, -5000, 5000, 5000);
    View(FVector(0, 0, 50), FRotator());
    Node->RenderLevel(&RI);
    // A copy of the picture without fog, used below as the base colour for the expected mix.
    const FCanvasPixels Clear = Screen;
    const INT Far = 36, Near = 60;
    const FLOAT Focal = FViewProjection(*Node).Focal;
    // By similar triangles, a pixel centre d rows below the horizon sees ground at 50 * Focal / d.
    // Row 36 gives 50 * 32 / 4.5, about 356 units, and row 60 gives 50 * 32 / 28.5, about 56.
    for (INT Row : {Far, Near})
        EXPECT_NEAR(DistanceAt(32, Row), 50.f * Focal / (Row + 0.5f - 32.f), 1.f) << "row " << Row;

    const FColor Fog(200, 210, 230);
    const FLOAT Start = 100.f, End = 600.f;
    Screen.Clear(FColor(0, 0, 0, 255));
    Depth.Reset(Size, Size);
    RI.SetDistanceFog(1, Start, End, Fog);
    Node->RenderLevel(&RI);
    for (INT Row : {Far, Near})
    {
        // The far row lies at (356 - 100) / 500, about half way into the fog. The near row comes
        // out negative and is clamped to 0, so it keeps its own colour.
        const FLOAT T = std::clamp((DistanceAt(32, Row) - Start) / (End - Start), 0.f, 1.f);
        const FColor G = Clear.Get(32, Row);
        auto Mix = [T](BYTE From, BYTE To) { return BYTE(std::lround(From + (To - From) * T)); };
        EXPECT_LE(Off(Screen.Get(32, Row), FColor(Mix(G.R, Fog.R), Mix(G.G, Fog.G), Mix(G.B, Fog.B))), 2)
            << "row " << Row << ", fog " << T;
    }
    EXPECT_GT(Off(Screen.Get(32, Far), Clear.Get(32, Far)), 60) << "far ground mostly fog";
    EXPECT_LE(Off(Screen.Get(32, Near), Clear.Get(32, Near)), 2) << "near ground before the fog starts";
}

TEST_F(LevelPictureTest, TheLevelsZoneGivesTheFogAndWhatLiesPastTheGroundIsAllFog)
{
    auto* Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
    Viewport->Actor = Spawn<APlayerController>();
    auto* Zone = Spawn<AZoneInfo>();
    const FColor Fog(200, 210, 230, 255);
    Zone->bDistanceFog = 1, Zone->DistanceFogStart = 100.f, Zone->DistanceFogEnd = 600.f;
    Zone->DistanceFogColor = Fog;
    Ground(-100, -5000, 5000, 5000);
    FLevelSceneNode Seen(Viewport, Level, nullptr, FVector(0, 0, 50), FRotator(), 90.f);
    Seen.SizeX = Seen.SizeY = Size;
    RI.SceneNode = &Seen;
    // No test code sets fog on the render interface here. Render, unlike the bare RenderLevel
    // calls elsewhere, is expected to fetch it from the zone.
    Seen.Render(&RI);
    EXPECT_TRUE(RI.bDistanceFog) << "the level's zone, not its own info";
    EXPECT_EQ(RI.DistanceFogColor, Fog);
    EXPECT_EQ(Screen.Get(32, 10), Fog) << "the sky";
    EXPECT_EQ(DistanceAt(32, 10), 0.f) << "left empty for what comes later";
    // Row 34 sees ground about 640 units away, past the fog's end at 600. Row 62 sees it at about
    // 52, before the start at 100.
    EXPECT_LE(Off(Screen.Get(32, 34), Fog), 10) << "the ground far off";
    EXPECT_GT(Off(Screen.Get(32, 62), Fog), 60) << "the ground near by";
}

TEST_F(LevelPictureTest, AnActorAtHalfFadeIsDrawnHalfBlendedAndHidesNothingBehind)
{
    View(FVector(), FRotator());
    AStaticMeshActor* Back = Panel(400, 100, FColor(0, 0, 250));
    AStaticMeshActor* Front = Panel(200, 20, FColor(250, 0, 0));
    // 128 of 255 is just over half, so red and blue should both come out near 125.
    Front->FadeAlpha = 128;
    Node->RenderLevel(&RI);
    EXPECT_EQ(Front->AppliedFadeAlpha, 128);
    const FColor Middle = Screen.Get(32, 32);
    EXPECT_NEAR(Middle.R, 250 * 128 / 255, 2) << "half of the front panel";
    EXPECT_NEAR(Middle.B, 250 - 250 * 128 / 255, 2) << "over half of the one behind";
    // The depth under the faded panel is that of the back panel, so something drawn later between
    // the two would still show.
    EXPECT_NEAR(DistanceAt(32, 32), 400.f, 1.f) << "the faded panel writes no depth";
    EXPECT_EQ(Screen.Get(2, 32), FColor(0, 0, 0, 255)) << "outside both";

    // Drawn opaque, the front panel hides the back one whichever comes first.
    Front->FadeAlpha = 255;
    // The front panel is drawn alone first. The second pass keeps its depth, so the back panel
    // arrives after a nearer surface and must lose the depth test.
    Back->bHidden = 1;
    Screen.Clear(FColor(0, 0, 0, 255)), Depth.Reset(Size, Size);
    Node->RenderLevel(&RI);
    Back->bHidden = 0;
    Node->RenderLevel(&RI);
    EXPECT_EQ(Screen.Get(32, 32), FColor(250, 0, 0, 255));
    EXPECT_NEAR(DistanceAt(32, 32), 200.f, 1.f);
    // Column 26 is 5.5 pixels from the centre. The front panel reaches 20 * 32 / 200 = 3.2 pixels
    // and the back one 100 * 32 / 400 = 8, so only the back one covers it.
    EXPECT_EQ(Screen.Get(26, 32).B, 250) << "the back panel around it";
}

TEST_F(LevelPictureTest, WaterLiesTranslucentBetweenTheViewerAndTheGround)
{
    // Looking straight down from 500 units onto ground at 0 and a fluid
    // surface at 30 that covers the middle.
    Ground(-2000, -2000, 2000, 2000);
    auto* Water = Spawn<AFluidSurfaceInfo>(FVector(0, 0, 30));
    // Five points 40 apart span about 160 units, while the picture takes in about 1000 units of
    // ground from this height. The corner pixel therefore stays dry.
    Water->FluidXSize = Water->FluidYSize = 5;
    Water->FluidGridSpacing = 40.f;
    Water->Init();
    // A full turn is 65536, so this pitch is a quarter turn downwards.
    View(FVector(0, 0, 500), FRotator(-16384, 0, 0));
    // The first pass leaves the water out to learn the ground colour that the blend starts from.
    Water->bHidden = 1;
    Node->RenderLevel(&RI);
    Water->bHidden = 0;
    const FColor Dry = Screen.Get(32, 32);
    Screen.Clear(FColor(0, 0, 0, 255)), Depth.Reset(Size, Size);
    Node->RenderLevel(&RI);
    const FColor Wet = Screen.Get(32, 32);
    const FColor Blue(64, 118, 176);
    // The water weighs 150 of 255 and the ground the other 105, with 127 added to round to
    // nearest. For example, 64 over 100 gives 20227 / 255 = 79.
    auto Over = [](BYTE Top, BYTE Under) { return (Top * 150 + Under * 105 + 127) / 255; };
    EXPECT_LE(Off(Wet, FColor(Over(Blue.R, Dry.R), Over(Blue.G, Dry.G), Over(Blue.B, Dry.B))), 2);
    // The water's own surface would be at 470, so 500 shows that it wrote no depth.
    EXPECT_NEAR(DistanceAt(32, 32), 500.f, 1.f) << "the ground's depth stays";
    EXPECT_LE(Off(Screen.Get(1, 1), Dry), 12) << "dry ground beyond the water's edge";
}

TEST_F(LevelPictureTest, GroundReachingBehindTheViewerIsCutAtTheNearPlane)
{
    Ground(-5000, -5000, 5000, 5000);
    View(FVector(0, 0, 50), FRotator());
    Node->RenderLevel(&RI);
    // Covers rows 33 to 63, 31 * 64 = 1984 pixels. Row 32, right at the horizon, is not checked.
    EXPECT_EQ(Screen.CountLit(0, Size / 2 + 1, Size, Size / 2 - 1, 1), Size * (Size / 2 - 1))
        << "every row below the horizon";
    EXPECT_EQ(Screen.CountLit(0, 0, Size, Size / 2, 1), 0) << "the sky is left as cleared";

    // Corners that are not numbers, or far past any picture, fill nothing.
    Screen.Clear(FColor(0, 0, 0, 255)), Depth.Reset(Size, Size);
    const FLOAT NaN = std::nanf("");
    const FColor Red(255, 0, 0, 255);
    // The first triangle has one corner that is not a number, for which ordered comparisons are
    // false. The second is finite but far too large for its pixel positions to fit an int.
    const FSceneVertex Odd[] = {{FVector(NaN, 0, 0), Red},         {FVector(100, 10, 0), Red},
                                {FVector(100, 0, 10), Red},        {FVector(100, 1e30f, 0), Red},
                                {FVector(100, 1e30f, 1e29f), Red}, {FVector(100, 2e30f, 0), Red}};
    const INT Triangles[] = {0, 1, 2, 3, 4, 5};
    RI.FillSceneTriangles(Odd, 6, Triangles, 2);
    EXPECT_EQ(Screen.CountLit(0, 0, Size, Size, 1), 0);
}

TEST_F(LevelPictureTest, MeshesTakeTheAmbientAndTheCatalogueGivesColoursAndHeights)
{
    View(FVector(), FRotator());
    AStaticMeshActor* Lit = Panel(200, 40, FColor(200, 200, 200));
    // Full white ambient leaves the mesh colour unchanged, hence the 200 expected for Day.
    Lit->RenderAmbientColor = FColor(255, 255, 255);
    Node->RenderLevel(&RI);
    const BYTE Day = Screen.Get(32, 32).R;
    Lit->RenderAmbientColor = FColor(0, 0, 0);
    Level->GetLevelInfo()->AmbientBrightness = 40;
    Screen.Clear(FColor(0, 0, 0, 255)), Depth.Reset(Size, Size);
    Node->RenderLevel(&RI);
    const BYTE Dusk = Screen.Get(32, 32).R;
    EXPECT_EQ(Day, 200);
    // In whole numbers 40 * 191 / 255 is 29, plus 64 is 93, and 200 * 93 / 255 is 72. The order of
    // the integer divisions matters to the result.
    EXPECT_EQ(Dusk, 200 * (64 + 40 * 191 / 255) / 255)
        << "the zone's brightness where the actor's ambient is black";

    EngineTest::UseCatalogue(
        {"StaticMesh Test.Tri Vertices=0:0:0,1:0:0,0:1:0 Colors=10:20:30,40:50:60:70 "
         "Indices=0,1,2",
         "TerrainInfo TestMap.Hills HeightmapX=3 HeightmapY=2 Origin=-100,-50,10 Spacing=50 "
         "Heights=0,5,10,15,20,25"});
    auto* Mesh = Cast<UStaticMesh>(
        StaticLoadObject(UStaticMesh::StaticClass(), nullptr, TEXT("Test.Tri"), nullptr, LOAD_NoWarn));
    ASSERT_NE(Mesh, nullptr);
    // Three vertices but two colours: the list is not padded to the vertex count.
    ASSERT_EQ(Mesh->VertexColours.size(), 2u);
    EXPECT_EQ(Mesh->VertexColours[1], FColor(40, 50, 60, 70));
    // A colour written with three parts gets full alpha.
    EXPECT_EQ(Mesh->VertexColours[0].A, 255);
    auto* Hills = Spawn<ATerrainInfo>();
    // The result of Find is dereferenced at once, so the catalogue must already hold this entry.
    FContentCatalogue::Import(Hills, *GContent.Find(TEXT("TestMap.Hills")));
    ASSERT_EQ(Hills->Vertices.Num(), 6);
    // Index 5 is column 2 of row 1: X = -100 + 2 * 50, Y = -50 + 50 and Z = 10 + 25.
    EXPECT_EQ(Hills->Vertices(5), FVector(0, 0, 35));
}
} // namespace
