// Static meshes in the map data: their heights and obstacle bytes imprinted
// by the rebuilds, and taken out from the placement they were selected at.
#include "MapDataBuildRig.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/CI_ZKMapObjDataManager.h"

namespace
{
// A terrain 10 high under X and Y below 80, an 8 x 8-cell grid over
// (0, 0)-(128, 128) at the lowest height 0 beyond it. A two-cell mesh placed
// at (X, Y) gives heights to the vertices at X, X + 16 and X + 32, and its
// obstacle byte to the cells at X and X + 16 (0 to the next two).
class MapDataMeshesTest : public MapDataBuildRig
{
protected:
    void SetUp() override
    {
        MapDataBuildRig::SetUp();
        Map.Init(MakeTerrain(5, 16, FVector(0, 0, 0), [](int, int) { return 10.f; }));
        Map.BuildMeshes(FVector(0, 0, 0), FVector(128, 128, 0), true);
        Map.ReBuildHeightTable(Level, -1);
    }
    AStaticMeshActor* Place(float Height, unsigned char Obstacle, FVector At)
    {
        return MakeMeshActor(MakeMesh(Block(2, Height, Obstacle)), At);
    }
};

TEST_F(MapDataMeshesTest, RebuildsImprintTheLevelsMeshesButNotItsFloors)
{
    Place(20, 1, FVector(32, 32, 0));
    AStaticMeshActor* Floor = Place(30, 1, FVector(80, 80, 0));
    Floor->bMapFloor = 1;
    AStaticMeshActor* Hidden = MakeMeshActor(MakeMesh(Block(1, 40, 1)), FVector(0, 0, 0));
    Hidden->DrawType = DT_None;
    Map.ReBuildHeightTable(Level, -1);
    EXPECT_FLOAT_EQ(Z(2, 2), 20.f);
    EXPECT_FLOAT_EQ(Z(4, 4), 20.f);
    EXPECT_FLOAT_EQ(Z(5, 5), 0.f);  // beyond the mesh's last point
    EXPECT_FLOAT_EQ(Z(6, 6), 0.f);  // the floor's
    EXPECT_FLOAT_EQ(Z(1, 1), 10.f); // the hidden actor's
    Map.ReBuildObstacleTable(Level, -1);
    EXPECT_EQ(Obstacle(2, 2), 1);
    EXPECT_EQ(Obstacle(3, 3), 1);
    EXPECT_EQ(Obstacle(6, 6), 1); // off the terrain, not the floor's
    EXPECT_EQ(Obstacle(0, 0), 0);
}

// The mesh's cells take its obstacle bytes: its free cells clear blocked
// ones.
TEST_F(MapDataMeshesTest, AnImprintCanClearCellsAsWellAsBlockThem)
{
    Map.SetObstacle(2, 2, 1, false);
    Map.SetObstacle(4, 4, 1, false);
    Map.AddActorDataToMap(Place(20, 0, FVector(32, 32, 0)), false, true);
    EXPECT_EQ(Obstacle(2, 2), 0);
    EXPECT_EQ(Obstacle(4, 4), 0);
    EXPECT_FLOAT_EQ(Z(2, 2), 10.f); // heights not asked for
    Map.AddActorDataToMap(Place(20, 1, FVector(64, 0, 0)), false, true);
    EXPECT_EQ(Obstacle(5, 1), 1);
    EXPECT_EQ(Obstacle(6, 1), 0);
}

TEST_F(MapDataMeshesTest, AMeshBelowTheGroundChangesItOnlyWhenItOverridesAFreeCell)
{
    struct Case
    {
        bool bOverride;
        unsigned char Obstacle;
        float Expected;
    } Cases[] = {{false, 0, 10.f}, {true, 0, 5.f}, {true, 1, 10.f}};
    for (const Case& C : Cases)
    {
        Map.ReBuildHeightTable(nullptr, -1);
        AStaticMeshActor* Low = Place(5, C.Obstacle, FVector(16, 16, 0));
        Low->bMapHeightOverride = C.bOverride;
        Map.AddActorDataToMap(Low, true, false);
        EXPECT_FLOAT_EQ(Z(2, 2), C.Expected) << C.bOverride << int(C.Obstacle);
    }
}

TEST_F(MapDataMeshesTest, MeshesWithoutDataOrOffTheGridLeaveTheMapAlone)
{
    UStaticMesh* NoFile = ConstructObject<UStaticMesh>();
    Objects.push_back(NoFile);
    Map.AddActorDataToMap(MakeMeshActor(NoFile, FVector(32, 32, 0)), true, true);
    Map.AddActorDataToMap(Place(20, 1, FVector(128, 0, 0)), true, true); // region starts at the end
    Map.AddActorDataToMap(nullptr, true, true);
    for (int j = 0; j < 9; j++)
        for (int i = 0; i < 9; i++)
            EXPECT_FLOAT_EQ(Z(i, j), i < 5 && j < 5 ? 10.f : 0.f);
}

// Selected at (48, 48), moved to (16, 16): the old imprint gives way to the
// terrain (10) or, off it, the lowest height (0); the new one is made.
TEST_F(MapDataMeshesTest, TheSelectedPlacementIsTakenOutAndTheNewOneImprinted)
{
    AStaticMeshActor* Deck = Place(20, 1, FVector(48, 48, 0));
    Map.AddActorDataToMap(Deck, true, true);
    CI_ZKMapObjDataManager Selection;
    ASSERT_EQ(Selection.AddSelectedStaticMeshActor(Deck), 0);
    Deck->bSelected = 1;
    Selection.Reset(true); // links the mesh to its data
    ASSERT_NE(Deck->StaticMesh->MapObjData, nullptr);

    Deck->Location = FVector(16, 16, 0);
    Map.UpdateZKMapBySelected(Selection.GetSelectedStaticMeshes());
    EXPECT_FLOAT_EQ(Z(4, 4), 10.f);
    EXPECT_FLOAT_EQ(Z(5, 5), 0.f);
    EXPECT_EQ(Obstacle(4, 4), 0);
    EXPECT_FLOAT_EQ(Z(1, 1), 20.f);
    EXPECT_FLOAT_EQ(Z(3, 3), 20.f);
    EXPECT_EQ(Obstacle(1, 1), 1);
    EXPECT_FALSE(Deck->bWasMapFloor);
    // The property grid follows the height grid.
    EXPECT_FLOAT_EQ(Map.GetPropertyMap()->GetVertex(0, 0).Position.Z, Z(0, 0));
}

TEST_F(MapDataMeshesTest, AMeshThatBecameAFloorLeavesTheGridOnce)
{
    AStaticMeshActor* Deck = Place(20, 1, FVector(16, 16, 0));
    Map.AddActorDataToMap(Deck, true, true);
    CI_ZKMapObjDataManager Selection;
    Selection.AddSelectedStaticMeshActor(Deck);
    Deck->bSelected = 1;
    Selection.Reset(true);
    Deck->bMapFloor = 1;
    Map.DeleteZKMapDataByNewFloors(Selection.GetSelectedStaticMeshes());
    EXPECT_TRUE(Deck->bWasMapFloor);
    EXPECT_FLOAT_EQ(Z(2, 2), 10.f);
    EXPECT_EQ(Obstacle(1, 1), 0);
    // Already a floor: nothing more is taken out.
    Map.AddActorDataToMap(Deck, true, false);
    Map.DeleteZKMapDataByNewFloors(Selection.GetSelectedStaticMeshes());
    EXPECT_FLOAT_EQ(Z(2, 2), 20.f);
    // A floor's old imprint goes and no new one is made.
    Map.UpdateZKMapBySelected(Selection.GetSelectedStaticMeshes());
    EXPECT_FLOAT_EQ(Z(2, 2), 10.f);
}

TEST_F(MapDataMeshesTest, AMeshWithoutLinkedDataIsNotTakenOut)
{
    AStaticMeshActor* Deck = Place(20, 1, FVector(16, 16, 0));
    Map.AddActorDataToMap(Deck, true, true);
    CI_SelectedStaticMeshData Record;
    Record.Actor = Deck;
    Record.LocalToWorld = FMatrix::Translation(Deck->Location);
    Record.WorldToLocal = FMatrix::Translation(FVector() - Deck->Location);
    Map.DelActorDataFromMap(&Record);
    EXPECT_FLOAT_EQ(Z(2, 2), 20.f);
    Map.DelActorDataFromMap(nullptr);
}

TEST_F(MapDataMeshesTest, PrimitiveBoxHoldsTheMeshVertices)
{
    UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
    Objects.push_back(Mesh);
    EXPECT_FALSE(Map.GetPrimitiveMinBox(Mesh).IsValid);
    Mesh->VertexStream = {{FVector(3, -2, 8), {}}, {FVector(-5, 4, 1), {}}};
    const FBox Box = Map.GetPrimitiveMinBox(Mesh);
    EXPECT_EQ(Box.Min, FVector(-5, -2, 1));
    EXPECT_EQ(Box.Max, FVector(3, 4, 8));
}
} // namespace
