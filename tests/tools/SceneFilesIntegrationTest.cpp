// The sample installation's scenes: both load through the client's map data
// manager and scene manager from where the client looks for them, with the
// ground the installation describes, and their levels are in the content
// catalogue.
#include "ChildProcess.h"
#include "TestEnv.h"

#include "Content.h"
#include "Level.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

#include "SampleScenes.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace SceneFilesIntegrationTestLocal
{
namespace fs = std::filesystem;
using namespace ZkSampleScenes;

const std::string BuiltSystem = ZK_SYSTEM_DIR;

// A cell is 16 units wide and the start is the map's corner, so the added 8 reaches the middle:
// cell (40, 52) from (-1024, -1024) gives (-376, -184).
FVector CellCentre(float StartX, float StartY, int X, int Y)
{
    return FVector(StartX + X * 16 + 8, StartY + Y * 16 + 8, 0);
}

// One installation for the suite, whose System folder is the client's
// working and base folder while a test runs.
class SceneFilesIntegrationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once for the suite; the exit status is kept so that SetUp can stop each test before
        // it touches files that were not written.
        Target = ZkTest::NewScratchDir("scenes");
        Status = ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall", {Target, BuiltSystem}, 60.0);
    }
    void SetUp() override
    {
        ASSERT_EQ(Status, 0) << "mkinstall failed";
        // The working folder and the base folder belong to the whole process, so both are saved
        // before they change and TearDown puts them back.
        OldDir = fs::current_path();
        OldBase = appBaseDir();
        const std::string System = Target + "/System/";
        fs::current_path(System);
        // Each byte of the path becomes one UTF-16 unit, which holds for an ASCII path.
        appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
    }
    void TearDown() override
    {
        fs::current_path(OldDir);
        appSetBaseDir(OldBase.c_str());
    }

    static inline std::string Target;
    static inline int Status = -1;
    fs::path OldDir;
    std::u16string OldBase;
};

TEST_F(SceneFilesIntegrationTest, TheFieldLoadsWithItsWallGapBlocksAndClosedRing)
{
    CI_ZKGameMapDataManager Map;
    ASSERT_TRUE(Map.Load(FieldScene));
    EXPECT_TRUE(Map.LoadStaticObsData(FieldScene));
    EXPECT_TRUE(Map.LoadDynamicObsData(FieldScene));
    int Columns = 0, Rows = 0;
    // The quad counts grid vertices, one more than the cells on a side: 512 cells of 16 units span
    // 8192, from -4096 to 4096.
    Map.GetTerrain()->GetQuad(Columns, Rows);
    EXPECT_EQ(Columns, 513);
    EXPECT_EQ(Rows, 513);
    // Cells on both sides of an edge pin its place: 247 and 264 are blocked while 248 and 263 are
    // open, which fixes the wall's gap. The ring is tested ten cells out from its open centre in
    // four directions, and (81, 430) lies just outside it.
    const struct
    {
        int X, Y;
        bool bBlocked;
    } Cells[] = {
        {10, 10, false},   {255, 100, true},  {255, 247, true}, {255, 248, false},
        {256, 263, false}, {254, 264, true},  {110, 110, true}, {60, 430, true},
        {80, 430, true},   {70, 420, true},   {70, 440, true},  {UnreachableCellX, UnreachableCellY, false},
        {266, 250, true},  {266, 247, false}, {274, 250, true}, {274, 265, false}, // the comb
        {81, 430, false},  {301, 301, false},                                      // the gate is open
    };
    for (const auto& C : Cells)
        EXPECT_EQ(Map.IsObstacle(C.X, C.Y), C.bBlocked) << C.X << "," << C.Y;
    // Ties the closed cell (70, 430) to its world position: -4096 + 70 * 16 + 8 = -2968 and -4096
    // + 430 * 16 + 8 = 2792.
    EXPECT_EQ(CellCentre(-4096.f, -4096.f, UnreachableCellX, UnreachableCellY), FVector(-2968, 2792, 0));
    int Height = -1;
    ASSERT_TRUE(Map.GetTerrainHeight(FVector(-4096.f + 448 * 16, -4096.f + 64 * 16, 0), Height));
    EXPECT_EQ(Height, 96) << "the hill's top";
    ASSERT_EQ(Map.GetDynamicObstacleCount(), 1);
    // Passing false closes the gate, so the cell found open in the table above is now blocked; the
    // switch must come after that check.
    Map.SwitchDynamicObstacle(1, false);
    EXPECT_TRUE(Map.IsObstacle(301, 301));
}

// The packs come from the map editor: the client reads every height and
// blocked cell of the field as the server's plan has them, and the editor's
// scratch folder is gone from the installation.
TEST_F(SceneFilesIntegrationTest, TheEditorBuiltFieldHoldsTheGroundTheServerKnows)
{
    CI_ZKGameMapDataManager Map;
    ASSERT_TRUE(Map.Load(FieldScene));
    const ZkMapPack::FMapSceneSpec Plan = FieldGround();
    const int Cells = Plan.Obstacles.Width;
    int Columns = 0, Rows = 0;
    Map.GetTerrain()->GetQuad(Columns, Rows);
    // The sizes must agree before the loops, because Columns is also the row stride into the
    // plan's heights.
    ASSERT_EQ(Columns, Cells + 1);
    ASSERT_EQ(Rows, Cells + 1);
    // Mismatches are counted and checked once, since an expectation per vertex could print up to
    // 513 * 513 failures.
    int WrongHeights = 0, WrongCells = 0, Blocked = 0;
    for (int Y = 0; Y < Rows; Y++)
        for (int X = 0; X < Columns; X++)
        {
            WrongHeights += Map.GetTerrain()->GetVertex(X, Y).Z != Plan.Heights[Y * Columns + X];
            // The last row and column of vertices have no cell of their own.
            if (X < Cells && Y < Cells)
            {
                WrongCells += Map.IsObstacle(X, Y) != Plan.Obstacles.IsBlocked(X, Y);
                Blocked += Plan.Obstacles.IsBlocked(X, Y);
            }
        }
    EXPECT_EQ(WrongHeights, 0);
    EXPECT_EQ(WrongCells, 0);
    // Two empty grids would also agree, so the plan itself must hold enough blocked cells.
    EXPECT_GT(Blocked, 2000) << "the blocks, the wall, the comb and the ring";
    EXPECT_FALSE(fs::exists(Target + "/MapEditor"));
}

TEST_F(SceneFilesIntegrationTest, TheAutopilotsLastSpotIsAWindingRouteOfSeveralChunks)
{
    // The last spot of [ZKGUI.Autopilot] "ClickSpots" in the main ini.
    std::ifstream Ini(Target + "/System/main.ini");
    std::string Line, Spots;
    // A later ClickSpots line replaces an earlier one; with none, Spots stays empty and the scan
    // below fails the test.
    while (std::getline(Ini, Line))
        if (Line.rfind("ClickSpots=", 0) == 0)
            Spots = Line.substr(std::strlen("ClickSpots="));
    int SpotX = 0, SpotY = 0;
    // Takes the text after the last semicolon: "10,20;30,40" gives 30 and 40. With no semicolon,
    // npos + 1 wraps to 0 and the whole text is read.
    ASSERT_EQ(std::sscanf(Spots.substr(Spots.rfind(';') + 1).c_str(), "%d,%d", &SpotX, &SpotY), 2) << Spots;

    CI_ZKGameMapDataManager Map;
    ASSERT_TRUE(Map.Load(FieldScene));
    // Relies on the field being the first entry of the scene list.
    const FSampleScene& Field = Scenes().front();
    FVector Corner, End;
    Map.GetStartEnd(Corner, End);
    const FLOAT HeightAllowance = 1000.f;
    ZkMap::FI_PathTurn Start, Spot, Route[100];
    ASSERT_TRUE(Map.LocToPathTurn(FVector(Field.StartX, Field.StartY, 0), HeightAllowance, Start));
    // The spot is an offset from the map's corner, while the start above is already a world
    // position.
    ASSERT_TRUE(Map.LocToPathTurn(Corner + FVector(SpotX, SpotY, 0), HeightAllowance, Spot));
    int Count = 0;
    ASSERT_TRUE(Map.PathFinding(Start, Spot, Route, 100, Count));
    EXPECT_GT(Count, 6) << "more turns than one chunk of six points";
    EXPECT_EQ(Route[Count - 1].Xindex, Spot.Xindex);
    EXPECT_EQ(Route[Count - 1].Yindex, Spot.Yindex);
    // Only neighbouring turns need a straight line between them; the route as a whole may wind.
    for (int i = 1; i < Count; i++)
        EXPECT_TRUE(Map.IsStraightLine(Route[i - 1].Loc, Route[i].Loc)) << i;
}

TEST_F(SceneFilesIntegrationTest, TheBridgeIsAFloorReachedThroughItsContacts)
{
    CI_ZKGameMapDataManager Map;
    ASSERT_TRUE(Map.Load(BridgeScene));
    ASSERT_EQ(Map.GetFloorCount(), 1);
    EXPECT_TRUE(Map.IsObstacle(56, 20)) << "the river";
    // Both ends lie in row 52, at columns 40 and 72, on either side of the river's column 56.
    // Floor starts at 0, so the 1 must come from the call.
    for (const FVector& End : {CellCentre(-1024.f, -1024.f, 40, 52), CellCentre(-1024.f, -1024.f, 72, 52)})
    {
        int Floor = 0;
        EXPECT_TRUE(Map.TerrainIsContactToFloor(End, Floor));
        EXPECT_EQ(Floor, 1);
    }
    int Height = -1;
    // Vertex (56, 52), midway between the two ends, is (-128, -192) in the world.
    ASSERT_TRUE(Map.GetFloorHeight(1, FVector(-1024.f + 56 * 16, -1024.f + 52 * 16, 0), Height));
    EXPECT_EQ(Height, 128) << "the middle of the bridge";
}

TEST_F(SceneFilesIntegrationTest, BothScenesHaveRecordsHintsAndLevels)
{
    // This local hides the function of the same name, so the loop has to qualify
    // ZkSampleScenes::Scenes.
    CI_ZkSceneMgr Scenes;
    TCHAR Map[CI_ZkSceneMgr::MAP_NAME_LEN];
    for (const FSampleScene& Scene : ZkSampleScenes::Scenes())
    {
        SCOPED_TRACE(Scene.SceneNo);
        ASSERT_TRUE(Scenes.GetMapFilename(Scene.SceneNo, Map));
        EXPECT_EQ(FString(Map), appBig5ToString(Scene.MapFile));
        EXPECT_EQ(FString(Scenes.GetSceneName(Scene.SceneNo)), appBig5ToString(Scene.Name));
        FLOAT X = 0, Y = 0;
        // The call returns false here and still fills in the scale, so X is checked whatever the
        // result.
        EXPECT_FALSE(Scenes.GetZkMapTextureScale(Scene.SceneNo, X, Y));
        EXPECT_EQ(X, static_cast<FLOAT>(Scene.WorldSize / Scene.TextureSize));
        Scenes.LoadMapNpcHints(Scene.SceneNo);
        EXPECT_GT(Scenes.GetNpcMapHints().Num(), 0);
        FContentCatalogue Catalogue;
        // The relative name works because SetUp made the installation's System folder the current
        // and base folder.
        ASSERT_TRUE(Catalogue.Load(TEXT("Content.txt")));
        EXPECT_NE(Catalogue.Find(*(FString(Map) + TEXT(".MyLevel"))), nullptr);
        EXPECT_NE(Catalogue.Find(*(FString(Map) + TEXT(".PlayerStart0"))), nullptr);
    }
    // The strongholds' scene has a record and a name, but no map.
    EXPECT_EQ(FString(Scenes.GetSceneName(StrongholdScene)), appBig5ToString(StrongholdSceneName));
    // A scene without a map still returns true, with an empty name; the result alone does not tell
    // that a map exists.
    ASSERT_TRUE(Scenes.GetMapFilename(StrongholdScene, Map));
    EXPECT_EQ(Map[0], 0);
}
} // namespace SceneFilesIntegrationTestLocal
