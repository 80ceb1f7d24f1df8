// The decoration fields of ATerrainInfo that the game's quality settings
// change (the stand-in's terrain had none), included inside the class.

// One decoration layer of the terrain (grass, stones ...).
struct FDecorationLayer
{
    // How far from the viewer the layer is drawn.
    FLOAT Distance = 0.f;
};
FLOAT DecoLayerDensityMultiplier = 1.f;
TArray<FDecorationLayer> DecoLayers;
// The decoration must be rebuilt before it is drawn again.
UBOOL bDecoRebuild = 0;
// How often the decoration data was rebuilt.
INT DecoRebuildCount = 0;

// Rebuilds the decoration data when it is marked for it.
void CheckComputeDataOnLoad();

// --- travel ---
// The scene whose terrain this is (also the scene of its map data: terrains
// merge only with terrains of the same scene), and what it gives the level on
// arrival: the pawns' brightness (0..1) and the two bloom values.
INT SceneNo = 0;
FLOAT ZkPawnBrightness = 0.f;
FLOAT ZkBloom[2] = {0.f, 0.f};

// --- map data ---
// The editor's map data of the terrain; terrains merged into one manager all
// point to it, and the manager's first terrain owns it.
class CI_ZKMapDataManager* MapDataManager = nullptr;
// While not 0, terrain edits leave the map data alone: the editor raises it
// while it imports a terrain, whose heights change before its map data does.
INT MapDataUpdateLock = 0;
// The map data file of the terrain (a link file for a terrain that is not
// its manager's first), and reading it back.
bool SaveZKMapData();
void LoadZKMapData();
// The box of the terrain's visible quads, in world units.
void GetVisibleStartEnd(FVector& Start, FVector& End);
