// What the map data manager draws over an editor viewport, as its map show
// flags choose: grids, blocked and suspicious cells, property letters, the
// dragged rectangle, the cursor cell and the text block.
#include "MapEditingRig.h"

#include "Material.h"
#include "TerrainTools.h"

namespace
{
// Checks what the map data manager sends to the renderer and the canvas, read back from the
// recorded primitives, lines and text items. The tests first put the map, the show flags or the
// cursor into a known state and then draw, because the drawing depends on all of that state.
// Colours are read by unwrapping the recorded material, and texts by filtering the canvas items in
// drawing order.
class MapDisplayTest : public MapEditingRig
{
protected:
    void Render()
    {
        FSceneNode Node(Viewport, Camera, Camera->Location, Camera->Rotation, 90.f);
        Map.Render(&Node, nullptr);
    }
    // Unwraps a final blend around a colour modifier; a material built in another way gives a
    // default FColor, so a wrong material shows up as a wrong colour.
    static FColor Colour(const FRenderInterface::FDrawnPrimitive& P)
    {
        const UFinalBlend* Blend = Cast<UFinalBlend>(P.Material);
        const UColorModifier* Constant = Blend ? Cast<UColorModifier>(Blend->Material) : nullptr;
        return Constant ? Constant->Color : FColor();
    }
    std::vector<FString> Texts() const
    {
        std::vector<FString> Out;
        for (int i = 0; i < Canvas->Drawn.Num(); i++)
            if (Canvas->Drawn(i).Kind == FCanvasItem::Text)
                Out.push_back(Canvas->Drawn(i).String);
        return Out;
    }
};

TEST_F(MapDisplayTest, TheShowFlagsChooseWhatIsDrawn)
{
    // With a cell already blocked, the empty result below comes from the flags and not from an
    // empty map.
    Map.SetObstacle(2, 2, 1, true);
    Render();
    EXPECT_EQ(RI.Drawn.Num(), 0);
    EXPECT_EQ(RI.Lines.Num(), 0);

    // Height grid (2 sectors), then the blocked cells 5 units up in red.
    Viewport->MapShowFlags = 1 | 2;
    Render();
    ASSERT_EQ(RI.Drawn.Num(), 3);
    EXPECT_EQ(Colour(RI.Drawn(0)), FColor(255, 255, 0));
    EXPECT_EQ(Colour(RI.Drawn(2)), FColor(255, 0, 0));
    EXPECT_EQ(RI.Drawn(2).NumPrimitives, 6);
    // The lift is read from the translation row of the transform left behind by the call, so it
    // belongs to whatever was drawn last.
    EXPECT_EQ(RI.Transform.M[3][2], 5.f);
    // The obstacle sector without blocked cells is not drawn.
    EXPECT_EQ(RI.Drawn(2).BaseVertex, 0);
}

TEST_F(MapDisplayTest, PropertyLettersArePForBitOneElseSForBitTwo)
{
    // Three property cells side by side: values 3, 2 and 4.
    Map.BuildMeshes(FVector(0, 0, 0), FVector(768, 256, 0), true);
    // At 256 units a cell, X = 10, 266 and 522 fall in columns 0, 1 and 2.
    FVector P0(10, 10, 0), P1(266, 10, 0), P2(522, 10, 0);
    Map.SetPositionProperty(P0, 3);
    Map.SetPositionProperty(P1, 2);
    Map.SetPositionProperty(P2, 4);
    Viewport->MapShowFlags = 4;
    Render();
    // 3 has both bits and gets the P alone, six segments; 2 gives the S with five; 4 has neither
    // bit and adds no line.
    ASSERT_EQ(RI.Lines.Num(), 6 + 5);
    for (int i = 0; i < RI.Lines.Num(); i++)
        EXPECT_EQ(RI.Lines(i).Color, FColor(0, 255, 255));
    // P's first segment, (0.3, 0.8)-(0.3, 0.2) of the first cell, at the grid's height.
    EXPECT_NEAR(RI.Lines(0).Start.X, 0.3 * 256, 0.01);
    EXPECT_NEAR(RI.Lines(0).Start.Y, 0.8 * 256, 0.01);
    EXPECT_NEAR(RI.Lines(0).End.Y, 0.2 * 256, 0.01);
    // S's first segment in the second cell.
    EXPECT_NEAR(RI.Lines(6).Start.X, 256 + 0.8 * 256, 0.01);
    // From 460.8 back to 307.2: the stroke runs towards lower X. Index 6 holds it because the P's
    // segments come first.
    EXPECT_NEAR(RI.Lines(6).End.X, 256 + 0.2 * 256, 0.01);
}

TEST_F(MapDisplayTest, TheSelectionRectangleIsGreenOnTheTerrain)
{
    Aim(Cell(1, 1));
    // Both calls pass the viewport's centre; only the aim changes between them, which gives the
    // drag its two corners.
    Map.StartSelect(Viewport, CentreX(), CentreY(), 101);
    Aim(Cell(4, 3));
    Map.Selecting(Viewport, CentreX(), CentreY(), 101);
    Map.RenderSelecting(Viewport);
    ASSERT_EQ(RI.Lines.Num(), 6);
    // The stored corners lie on the ground while the lines are drawn 5 units higher, so the
    // expected ends are lifted too.
    const FVector S = Map.GetSelectStart() + FVector(0, 0, 5), E = Map.GetSelectEnd() + FVector(0, 0, 5);
    EXPECT_EQ(RI.Lines(0).Start, S);
    EXPECT_EQ(RI.Lines(0).End, FVector(E.X, S.Y, S.Z));
    EXPECT_EQ(RI.Lines(4).End, E);
    for (int i = 0; i < RI.Lines.Num(); i++)
        EXPECT_EQ(RI.Lines(i).Color, FColor(0, 255, 0));
}

TEST_F(MapDisplayTest, TheCursorCellIsOutlinedWhenTheSwitchIsOn)
{
    Aim(Cell(2, 2));
    // The cursor position has to be calculated before drawing; on its own it draws nothing until
    // the switch is set.
    Map.CalculateMousePositionOnZKMap(Viewport, 0, static_cast<int>(CentreX()), static_cast<int>(CentreY()),
                                      0);
    Render();
    EXPECT_EQ(RI.Lines.Num(), 0);
    Map.SetShowCursorOutline(true);
    Render();
    ASSERT_EQ(RI.Lines.Num(), 4);
    EXPECT_EQ(RI.Lines(0).Start, FVector(32, 32, 5));
    // The fourth line ends where the first began, so the outline is closed.
    EXPECT_EQ(RI.Lines(3).End, FVector(32, 32, 5));
    EXPECT_EQ(RI.Lines(0).Color, FColor(255, 255, 0));
}

TEST_F(MapDisplayTest, TheTextBlockIsTheCurrentManagersOnly)
{
    // The fractions show that the text truncates: 100.5 is written as 100, and 37.5 as 37 rather
    // than 38.
    Map.SetAllHeight(100.5f);
    Aim(FVector(37.5f, 21.25f, 0));
    Map.CalculateMousePositionOnZKMap(Viewport, 0, static_cast<int>(CentreX()), static_cast<int>(CentreY()),
                                      0);
    // A negative yaw is wrapped into one positive turn: 65536 - 16384 = 49152.
    Camera->Rotation.Yaw = -16384;
    Map.DrawSelectingInfo(Viewport, 10, 10);
    EXPECT_TRUE(Texts().empty());
    GTerrainTools.CurrentMap = &Map;
    Map.DrawSelectingInfo(Viewport, 10, 10);
    // Reset before the assertions, since a failing ASSERT returns at once and would leave the
    // global pointing at this test's map.
    GTerrainTools.CurrentMap = nullptr;
    const std::vector<FString> Lines = Texts();
    ASSERT_EQ(Lines.size(), 5u);
    EXPECT_EQ(Lines[0], FString(TEXT("場景 : 0")));
    EXPECT_EQ(Lines[1], FString(TEXT("位置:( X=37,Y=21,Z=100 )")));
    EXPECT_EQ(Lines[2], FString(TEXT("MinX=0, MinY=0")));
    // No floor is selected: the facing takes the fifth line's place.
    EXPECT_EQ(Lines[4], FString(TEXT("面向 = 49152")));
    // The fifth text sits five 16-unit rows below the first, not four, so a row without text still
    // takes up its height.
    EXPECT_EQ(Canvas->Drawn(4).Y - Canvas->Drawn(0).Y, 5 * 16);
}

TEST_F(MapDisplayTest, SuspiciousCellsGetAGreenPost)
{
    // Leaves (3, 0) free between blocked cells on both sides, with row 1 blocked below and the
    // grid's border closing the last side.
    for (int i = 0; i < CellColumns; i++)
        if (i != 3)
            Map.SetObstacle(i, 0, 1, false);
    for (int i = 0; i < CellColumns; i++)
        Map.SetObstacle(i, 1, 1, false);
    // The posts are drawn from the list this scan fills, so it has to run first.
    Map.ScanObstacleTable(1, 1);
    ASSERT_FALSE(Map.GetSuspiciousCells().empty());
    Viewport->MapShowFlags = 2;
    FSceneNode Node(Viewport, Camera, Camera->Location, Camera->Rotation, 90.f);
    Map.RenderInValidUnObstacles(&Node);
    ASSERT_EQ(RI.Lines.Num(), static_cast<int>(Map.GetSuspiciousCells().size()));
    const FVector P = Map.GetSuspiciousCells()[0];
    EXPECT_EQ(RI.Lines(0).Start, P + FVector(0, 0, 32));
    EXPECT_EQ(RI.Lines(0).End, P);
    EXPECT_EQ(RI.Lines(0).Color, FColor(0, 255, 0));
}
} // namespace
