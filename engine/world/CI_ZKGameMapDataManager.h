// The run-time map data of the current scene: the thirteen map packs, the
// terrain grid and its obstacle bitmap, the floors, the switchable
// obstacles and the path turns built over them. Owned by the engine object;
// movement, picking and the receive handlers ask it about the ground.
#pragma once

#include "Core.h"

#include "EngineTypes.h"
#include "world/CI_MergeFile.h"
#include "world/CI_ZKGameMapData.h"
#include "world/CI_ZKGameMapFloor.h"
#include "world/MapPathTurn.h"
#include "world/editor/FI_HIVertex.h"

#include <cstdio>
#include <string>
#include <vector>

class AActor;
class CI_PathFinding;
class FMapEntryReader;
class UViewport;

class CI_ZKMapData;
class FSceneNode;
class FVisibilityInterface;

// A rectangle of terrain cells that the server opens and closes. The run
// time reads only the IDs, the cells and the switch state; in the editor the
// obstacle is also a wire frame over a copy of the height grid's vertices,
// drawn 5 units above it (a vertex stream like the editor grid's).
struct ENGINE_API CI_ZKDynamicObstacle
{
    CI_ZKDynamicObstacle();
    ~CI_ZKDynamicObstacle();

    // Covers the cells of A and B on the grid, with obstacle ID InID; false
    // when it comes out without vertices or sectors.
    bool Initialize(CI_ZKMapData* Grid, const int& InID, const FVector& A, const FVector& B);
    // One scene-file record, its cells clamped to the grid, then built.
    bool LoadFromFILE(FILE* File, CI_ZKMapData* Grid);
    // One record of a pack entry, field by field (no mesh is built).
    void LoadFromFILE(CI_MergeFile* Pack, int Entry);
    void SaveToFILE(FILE* File) const;
    // Whether any of its cells is non-zero in an obstacle table of rows of
    // Stride bytes (Count bytes in all; a cell beyond them counts as free).
    bool CheckObstacle(const BYTE* Table, int Stride, int Count) const;
    void GetStartEndIndex(int& OutStartX, int& OutStartY, int& OutEndX, int& OutEndY) const
    {
        OutStartX = StartX, OutStartY = StartY, OutEndX = EndX, OutEndY = EndY;
    }

    BYTE GetID() const { return ID; }
    BYTE GetGroupID() const { return GroupID; }
    void SetGroupID(BYTE InGroupID) { GroupID = InGroupID; }
    void ClearGroupID() { GroupID = 0; }
    bool GetOpened() const { return bOpened; }
    void SetOpened(bool bOpen) { bOpened = bOpen; }
    // The selection, shown in the line and label colours.
    void SetSelected(bool bSelect);
    bool GetSelected() const { return bSelected; }

    // The nearest hit (in X and Y from the eye) of the segment on its cells.
    bool LineCheck(UViewport* Viewport, FCheckResult& Hit, FVector& End, FVector& Start) const;
    bool LineCheckFrom(const FVector& Eye, FCheckResult& Hit, const FVector& End, const FVector& Start) const;
    // The sector under the centre of the viewport, or -1.
    int HitSector(UViewport* Viewport) const;
    // The wire frame, a short post and the "ID = n" label (and the group's).
    void Render(FSceneNode* Node, FVisibilityInterface* Visibility);

    // The vertex stream: 16 bytes a vertex, position and diffuse colour.
    QWORD GetCacheId() const { return CacheId; }
    INT GetRevision() const { return Revision; }
    INT GetStride() const { return sizeof(FI_HIVertex); }
    INT GetSize() const { return static_cast<INT>(Vertices.size() * sizeof(FI_HIVertex)); }
    void GetStreamData(void* Dest) const;
    const std::vector<FI_HIVertex>& GetVertices() const { return Vertices; }
    const std::vector<CI_ZKMapSector>& GetSectors() const { return Sectors; }
    void GetQuad(int& OutColumns, int& OutRows) const { OutColumns = Columns, OutRows = Rows; }
    void GetXYCount(int& OutColumns, int& OutRows) const { OutColumns = SectorColumns, OutRows = SectorRows; }
    FColor GetLineColor() const { return LineColor; }
    FColor GetLabelColor() const { return LabelColor; }

    BYTE ID = 0;
    // 0 no group; the head's ID otherwise (a head carries its own).
    BYTE GroupID = 0;
    // Kept as read and written back; nothing reads it.
    DWORD Stored = 0;
    INT StartX = 0, StartY = 0, EndX = 0, EndY = 0; // cells, inclusive
    bool bOpened = true;

private:
    bool BuildSector(CI_ZKMapSector& S, int Row, int Column, int U, int V);

    std::vector<FI_HIVertex> Vertices;
    QWORD CacheId = 0;
    INT Revision = 0;
    std::vector<CI_ZKMapSector> Sectors;
    FColor LineColor;
    FColor LabelColor;
    int Columns = 0, Rows = 0;
    int SectorColumns = 0, SectorRows = 0;
    FVector StartPos, EndPos;
    EPrimitiveType PrimitiveType = PT_LineList;
    int CellSizeX = 0, CellSizeY = 0, SizeZ = 0;
    FMatrix LocalToWorld;
    bool bSelected = false;
};

#pragma pack(push, 1)
// A dynamic obstacle as the packs store it.
struct FDynamicObstacleRecord
{
    BYTE ID;
    BYTE GroupID;
    DWORD Unused;
    DWORD StartX, StartY, EndX, EndY;
};
// The fixed head of a scene entry.
struct FSceneEntryHeader
{
    FLOAT StartX, StartY, EndX, EndY;
    DWORD Flags;
};
#pragma pack(pop)
static_assert(sizeof(FDynamicObstacleRecord) == 22);
static_assert(sizeof(FSceneEntryHeader) == 20);

// The blocks of a scene entry, in the order they follow the header.
enum ESceneBlock : DWORD
{
    SCENEBLOCK_Obstacles = 2,
    SCENEBLOCK_Block4 = 4,
    SCENEBLOCK_Heights = 1,
    SCENEBLOCK_Floors = 8,
    SCENEBLOCK_DynObstacles = 0x10,
};

class ENGINE_API CI_ZKGameMapDataManager
{
public:
    using FI_PathTurn = ZkMap::FI_PathTurn;
    using EPathTurnType = ZkMap::EPathTurnType;
    enum
    {
        PACK_COUNT = 13,
        TERRAIN_FIRST = 0,
        TERRAIN_LAST = 8,
        STATIC_FIRST = 9,
        STATIC_LAST = 10,
        DYNAMIC_FIRST = 11,
        DYNAMIC_LAST = 12,
        MAX_PRIME_TURNS = 100,
    };

    // Opens the packs from the installation's map data folder.
    CI_ZKGameMapDataManager();
    ~CI_ZKGameMapDataManager();
    CI_ZKGameMapDataManager(const CI_ZKGameMapDataManager&) = delete;
    CI_ZKGameMapDataManager& operator=(const CI_ZKGameMapDataManager&) = delete;

    // The pack file names by slot, and the folder they are opened from.
    static const ANSICHAR* PackName(int Slot);
    static std::string GetZKMapDataDir();

    // Frees the scene's data; the packs stay open.
    void Clear();
    bool Load(int Scene);
    bool LoadStaticObsData(int Scene);
    bool LoadDynamicObsData(int Scene);
    bool CheckFileExists(int Scene);

    int GetSceneNo() const { return SceneNo; }
    void GetStartEnd(FVector& OutStart, FVector& OutEnd) const { OutStart = Start, OutEnd = End; }
    FVector GetEnd() const { return End; }
    FVector GetRelative2DLocation(FVector Loc) const { return Loc - Start; }
    FVector GetAbsoulte2DLocation(FVector Loc) const { return Loc + Start; }
    bool IsObstacle(int X, int Y) const;
    bool IsObstacle(const FVector& Loc);
    bool GetTerrainHeight(const FVector& Loc, int& Height);
    bool GetFloorHeight(int FloorID, const FVector& Loc, int& Height);
    bool GetHeight(const FVector& Loc, int& Height, int FloorID);
    int GetFloorIndex(int FloorID) const;
    bool TerrainIsContactToFloor(FVector Pos, int& FloorID);
    void GetFloorsInRegion(FVector& A, FVector& B, int* Indices, int& Count);
    bool FilterFloorInRegion(FVector& A, FVector& B, int* Indices, int& Count);
    bool FloorsLineCheck(UViewport* Viewport, FCheckResult& Result, int& FloorIndex, FVector& FarPoint,
                         FVector& NearPoint);
    // The mouse pick of click-to-move: the turn under the mouse.
    bool LineCheck(UViewport* Viewport, int MouseX, int MouseY, FI_PathTurn& Turn);
    // The same pick giving only the hit point (the ground-target marker).
    bool LineCheck(UViewport* Viewport, INT MouseX, INT MouseY, FCheckResult& Hit);
    // The pick along a ray from an eye; the two above build the ray.
    bool LineCheckRay(const FVector& Eye, const FVector& FarPoint, FI_PathTurn& Turn, FCheckResult& Hit);
    FVector GetZKWorldPos(int X, int Y, AActor* Actor, int FloorID);

    int GetDynamicObstacleIndex(BYTE ID) const;
    void SwitchDynamicObstacle(BYTE ID, bool bOpen);

    // Path turns.
    bool GetTerrainPathTurn(const FVector& Loc, FI_PathTurn& Turn);
    bool GetFloorPathTurn(const FVector& Loc, int FloorID, FI_PathTurn& Turn, bool bNoBoxCheck);
    bool LocToPathTurn(const FVector& Loc, const float& HalfHeight, FI_PathTurn& Turn);
    bool LocToPathTurn(const AActor* Actor, FI_PathTurn& Turn);
    bool CheckStartTurn(const FI_PathTurn& Turn);
    bool GetValidNearestTurn(const FI_PathTurn& Turn, FI_PathTurn& Out);
    bool AddPrimePathTurn(int List, const FI_PathTurn& Turn);
    bool AddPrimePathTurn(int List, EPathTurnType Type, int X, int Y, int FloorIndex, int ContactIdx);
    bool GetPrimePathTurns();

    // The loaded data, for the path finder, the renderer and tests.
    CI_ZKGameMapData* GetTerrain() const { return Terrain; }
    int GetFloorCount() const { return FloorCount; }
    CI_ZKGameMapFloor* GetFloor(int Index) const { return Floors[Index]; }
    int GetDynamicObstacleCount() const { return DynObstacles.Num(); }
    const CI_ZKDynamicObstacle& GetDynamicObstacle(int Index) const { return *DynObstacles[Index]; }
    const BYTE* GetObstacleBits() const { return ObstacleBits; }
    int GetObstacleWidth() const { return ObstacleWidth; }
    int GetObstacleHeight() const { return ObstacleHeight; }
    int GetObstacleStride() const { return ObstacleStride; }
    int GetPrimeCount(int List) const { return List == 1 ? PrimeCount1 : PrimeCount2; }
    const FI_PathTurn& GetPrimeTurn(int List, int Index) const
    {
        return List == 1 ? PrimeTurns1[Index] : PrimeTurns2[Index];
    }

    // The grid path finder the route planner feeds one surface at a time.
    CI_PathFinding* GetPathFinder() const { return PathFinder; }

    // The route planner's checked start and end turns.
    FI_PathTurn StartTurn;
    FI_PathTurn EndTurn;

private:
    // The first pack of slots First..Last holding the scene, with its entry.
    CI_MergeFile* FindScene(int Scene, int First, int Last, int& Entry) const;
    bool ReadSceneEntry(CI_MergeFile* Pack, int Entry);
    bool ReadObstacleBits(FMapEntryReader& In, DWORD Width, DWORD Height);
    bool ObstaclesFitTerrain(DWORD Width, DWORD Height) const;
    bool ReadDynamicObstacles(FMapEntryReader& In);
    void ClearDynamicObstacles();
    void RefuseScene(int Scene);
    bool FloorsLineCheckFrom(const FVector& Eye, FCheckResult& Result, int& FloorIndex,
                             const FVector& FarPoint, const FVector& NearPoint);
    CI_ZKGameMapFloor* FindFloor(int FloorID) const;
    int TerrainWidth() const;
    void SetObstacleBit(int X, int Y, bool bBlocked);
    bool PrimeFromTerrain(const TArray<int>& Found);
    bool PrimeFromFloor(const TArray<int>& Found);
    bool AddContactPair(CI_ZKGameMapFloor* Floor, int FloorIndex, int ContactIdx, bool bTerrainFirst);
    bool AbandonPrimeList();

    CI_PathFinding* PathFinder = nullptr;
    CI_MergeFile* Packs[PACK_COUNT]{};
    CI_ZKGameMapData* Terrain = nullptr;
    BYTE* ObstacleBits = nullptr;
    int ObstacleStride = 0, ObstacleWidth = 0, ObstacleHeight = 0;
    DWORD Block4Words[2]{};
    DWORD* Block4Data = nullptr;
    DWORD Block4Count = 0;
    FVector Start, End;
    int SceneNo = 0;
    CI_ZKGameMapFloor** Floors = nullptr;
    int FloorCount = 0;
    TArray<CI_ZKDynamicObstacle*> DynObstacles;
    FI_PathTurn PrimeTurns1[MAX_PRIME_TURNS];
    FI_PathTurn PrimeTurns2[MAX_PRIME_TURNS];
    int PrimeCount1 = 0, PrimeCount2 = 0;

    // --- route ---
public:
    enum
    {
        MAX_ROUTE_TURNS = 3000,
        MAX_SEGMENT_LENGTH = 4500, // world units between two turns of one surface
    };
    // Checks a route's ends: the start must be valid; a blocked end moves to
    // the first free cell on the line back towards the start. False when
    // there is nothing to plan.
    bool CheckStartEndTurn(const FI_PathTurn& InStart, const FI_PathTurn& InEnd, FI_PathTurn& OutStart,
                           FI_PathTurn& OutEnd);
    // Plans a route of path turns (cell centres) from InStart to InEnd into Out;
    // true when at least two turns were written.
    bool PathFinding(const FI_PathTurn& InStart, const FI_PathTurn& InEnd, FI_PathTurn* Out, int Capacity,
                     int& Count);
    // The turns of the last route through the floors, one a call.
    bool GetNextPathTurn(FI_PathTurn& Turn);
    // Forgets that route (a world entry plans afresh).
    void ClearPlannedPath() { RouteA.Count = 0; }
    // Whether a character could walk straight from one point to the other.
    bool IsStraightLine(FVector From, FVector To);
    // Whether the terrain legs of the route through the floors are walked in
    // a straight line, unsearched: the fight manager says so while a
    // click-ground martial art waits for its point and its record asks for a
    // straight approach. A scene's data cleared keeps it (the fight manager
    // ends the wait itself at world entry).
    void SetStraightTerrainLegs(bool bStraight) { bStraightTerrainLegs = bStraight; }

private:
    struct FRoute
    {
        FI_PathTurn Turns[MAX_ROUTE_TURNS];
        int Count = 0;
    };
    bool CheckFloorEnd(const FI_PathTurn& InStart, const FI_PathTurn& InEnd, FI_PathTurn& OutEnd);
    bool CheckTerrainEnd(const FI_PathTurn& InStart, const FI_PathTurn& InEnd, FI_PathTurn& OutEnd);
    bool SetFinderSurface(const FI_PathTurn& Turn);
    bool SearchRoute(int List, FRoute& Route, bool bStraightTerrain);
    bool AppendLeg(const FI_PathTurn& From, const FI_PathTurn& To, FRoute& Route);
    bool ListLongerThan(int List, FLOAT Length) const;
    int SplitLongSegments(FI_PathTurn* Out, int Capacity, int Count);
    bool CellOfPoint(const FI_PathTurn& Like, const FVector& Point, FI_PathTurn& Turn);

    FRoute RouteA; // through the floor contacts (prime list 1)
    FRoute RouteB; // the plain terrain route (prime list 2)
    int RouteCursor = 0;
    bool bStraightTerrainLegs = false;

    // --- display path ---
public:
    enum
    {
        MAX_DISPLAY_TURNS = 100,
    };
    // The route of the last click as the maps show it: a copy of at most
    // MAX_DISPLAY_TURNS turns. A travel empties it.
    void SetDisplayPath(const FI_PathTurn* Turns, int Count);
    void ClearDisplayPath() { DisplayPathCount = 0; }
    int GetDisplayPathCount() const { return DisplayPathCount; }
    const FI_PathTurn& GetDisplayPathTurn(int Index) const { return DisplayPath[Index]; }

private:
    FI_PathTurn DisplayPath[MAX_DISPLAY_TURNS];
    int DisplayPathCount = 0;
};
