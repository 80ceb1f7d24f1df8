// The static-mesh actors selected in the editor: the records, taking an
// actor out with its imprint, resetting with and without keeping, and the
// drawing of a mesh's map object data.
#include "MapDataBuildRig.h"
#include "Client.h"
#include "SceneNode.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/CI_ZKMapObjDataManager.h"

namespace MapObjSelectionTestLocal
{
// Checks the manager that holds the editor's selected static-mesh actors against a map built by
// the shared rig. Adding an actor records its placement; resetting with keeping then drops the
// actors no longer selected and points the kept meshes at the manager's map object data. Deleting
// an actor also takes its heights and obstacles back out of the map. The mesh holds a plain
// pointer to data that the manager owns, so several tests check that the pointer is cleared when
// the record or the manager goes.
class MapObjSelectionTest : public MapDataBuildRig
{
protected:
    AStaticMeshActor* SelectableDeck(FVector At) { return MakeMeshActor(MakeMesh(Block(2, 20, 1)), At); }
    CI_ZKMapObjDataManager Selection;
};

// Adding returns the index of the new record, or -1 for a null, an actor that is no static-mesh
// actor, or one already held.
TEST_F(MapObjSelectionTest, HoldsEachStaticMeshActorOnceWithItsPlacement)
{
    AStaticMeshActor* A = SelectableDeck(FVector(16, 32, 8));
    AStaticMeshActor* B = SelectableDeck(FVector(0, 0, 0));
    AActor* Plain = ConstructObject<AActor>();
    Objects.push_back(Plain);
    EXPECT_EQ(Selection.AddSelectedStaticMeshActor(Plain), -1);
    EXPECT_EQ(Selection.AddSelectedStaticMeshActor(nullptr), -1);
    EXPECT_EQ(Selection.AddSelectedStaticMeshActor(A), 0);
    EXPECT_EQ(Selection.AddSelectedStaticMeshActor(A), -1);
    EXPECT_EQ(Selection.AddSelectedStaticMeshActor(B), 1);
    EXPECT_EQ(Selection.GetSelectedStaticMeshActor(B), 1);
    EXPECT_EQ(Selection.GetSelectedStaticMeshActor(Plain), -1);
    ASSERT_NE(Selection.GetSelectedStaticMesh(0), nullptr);
    EXPECT_EQ(Selection.GetSelectedStaticMesh(2), nullptr);
    // Taken when selected: a later move does not change the record.
    A->Location = FVector(500, 500, 500);
    const CI_SelectedStaticMeshData& R = *Selection.GetSelectedStaticMesh(0);
    // The record adds the placement it took, (16, 32, 8), to (1, 2, 3) and gets (17, 34, 11),
    // although the actor now stands at 500.
    EXPECT_EQ(R.LocalToWorld.TransformFVector(FVector(1, 2, 3)), FVector(17, 34, 11));
    EXPECT_EQ(R.WorldToLocal.TransformFVector(FVector(17, 34, 11)), FVector(1, 2, 3));
}

TEST_F(MapObjSelectionTest, DeletingTakesTheImprintOutAndUnlinksTheMesh)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(128, 128, 0), false);
    AStaticMeshActor* A = SelectableDeck(FVector(16, 16, 0));
    AStaticMeshActor* B = SelectableDeck(FVector(64, 64, 0));
    Selection.AddSelectedStaticMeshActor(A);
    Selection.AddSelectedStaticMeshActor(B);
    A->bSelected = B->bSelected = 1;
    // Both actors have bSelected set, so this reset keeps both records, and A's mesh has its map
    // object data before the imprint is made.
    Selection.Reset(true);
    Map.AddActorDataToMap(A, true, true);
    ASSERT_FLOAT_EQ(Z(2, 2), 20.f);
    EXPECT_EQ(Selection.DeleteSelectedStaticMeshActor(MakeMeshActor(nullptr, FVector()), &Map), -1);
    // The result is the number of records left, minus 1: one of two remains, so 0. A -1 is
    // therefore ambiguous: it means an actor that was not held, as above, or that the last record
    // went, as below.
    EXPECT_EQ(Selection.DeleteSelectedStaticMeshActor(A, &Map), 0);
    // The height is back at the 0 of the bare map, so deleting undid the 20 that the imprint had
    // raised.
    EXPECT_FLOAT_EQ(Z(2, 2), 0.f);
    EXPECT_EQ(Obstacle(1, 1), 0);
    EXPECT_EQ(A->StaticMesh->MapObjData, nullptr);
    EXPECT_EQ(Selection.GetSelectedStaticMeshActor(A), -1);
    EXPECT_EQ(Selection.DeleteSelectedStaticMeshActor(B, nullptr), -1); // the new count 0, minus 1
}

TEST_F(MapObjSelectionTest, ResetKeepsOnlyTheActorsStillSelectedAndLinksTheirData)
{
    AStaticMeshActor* Kept = SelectableDeck(FVector());
    AStaticMeshActor* Dropped = SelectableDeck(FVector());
    Selection.AddSelectedStaticMeshActor(Dropped);
    Selection.AddSelectedStaticMeshActor(Kept);
    Dropped->bSelected = Kept->bSelected = 1;
    Selection.Reset(true);
    ASSERT_NE(Dropped->StaticMesh->MapObjData, nullptr);
    Dropped->bSelected = 0;
    Selection.Reset(true);
    EXPECT_EQ(Dropped->StaticMesh->MapObjData, nullptr);
    ASSERT_NE(Kept->StaticMesh->MapObjData, nullptr);
    // The mesh points at the very object the manager hands out, not at a copy.
    EXPECT_EQ(Kept->StaticMesh->MapObjData, Selection.GetStaticMeshData(Kept->StaticMesh));
    // Kept was added second, at index 1; with Dropped gone it moves down to 0, so an index does
    // not outlive a reset.
    EXPECT_EQ(Selection.GetSelectedStaticMeshActor(Kept), 0);
    EXPECT_EQ(Selection.GetSelectedStaticMeshActor(Dropped), -1);
    FLOAT H = 0.f;
    EXPECT_TRUE(Kept->StaticMesh->MapObjData->GetHeight(FVector(8, 8, 0), H));

    // Without keeping, even an actor whose bSelected is still 1 loses its record and its mesh's
    // link.
    Selection.Reset(false);
    EXPECT_EQ(Kept->StaticMesh->MapObjData, nullptr);
    EXPECT_EQ(Selection.GetSelectedStaticMesh(0), nullptr);
    EXPECT_EQ(Selection.GetStaticMeshData(Kept->StaticMesh), nullptr);
}

TEST_F(MapObjSelectionTest, TheManagerUnlinksItsSelectionWhenItGoes)
{
    AStaticMeshActor* A = SelectableDeck(FVector());
    {
        // The inner block ends this manager's life while the actor and its mesh live on, so the
        // check after it sees what the destructor did.
        CI_ZKMapObjDataManager Short;
        Short.AddSelectedStaticMeshActor(A);
        A->bSelected = 1;
        Short.Reset(true);
        ASSERT_NE(A->StaticMesh->MapObjData, nullptr);
    }
    EXPECT_EQ(A->StaticMesh->MapObjData, nullptr);
}

// A two-cell mesh: one sector, drawn once for each wire frame at the actor's
// placement, only when the viewport shows map object data.
TEST_F(MapObjSelectionTest, ObjectDataIsDrawnInBothFramesWhenShown)
{
    AStaticMeshActor* A = SelectableDeck(FVector(40, 0, 0));
    CI_ZKMapObjData Data;
    ASSERT_TRUE(Data.Load(A->StaticMesh));
    UViewport* Viewport = ConstructObject<UViewport>();
    Objects.push_back(Viewport);
    FRenderInterface RI;
    FDynamicActor Drawn(A, FMatrix::Translation(A->Location));
    Data.Render(Viewport, &Drawn, &RI);
    EXPECT_EQ(RI.Drawn.Num(), 0);
    Viewport->MapShowFlags = 0x10;
    Data.Render(Viewport, &Drawn, &RI);
    ASSERT_EQ(RI.Drawn.Num(), 2);
    EXPECT_EQ(RI.Drawn(0).Type, PT_LineList);
    EXPECT_EQ(RI.Drawn(0).NumPrimitives, Data.GetGrid().GetSectors()[0].PrimitiveCount);
    // The actor's x of 40 arrives in the translation row, so the transform of the drawn actor was
    // set for the lines.
    EXPECT_EQ(RI.Transform.M[3][0], 40.f);
    EXPECT_EQ(RI.VertexCount, 9);
}
} // namespace MapObjSelectionTestLocal
