// The game's fields and members of the terrain tools, included inside the
// class: every terrain tied to its map data manager.

// The map file name and the light-data file name (at most 511 units each).
TCHAR MapFilename[512] = {};
// The level's terrains (not owned; an entry becomes null when its terrain
// is destroyed), refreshed by every whole-level operation.
TArray<ATerrainInfo*> TerrainInfos;
// The manager the editor works on.
CI_ZKMapDataManager* CurrentMap = nullptr;
TCHAR LightDataFilename[512] = {};

void SetMapFilename(TCHAR* Name);
TCHAR* GetMapFilename();
void SetLightDataFilename(TCHAR* Name);
TCHAR* GetLightDataFilename();
CI_ZKMapDataManager* GetCurrentZKMap();

// The terrain list becomes the level's terrains, in actor order.
void FindAllTerrainInfo(const ULevel* Level);
// The manager under the camera becomes current (null when none is).
CI_ZKMapDataManager* GetNowPosZKMapDataManager(UViewport* Viewport);
// The manager of the first listed terrain whose rectangle holds P's X and Y.
CI_ZKMapDataManager* GetZKMapDataManagerByLocation(FVector P);
// Rebuilds the managers of every terrain, merging those of one scene.
void ReBuildZKMapData(const ULevel* Level, E_BuildZKMapData Kind);
// Writes every terrain's map data file (or link file); false at the first
// that fails.
bool SaveZKMapData(ULevel* Level, TArray<CI_SelectedStaticMeshData>& Selected);
void ScanObstacleTable(const ULevel* Level);
void FillObstacle();
void DrawSelectingInfo(UViewport* Viewport);

private:
void AddTerrainInfo(ATerrainInfo* Terrain);
void ClearTerrainInfo();
// A new manager covering the managers of two terrains of one scene, or null.
CI_ZKMapDataManager* MergeZKMapData(ATerrainInfo* A, ATerrainInfo* B);

public:
