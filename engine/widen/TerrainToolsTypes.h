// The game's types of the terrain tools, declared before the class.
#include "TArray.h"

class CI_ZKMapDataManager;
struct CI_SelectedStaticMeshData;

// What a whole-level rebuild of the map data redoes.
enum E_BuildZKMapData
{
    // New managers from the terrains; heights and obstacles rebuilt.
    EBZK_All = 0,
    // The managers kept, the terrain heights copied in; heights rebuilt.
    EBZK_Heights = 1,
    // As EBZK_Heights, but obstacles rebuilt instead of heights.
    EBZK_Obstacles = 2,
    // As EBZK_Heights, without rebuilding heights or obstacles.
    EBZK_Vertices = 3,
    // Managers only for terrains without one, and only those rebuilt.
    EBZK_New = 4,
};
