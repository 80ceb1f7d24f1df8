// Editor floors: the file record, the queries, and the contacts with the
// terrain and with other floors. Floors are loaded from records written
// here in the documented layout, laid on a small editor grid.
#include "EditorFloorRecord.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using FFloorRecord = ZkTest::FEditorFloorRecord;

// Columns and Rows count vertices, so 3 x 2 gives two cells side by side. Height is the stored
// mesh height; a loaded vertex lies 5 above it.
FFloorRecord FlatFloor(int ID, int StartX, int StartY, int Columns, int Rows, FLOAT Height)
{
    return FFloorRecord::Flat(ID, StartX, StartY, Columns, Rows, Height);
}

using FFilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// Puts the bytes into a temporary file and rewinds it, so that a loader starts at the first byte.
// The returned pointer owns the file, and closing it also removes it.
FFilePtr FileWith(const std::string& Bytes)
{
    FFilePtr File(std::tmpfile(), &std::fclose);
    if (!Bytes.empty())
        std::fwrite(Bytes.data(), 1, Bytes.size(), File.get());
    std::rewind(File.get());
    return File;
}

std::string FileBytes(FILE* File)
{
    std::string Out;
    std::rewind(File);
    // C must be an int: held in a char, a 0xFF byte could be taken for EOF and cut the result
    // short. The loop leaves the file at its end, so a caller that wants to load from it must
    // rewind first.
    for (int C; (C = std::fgetc(File)) != EOF;)
        Out.push_back(static_cast<char>(C));
    return Out;
}

// Gives each test a fresh flat grid and loads floors onto it from records written to temporary
// files. Load reports the result for records that may be refused, while Loaded expects success and
// hands the floor back. The terrain's obstacle bytes are kept apart from the grid, and a test
// passes both when it asks for terrain contacts.
class MapFloorTest : public ::testing::Test
{
protected:
    // The terrain grid: 8 x 8 cells of 16 units (9 x 9 vertices), flat at 0,
    // with one obstacle byte a cell.
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(128, 128, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
    // Indexed by column + row * 8: entry 9 is cell (1, 1). All cells start free.
    std::vector<BYTE> TerrainObstacles = std::vector<BYTE>(64, 0);

    bool Load(CI_ZKMapFloor& Floor, const FFloorRecord& R)
    {
        FFilePtr File = FileWith(R.Bytes());
        // The file closes when this returns, so the loader must have taken all it needs by then.
        return Floor.LoadFromFILE(File.get(), &Grid);
    }
    CI_ZKMapFloor Loaded(const FFloorRecord& R)
    {
        CI_ZKMapFloor Floor;
        // A failed load is recorded without stopping the test, and the floor is returned even so.
        EXPECT_TRUE(Load(Floor, R));
        return Floor;
    }
};

TEST_F(MapFloorTest, LoadingLaysTheFloorOnTheGridFiveUnitsAboveTheMesh)
{
    FFloorRecord R = FlatFloor(3, 2, 1, 3, 2, 20.f);
    // Heights are stored row by row: entry 5 of a floor 3 vertices wide is vertex (2, 1), which
    // loads at 33 + 5 = 38.
    R.Heights[5] = 33.f;
    CI_ZKMapFloor Floor = Loaded(R);
    EXPECT_EQ(Floor.GetID(), 3);
    EXPECT_EQ(Floor.GetVertex(0, 0).X, 32.f);
    EXPECT_EQ(Floor.GetVertex(0, 0).Y, 16.f);
    EXPECT_EQ(Floor.GetVertex(0, 0).Z, 25.f);
    EXPECT_EQ(Floor.GetVertex(2, 1).Z, 38.f);
    FVector First, Last;
    Floor.GetStartEnd(First, Last);
    // The last vertex is start + count - 1, grid vertex (4, 2), hence (64, 32).
    EXPECT_EQ(Last.X, 64.f);
    EXPECT_EQ(Last.Y, 32.f);
    ASSERT_EQ(Floor.GetSectors().size(), 1u);
    // Two free cells of two triangles each.
    EXPECT_EQ(Floor.GetSectors()[0].PrimitiveCount, 4);
    EXPECT_TRUE(Floor.GetBox().IsValid);
}

TEST_F(MapFloorTest, SavingAndLoadingGivesBackHeightsObstaclesAndContacts)
{
    FFloorRecord R = FlatFloor(4, 1, 1, 4, 3, 12.5f);
    // These heights, and their sums with 5, are exact in a FLOAT, so adding 5 on load and taking
    // it off on save gives back the same bytes. A value that rounds could fail the byte comparison
    // below.
    R.Heights[7] = -3.f;
    R.Obstacles[2] = 1;
    R.Stored = 9;
    R.Contacts = {{1, 4, 0, 0, 0, 1, 1}, {2, 4, 6, 2, 1, 0, 0}};
    CI_ZKMapFloor Floor = Loaded(R);
    FFilePtr Out(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(Floor.SaveToFILE(Out.get()));
    // The record written is the record read: heights minus 5 again.
    EXPECT_EQ(FileBytes(Out.get()), R.Bytes());
    CI_ZKMapFloor Again;
    // FileBytes has read to the end, so without this the second load would find no data.
    std::rewind(Out.get());
    ASSERT_TRUE(Again.LoadFromFILE(Out.get(), &Grid));
    EXPECT_EQ(Again.GetObstacles(), Floor.GetObstacles());
    ASSERT_EQ(Again.GetContacts().size(), 2u);
    EXPECT_EQ(std::memcmp(Again.GetContacts().data(), R.Contacts.data(), 2 * sizeof(FI_ContactData)), 0);
}

TEST_F(MapFloorTest, InconsistentOrShortRecordsLeaveAnEmptyFloor)
{
    const FFloorRecord Good = FlatFloor(1, 1, 1, 3, 3, 0.f);
    // Starting at grid vertex 7 with 3 columns, PastGrid ends on vertex 9, while the last vertex
    // of the grid is 8.
    FFloorRecord CountMismatch = Good, PastGrid = FlatFloor(1, 7, 0, 3, 3, 0.f), WrongObstacles = Good,
                 HugeContacts = Good;
    CountMismatch.Heights.pop_back();
    WrongObstacles.Obstacles.pop_back();
    std::string Huge = HugeContacts.Bytes();
    // The record has no contacts, so its last four bytes are the contact count. Setting them to
    // 0xFF announces far more contacts than the file holds.
    std::memset(&Huge[Huge.size() - 4], 0xFF, 4);
    std::vector<std::string> Records = {CountMismatch.Bytes(), PastGrid.Bytes(), WrongObstacles.Bytes(),
                                        Huge};
    const std::string Bytes = Good.Bytes();
    // The cuts end the record at several depths, the last one a single byte short of a whole
    // record, so a loader has to check each read and not just the first.
    for (size_t Cut : {size_t(20), size_t(48), size_t(60), Bytes.size() - 1})
        Records.push_back(Bytes.substr(0, Cut));
    for (size_t i = 0; i < Records.size(); i++)
    {
        CI_ZKMapFloor Floor;
        FFilePtr File = FileWith(Records[i]);
        EXPECT_FALSE(Floor.LoadFromFILE(File.get(), &Grid)) << "record " << i;
        EXPECT_TRUE(Floor.GetVertices().empty()) << "record " << i;
        // This point lies inside the rectangle of the good record, (16, 16)-(48, 48), so it shows
        // that a refused load leaves no extent behind.
        EXPECT_TRUE(Floor.IsOutSide(FVector(20, 20, 0))) << "record " << i;
    }
}

TEST_F(MapFloorTest, AFloorWithoutFreeCellsHasNoTrianglesBoxOrContacts)
{
    FFloorRecord R = FlatFloor(1, 1, 1, 3, 3, 0.f);
    R.Obstacles.assign(4, 1);
    CI_ZKMapFloor Floor = Loaded(R);
    for (const CI_ZKMapSector& S : Floor.GetSectors())
        EXPECT_TRUE(S.Indices.empty());
    EXPECT_FALSE(Floor.GetBox().IsValid);
    // The vertices are 5 above free, flat terrain, near enough to touch. The blocked floor cells
    // are thus what keeps the contact list empty.
    Floor.AddHeightMapContacts(&Grid, TerrainObstacles.data());
    EXPECT_TRUE(Floor.GetContacts().empty());
}

TEST_F(MapFloorTest, ObstacleQueriesBlockOutsideTheCells)
{
    // 3 x 3 vertices from grid vertex (1, 1): the rectangle (16, 16)-(48, 48).
    FFloorRecord R = FlatFloor(1, 1, 1, 3, 3, 0.f);
    // Two cells to a row, so entry 3 is cell (1, 1), the one that holds the point (40, 40).
    R.Obstacles[3] = 1; // cell (1, 1)
    CI_ZKMapFloor Floor = Loaded(R);
    struct
    {
        FVector P;
        BYTE Expected;
    } Cases[] = {{{20, 20, 0}, 0},
                 {{40, 40, 0}, 1},
                 {{47.9f, 20, 0}, 0},
                 // On the last vertex column there is no cell.
                 {{48, 20, 0}, 1},
                 {{15.9f, 20, 0}, 1},
                 {{20, 48.1f, 0}, 1}};
    for (const auto& C : Cases)
        EXPECT_EQ(Floor.GetObstacle(C.P), C.Expected) << C.P.X << "," << C.P.Y;
    // This overload takes floor cell indices counted from the floor's own corner. Columns 0 and 1
    // exist; 2 and -1 answer blocked, as points outside do.
    EXPECT_EQ(Floor.GetObstacle(2, 0), 1);
    EXPECT_EQ(Floor.GetObstacle(-1, 0), 1);
    Floor.SetObstacle(FVector(40, 40, 0), 0);
    Floor.SetObstacle(FVector(20, 40, 0), 1);
    Floor.SetObstacle(FVector(100, 100, 0), 0); // outside: nothing
    // Point (40, 40) freed entry 3 and (20, 40) blocked entry 2. The write at (100, 100) must
    // leave all four bytes alone.
    EXPECT_EQ(Floor.GetObstacles(), (std::vector<BYTE>{0, 0, 1, 0}));
}

TEST_F(MapFloorTest, QuadAndRegionFollowTheFirstAndLastVertex)
{
    CI_ZKMapFloor Floor = Loaded(FlatFloor(1, 1, 1, 3, 3, 0.f));
    FVector A, B, C, D;
    // A point on the last vertex still gets the last cell, from (32, 32) to (48, 48), although
    // GetObstacle finds no cell there.
    ASSERT_TRUE(Floor.GetVertexSquare(FVector(48, 48, 0), A, B, C, D));
    EXPECT_EQ(A.X, 32.f);
    EXPECT_EQ(C.Y, 48.f);
    EXPECT_FALSE(Floor.GetVertexSquare(FVector(60, 48, 0), A, B, C, D));
    struct
    {
        FVector A, B;
        bool bIn;
    } Cases[] = {{{0, 0, 0}, {20, 20, 0}, true},
                 {{0, 0, 0}, {16, 20, 0}, false},
                 {{48, 48, 0}, {60, 60, 0}, true},
                 {{48.5f, 0, 0}, {60, 60, 0}, false},
                 {{30, 30, 0}, {31, 31, 0}, true}};
    // The two ends differ: a rectangle ending at 16, on the first vertex, is out, while one
    // starting at 48, on the last vertex, is in. The last case lies wholly inside the floor, so it
    // isn't enough to test whether a floor corner falls in the rectangle.
    for (auto& Case : Cases)
        EXPECT_EQ(Floor.InRegion(Case.A, Case.B), Case.bIn) << Case.A.X << "," << Case.B.X;
}

// Terrain contacts of a floor of two cells side by side (3 x 2 vertices
// from grid vertex (1, 1)), its vertices 10 units above the flat terrain
// unless a case moves one.
struct FTerrainContactCase
{
    const char* Name;
    int Vertex;       // the vertex to move, or -1
    FLOAT Lift;       // its height above the terrain
    int TerrainBlock; // the terrain cell to block, or -1
    std::vector<int> CellsWithContact;
};

// Each case runs on a fixture of its own, so a terrain cell blocked by one case is free again in
// the next.
class MapFloorTerrainContactTest : public MapFloorTest,
                                   public ::testing::WithParamInterface<FTerrainContactCase>
{
};

TEST_P(MapFloorTerrainContactTest, CloseFreeCellsThatAreNotAllEdgesTouchTheTerrain)
{
    const FTerrainContactCase& C = GetParam();
    // Loading adds 5, so the record holds 10 - 5 to put the vertices at 10. The moved vertex is
    // written the same way, and before the load, since the floor takes its heights there.
    FFloorRecord R = FlatFloor(7, 1, 1, 3, 2, 10.f - 5.f);
    if (C.Vertex >= 0)
        R.Heights[C.Vertex] = C.Lift - 5.f;
    if (C.TerrainBlock >= 0)
        TerrainObstacles[C.TerrainBlock] = 1;
    CI_ZKMapFloor Floor = Loaded(R);
    Floor.AddHeightMapContacts(&Grid, TerrainObstacles.data());
    std::vector<int> Cells;
    for (const FI_ContactData& K : Floor.GetContacts())
    {
        EXPECT_EQ(K.Type, CONTACT_Terrain);
        EXPECT_EQ(K.FloorID, 7);
        EXPECT_EQ(K.OtherID, 0);
        EXPECT_EQ(K.Y, 0);
        // For a terrain contact the target is a cell of the grid, the floor cell plus the floor's
        // start (1, 1).
        EXPECT_EQ(K.TargetX, 1 + K.X);
        EXPECT_EQ(K.TargetY, 1);
        Cells.push_back(K.X);
    }
    // Comparing the whole list also checks that cells come in ascending order and that none
    // appears twice.
    EXPECT_EQ(Cells, C.CellsWithContact);
    // Contacts are shown as lines unless set otherwise, six lines to a contact.
    EXPECT_EQ(Floor.GetContactPrimitiveCount(), 6 * static_cast<int>(Cells.size()));
}

// Vertices 0 to 2 form the first row. Vertex 0 belongs to cell 0 alone, so lifting it to 12 costs
// that cell its contact, while vertex 1 is shared and costs both. A height of 10 still touches and
// 12 does not. Terrain entry 1 + 1 * 8 lies under floor cell 0.
INSTANTIATE_TEST_SUITE_P(Cases, MapFloorTerrainContactTest,
                         ::testing::Values(FTerrainContactCase{"level", -1, 0, -1, {0, 1}},
                                           FTerrainContactCase{"oneCornerAtTen", 0, 10.f, -1, {0, 1}},
                                           FTerrainContactCase{"oneCornerAtTwelve", 0, 12.f, -1, {1}},
                                           FTerrainContactCase{"sharedCornerAtTwelve", 1, 12.f, -1, {}},
                                           FTerrainContactCase{
                                               "terrainBlockedUnderCell", -1, 0, 1 + 1 * 8, {1}},
                                           // The far corner of cell 1 sunk: cell 1 is off, and
                                           // cell 0's only inner side is still walkable (sum -20)
                                           // or an edge (sum -70).
                                           FTerrainContactCase{"neighbourSlightlyLower", 2, -20.f, -1, {0}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MapFloorTest, ANeighbourFarBelowMakesAnEdge)
{
    FFloorRecord R = FlatFloor(7, 1, 1, 3, 2, 5.f);
    // Cell 1 is off because of its own corners. Cell 0 is level at 10 and would touch, but its one
    // neighbour now drops by 50 along the far side, which makes cell 0 an edge. With a single
    // corner at -20, as in the case above, it keeps its contact.
    R.Heights[2] = R.Heights[5] = -45.f; // both far corners of cell 1 at -40
    CI_ZKMapFloor Floor = Loaded(R);
    Floor.AddHeightMapContacts(&Grid, TerrainObstacles.data());
    EXPECT_TRUE(Floor.GetContacts().empty());
}

TEST_F(MapFloorTest, OverlappingFloorsAtOneHeightTouchOnTheirCommonCells)
{
    // Floor 1 covers grid cells x 1..3, floor 2 cells x 3..5, both in row 1.
    CI_ZKMapFloor A = Loaded(FlatFloor(1, 1, 1, 4, 2, 30.f));
    CI_ZKMapFloor B = Loaded(FlatFloor(2, 3, 1, 4, 2, 34.f));
    CI_ZKMapFloor Far = Loaded(FlatFloor(3, 3, 1, 4, 2, 42.f));
    CI_ZKMapFloor Apart = Loaded(FlatFloor(4, 5, 3, 3, 2, 30.f));
    A.AddFloorContacts(&Far);
    A.AddFloorContacts(&Apart);
    EXPECT_TRUE(A.GetContacts().empty());
    A.AddFloorContacts(&B);
    ASSERT_EQ(A.GetContacts().size(), 1u);
    const FI_ContactData& K = A.GetContacts()[0];
    EXPECT_EQ(K.Type, CONTACT_Floor);
    EXPECT_EQ(K.FloorID, 1);
    EXPECT_EQ(K.OtherID, 2);
    // The shared grid column is 3: cell 2 of A, which starts at 1, and cell 0 of B, which starts
    // at 3. Unlike a terrain contact, the target counts in the other floor's own cells.
    EXPECT_EQ(K.X, 2);
    EXPECT_EQ(K.TargetX, 0);
    EXPECT_EQ(K.TargetY, 0);
}

TEST_F(MapFloorTest, ContactsAreShownAsLinesOrTriangles)
{
    CI_ZKMapFloor Floor = Loaded(FlatFloor(1, 1, 1, 3, 3, 0.f));
    const FVector C0(0, 0, 1), C1(16, 0, 1), C2(16, 16, 2), C3(0, 16, 1);
    Floor.AddContacts(FI_ContactData{1, 1, 0, 0, 0, 1, 1}, C0, C1, C2, C3);
    EXPECT_EQ(Floor.GetContactIndices().size(), 12u);
    EXPECT_EQ(Floor.GetContactPrimitiveCount(), 6);
    // The box takes in the corners passed by the caller; its top comes from C2.
    EXPECT_EQ(Floor.GetContactBox().Max.Z, 2.f);
    Floor.Clear();
    Floor.SetContactPrimitiveType(PT_TriangleList);
    Floor.AddContacts(FI_ContactData{1, 1, 0, 0, 0, 1, 1}, C0, C1, C2, C3);
    Floor.AddContacts(FI_ContactData{1, 1, 0, 1, 0, 2, 1}, C0, C1, C2, C3);
    EXPECT_EQ(Floor.GetContactPrimitiveCount(), 4);
    // Each contact brings four vertices, so the second uses 4 to 7. Had Clear left the earlier
    // contact's vertices in place, the last index would be 11.
    EXPECT_EQ(Floor.GetContactIndices().back(), 7);
}

TEST_F(MapFloorTest, ClosestContactOfAType)
{
    FFloorRecord R = FlatFloor(1, 1, 1, 4, 4, 0.f);
    R.Contacts = {{1, 1, 0, 0, 0, 1, 1}, {2, 1, 5, 2, 2, 0, 0}, {1, 1, 0, 3, 3, 4, 4}, {2, 1, 6, 1, 1, 0, 0}};
    CI_ZKMapFloor Floor = Loaded(R);
    int Index = -1;
    FVector P(60, 60, 0);
    ASSERT_TRUE(Floor.GetClosedContact(P, CONTACT_Terrain, Index, false, 0));
    // The index counts in the whole contact list, not among contacts of the type asked for: the
    // second terrain contact has index 2.
    EXPECT_EQ(Index, 2);
    // Entry 1, in cell (2, 2), is nearer to P but leads to floor 5. With the filter on, the entry
    // for floor 6 wins, and an id that no contact has gives false.
    ASSERT_TRUE(Floor.GetClosedContact(P, CONTACT_Floor, Index, true, 6));
    EXPECT_EQ(Index, 3);
    EXPECT_FALSE(Floor.GetClosedContact(P, CONTACT_Floor, Index, true, 9));
}

TEST_F(MapFloorTest, PickingHitsFreeCellsOnly)
{
    FFloorRecord R = FlatFloor(1, 1, 1, 3, 2, 45.f);
    R.Obstacles[1] = 1;
    CI_ZKMapFloor Floor = Loaded(R);
    FCheckResult Hit;
    const FVector Top(24, 24, 500), Bottom(24, 24, -500);
    // X 24 lies in free cell 0, whose surface is at 45 + 5. X 40 lies in blocked cell 1, so the
    // second line passes through without a hit, though the vertices there are at the same height.
    ASSERT_TRUE(Floor.LineCheckFrom(Top, Hit, Bottom, Top));
    EXPECT_NEAR(Hit.Location.Z, 50.f, 1e-3f);
    const FVector Top2(40, 24, 500), Bottom2(40, 24, -500);
    EXPECT_FALSE(Floor.LineCheckFrom(Top2, Hit, Bottom2, Top2));
}
} // namespace
