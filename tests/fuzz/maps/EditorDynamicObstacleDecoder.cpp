// An editor scene file (".dyo"): the ID cursor, the count and the records,
// read onto a small manager, then checked, grouped, numbered and written
// back.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapDataManager.h"

namespace
{
void DecodeEditorDynamicObstacles(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/MapData/1.dyo", Data, Size);
    const std::string Path = ZkFuzz::InstallRoot() + "/Data/MapData/1.dyo";
    CI_ZKMapDataManager Map;
    Map.BuildMeshes(FVector(0, 0, 0), FVector(256, 256, 0), true);
    Map.SetObstacle(3, 3, 1, true);
    Map.LoadDynamicObstacles(Path.c_str());
    Map.CheckDynamicObstacles();
    for (int i = 0; i < Map.GetDynamicObstacleCount(); i++)
    {
        CI_ZKDynamicObstacle* Obstacle = Map.GetDynamicObstacleAt(i);
        Map.SetDynamicObstacleGroupID(Obstacle, Obstacle->GetGroupID());
        Obstacle->SetSelected(i % 2 == 0);
    }
    BYTE Cursor = Map.GetLastDynObsID();
    Map.FindEmptyDynObsID(Cursor);
    Map.SaveDynamicObstacles(Path.c_str());
    Map.DeleteSelectedDynamicObstacle();
}
} // namespace

ZK_FUZZ_DECODER(maps, "editordyo", DecodeEditorDynamicObstacles)
