// Drawing of the editor grid and floors: which sectors and contacts reach
// the render interface, with what primitives and colour.
#include "Client.h"
#include "Controller.h"
#include "EditorFloorRecord.h"
#include "Material.h"
#include "SceneNode.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

namespace
{
// Sees the boxes that begin before X = Limit.
class FSeesWest : public FVisibilityInterface
{
public:
    explicit FSeesWest(FLOAT InLimit) : Limit(InLimit) {}
    // Only the box's west face counts and the comparison is strict, so with Limit 256 a sector
    // starting at X 256 is hidden while one starting at X 0 is seen.
    UBOOL Visible(const FBox& Box) override { return Box.Min.X < Limit; }
    FLOAT Limit;
};

// Unwraps a final blend holding a colour modifier. A material of another shape gives a default
// colour instead of a null dereference.
FColor DrawnColour(const FRenderInterface::FDrawnPrimitive& P)
{
    const UFinalBlend* Blend = Cast<UFinalBlend>(P.Material);
    const UColorModifier* Constant = Blend ? Cast<UColorModifier>(Blend->Material) : nullptr;
    return Constant ? Constant->Color : FColor();
}

class MapGridDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), GetTransientPackage());
        Viewport->RI = &RI;
    }
    // RI is a member of the fixture and dies with it, so the separately constructed viewport must
    // not keep pointing at it.
    void TearDown() override { Viewport->RI = nullptr; }
    // The sectors drawn, by first vertex.
    std::set<int> DrawnFirstVertices() const
    {
        // A set ignores draw order and merges repeats, so tests that care about the number of
        // draws check Drawn.Num() as well.
        std::set<int> Out;
        for (int i = 0; i < RI.Drawn.Num(); i++)
            Out.insert(RI.Drawn(i).BaseVertex);
        return Out;
    }
    FRenderInterface RI;
    UViewport* Viewport = nullptr;
    // 3 x 3 sectors of 256 units; 49 vertex columns.
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(768, 768, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
};

TEST_F(MapGridDrawingTest, WithoutARadiusEveryVisibleSectorIsDrawnInTheWireColour)
{
    FSeesWest West(256);
    Grid.Render(Viewport, &West);
    // The sector in column c, row r starts at vertex 16 * r * 49 + 16 * c; only column 0 begins
    // west of X 256.
    EXPECT_EQ(DrawnFirstVertices(), (std::set<int>{0, 16 * 49, 32 * 49}));
    const FRenderInterface::FDrawnPrimitive& P = RI.Drawn(0);
    EXPECT_EQ(P.Type, PT_LineList);
    // A full sector has 17 x 17 vertices, hence 2 * 17 * 17 - 17 - 17 = 544 edges. MaxIndex counts
    // from BaseVertex to the far corner, 16 rows and 16 columns on.
    EXPECT_EQ(P.NumPrimitives, 544);
    EXPECT_EQ(P.MaxIndex, 16 * 49 + 16);
    EXPECT_EQ(DrawnColour(P).G, 255);
    EXPECT_EQ(DrawnColour(P).B, 0);
    EXPECT_EQ(RI.VertexStride, 16);
    EXPECT_EQ(RI.VertexCount, 49 * 49);
    // P refers into Drawn, so its checks have to come before this.
    RI.Drawn.Empty();
    Grid.Render(Viewport, nullptr);
    EXPECT_EQ(RI.Drawn.Num(), 9);
}

TEST_F(MapGridDrawingTest, ARadiusDrawsTheSectorsAroundTheOneUnderTheView)
{
    APlayerController* Camera =
        ConstructObject<APlayerController>(APlayerController::StaticClass(), GetTransientPackage());
    Viewport->Actor = Camera;
    Viewport->RendMap = 13;
    Viewport->MapDrawRadius = 1;
    Camera->Location = FVector(100, 100, 1000);
    Grid.Render(Viewport, nullptr);
    // The camera is over sector column 0, row 0. Radius 1 reaches -1 to 1 on both axes, cut at the
    // grid's border to 0 and 1: four sectors.
    EXPECT_EQ(DrawnFirstVertices(), (std::set<int>{0, 16, 16 * 49, 16 * 49 + 16}));
    // Off the grid there is no sector under the view, and nothing is drawn.
    RI.Drawn.Empty();
    Camera->Location = FVector(-500, 100, 1000);
    Grid.Render(Viewport, nullptr);
    EXPECT_EQ(RI.Drawn.Num(), 0);
    Viewport->Actor = nullptr;
}

TEST_F(MapGridDrawingTest, FloorsDrawTheirFreeCellsThenTheirContacts)
{
    ZkTest::FEditorFloorRecord R = ZkTest::FEditorFloorRecord::Flat(1, 1, 1, 3, 2, 5.f);
    const std::string Bytes = R.Bytes();
    std::unique_ptr<FILE, int (*)(FILE*)> File(std::tmpfile(), &std::fclose);
    std::fwrite(Bytes.data(), 1, Bytes.size(), File.get());
    std::rewind(File.get());
    CI_ZKMapFloor Floor;
    ASSERT_TRUE(Floor.LoadFromFILE(File.get(), &Grid));
    Floor.Render(Viewport, nullptr);
    ASSERT_EQ(RI.Drawn.Num(), 1); // no contacts yet
    EXPECT_EQ(RI.Drawn(0).Type, PT_TriangleList);
    EXPECT_EQ(RI.Drawn(0).NumPrimitives, 4);
    EXPECT_EQ(DrawnColour(RI.Drawn(0)).R, 0);
    // One byte per grid cell: 768 / 16 = 48 along each axis.
    std::vector<BYTE> Terrain(48 * 48, 0);
    Floor.AddHeightMapContacts(&Grid, Terrain.data());
    ASSERT_EQ(Floor.GetContacts().size(), 2u);
    RI.Drawn.Empty();
    Floor.Render(Viewport, nullptr);
    ASSERT_EQ(RI.Drawn.Num(), 2);
    EXPECT_EQ(RI.Drawn(1).Type, PT_LineList);
    EXPECT_EQ(RI.Drawn(1).NumPrimitives, 12);
    EXPECT_EQ(DrawnColour(RI.Drawn(1)).R, 255);
    EXPECT_EQ(DrawnColour(RI.Drawn(1)).G, 0);
    // A view that does not see the contacts' box draws the floor alone.
    RI.Drawn.Empty();
    // No box begins west of -1000, so the expected count is zero, the floor's own draw included.
    FSeesWest None(-1000);
    Floor.Render(Viewport, &None);
    EXPECT_EQ(RI.Drawn.Num(), 0);
}
} // namespace
