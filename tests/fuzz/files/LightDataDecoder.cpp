// The light-data files: a vertex light map read as one slot file of a level
// with one lit actor of each kind, then the level blended through the day;
// and a level light file applied onto that level.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "Engine.h"
#include "roles/pawns/ZkActors.h"
#include "world/CI_ZkSceneMgr.h"

namespace LightDataDecoderLocal
{
// The lit actors, spawned once into the world's level under the names the
// seeds use.
ULevel* LitLevel()
{
    static ULevel* Level = nullptr;
    if (Level)
        return Level;
    Level = GGameEngine->GLevel;
    auto* Ground = Cast<ATerrainInfo>(Level->SpawnActor(ATerrainInfo::StaticClass(), FName(TEXT("Ground"))));
    Ground->HeightmapX = 3;
    Ground->VertexColors.Add(9);
    Ground->VertexStream.Colors.Add(9);
    auto* Sector = ConstructObject<UTerrainSector>();
    Sector->AddToRoot();
    Sector->Info = Ground;
    Sector->QuadsX = Sector->QuadsY = 2;
    Ground->Sectors.AddItem(Sector);
    AActor* Rock = Level->SpawnActor(AStaticMeshActor::StaticClass(), FName(TEXT("Rock")));
    Rock->StaticMeshInstance = ConstructObject<UStaticMeshInstance>();
    Rock->StaticMeshInstance->AddToRoot();
    Rock->StaticMeshInstance->ColorStream.Colors.Add(2);
    Level->SpawnActor(AFluidSurfaceInfo::StaticClass(), FName(TEXT("Pond")));
    AActor* Sun = Level->SpawnActor(AZkBasePlanet::StaticClass(), FName(TEXT("Sun")));
    Sun->Texture = ConstructObject<UColorModifier>();
    Sun->Texture->AddToRoot();
    Level->SpawnActor(AZoneInfo::StaticClass(), FName(TEXT("Sky")));
    Level->SpawnActor(ALight::StaticClass(), FName(TEXT("Lamp")));
    return Level;
}

void Relight(CI_ZkSceneMgr* Scene)
{
    const INT Times[][2] = {{0, 0}, {2, 30}, {6, 0}, {10, 0}, {14, 0}, {18, 0}, {22, 0}};
    for (const auto& T : Times)
    {
        Scene->OnGameMinute(T[0], T[1]);
        for (AActor* Actor : GGameEngine->GLevel->Actors)
            if (Actor && Actor->StaticMeshInstance)
                Actor->StaticMeshInstance->ChangeLightData(T[0], T[1]);
    }
}

void DecodeVertexLightMap(const uint8_t* Data, size_t Size)
{
    CI_ZkSceneMgr* Scene = ZkFuzz::FilesWorld().GetMgr()->m_CI_ZkSceneMgr;
    ULevel* Level = LitLevel();
    // The same bytes in two slots, so that the blends read both.
    ZkFuzz::WriteInstallFile("Data/ZKLightData/1800_08VLM.vlm", Data, Size);
    ZkFuzz::WriteInstallFile("Data/ZKLightData/1800_12VLM.vlm", Data, Size);
    Scene->Clear();
    Scene->LoadLevelLights(Level);
    Relight(Scene);
    Scene->Clear();
}

void DecodeLevelLight(const uint8_t* Data, size_t Size)
{
    ULevel* Level = LitLevel();
    ZkFuzz::WriteInstallFile("Data/ZKLightData/8018_map-light_1.lt", Data, Size);
    XQ_LoadLevelLightData(
        Level,
        appFromAnsi((ZkFuzz::InstallRoot() + "/Data/ZKLightData/8018_map-light_1.lt").c_str()).c_str());
}

ZK_FUZZ_DECODER(files, "vlm", DecodeVertexLightMap)
ZK_FUZZ_DECODER(files, "lt", DecodeLevelLight)
} // namespace LightDataDecoderLocal
