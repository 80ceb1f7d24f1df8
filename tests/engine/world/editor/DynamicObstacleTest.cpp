// A dynamic obstacle on the editor's height grid: its cells, vertices and
// sectors, its record, its test against the static obstacles, its picking
// and its drawing.
#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "Material.h"
#include "SceneNode.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"

#include "MapPackBuilder.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using FFile = std::unique_ptr<FILE, int (*)(FILE*)>;

FFile TempFile(const std::string& Bytes = std::string())
{
    FFile File(std::tmpfile(), &std::fclose);
    if (!Bytes.empty())
        std::fwrite(Bytes.data(), 1, Bytes.size(), File.get());
    // Rewinding lets the caller read from the start, and the C library needs such a call between a
    // write and a read on one stream.
    std::rewind(File.get());
    return File;
}

std::string Record(BYTE ID, BYTE Group, DWORD Stored, DWORD SX, DWORD SY, DWORD EX, DWORD EY)
{
    // Two single bytes and five 4-byte values in the machine's byte order make 22 bytes, with no
    // padding.
    std::string Out{static_cast<char>(ID), static_cast<char>(Group)};
    for (DWORD V : {Stored, SX, SY, EX, EY})
        Out.append(reinterpret_cast<const char*>(&V), 4);
    return Out;
}

// The centre of cell (X, Y) of a 16-unit grid from the origin.
FVector CellCentre(int X, int Y)
{
    // Half a cell is 8, so cell (3, 2) gives (56, 40), well away from the cell borders.
    return FVector(X * 16 + 8.f, Y * 16 + 8.f, 0);
}

class DynamicObstacleTest : public ::testing::Test
{
protected:
    // The columns stop at 30, so no two vertices share a height, and a height names its vertex:
    // 522 is column 22, row 5.
    void SetUp() override
    {
        // Heights that tell the vertices apart: Z = column + 100 x row.
        for (int j = 0; j < Rows; j++)
            for (int i = 0; i < Columns; i++)
                Grid.GetVertex(i, j).Position.Z = static_cast<FLOAT>(i + 100 * j);
    }
    // 30 x 10 cells: 31 x 11 vertices.
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(480, 160, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
    const int Columns = 31, Rows = 11;
};

struct FShape
{
    FVector A, B;
    int StartX, StartY, EndX, EndY;
    int Columns, Rows;
    std::vector<int> SectorColumns; // vertex columns of each sector column
    int SectorRowVertices;          // vertex rows of the first sector row
    // For C x R vertices there are (C - 1) x R lines along the rows, C x (R - 1) along the columns
    // and 2 x (C - 1) x (R - 1) diagonals, which adds up to 4CR - 3C - 3R + 2. For 17 x 4 that is
    // 64 + 51 + 96 = 211.
    int FirstSectorLines;
};

TEST_F(DynamicObstacleTest, CoversTheCellsOfBothPointsWithSectorsOfSeventeenVertices)
{
    const FShape Shapes[] = {
        // One cell: 2 x 2 vertices, 4 x 4 - 6 - 6 + 2 = 6 lines.
        {CellCentre(3, 2), CellCentre(3, 2) + FVector(2, 3, 0), 3, 2, 3, 2, 2, 2, {2}, 2, 6},
        // 20 x 3 cells, the points given far corner first.
        {CellCentre(21, 4),
         CellCentre(2, 2),
         2,
         2,
         21,
         4,
         21,
         4,
         {17, 5},
         4,
         4 * 17 * 4 - 3 * 17 - 3 * 4 + 2},
    };
    for (const FShape& S : Shapes)
    {
        CI_ZKDynamicObstacle O;
        ASSERT_TRUE(O.Initialize(&Grid, 9, S.A, S.B));
        int SX, SY, EX, EY;
        O.GetStartEndIndex(SX, SY, EX, EY);
        EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({S.StartX, S.StartY, S.EndX, S.EndY}));
        EXPECT_EQ(O.GetID(), 9);
        int C, R, SC, SR;
        O.GetQuad(C, R);
        O.GetXYCount(SC, SR);
        EXPECT_EQ(C, S.Columns);
        EXPECT_EQ(R, S.Rows);
        ASSERT_EQ(SC, static_cast<int>(S.SectorColumns.size()));
        EXPECT_EQ(SR, 1);
        // The vertices are the grid's own, row by row from the start cell.
        const std::vector<FI_HIVertex>& V = O.GetVertices();
        ASSERT_EQ(V.size(), static_cast<size_t>(C * R));
        EXPECT_EQ(V.front().Position.Z, S.StartX + 100 * S.StartY);
        // The last vertex lies one beyond the end cell in both directions: for end cell (21, 4) it
        // is (22, 5), with height 522.
        EXPECT_EQ(V.back().Position.Z, S.EndX + 1 + 100 * (S.EndY + 1));
        for (int m = 0; m < SC; m++)
        {
            const CI_ZKMapSector& Sector = O.GetSectors()[m];
            EXPECT_EQ(Sector.Columns, S.SectorColumns[m]);
            EXPECT_EQ(Sector.Rows, S.SectorRowVertices);
            // Neighbouring sectors share a vertex column, so 21 columns split into 17 and 5, and
            // the second sector starts at 16.
            EXPECT_EQ(Sector.FirstVertex, m * 16);
            // Indices count from the sector's first vertex but step by the row length of the whole
            // obstacle. The second sector of the wide shape has 3 x 21 + 5 - 1 = 67, and 16 + 67 =
            // 83 is the last of its 84 vertices.
            EXPECT_EQ(Sector.MaxIndex, (Sector.Rows - 1) * C + Sector.Columns - 1);
            EXPECT_EQ(Sector.Indices.size(), static_cast<size_t>(2 * Sector.PrimitiveCount));
            for (WORD I : Sector.Indices)
                EXPECT_LE(static_cast<int>(I), Sector.MaxIndex);
        }
        EXPECT_EQ(O.GetSectors()[0].PrimitiveCount, S.FirstSectorLines);
    }
}

TEST_F(DynamicObstacleTest, TheOneCellLinesAreTheFourEdgesAndBothDiagonals)
{
    CI_ZKDynamicObstacle O;
    ASSERT_TRUE(O.Initialize(&Grid, 1, CellCentre(0, 0), CellCentre(0, 0)));
    // Vertices 0 and 1 form the first row, 2 and 3 the second, so the pairs 0-3 and 1-2 are the
    // diagonals.
    EXPECT_EQ(O.GetSectors()[0].Indices, (std::vector<WORD>{0, 1, 1, 3, 0, 3, 1, 2, 0, 2, 2, 3}));
}

TEST_F(DynamicObstacleTest, APointOffTheGridKeepsItsCornerAndCellsStayOnTheGrid)
{
    CI_ZKDynamicObstacle O;
    // Off the grid: the corner keeps the cells of a new obstacle, (0, 0).
    ASSERT_TRUE(O.Initialize(&Grid, 1, FVector(-50, -50, 0), CellCentre(2, 1)));
    int SX, SY, EX, EY;
    O.GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({0, 0, 2, 1}));
    // The grid's end lies a cell beyond its last vertex: a point there names
    // the last cell, whose far vertices exist.
    ASSERT_TRUE(O.Initialize(&Grid, 1, FVector(490, 170, 0), CellCentre(28, 8)));
    // 490 / 16 and 170 / 16 give cell (30, 10), one past the last cell (29, 9), to which it is
    // pulled back.
    O.GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({28, 8, 29, 9}));
    EXPECT_EQ(O.GetVertices().back().Position.Z, 30 + 100 * 10);
}

TEST_F(DynamicObstacleTest, TheRecordRoundTripsAndIsClampedToTheGrid)
{
    // The third field is an arbitrary value unrelated to the cells; it has to be kept and written
    // back unchanged.
    const std::string Bytes = Record(7, 3, 0xDEADBEEF, 4, 2, 6, 5);
    ASSERT_EQ(Bytes.size(), 22u);
    CI_ZKDynamicObstacle O;
    FFile In = TempFile(Bytes);
    ASSERT_TRUE(O.LoadFromFILE(In.get(), &Grid));
    EXPECT_EQ(O.GetGroupID(), 3);
    FFile Out = TempFile();
    O.SaveToFILE(Out.get());
    std::string Written(22, '\0');
    std::rewind(Out.get());
    // Asking for one byte more than the record and getting 22 shows that nothing is written after
    // it.
    ASSERT_EQ(std::fread(Written.data(), 1, 23, Out.get()), 22u);
    EXPECT_EQ(Written, Bytes);

    // An end beyond the grid ends on its last cell; a short record fails.
    CI_ZKDynamicObstacle Far;
    // The end row 0xFFFFFFFF acts as -1 and is held to 0, not to the last row 9. Rows 1 and 0 are
    // then put in order, giving 0 to 1. The end column 900 becomes 29.
    In = TempFile(Record(8, 0, 0, 25, 1, 900, 0xFFFFFFFF));
    ASSERT_TRUE(Far.LoadFromFILE(In.get(), &Grid));
    int SX, SY, EX, EY;
    Far.GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({25, 0, 29, 1}));
    In = TempFile(Bytes.substr(0, 21));
    EXPECT_FALSE(CI_ZKDynamicObstacle().LoadFromFILE(In.get(), &Grid));
}

TEST_F(DynamicObstacleTest, CheckObstacleLooksOnlyAtItsOwnCells)
{
    CI_ZKDynamicObstacle O;
    ASSERT_TRUE(O.Initialize(&Grid, 1, CellCentre(2, 2), CellCentre(4, 3)));
    std::vector<BYTE> Table(30 * 10, 0);
    Table[1 + 2 * 30] = Table[5 + 3 * 30] = Table[3 + 4 * 30] = 1; // around it
    EXPECT_FALSE(O.CheckObstacle(Table.data(), 30, static_cast<int>(Table.size())));
    // Cell (4, 3) is at index 4 + 3 x 30 = 94, and the value 2 counts as occupied. The last check
    // passes a length of 94, which ends just before this cell.
    Table[4 + 3 * 30] = 2;
    EXPECT_TRUE(O.CheckObstacle(Table.data(), 30, static_cast<int>(Table.size())));
    // A table too short for the cells reads as free where it ends.
    EXPECT_FALSE(O.CheckObstacle(Table.data(), 30, 4 + 3 * 30));
}

TEST_F(DynamicObstacleTest, SelectionSwitchesTheColours)
{
    CI_ZKDynamicObstacle O;
    EXPECT_EQ(O.GetLineColor(), FColor(128, 0, 128));
    EXPECT_EQ(O.GetLabelColor(), FColor(128, 128, 128));
    EXPECT_TRUE(O.GetOpened());
    O.SetSelected(true);
    EXPECT_EQ(O.GetLineColor(), FColor(255, 0, 255));
    EXPECT_EQ(O.GetLabelColor(), FColor(255, 255, 255));
    O.SetSelected(false);
    EXPECT_EQ(O.GetLineColor(), FColor(128, 0, 128));
    EXPECT_FALSE(O.GetSelected());
}

TEST_F(DynamicObstacleTest, APackRecordIsReadFieldByFieldWithoutAMesh)
{
    const std::string Path = ZkTest::NewScratchDir("dynpack") + "/MapDynObstacle.mdo";
    ZkTest::WriteFile(Path,
                      ZkTest::BuildPack({{"100", ZkTest::BuildDynamicObstacleEntry({{5, 6, 1, 2, 3, 4}})}}));
    CI_MergeFile Pack(Path.c_str());
    const int Entry = Pack.FindEntry(TEXT("100"));
    ASSERT_GE(Entry, 0);
    Pack.Seek(Entry, 0);
    // The entry begins with one byte and a 4-byte count. They are read here because LoadFromFILE
    // takes the record from the entry's current position.
    BYTE Unused;
    Pack.Read(Entry, &Unused, 1);
    DWORD Count;
    Pack.Read(Entry, &Count, 4);
    CI_ZKDynamicObstacle O;
    O.LoadFromFILE(&Pack, Entry);
    int SX, SY, EX, EY;
    O.GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({O.GetID(), O.GetGroupID(), SX, SY, EX, EY}),
              std::vector<int>({5, 6, 1, 2, 3, 4}));
    EXPECT_TRUE(O.GetVertices().empty());
    // Past the entry, a null pack or a foreign entry leave the fields alone.
    O.LoadFromFILE(&Pack, Entry);
    O.LoadFromFILE(&Pack, Entry + 1);
    O.LoadFromFILE(static_cast<CI_MergeFile*>(nullptr), 0);
    EXPECT_EQ(O.GetID(), 5);
    EXPECT_EQ(O.EndY, 4);
}

TEST_F(DynamicObstacleTest, ASegmentDownOntoItsCellsHitsTheNearestToTheEye)
{
    CI_ZKDynamicObstacle O;
    ASSERT_TRUE(O.Initialize(&Grid, 1, CellCentre(2, 2), CellCentre(4, 3)));
    FCheckResult Hit;
    // (50, 40) lies in cell (3, 2), inside the obstacle's cells 2 to 4 by 2 to 3, while (20, 20)
    // of the last check lies in cell (1, 1), outside them.
    const FVector Top(50, 40, 5000), Bottom(50, 40, -5000);
    ASSERT_TRUE(O.LineCheckFrom(Top, Hit, Bottom, Top));
    EXPECT_NEAR(Hit.Location.X, 50, 0.01);
    EXPECT_NEAR(Hit.Location.Z, Grid.GetHeight(FVector(50, 40, 0)), 0.01);
    EXPECT_FALSE(O.LineCheckFrom(FVector(20, 20, 5000), Hit, FVector(20, 20, -5000), FVector(20, 20, 5000)));
}

TEST_F(DynamicObstacleTest, RenderDrawsTheSectorsRaisedAndTheLabels)
{
    FRenderInterface RI;
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), GetTransientPackage());
    UCanvas* Canvas = ConstructObject<UCanvas>(UCanvas::StaticClass(), GetTransientPackage());
    Viewport->RI = &RI;
    Viewport->Canvas = Canvas;
    Canvas->Init(Viewport);
    Canvas->Update();
    // An unusual colour, so that the last check can show that Render puts the canvas colour back.
    Canvas->DrawColor = FColor(1, 2, 3);
    CI_ZKDynamicObstacle O;
    ASSERT_TRUE(O.Initialize(&Grid, 7, CellCentre(2, 2), CellCentre(4, 3)));
    O.SetGroupID(3);
    // Looking along X at the obstacle from its west.
    FSceneNode Node(Viewport, nullptr, FVector(-400, 48, 200), FRotator(0, 0, 0), 90.f);
    Node.SizeX = 800, Node.SizeY = 600;
    O.Render(&Node, nullptr);

    ASSERT_EQ(RI.Drawn.Num(), 1);
    EXPECT_EQ(RI.Drawn(0).NumPrimitives, 4 * 4 * 3 - 3 * 4 - 3 * 3 + 2);
    EXPECT_EQ(RI.Transform.M[3][2], 5.f);
    EXPECT_EQ(RI.VertexCount, 4 * 3);
    // The post rises 40 units from 5 above the middle vertex (column 2, row 1).
    ASSERT_EQ(RI.Lines.Num(), 1);
    // Half of 4 columns and half of 3 rows, rounded down, give (2, 1) from start cell (2, 2): grid
    // vertex (4, 3) with height 304. The post runs from 309 to 349.
    const FVector Middle = Grid.GetVertex(2 + 2, 2 + 1).Position;
    EXPECT_EQ(RI.Lines(0).Start, Middle + FVector(0, 0, 5));
    EXPECT_EQ(RI.Lines(0).End, Middle + FVector(0, 0, 45));
    EXPECT_EQ(RI.Lines(0).Color, FColor(128, 128, 128));
    std::vector<std::pair<FString, FColor>> Texts;
    for (int i = 0; i < Canvas->Drawn.Num(); i++)
        if (Canvas->Drawn(i).Kind == FCanvasItem::Text)
            Texts.emplace_back(Canvas->Drawn(i).String, Canvas->Drawn(i).Color);
    ASSERT_EQ(Texts.size(), 2u);
    EXPECT_EQ(Texts[0].first, FString(TEXT("ID = 7")));
    EXPECT_EQ(Texts[0].second, FColor(128, 128, 128));
    EXPECT_EQ(Texts[1].first, FString(TEXT("GroupID=3")));
    EXPECT_EQ(Texts[1].second, FColor(0, 255, 0));
    EXPECT_EQ(Canvas->DrawColor, FColor(1, 2, 3));
    // RI lives on this function's stack while the viewport is an engine object, so the pointer is
    // taken out before RI goes.
    Viewport->RI = nullptr;
}
} // namespace
