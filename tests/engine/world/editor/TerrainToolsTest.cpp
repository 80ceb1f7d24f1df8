// The terrain tools' map data: whole-level rebuilding with merging of the
// terrains of one scene, saving, the manager under the camera, and the
// hooks of terrain edits, the visibility brush and destroyed terrains.
#include "Client.h"
#include "Controller.h"
#include "MapFilesRig.h"
#include "world/editor/CI_ZKMapData.h"

namespace
{
// Exercises the editor's terrain tools on small terrains added to a test level, with the saved
// files read back from a scratch folder. A rebuild gives terrains of one scene number a shared map
// data manager, held by pointer from each of them; saving then writes the full data for the first
// and a link to it for the others. Further tests install managers by hand and check how the
// camera, the visibility brush, terrain edits and destroyed terrains find, change or release them.
class TerrainToolsTest : public MapFilesRig
{
protected:
    // A link file begins with the word 0x80000000; in a full data file the second word is the
    // scene number, which the saving test reads at offset 4.
    static bool IsLink(const std::string& Bytes) { return WordAt(Bytes, 0) == 0x80000000u; }
    // Gives the terrain a manager without a rebuild, so that a test picks the box itself. The
    // terrain keeps the pointer, replacing what was there without deleting it, and the manager
    // starts out unmodified.
    static CI_ZKMapDataManager* Built(ATerrainInfo* T, const FVector& A, const FVector& B)
    {
        T->MapDataManager = new CI_ZKMapDataManager(T);
        T->MapDataManager->BuildMeshes(A, B, true);
        return T->MapDataManager;
    }
};

TEST_F(TerrainToolsTest, ARebuildMergesTheTerrainsOfOneSceneAndSavingLinksThem)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 128, 0);
    // D has another scene number and is added between B and C, so the merge has to go by scene and
    // not by neighbours in the list.
    ATerrainInfo* D = AddFlatTerrain(TEXT("TerrainD"), 1202, 0, 128);
    ATerrainInfo* C = AddFlatTerrain(TEXT("TerrainC"), 1201, 256, 0);
    GTerrainTools.ReBuildZKMapData(Level, EBZK_All);

    CI_ZKMapDataManager* Merged = A->MapDataManager;
    ASSERT_NE(Merged, nullptr);
    EXPECT_EQ(B->MapDataManager, Merged);
    EXPECT_EQ(C->MapDataManager, Merged);
    EXPECT_EQ(Merged->GetTerrainInfoIdx(A), 0);
    FVector Start, End;
    Merged->GetStartEnd(Start, End);
    EXPECT_EQ(Start, FVector(0, 0, 0));
    // The terrains are 128 units wide, and the last of the three starts at 256, so the box ends at
    // 384. D, which starts at y 128, does not stretch it.
    EXPECT_EQ(End, FVector(384, 128, 0));
    ASSERT_NE(D->MapDataManager, nullptr);
    EXPECT_NE(D->MapDataManager, Merged);

    TArray<CI_SelectedStaticMeshData> Selected;
    ASSERT_TRUE(GTerrainTools.SaveZKMapData(Level, Selected));
    EXPECT_FALSE(IsLink(Read("Town01-TerrainA.mgd")));
    EXPECT_EQ(WordAt(Read("Town01-TerrainA.mgd"), 4), 1201u);
    EXPECT_EQ(Read("Town01-TerrainB.mgd"), ZkTest::MapLinkFileBytes(u"TerrainA"));
    EXPECT_EQ(Read("Town01-TerrainC.mgd"), ZkTest::MapLinkFileBytes(u"TerrainA"));
    EXPECT_EQ(WordAt(Read("Town01-TerrainD.mgd"), 4), 1202u);
}

TEST_F(TerrainToolsTest, AMergeLongerThan65535UnitsIsRefused)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    // B ends at 69872 + 128 = 70000, past the 65535 limit, so a box around both terrains would be
    // too long.
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 69872, 0);
    GTerrainTools.ReBuildZKMapData(Level, EBZK_All);
    ASSERT_NE(A->MapDataManager, nullptr);
    ASSERT_NE(B->MapDataManager, nullptr);
    EXPECT_NE(A->MapDataManager, B->MapDataManager);
    ASSERT_GT(appShownMessages().Num(), 0);
    EXPECT_EQ(appShownMessages()(0),
              FString(TEXT("整合後的地表資料長寬超過上限(65535)，請檢查Terrain的大小或場景編號")));
    TArray<CI_SelectedStaticMeshData> Selected;
    ASSERT_TRUE(GTerrainTools.SaveZKMapData(Level, Selected));
    // Each terrain kept a manager of its own, so both files hold full data and neither is a link.
    EXPECT_FALSE(IsLink(Read("Town01-TerrainA.mgd")));
    EXPECT_FALSE(IsLink(Read("Town01-TerrainB.mgd")));
}

TEST_F(TerrainToolsTest, ARebuildOfNewTerrainsKeepsTheOthersManagers)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* D = AddFlatTerrain(TEXT("TerrainD"), 1202, 0, 128);
    CI_ZKMapDataManager* Kept = Built(A, FVector(0, 0, 0), FVector(128, 128, 0));
    // Only D lacks a manager, so only D gets one; A's keeps its address and its unmodified state.
    GTerrainTools.ReBuildZKMapData(Level, EBZK_New);
    EXPECT_EQ(A->MapDataManager, Kept);
    ASSERT_NE(D->MapDataManager, nullptr);
    EXPECT_TRUE(D->MapDataManager->IsModified());
    EXPECT_FALSE(Kept->IsModified());
}

TEST_F(TerrainToolsTest, RebuildKindsKeepTheManagersAndRedoWhatTheyName)
{
    // Each case holds the kind of rebuild and the value that a hand-set obstacle should have after
    // it. Every kind is expected to bring the new height into the grid, the obstacle rebuild
    // included.
    struct
    {
        E_BuildZKMapData Kind;
        BYTE ObstacleAfter;
        const TCHAR* Name;
    } Cases[] = {
        {EBZK_Heights, 1, TEXT("K1")}, {EBZK_Obstacles, 0, TEXT("K2")}, {EBZK_Vertices, 1, TEXT("K3")}};
    for (const auto& C : Cases)
    {
        ATerrainInfo* T = AddFlatTerrain(C.Name, 1, 0, 0);
        GTerrainTools.ReBuildZKMapData(Level, EBZK_All);
        CI_ZKMapDataManager* Map = T->MapDataManager;
        ASSERT_NE(Map, nullptr);
        // The box is 128 units wide with cells of 16, so a row has 8 cells and cell (3, 3) is
        // entry 3 + 3 * 8 = 27.
        Map->SetObstacle(3, 3, 1, false); // by hand: only an obstacle rebuild clears it
        // Five vertices make a row, so index 6 is 1 + 1 * 5. Terrain vertices lie 32 units apart
        // and grid vertices 16, which doubles both coordinates.
        T->Vertices(6).Z = 7.f;           // terrain vertex (1, 1), grid vertex (2, 2)
        GTerrainTools.ReBuildZKMapData(Level, C.Kind);
        EXPECT_EQ(T->MapDataManager, Map) << C.Kind;
        EXPECT_TRUE(Map->IsModified());
        EXPECT_FLOAT_EQ(Map->GetHeightMap()->GetVertex(2, 2).Position.Z, 7.f) << C.Kind;
        EXPECT_EQ(Map->GetObstacleTable()[3 + 3 * 8], C.ObstacleAfter) << C.Kind;
        // All cases use scene 1 at the same place, so the terrain and its manager must be gone
        // before the next case, or the next full rebuild would merge the two terrains.
        DeleteMapDataManager(Level, Map);
        Level->DestroyActor(T);
        Level->CompactActors();
    }
}

TEST_F(TerrainToolsTest, SavingStopsAtTheFirstTerrainThatFails)
{
    // The backslash in the name is what makes this terrain's save fail. It must be added before
    // TerrainB, so that the missing TerrainB file proves that saving stopped.
    ATerrainInfo* Odd = AddFlatTerrain(TEXT("Up\\Terrain"), 1, 0, 0);
    AddFlatTerrain(TEXT("TerrainB"), 2, 256, 0);
    GTerrainTools.ReBuildZKMapData(Level, EBZK_All);
    ASSERT_NE(Odd->MapDataManager, nullptr);
    TArray<CI_SelectedStaticMeshData> Selected;
    EXPECT_FALSE(GTerrainTools.SaveZKMapData(Level, Selected));
    EXPECT_FALSE(Exists("Town01-TerrainB.mgd"));
    EXPECT_TRUE(std::filesystem::is_empty(Dir()));
}

TEST_F(TerrainToolsTest, TheCameraTakesTheNearestManagerBelowIt)
{
    ATerrainInfo* Outer = AddFlatTerrain(TEXT("Outer"), 1, 0, 0);
    ATerrainInfo* Inner = AddFlatTerrain(TEXT("Inner"), 2, 0, 0);
    CI_ZKMapDataManager* Low = Built(Outer, FVector(0, 0, 0), FVector(1000, 1000, 0));
    CI_ZKMapDataManager* High = Built(Inner, FVector(200, 200, 0), FVector(400, 400, 0));
    // A manager counts as below the camera by its lowest height. At (300, 300) both boxes fit: a
    // camera at 800 is above both and takes the nearer 500, one at 300 is above 100 alone, and one
    // at 50 is above neither.
    Low->SetLowest(100.f);
    High->SetLowest(500.f);
    GTerrainTools.FindAllTerrainInfo(Level);
    auto* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), GetTransientPackage());
    Viewport->Actor =
        ConstructObject<APlayerController>(APlayerController::StaticClass(), GetTransientPackage());
    struct
    {
        FVector Camera;
        CI_ZKMapDataManager* Expected;
    } Cases[] = {{FVector(300, 300, 800), High},
                 {FVector(300, 300, 300), Low},
                 {FVector(300, 300, 50), nullptr},
                 {FVector(700, 700, 800), Low},
                 {FVector(1200, 0, 800), nullptr}};
    for (const auto& C : Cases)
    {
        Viewport->Actor->Location = C.Camera;
        EXPECT_EQ(GTerrainTools.GetNowPosZKMapDataManager(Viewport), C.Expected)
            << C.Camera.X << " " << C.Camera.Z;
        // The lookup also stores its answer as the current map, null included.
        EXPECT_EQ(GTerrainTools.GetCurrentZKMap(), C.Expected);
    }
    // This lookup does not apply the camera's height rule: z 0 is under both lowest heights and
    // still finds a manager. Both boxes cover the point, and the answer is that of the terrain
    // added first.
    EXPECT_EQ(GTerrainTools.GetZKMapDataManagerByLocation(FVector(300, 300, 0)), Low);
}

TEST_F(TerrainToolsTest, HidingAQuadFreesItsCellAndShowingChangesNone)
{
    ATerrainInfo* T = AddFlatTerrain(TEXT("Terrain"), 1, 0, 0, 20, 50);
    CI_ZKMapDataManager* Map = Built(T, FVector(0, 0, 0), FVector(320, 800, 0));
    // Every cell starts blocked, so a cell that the brush frees stands out from its neighbours.
    Map->SetAllObstacle(1);
    const int Columns = 320 / 16;
    GTerrainTools.CurrentTerrain = T;
    T->SelectedVertices.AddItem(FSelectedTerrainVertex{12, 40, 1.f});
    UTerrainBrushVisibility Brush;
    Brush.Execute(0);
    EXPECT_FALSE(T->GetQuadVisibilityBitmap(12, 40));
    // The brush uses the quad's column and row as those of the cell: (12, 40) is entry 12 + 40 *
    // 20 = 812. Entry 813 beside it stays blocked.
    EXPECT_EQ(Map->GetObstacleTable()[12 + 40 * Columns], 0);
    EXPECT_EQ(Map->GetObstacleTable()[13 + 40 * Columns], 1);
    // Blocked again by hand, because a cell still at 0 could not show whether making the quad
    // visible frees it.
    Map->SetObstacle(12, 40, 1, false);
    Brush.Execute(1);
    EXPECT_TRUE(T->GetQuadVisibilityBitmap(12, 40));
    EXPECT_EQ(Map->GetObstacleTable()[12 + 40 * Columns], 1);
}

TEST_F(TerrainToolsTest, ATerrainEditUpdatesTheMapHeightsOnlyInTheEditor)
{
    // The heights move in two cases only: in the editor, with no lock, not for lighting alone, and
    // with a range that reaches the vertex. The last case ends at 99 on a terrain of 5 x 5
    // vertices, so a range past the edge must still work.
    struct
    {
        UBOOL bEditor;
        INT Lock;
        INT EndX, EndY;
        UBOOL bLighting;
        bool bUpdated;
    } Cases[] = {{1, 0, 4, 4, 0, true},  {0, 0, 4, 4, 0, false}, {1, 1, 4, 4, 0, false},
                 {1, 0, 0, 0, 0, false}, {1, 0, 4, 4, 1, false}, {1, 0, 99, 99, 0, true}};
    const TCHAR* const Names[] = {TEXT("T0"), TEXT("T1"), TEXT("T2"), TEXT("T3"), TEXT("T4"), TEXT("T5")};
    int Next = 0;
    for (const auto& C : Cases)
    {
        // The height is 10 * i + j, so terrain vertex (1, 0) has 10. The new map holds 0 there,
        // and a 10 can only have come through the update.
        ATerrainInfo* T = AddTerrain(Names[Next++], 1, 0, 0, 5, 5, [](int i, int j) { return 10.f * i + j; });
        CI_ZKMapDataManager* Map = Built(T, FVector(0, 0, 0), FVector(128, 128, 0));
        GIsEditor = C.bEditor;
        T->MapDataUpdateLock = C.Lock;
        T->Update(0.f, 0, 0, C.EndX, C.EndY, C.bLighting);
        // Grid vertex (2, 0) lies on terrain vertex (1, 0).
        EXPECT_FLOAT_EQ(Map->GetHeightMap()->GetVertex(2, 0).Position.Z, C.bUpdated ? 10.f : 0.f)
            << C.bEditor << C.Lock << C.EndX << C.bLighting;
        DeleteMapDataManager(Level, Map);
        Level->DestroyActor(T);
    }
}

TEST_F(TerrainToolsTest, ADestroyedFirstTerrainTakesItsManagerAlong)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 128, 0);
    ATerrainInfo* C = AddFlatTerrain(TEXT("TerrainC"), 1201, 256, 0);
    GTerrainTools.ReBuildZKMapData(Level, EBZK_All);
    CI_ZKMapDataManager* Merged = A->MapDataManager;
    ASSERT_EQ(C->MapDataManager, Merged);
    // Set by hand, so that the checks below can see the destroyed terrain clear it.
    GTerrainTools.CurrentMap = Merged;

    // A merged terrain leaves the manager's list; the manager stays.
    Level->DestroyActor(C);
    // The entry is nulled and not removed, so the other terrains keep their indices; entry 0 is
    // checked the same way below.
    EXPECT_EQ(GTerrainTools.TerrainInfos(2), nullptr);
    EXPECT_EQ(Merged->GetTerrainInfoIdx(C), -1);
    EXPECT_EQ(B->MapDataManager, Merged);
    EXPECT_EQ(GTerrainTools.GetCurrentZKMap(), nullptr); // the editor chooses it again

    // The first terrain deletes it, and nobody keeps a pointer to it.
    GTerrainTools.CurrentMap = Merged;
    Level->DestroyActor(A);
    EXPECT_EQ(GTerrainTools.TerrainInfos(0), nullptr);
    // B still pointed at the shared manager, so deleting it with A has to clear B's pointer too.
    EXPECT_EQ(B->MapDataManager, nullptr);
    EXPECT_EQ(GTerrainTools.GetCurrentZKMap(), nullptr);
}

TEST_F(TerrainToolsTest, TheVisibleBoxSpansTheVisibleQuadsOfEveryRow)
{
    ATerrainInfo* T = AddFlatTerrain(TEXT("Terrain"), 1, 64, 32);
    FVector Start, End;
    T->GetVisibleStartEnd(Start, End);
    EXPECT_EQ(Start, FVector(64, 32, 0));
    EXPECT_EQ(End, FVector(64 + 128, 32 + 128, 0));
    // Row 0 shows quads 1 and 2 only; every other row nothing.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            T->SetQuadVisibilityBitmap(x, y, y == 0 && (x == 1 || x == 2));
    T->GetVisibleStartEnd(Start, End);
    // Quads are 32 units wide: quads 1 and 2 run from 32 to 96, and row 0 from 0 to 32, all added
    // to the terrain's corner at (64, 32).
    EXPECT_EQ(Start, FVector(64 + 32, 32, 0));
    EXPECT_EQ(End, FVector(64 + 96, 32 + 32, 0));
    T->SetQuadVisibilityBitmap(1, 0, 0);
    T->SetQuadVisibilityBitmap(2, 0, 0);
    T->GetVisibleStartEnd(Start, End);
    // With no quad visible both ends are the zero vector, not the terrain's corner.
    EXPECT_EQ(Start, FVector());
    EXPECT_EQ(End, FVector());
}
} // namespace
