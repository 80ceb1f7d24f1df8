/*
 * Reads a static mesh's height and obstacle file and answers what height and obstacle byte lie
 * under a point. Load copies the mesh's path name and ReLoad turns it into a file path;
 * LoadFromFILE then parses the blocks and BuildMesh writes the heights into the vertices of Grid.
 * Everything is kept in the mesh's local space, so the world-space queries transform the point
 * first and then use the local ones. Height queries read the grid's vertices, not the Heights
 * list.
 */
#include "world/editor/CI_ZKMapObjData.h"

#include <algorithm>
#include <cmath>

#include "Mesh.h"
#include "world/FileBytesLeft.h"
#include "world/editor/MapGridLayout.h"

namespace
{
// Has to agree with the 16 given to Grid and to MakeMapGridLayout, because the queries turn
// positions into indices with it.
constexpr FLOAT CellSize = 16.f;
// A region above this many points is refused: no static mesh spans 16,384
// units, and the corners come from a file.
constexpr long long MaxPoints = 1 << 20;

constexpr DWORD FlagHeights = 1, FlagObstacles = 2;

bool ReadBytes(FILE* File, void* Out, size_t Size)
{
    return std::fread(Out, 1, Size, File) == Size;
}
bool Skip(FILE* File, long Bytes)
{
    return std::fseek(File, Bytes, SEEK_CUR) == 0;
}
// One block: 8 unread bytes, a count, then that many elements; false when
// it is missing, cut short or longer than the file.
template <typename T> bool ReadBlock(FILE* File, std::vector<T>& Out)
{
    DWORD Count = 0;
    // Dividing the bytes left, instead of multiplying the count, cannot overflow: with 100 bytes
    // left at most 25 floats are accepted.
    if (!Skip(File, 8) || !ReadBytes(File, &Count, sizeof(Count)) || Count > FileBytesLeft(File) / sizeof(T))
        return false;
    Out.resize(Count);
    return Count == 0 || ReadBytes(File, Out.data(), Count * sizeof(T));
}

// The folder above the base folder, with its trailing separator.
std::string ParentOfBaseDir()
{
    ANSICHAR Base[1024] = {};
    winToANSI(Base, appBaseDir(), sizeof(Base));
    std::string Dir(Base);
    // Trailing separators must go first, or the search below would stop at them and return the
    // base folder itself. "C:\Game\System\" becomes "C:\Game\System" and then "C:\Game\".
    while (!Dir.empty() && (Dir.back() == '\\' || Dir.back() == '/'))
        Dir.pop_back();
    const size_t Cut = Dir.find_last_of("\\/");
    return Cut == std::string::npos ? std::string() : Dir.substr(0, Cut + 1);
}
} // namespace

std::string GetZKMapObjDataDir()
{
    guard(GetZKMapObjDataDir);
    return ParentOfBaseDir() + "Data\\MapObjData";
    unguard;
}

CI_ZKMapObjData::CI_ZKMapObjData() : CI_ZKMapObjData(FColor(255, 255, 0, 255)) {}

CI_ZKMapObjData::CI_ZKMapObjData(FColor InHeightColor)
    : Grid(PT_LineList, FVector(0, 0, 0), FVector(0, 0, 0), 16, 16, 1, InHeightColor, 0.f),
      HeightColor(InHeightColor), ObstacleColor(255, 0, 0, 255)
{
}

CI_ZKMapObjData::~CI_ZKMapObjData()
{
    Clear();
}

// Keeps Name, so ReLoad can still find the file afterwards.
void CI_ZKMapObjData::Clear()
{
    Grid.BuildMeshes(FVector(0, 0, 0), FVector(0, 0, 0)); // no cell: empties it
    Heights.clear();
    Obstacles.clear();
    PointsPerRow = PointRows = 0;
    RegionMin = RegionMax = FVector(0, 0, 0);
}

// --- loading ---

bool CI_ZKMapObjData::Load(UStaticMesh* Mesh)
{
    guard(CI_ZKMapObjData::Load);
    if (!Mesh)
        return false;
    const FString Path = Mesh->GetPathName();
    const TCHAR* Src = *Path;
    size_t i = 0;
    // Stops one short of the array's size to leave room for the terminator; a longer path is cut.
    for (; Src && Src[i] && i + 1 < std::size(Name); i++)
        Name[i] = Src[i];
    Name[i] = 0;
    return ReLoad();
    unguard;
}

std::string CI_ZKMapObjData::DataFilePath(const TCHAR* MeshPathName)
{
    ANSICHAR Ansi[512] = {};
    winToANSI(Ansi, MeshPathName, sizeof(Ansi));
    std::string File(Ansi);
    // Only the dots of the path name change: "Pack.Group.Bridge" leads to "Pack_Group_Bridge.ogd".
    std::replace(File.begin(), File.end(), '.', '_');
    return GetZKMapObjDataDir() + "\\" + File + ".ogd";
}

// True means that the file could be opened, not that it held usable data. When it cannot be
// opened, the data loaded earlier stay, since clearing happens in LoadFromFILE.
bool CI_ZKMapObjData::ReLoad()
{
    guard(CI_ZKMapObjData::ReLoad);
    FILE* File = appFopen(DataFilePath(Name).c_str(), "rb");
    if (!File)
        return false;
    LoadFromFILE(File);
    std::fclose(File);
    return true;
    unguard;
}

void CI_ZKMapObjData::LoadFromFILE(FILE* File)
{
    guard(CI_ZKMapObjData::LoadFromFILE);
    Clear();
    bHasHeights = 0;
    DWORD Flags = 0;
    FLOAT Corners[4] = {};
    // The header takes 24 bytes: the flags, 4 bytes that are skipped, and four floats with two
    // opposite corners of the region.
    if (!ReadBytes(File, &Flags, sizeof(Flags)) || !Skip(File, 4) ||
        !ReadBytes(File, Corners, sizeof(Corners)))
        return;
    std::vector<FLOAT> FileHeights;
    std::vector<BYTE> FileObstacles;
    // The blocks follow each other in the file, heights first, so these two reads must keep their
    // order. A block whose flag is unset is not read at all.
    const bool bHeights = (Flags & FlagHeights) && ReadBlock(File, FileHeights) && !FileHeights.empty();
    const bool bObstacles =
        (Flags & FlagObstacles) && ReadBlock(File, FileObstacles) && !FileObstacles.empty();
    // Set before the check below, so it tells of non-zero heights in the file even when the object
    // stays empty for want of obstacles.
    bHasHeights = std::any_of(FileHeights.begin(), FileHeights.end(), [](FLOAT H) { return H != 0.f; });
    if (!bHeights || !bObstacles)
        return;
    Heights = std::move(FileHeights);
    Obstacles = std::move(FileObstacles);
    BuildMesh(FVector(Corners[0], Corners[1], 0), FVector(Corners[2], Corners[3], 0));
    unguard;
}

// Lays out the grid and puts the heights read onto its points; false (all
// empty) when the region has no whole cell or is too large.
bool CI_ZKMapObjData::BuildMesh(const FVector& A, const FVector& B)
{
    FMapGridLayout Layout;
    // The point count is checked from the layout alone, before Grid builds any vertices for it.
    if (!MakeMapGridLayout(A, B, 16, 16, Layout) ||
        static_cast<long long>(Layout.VertexColumns) * Layout.VertexRows > MaxPoints ||
        !Grid.BuildMeshes(A, B))
    {
        Clear();
        return false;
    }
    Grid.GetQuad(PointsPerRow, PointRows);
    FVector End;
    Grid.GetStartEnd(RegionMin, End);
    // Reaches one cell past the last point: 5 points a row stand at 0 to 64 from RegionMin, but
    // the region is 80 wide. GetHeight covers that extra strip.
    RegionMax = RegionMin + FVector(CellSize * PointsPerRow, CellSize * PointRows, 0);
    for (INT r = 0; r < PointRows; r++)
        for (INT c = 0; c < PointsPerRow; c++)
        {
            const size_t At = static_cast<size_t>(r) * PointsPerRow + c;
            // Points beyond the end of a short height list get 0, which GetHeight reports as no
            // surface.
            SetPointHeight(c, r, At < Heights.size() ? Heights[At] : 0.f);
        }
    Grid.BumpRevision();
    return true;
}

// Copies the whole array, not just up to the terminator, so Out needs room for all of Name.
void CI_ZKMapObjData::GetName(TCHAR* Out) const
{
    std::copy(std::begin(Name), std::end(Name), Out);
}

// --- queries ---

FLOAT CI_ZKMapObjData::PointHeight(INT Column, INT Row) const
{
    return Grid.GetVertex(Column, Row).Position.Z;
}
void CI_ZKMapObjData::SetPointHeight(INT Column, INT Row, FLOAT Height)
{
    Grid.GetVertex(Column, Row).Position.Z = Height;
}

bool CI_ZKMapObjData::IsOutSide(const FVector& Local) const
{
    return Local.X < RegionMin.X || Local.Y < RegionMin.Y || Local.X > RegionMax.X || Local.Y > RegionMax.Y;
}

bool CI_ZKMapObjData::GetHeight(const FVector& Local, FLOAT& Height) const
{
    guard(CI_ZKMapObjData::GetHeight);
    if (IsOutSide(Local))
        return false;
    const FLOAT FX = (Local.X - RegionMin.X) / CellSize, FY = (Local.Y - RegionMin.Y) / CellSize;
    // Compared as floats first, so a point off every int (or NaN) is refused.
    if (!(FX >= 0.f && FX < PointsPerRow && FY >= 0.f && FY < PointRows))
        return false;
    // Both values are known to be non-negative here, so the cast rounds down.
    const INT C = static_cast<INT>(FX), R = static_cast<INT>(FY);
    const FLOAT DX = FX - C, DY = FY - R;
    // The last column and row have no neighbour to blend with, so in the strip past them the
    // height stays constant in that direction.
    const bool bLastColumn = C == PointsPerRow - 1, bLastRow = R == PointRows - 1;
    const FLOAT H = PointHeight(C, R);
    FLOAT Result;
    if (bLastColumn && bLastRow)
        Result = H;
    else if (bLastColumn)
        Result = H + DY * (PointHeight(C, R + 1) - H);
    else if (bLastRow)
        Result = H + DX * (PointHeight(C + 1, R) - H);
    else
    {
        // Blends along X on both rows, then along Y. Heights 10 and 20 above 20 and 40, at the
        // middle of the cell, give 15 and 30 and so 22.5.
        const FLOAT Top = H + DX * (PointHeight(C + 1, R) - H);
        const FLOAT Below = PointHeight(C, R + 1);
        const FLOAT Bottom = Below + DX * (PointHeight(C + 1, R + 1) - Below);
        Result = Top + DY * (Bottom - Top);
    }
    Height = Result;
    // A height of exactly 0 means no surface. Height has been written even then, so callers must
    // go by the return value.
    return Result != 0.f;
    unguard;
}

bool CI_ZKMapObjData::GetHeight(const FVector& World, const FMatrix& LocalToWorld,
                                const FMatrix& WorldToLocal, FLOAT& Height)
{
    guard(CI_ZKMapObjData::GetHeight);
    // The test for 0 is made on the local height, before the actor's own height is added, so a
    // surface whose world height comes to 0 still counts.
    if (!GetHeight(WorldToLocal.TransformFVector(World), Height))
        return false;
    // Only the actor's height moves the surface; rotation and scale do not.
    Height += LocalToWorld.M[3][2];
    return true;
    unguard;
}

BYTE CI_ZKMapObjData::GetObstacle(const FVector& Local) const
{
    guard(CI_ZKMapObjData::GetObstacle);
    // Outside the region is open here, whereas CI_ZKMapFloor treats a point off its cells as
    // blocked.
    if (IsOutSide(Local))
        return 0;
    const FLOAT FX = std::floor((Local.X - RegionMin.X) / CellSize);
    const FLOAT FY = std::floor((Local.Y - RegionMin.Y) / CellSize);
    // There is one cell fewer than points each way, so the strip past the last point has heights
    // but no obstacle: with 5 points, X = 70 gives index 4 and returns 0.
    if (!(FX >= 0.f && FX < PointsPerRow - 1 && FY >= 0.f && FY < PointRows - 1))
        return 0;
    // A file with fewer cell bytes than cells: the missing ones are open.
    const size_t Cell = static_cast<size_t>(FY) * (PointsPerRow - 1) + static_cast<size_t>(FX);
    return Cell < Obstacles.size() ? Obstacles[Cell] : 0;
    unguard;
}

BYTE CI_ZKMapObjData::GetObstacle(const FVector& World, const FMatrix&, const FMatrix& WorldToLocal)
{
    return GetObstacle(WorldToLocal.TransformFVector(World));
}

void CI_ZKMapObjData::GetRegion(const FMatrix& LocalToWorld, FVector& Min, FVector& Max)
{
    guard(CI_ZKMapObjData::GetRegion);
    const FVector Corners[4] = {FVector(RegionMin.X, RegionMin.Y, 0), FVector(RegionMax.X, RegionMin.Y, 0),
                                FVector(RegionMax.X, RegionMax.Y, 0), FVector(RegionMin.X, RegionMax.Y, 0)};
    // Starts from the first corner, so both results keep that corner's Z; the loop widens X and Y
    // only. All four corners are needed because a rotated region's extremes may lie at any of
    // them.
    Min = Max = LocalToWorld.TransformFVector(Corners[0]);
    for (int i = 1; i < 4; i++)
    {
        const FVector P = LocalToWorld.TransformFVector(Corners[i]);
        Min.X = std::min(Min.X, P.X), Min.Y = std::min(Min.Y, P.Y);
        Max.X = std::max(Max.X, P.X), Max.Y = std::max(Max.Y, P.Y);
    }
    unguard;
}
