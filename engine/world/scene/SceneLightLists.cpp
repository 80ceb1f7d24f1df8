// The scene manager's light lists: one element per lit actor of the level,
// found by the actor's object name, made after each level load and emptied
// at the next; and the game minute that relights the level.
#include "world/CI_ZkSceneMgr.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/ZkActors.h"

namespace
{
template <class T, class F> T* FindByName(TArray<T>& List, const TCHAR* Name, F ActorOf)
{
    if (!Name)
        return nullptr;
    for (T& Element : List)
    {
        const AActor* Actor = ActorOf(Element);
        if (Actor && appStrcmp(Actor->GetName(), Name) == 0)
            return &Element;
    }
    return nullptr;
}

// Which way a sky body turns: the level tags its moon "Moon"; every other
// body is one of the day.
INT PlanetKind(const AZkBasePlanet* Body)
{
    return FString(*Body->Tag).Caps() == TEXT("MOON") ? FI_ZKPlanetLightData::NIGHT_BODY
                                                      : FI_ZKPlanetLightData::DAY_BODY;
}
} // namespace

void FI_ZKTerrainLightData::Clear()
{
    Terrain = nullptr;
    for (INT& Start : SlotStart)
        Start = -1;
    Colours.Empty();
}

FI_ZKTerrainLightData* CI_ZkSceneMgr::FindTerrain(const TCHAR* Name)
{
    return FindByName(Terrains, Name, [](const FI_ZKTerrainLightData& E) { return E.Terrain; });
}

FI_ZKFluidSurfaceLightData* CI_ZkSceneMgr::FindFluidSurface(const TCHAR* Name)
{
    return FindByName(FluidSurfaces, Name, [](const FI_ZKFluidSurfaceLightData& E) { return E.Surface; });
}

FI_ZKPlanetLightData* CI_ZkSceneMgr::FindPlanet(const TCHAR* Name)
{
    return FindByName(Planets, Name, [](const FI_ZKPlanetLightData& E) { return E.Actor; });
}

FI_ZKZoneLightData* CI_ZkSceneMgr::FindZone(const TCHAR* Name)
{
    return FindByName(Zones, Name, [](const FI_ZKZoneLightData& E) { return E.Zone; });
}

void CI_ZkSceneMgr::UpdatePlanetLocation(INT Hour, INT Minute, INT Second)
{
    for (FI_ZKPlanetLightData& Planet : Planets)
        if (Planet.Actor)
            Planet.Actor->UpdateLocation(Hour, Minute, Second);
}

void CI_ZkSceneMgr::ClearLightLists()
{
    for (FI_ZKTerrainLightData& Terrain : Terrains)
        Terrain.Clear();
    Terrains.Empty();
    SkyModifiers.Empty();
    FluidSurfaces.Empty();
    Planets.Empty();
    Zones.Empty();
}

// Nothing of the light lists is filled by the light data itself: each level
// load lists its lit actors here and reads their slot files at once.
void CI_ZkSceneMgr::LoadLevelLights(ULevel* Level)
{
    guard(CI_ZkSceneMgr::LoadLevelLights);
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
    {
        if (auto* Terrain = Cast<ATerrainInfo>(Actor))
            Terrains(Terrains.Add()).Terrain = Terrain;
        else if (auto* Surface = Cast<AFluidSurfaceInfo>(Actor))
            FluidSurfaces(FluidSurfaces.Add()).Surface = Surface;
        else if (auto* Body = Cast<AZkBasePlanet>(Actor))
        {
            FI_ZKPlanetLightData& Planet = Planets(Planets.Add());
            Planet.Actor = Body;
            Planet.Kind = PlanetKind(Body);
        }
        else if (auto* Zone = Cast<AZoneInfo>(Actor))
            Zones(Zones.Add()).Zone = Zone;
    }
    Load_1800VLM();
    if (GGameEngine)
        OnGameMinute(GGameEngine->ClockHour, GGameEngine->ClockMinute);
    unguard;
}

// The level is relit once a game minute; the static meshes are recoloured
// by the renderer when next drawn, and the sky bodies that have light data
// move along their arcs.
void CI_ZkSceneMgr::OnGameMinute(INT Hour, INT Minute)
{
    ULevel* Level = ZkGame::Level();
    if (Level)
        for (AActor* Actor : Level->Actors)
            if (Actor && Actor->StaticMeshInstance)
                Actor->StaticMeshInstance->ZKRelightPending = 1;
    SetLightDataChange(1);
    for (FI_ZKPlanetLightData& Planet : Planets)
        if (Planet.Actor && Planet.bLocated)
            Planet.Actor->UpdateLocation(Hour, Minute, 0);
    ChangeLevelLightData(Hour, Minute);
}
