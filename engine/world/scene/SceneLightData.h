// The time-of-day light data of a level: the per-actor elements the scene
// manager lists (by the actor's object name), the light-data folder and the
// two light-data files: the vertex light map (one capture a file, kept per
// slot for blending) and the level light file (one capture applied to the
// level's actors at once).
#pragma once

#include "Core.h"
#include "world/scene/DaySections.h"

class AFluidSurfaceInfo;
class ATerrainInfo;
class AZkBasePlanet;
class AZoneInfo;
class ULevel;

// A terrain's vertex colours of every loaded slot, one run a slot, each in
// the terrain's vertex order.
struct FI_ZKTerrainLightData
{
    ATerrainInfo* Terrain = nullptr;
    INT SlotStart[DAY_SLOTS] = {-1, -1, -1, -1, -1, -1};
    TArray<FColor> Colours;

    void Clear();
};

// A fluid surface's vertex colour per slot (kept only: no blend applies it).
struct FI_ZKFluidSurfaceLightData
{
    AFluidSurfaceInfo* Surface = nullptr;
    DWORD Colours[DAY_SLOTS] = {};
};

// One sky body's light data, per capture slot.
struct FI_ZKPlanetLightData
{
    enum
    {
        SLOTS = DAY_SLOTS,
        DAY_BODY = 1,
        NIGHT_BODY = 2,
    };
    INT Kind = 0;
    AZkBasePlanet* Actor = nullptr;
    FVector Locations[SLOTS];
    // Kept only: no blend applies it.
    FLOAT DrawScales[SLOTS] = {};
    // The colours are used only while this is set.
    BYTE bColours = 0;
    FColor Colours[SLOTS];
    FVector ArcCentre;
    FLOAT ArcRadius = 0.f;
    // A slot file gave the body its places: only then does the game minute
    // move it along its arc.
    BYTE bLocated = 0;
};

// A zone's ambient light and distance fog per slot.
struct FI_ZKZoneLightData
{
    AZoneInfo* Zone = nullptr;
    FVector AmbientVector[DAY_SLOTS];
    BYTE AmbientBrightness[DAY_SLOTS] = {};
    BYTE AmbientHue[DAY_SLOTS] = {};
    BYTE AmbientSaturation[DAY_SLOTS] = {};
    FColor FogColour[DAY_SLOTS];
    FLOAT FogStart[DAY_SLOTS] = {};
    FLOAT FogEnd[DAY_SLOTS] = {};
    FLOAT FogThird[DAY_SLOTS] = {};
    FLOAT FogFourth[DAY_SLOTS] = {};
    FLOAT FogBlendTime[DAY_SLOTS] = {};
};

// The blocks of the two files, by their flag bit.
enum ELightDataBlock : DWORD
{
    LDB_Terrains = 0x1,
    LDB_StaticMeshes = 0x4,
    LDB_FluidSurfaces = 0x8,
    LDB_SkyBodies = 0x10,
    LDB_Zones = 0x20,
    LDB_Lights = 0x40,
    // What each writer writes.
    LDB_VertexLightMap = LDB_Terrains | LDB_StaticMeshes | LDB_FluidSurfaces | LDB_SkyBodies | LDB_Zones,
    LDB_LevelLight = LDB_Terrains | LDB_StaticMeshes | LDB_FluidSurfaces | LDB_Zones | LDB_Lights,
};
enum
{
    LIGHT_NAME_BYTES = 32,
};

// The light-data folder: the base directory's parent and "Data\ZKLightData"
// (no trailing separator), as ANSI text into Out of OutSize bytes.
ENGINE_API void GetXQ_LightDataDir(char* Out, size_t OutSize = 256);

// The vertex light map of the level (every block), into the light-data
// folder under Path's base name and ".vlm".
ENGINE_API void ZK_SaveLevelLightData(ULevel* Level, const TCHAR* Path);
// The level light file at exactly Path: written from the level, and read
// back onto it (stopping at the first record that does not fit the level).
ENGINE_API void XQ_SaveLevelLightData(ULevel* Level, const TCHAR* Path);
ENGINE_API void XQ_LoadLevelLightData(ULevel* Level, const TCHAR* Path);
