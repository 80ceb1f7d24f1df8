// The map data file of a manager: a header with the block flags, the scene
// number and the rectangle, then the height, obstacle, property and floor
// blocks whose flags are set; the scene's dynamic obstacles go to the scene
// file beside it.
#include "world/editor/MapDataFiles.h"
#include "world/editor/MapGridLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "InfoActors.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/MapFileIO.h"

namespace MapDataFilesLocal
{
// The property grid stands this far above the ground it is drawn over.
constexpr FLOAT PropertyGridLift = 10.f;

void GridSize(const CI_ZKMapData* Grid, int& Columns, int& Rows)
{
    Columns = Rows = 0;
    if (Grid)
        Grid->GetQuad(Columns, Rows);
}

// The cell columns and rows of a grid: one fewer than its vertices.
void CellSize(const CI_ZKMapData* Grid, DWORD& Columns, DWORD& Rows)
{
    int X, Y;
    GridSize(Grid, X, Y);
    Columns = static_cast<DWORD>(std::max(X - 1, 0));
    Rows = static_cast<DWORD>(std::max(Y - 1, 0));
}

// A block's count and its values: as many as Dest holds are read into it,
// the rest skipped. False when the file ends before the block does.
template <typename T> bool ReadCounted(FMapFileReader& In, T* Dest, size_t Capacity)
{
    DWORD Count = 0;
    if (!In.Skip(8) || !In.Get(Count) || !In.Fits(Count, sizeof(T)))
        return false;
    const size_t Taken = std::min<size_t>(Count, Capacity);
    return In.Bytes(Dest, Taken * sizeof(T)) &&
           In.Skip(static_cast<unsigned long long>(Count - Taken) * sizeof(T));
}

// Whether the rest of the file holds the height block of the header's
// rectangle: its size and count (12 bytes) and a height for every vertex
// of the grid BuildMeshes lays out.
bool HoldsHeights(FMapFileReader& In, const FZKMapDataHeader& Header)
{
    FMapGridLayout L;
    if (!MakeMapGridLayout(FVector(Header.StartX, Header.StartY, 0), FVector(Header.EndX, Header.EndY, 0),
                           CI_ZKMapDataManager::HeightCellSize, CI_ZKMapDataManager::HeightCellSize, L))
        return true;
    const unsigned long long Vertices = static_cast<unsigned long long>(L.VertexColumns) * L.VertexRows;
    return In.Holds(12 + Vertices * sizeof(FLOAT));
}

// The part of a path after its last backslash, for the messages.
FString FileNameOf(const char* Path)
{
    const char* Name = std::strrchr(Path, '\\');
    TCHAR Wide[256] = {};
    winToUNICODE(Wide, Name ? Name + 1 : Path, 256);
    return FString(Wide);
}
} // namespace MapDataFilesLocal

DWORD CI_ZKMapDataManager::GetFileFlags() const
{
    DWORD Flags = 0;
    if (HeightMap)
        Flags |= ZKMAP_Heights;
    if (!ObstacleTable.empty())
        Flags |= ZKMAP_Obstacles;
    if (PropertyMap)
        Flags |= ZKMAP_Properties;
    if (!Floors.empty())
        Flags |= ZKMAP_Floors;
    if (!DynamicObstacles.empty())
        Flags |= ZKMAP_DynamicObstacles;
    return Flags;
}

void CI_ZKMapDataManager::SaveBlocks(FMapFileWriter& Out, DWORD Flags) const
{
    DWORD Columns, Rows;
    if (Flags & ZKMAP_Heights)
    {
        int X, Y;
        MapDataFilesLocal::GridSize(HeightMap, X, Y);
        const std::vector<FI_HIVertex>& Vertices = HeightMap->GetVertices();
        Out.Put(static_cast<DWORD>(X));
        Out.Put(static_cast<DWORD>(Y));
        Out.Put(static_cast<DWORD>(Vertices.size()));
        for (const FI_HIVertex& V : Vertices)
            Out.Put(V.Position.Z);
    }
    if (Flags & ZKMAP_Obstacles)
    {
        MapDataFilesLocal::CellSize(HeightMap, Columns, Rows);
        Out.Put(Columns);
        Out.Put(Rows);
        Out.Put(static_cast<DWORD>(ObstacleTable.size()));
        Out.Bytes(ObstacleTable.data(), ObstacleTable.size());
    }
    if (Flags & ZKMAP_Properties)
    {
        MapDataFilesLocal::CellSize(PropertyMap, Columns, Rows);
        Out.Put(Columns);
        Out.Put(Rows);
        Out.Put(static_cast<DWORD>(PropertyTable.size()));
        Out.Bytes(PropertyTable.data(), PropertyTable.size() * sizeof(DWORD));
    }
}

bool CI_ZKMapDataManager::Save(const char* Path)
{
    guard(CI_ZKMapDataManager::Save);
    const DWORD Flags = GetFileFlags();
    FZKMapDataHeader Header{};
    Header.Flags = Flags;
    const ATerrainInfo* First = TerrainInfos.empty() ? nullptr : TerrainInfos[0];
    Header.SceneNo = First ? static_cast<DWORD>(First->SceneNo) : 0;
    Header.StartX = StartPos.X, Header.StartY = StartPos.Y;
    Header.EndX = EndPos.X, Header.EndY = EndPos.Y;

    FILE* File = Path ? appFopen(Path, "wb") : nullptr;
    if (!File)
        return false;
    FMapFileWriter Out(File);
    Out.Put(Header);
    SaveBlocks(Out, Flags);
    bool bWritten = Out.Ok();
    if (Flags & ZKMAP_Floors)
    {
        Out.Put(static_cast<DWORD>(Floors.size()));
        bWritten = bWritten && Out.Ok();
        for (const CI_ZKMapFloor* Floor : Floors)
            bWritten = Floor->SaveToFILE(File) && bWritten;
    }
    // A file that could not be written whole is a failed save too.
    bWritten = std::fclose(File) == 0 && bWritten;

    const std::string SceneFile = ZKSceneFileOf(Header.SceneNo);
    if (Flags & ZKMAP_DynamicObstacles)
        return SaveDynamicObstacles(appMapPath(SceneFile.c_str()).c_str()) && bWritten;
    TCHAR Wide[512] = {};
    winToUNICODE(Wide, SceneFile.c_str(), 512);
    GFileManager->Delete(Wide);
    return bWritten;
    unguard;
}

void CI_ZKMapDataManager::LoadHeightBlock(FMapFileReader& In)
{
    int Columns, Rows;
    MapDataFilesLocal::GridSize(HeightMap, Columns, Rows);
    std::vector<FLOAT> Heights(static_cast<size_t>(Columns) * Rows);
    if (!MapDataFilesLocal::ReadCounted(In, Heights.data(), Heights.size()))
        return;
    for (int Y = 0; Y < Rows; Y++)
        for (int X = 0; X < Columns; X++)
        {
            FVector& P = HeightMap->GetVertex(X, Y).Position;
            P.Z = Heights[X + static_cast<size_t>(Y) * Columns];
            Lowest = std::min(Lowest, P.Z);
            HeightMap->UpdateSectorBoundingBox(P);
        }
    HeightMap->BumpRevision();
}

void CI_ZKMapDataManager::LoadObstacleBlock(FMapFileReader& In)
{
    MapDataFilesLocal::ReadCounted(In, ObstacleTable.data(), ObstacleTable.size());
}

void CI_ZKMapDataManager::LoadPropertyBlock(FMapFileReader& In)
{
    if (!MapDataFilesLocal::ReadCounted(In, PropertyTable.data(), PropertyTable.size()) || !PropertyMap)
        return;
    int Columns, Rows;
    MapDataFilesLocal::GridSize(PropertyMap, Columns, Rows);
    for (int Y = 0; Y < Rows; Y++)
        for (int X = 0; X < Columns; X++)
        {
            FVector& P = PropertyMap->GetVertex(X, Y).Position;
            P.Z = HeightMap->GetHeight(P) + MapDataFilesLocal::PropertyGridLift;
            PropertyMap->UpdateSectorBoundingBox(P);
        }
    PropertyMap->BumpRevision();
}

void CI_ZKMapDataManager::LoadFloorBlock(FMapFileReader& In)
{
    DWORD Count = 0;
    if (!In.Get(Count))
        return;
    // A record that does not read leaves the file's position unknown: the
    // floors after it are not read.
    for (DWORD i = 0; i < Count; i++)
    {
        CI_ZKMapFloor* Floor = new CI_ZKMapFloor;
        if (!Floor->LoadFromFILE(In.Handle(), HeightMap))
        {
            delete Floor;
            break;
        }
        Floors.push_back(Floor);
    }
}

bool CI_ZKMapDataManager::Load(ATerrainInfo* Terrain, const char* Path)
{
    guard(CI_ZKMapDataManager::Load);
    Init(Terrain);
    FILE* File = Path ? appFopen(Path, "rb") : nullptr;
    if (!File)
        return false;
    FMapFileReader In(File);
    FZKMapDataHeader Header{};
    In.Get(Header.Flags);
    In.Get(Header.SceneNo);
    if (In.Ok() && Terrain && Header.SceneNo != static_cast<DWORD>(Terrain->SceneNo))
        appDebugMessagef(TEXT("%s的場景編號與%s不同，請修正"), Terrain->GetName(),
                         *MapDataFilesLocal::FileNameOf(Path));
    In.Get(Header.StartX);
    In.Get(Header.StartY);
    In.Get(Header.EndX);
    In.Get(Header.EndY);

    // Every block but the first needs the height grid the first is read on.
    // A rectangle larger than any manager's is a damaged file: it would ask
    // for a grid of any size, so it is read as a file without grids; so is
    // a file too short for the heights of its rectangle's grid, whose few
    // bytes could otherwise have a grid of up to 16 million vertices laid
    // out (seconds and gigabytes) before its block is found missing.
    const bool bPlausible = std::fabs(Header.EndX - Header.StartX) <= ZKMAP_MaxExtent &&
                            std::fabs(Header.EndY - Header.StartY) <= ZKMAP_MaxExtent &&
                            MapDataFilesLocal::HoldsHeights(In, Header);
    if (In.Ok() && (Header.Flags & ZKMAP_Heights) && bPlausible)
    {
        BuildMeshes(FVector(Header.StartX, Header.StartY, 0), FVector(Header.EndX, Header.EndY, 0),
                    (Header.Flags & ZKMAP_Properties) != 0);
        LoadHeightBlock(In);
        if (In.Ok() && (Header.Flags & ZKMAP_Obstacles))
            LoadObstacleBlock(In);
        if (In.Ok() && (Header.Flags & ZKMAP_Properties))
            LoadPropertyBlock(In);
        for (CI_ZKMapFloor* Floor : Floors)
            delete Floor;
        Floors.clear();
        if (In.Ok() && (Header.Flags & ZKMAP_Floors))
            LoadFloorBlock(In);
        LoadDynamicObstacles(appMapPath(ZKSceneFileOf(Header.SceneNo).c_str()).c_str());
        CheckDynamicObstacles();
    }
    std::fclose(File);
    if (HeightMap)
        RefreshObstacleStreamsSectors();
    return true;
    unguard;
}
