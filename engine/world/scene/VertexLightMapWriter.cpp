// Writing a level's vertex light map: one capture of its light, every block,
// into the light-data folder under the level's name.
#include "world/scene/SceneLightData.h"

#include "Engine.h"
#include "world/scene/LightFileBlocks.h"

#include <memory>
#include <string>

void ZK_SaveLevelLightData(ULevel* Level, const TCHAR* Path)
{
    guard(ZK_SaveLevelLightData);
    char Dir[256];
    GetXQ_LightDataDir(Dir, sizeof(Dir));
    const std::string File = std::string(Dir) + "\\" + appToAnsi(*appFileName(Path)) + ".vlm";
    std::unique_ptr<FILE, int (*)(FILE*)> Out(appFopen(File.c_str(), "wb"), &std::fclose);
    if (!Out)
        return;
    const FLevelLightActors Sorted = SortLevelLightActors(Level, false);
    FLightFileWriter W(Out.get());
    W.Put(DWORD(LDB_VertexLightMap));
    W.Put(DWORD(Sorted.Terrains.Num()));
    for (ATerrainInfo* Terrain : Sorted.Terrains)
        WriteLightTerrain(W, Terrain);
    WriteLightStaticMeshes(W, Sorted.StaticMeshes, true);
    WriteLightFluidSurfaces(W, Sorted.FluidSurfaces);
    WriteLightSkyBodies(W, Sorted.SkyBodies);
    WriteLightZones(W, Sorted.Zones);
    unguard;
}
