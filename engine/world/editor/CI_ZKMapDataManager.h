// The editor's map data of one terrain, or of the terrains of one scene
// merged into one rectangle: the height grid whose vertex heights are the
// walkable ground, one obstacle byte a height cell, the property grid with
// one property a 256-unit cell, the floors made from static meshes with
// their contacts, and the scene's switchable obstacles. Built from the
// terrains, the slope of the ground and the static meshes' map object data,
// edited by hand, saved into the map data files the packs are made from.
#pragma once

#include "Core.h"

#include <vector>

#include "EngineTypes.h"
#include "TArray.h"
#include "world/editor/CI_SelectedStaticMeshData.h"
#include "world/editor/CI_ZKMapSector.h"

class AActor;
class ATerrainInfo;
class ULevel;
class UStaticMesh;
class UViewport;
class FSceneNode;
class FVisibilityInterface;
class CI_ZKMapData;
class CI_ZKMapFloor;
struct CI_ZKDynamicObstacle;
struct FMapBuildProgress;

class ENGINE_API CI_ZKMapDataManager
{
public:
    // --- Lifetime and terrains.
    explicit CI_ZKMapDataManager(ATerrainInfo* Terrain = nullptr);
    virtual ~CI_ZKMapDataManager();
    CI_ZKMapDataManager(const CI_ZKMapDataManager&) = delete;
    CI_ZKMapDataManager& operator=(const CI_ZKMapDataManager&) = delete;

    // Forgets every grid, table, floor and dynamic obstacle; the terrain
    // becomes the only one. The lowest height stays.
    void Init(ATerrainInfo* Terrain);
    void AddTerrainInfo(ATerrainInfo* Terrain);
    void ClearTerrainInfos();
    int GetTerrainInfoCount() const;
    ATerrainInfo* GetTerrainInfo(int Index) const;
    int GetTerrainInfoIdx(ATerrainInfo* Terrain) const;

    // The height grid's cell, in units along X and Y.
    static constexpr INT HeightCellSize = 16;
    // New, flat grids and empty tables over the rectangle of A and B.
    void BuildMeshes(FVector A, FVector B, bool bWithProperties);
    void GetStartEnd(FVector& OutStart, FVector& OutEnd) const;
    FVector GetRelative2DLocation(FVector P) const;
    FVector GetAbsoulte2DLocation(FVector P) const;
    void SetHeightMapWireColor(FColor Color);
    float GetLowest() const { return Lowest; }
    void SetLowest(float Height) { Lowest = Height; }

    // --- Heights.
    // Heights from the terrains, then the static meshes of the level;
    // Number names the manager in the progress texts (-1: no progress).
    void ReBuildHeightTable(const ULevel* Level, int Number);
    // After a terrain edit of the rectangle Min-Max.
    void UpdateVertices(ATerrainInfo* Terrain, FVector& Min, FVector& Max);
    void UpdateLowest(const FVector& Min, const FVector& Max);
    void CalculateLowest();
    void SetAllHeight(float Height);
    void SetAllObstacle(BYTE Value);
    void DestroyHeight(UViewport* Viewport);
    // Heights from a mesh seen from above, in the mesh's own coordinates.
    void BuildHeight(UViewport* Viewport, UStaticMesh* Mesh);

    // --- Obstacles.
    bool SetObstacle(int Column, int Row, BYTE Value, bool bUpdateDisplay);
    bool SetObstacle(FVector& P, BYTE Value, bool bUpdateDisplay);
    // 1 outside the height grid.
    BYTE GetObstacle(FVector& P);
    // The slope test at P, whose Z is the ground height.
    bool ShouldBeObstacle(const FVector* P);
    void AutoSetObstacle(FVector& A, FVector& B, bool bOnlyAdd, bool bUpdateDisplay, bool bShowProgress);
    void ReBuildObstacleTable(const ULevel* Level, int Number);
    // Lists the free cells shut in on three or four sides.
    void ScanObstacleTable(int Number, int Count);

    // --- Static meshes.
    void AddActorDataToMap(AActor* Actor, bool bHeights, bool bObstacles);
    // Removes a mesh's imprint at the placement the record holds.
    void DelActorDataFromMap(const CI_SelectedStaticMeshData* Selected);
    void UpdateZKMapBySelected(TArray<CI_SelectedStaticMeshData>& Selected);
    void DeleteZKMapDataByNewFloors(TArray<CI_SelectedStaticMeshData>& Selected);
    FBox GetPrimitiveMinBox(const UStaticMesh* Mesh);

    // --- Floors.
    void ResetFloors(ULevel* Level);
    bool FloorsLineCheck(UViewport* Viewport, FCheckResult& Hit, int& FloorIndex, FVector& End,
                         FVector& Start);
    // FloorsLineCheck for a camera at Eye.
    bool FloorsLineCheckFrom(const FVector& Eye, FCheckResult& Hit, int& FloorIndex, const FVector& End,
                             const FVector& Start);
    // Count is the capacity of Indices on entry, the number found on return.
    void GetFloorsInRegion(FVector& Min, FVector& Max, int* Indices, int& Count);
    // 0 when no floor has the ID.
    int GetFloorIndex(int FloorID);
    int GetFloorCount() const { return static_cast<int>(Floors.size()); }
    CI_ZKMapFloor* GetFloor(int Index) const;

    // --- Properties.
    bool SetPositionProperty(FVector& P, DWORD Value);
    DWORD GetPositionProperty(FVector& P);

    // --- Merging: another manager's data copied into this one.
    void UpdateByZKMapDataManager(CI_ZKMapDataManager* Other);

    // --- State.
    bool IsModified() const { return bModified; }
    void SetModified(bool bValue = true) { bModified = bValue; }
    void SetShowCursorOutline(bool bShow) { bShowCursorOutline = bShow; }
    CI_ZKMapData* GetHeightMap() const { return HeightMap; }
    CI_ZKMapData* GetPropertyMap() const { return PropertyMap; }
    const std::vector<BYTE>& GetObstacleTable() const { return ObstacleTable; }
    const std::vector<DWORD>& GetPropertyTable() const { return PropertyTable; }
    const std::vector<FVector>& GetSuspiciousCells() const { return SuspiciousCells; }

private:
    bool GetTerrainHeight(const FVector* P, float& Height);
    bool GetTerrainVisiblility(const FVector& P);
    void CalculateFloorContacts();
    // AddActorDataToMap for every static-mesh actor of the level that is not
    // a floor.
    void ImprintLevelMeshes(const ULevel* Level, bool bHeights, bool bObstacles, FMapBuildProgress& Progress);

    // Whether the cursor's cell outline is drawn (the editor sets it).
    bool bShowCursorOutline = false;
    bool bModified = false;
    CI_ZKMapData* HeightMap = nullptr;   // owned
    CI_ZKMapData* PropertyMap = nullptr; // owned
    // One byte a height cell, column + row x cell columns: 0 free, 1 blocked.
    std::vector<BYTE> ObstacleTable;
    // For each height cell where its display indices lie, or -1.
    std::vector<int> ObstacleIndexTable;
    std::vector<CI_ZKMapSector> ObstacleSectors;
    // One value a property cell; bits 1 and 2 are shown as P and S.
    std::vector<DWORD> PropertyTable;
    // Not owned; the first one's file holds the data.
    std::vector<ATerrainInfo*> TerrainInfos;
    // The rectangle the grids were built for, Z 0.
    FVector StartPos, EndPos;
    // The height of grid vertices that no terrain covers.
    float Lowest = 0.f;

    // --- Editing and display (mapedit) ---
public:
    // Rebuilds the obstacle sectors and the index table from the obstacle
    // table.
    void RefreshObstacleStreamsSectors();
    // Each obstacle sector takes the block data of its height sector.
    void UpdateObstacleSectors();
    // Display slots for the blocked cells that have none.
    void UpdateObstacleVertexIndexTable();

    // Under the mouse (aimed 2 pixels up and left): type 1 blocks and type 2
    // frees the cell; types 1 and 2 store Value as the cell's property; the
    // obstacle byte (1 without a hit).
    bool EditingObstacle(UViewport* Viewport, DWORD Type, int MouseX, int MouseY);
    bool EditingProperty(UViewport* Viewport, DWORD Type, int MouseX, int MouseY, DWORD Value);
    BYTE GetObstacle(UViewport* Viewport, int MouseX, int MouseY, FCheckResult& Hit);
    // The terrain or floor point under the mouse, the selected floor and the
    // outline of the cell there.
    void CalculateMousePositionOnZKMap(UViewport* Viewport, DWORD, int MouseX, int MouseY, int);

    // The rectangle dragged with a tool mode (101 to 106), applied at its end.
    void StartSelect(UViewport* Viewport, float MouseX, float MouseY, int Mode);
    bool Selecting(UViewport* Viewport, float MouseX, float MouseY, int Mode);
    void EndSelect(UViewport* Viewport, DWORD Type, float MouseX, float MouseY, int Mode, DWORD Value);

    // Flood fill of a free area, with a queue of at most 5000 cells.
    void SetFillPosition(FVector P) { FillPosition = P; }
    FVector GetFillPosition() const { return FillPosition; }
    void FillObstacle(FVector P);
    bool AddWaitFillingObstacle(int Cell);
    void RemoveWaitFillingObstacle(int Cell);
    int GetWaitFillingObstacle(int Cell) const;

    // Drawing in an editor viewport, as its map show flags choose.
    void Render(FSceneNode* Node, FVisibilityInterface* Visibility);
    void RenderObstacle(UViewport* Viewport, FVisibilityInterface* Visibility);
    void RenderInValidUnObstacles(FSceneNode* Node);
    void RenderProperty(UViewport* Viewport, FVisibilityInterface* Visibility);
    void RenderFloors(UViewport* Viewport, FVisibilityInterface* Visibility);
    void RenderSelecting(UViewport* Viewport);
    // The text block at (X, Y), for the terrain tools' current manager.
    void DrawSelectingInfo(UViewport* Viewport, int X, int Y);

    bool IsSelecting() const { return bSelecting; }
    FVector GetSelectStart() const { return SelectStart; }
    FVector GetSelectEnd() const { return SelectEnd; }
    int GetSelectedFloorID() const { return SelectedFloorID; }
    FVector GetMousePosition() const { return MousePosition; }
    const FVector* GetCursorCell() const { return CursorCell; }
    const FVector* GetSelectEndCell() const { return SelectEndCell; }
    const std::vector<int>& GetObstacleIndexTable() const { return ObstacleIndexTable; }
    const std::vector<CI_ZKMapSector>& GetObstacleSectors() const { return ObstacleSectors; }

private:
    // Shows the cell's new obstacle value; false when no obstacle sector
    // holds the cell.
    bool UpdateObstacleDisplay(int Cell, BYTE Value);
    // The sector list position of the obstacle sector holding the cell, or -1.
    int ObstacleSectorOfCell(int Column, int Row) const;
    bool PickForMode(UViewport* Viewport, FLOAT X, FLOAT Y, int Mode, FVector& Hit);
    // The nearer (in X and Y from the camera) of the terrain and floor hits;
    // FloorIndex -1 for the terrain.
    bool PickTerrainOrFloor(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Hit, int& FloorIndex);
    static bool EndsDrag(UViewport* Viewport);
    void SetRectangleObstacles(const FVector& A, const FVector& B, BYTE Value);
    void SetRectangleProperties(const FVector& A, const FVector& B, DWORD Value);

    bool bSelecting = false;
    FVector SelectStart, SelectEnd;
    // -1: the terrain.
    int SelectedFloorID = -1;
    FVector MousePosition;
    FVector CursorCell[4];
    FVector SelectEndCell[4];
    FVector FillPosition;
    std::vector<int> FillQueue; // at most 5000 cells
    // --- end Editing and display ---

    std::vector<CI_ZKMapFloor*> Floors; // owned

    // --- Dynamic obstacles (mapedit) ---
public:
    // The next free obstacle ID after the cursor (1 to 255, cyclically).
    bool FindEmptyDynObsID(BYTE& Cursor);
    // A new obstacle over the cells of A and B, or null.
    CI_ZKDynamicObstacle* AddDynamicObstacle(const FVector& A, const FVector& B);
    CI_ZKDynamicObstacle* GetDynamicObstacle(const int& ID);
    void DeleteDynamicObstacle(const int& ID);
    void DeleteSelectedDynamicObstacle();
    void SelectNoneDynamicObstacles();
    CI_ZKDynamicObstacle* GetSelectedDynamicObstacles();
    // The obstacle under the mouse nearest to the camera, or null.
    CI_ZKDynamicObstacle* LineCheckDynamicObstacles(UViewport* Viewport, int MouseX, int MouseY);
    // Joins a group under its head, and leaves (or, for a head, dissolves) it.
    void SetDynamicObstacleGroupID(CI_ZKDynamicObstacle* Obstacle, BYTE HeadID);
    void ClearDynamicObstacleGroupID(CI_ZKDynamicObstacle* Obstacle);
    // Reports every obstacle over a static obstacle.
    void CheckDynamicObstacles();
    void RenderDynamicObstacle(FSceneNode* Node, FVisibilityInterface* Visibility);
    // The scene file: the ID cursor, the count and the records. Saving is
    // false when the file cannot be written, loading when it cannot be
    // opened; a record that does not build is dropped (and the manager
    // marked modified).
    bool SaveDynamicObstacles(const char* Path) const;
    bool LoadDynamicObstacles(const char* Path);
    // Deletes every obstacle.
    void EmptyDynamicObstacles();
    int GetDynamicObstacleCount() const { return static_cast<int>(DynamicObstacles.size()); }
    CI_ZKDynamicObstacle* GetDynamicObstacleAt(int Index) const { return DynamicObstacles[Index]; }
    BYTE GetLastDynObsID() const { return LastDynObsID; }
    void SetLastDynObsID(BYTE ID) { LastDynObsID = ID; }

private:
    // The first terrain's scene number, 0 without a terrain.
    int FirstSceneNo() const;
    bool CoversStaticObstacle(const CI_ZKDynamicObstacle* Obstacle) const;
    // Every obstacle of the head's group leaves it (the head too).
    void UngroupMembersOf(BYTE HeadID);

    BYTE LastDynObsID = 1;
    std::vector<CI_ZKDynamicObstacle*> DynamicObstacles; // owned
    // --- end Dynamic obstacles ---

    // --- Files (mapfiles) ---
public:
    // Writes the map data file at Path (created or replaced), then the scene
    // file of its scene number, which is deleted when the manager has no
    // dynamic obstacle; false when the map data file cannot be written.
    bool Save(const char* Path);
    // Reads a map data file into the manager, which first forgets its data
    // and takes Terrain as its only terrain; false when the file cannot be
    // opened. Counts that disagree with the grids fill what fits.
    bool Load(ATerrainInfo* Terrain, const char* Path);

private:
    // The blocks the manager's state writes (the file's first word).
    DWORD GetFileFlags() const;
    void SaveBlocks(class FMapFileWriter& Out, DWORD Flags) const;
    void LoadHeightBlock(class FMapFileReader& In);
    void LoadObstacleBlock(class FMapFileReader& In);
    void LoadPropertyBlock(class FMapFileReader& In);
    void LoadFloorBlock(class FMapFileReader& In);
    // --- end Files ---

private:
    // Filled by ScanObstacleTable.
    std::vector<FVector> SuspiciousCells;
};
