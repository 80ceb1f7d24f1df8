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
// The scene whose terrain this is, and what it gives the level on arrival:
// the pawns' brightness (0..1) and the two bloom values.
WORD ZkSceneNo = 0;
FLOAT ZkPawnBrightness = 0.f;
FLOAT ZkBloom[2] = {0.f, 0.f};
