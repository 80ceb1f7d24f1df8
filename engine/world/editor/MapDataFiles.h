// The editor's map data files: where they live, how they are named, what
// their first words say, and the level-wide loader. A terrain's map data
// file (".mgd") holds its manager's grids, obstacles, properties and floors;
// a terrain merged into another's manager gets a link file naming that
// terrain instead. The scene's switchable obstacles live in the scene file
// (".dyo") named after the scene number.
#pragma once

#include "Core.h"

#include <string>

class ULevel;
class ATerrainInfo;

// The blocks of a map data file, by flag; they follow the header in this
// order. The dynamic-obstacle flag only says that the scene file exists.
enum EZKMapDataBlock : DWORD
{
    ZKMAP_Heights = 1,
    ZKMAP_Obstacles = 2,
    ZKMAP_Properties = 4,
    ZKMAP_Floors = 8,
    ZKMAP_DynamicObstacles = 0x10,
};

// The first word of a link file (no map data file starts with it), and the
// units of the first terrain's name that follow it.
constexpr DWORD ZKMAP_LinkFileMark = 0x80000000u;
constexpr int ZKMAP_LinkNameUnits = 256;

// The largest width and height of a manager's rectangle, in units: grid
// offsets travel as 16-bit values, and a merge beyond it is refused.
constexpr INT ZKMAP_MaxExtent = 65535;

#pragma pack(push, 1)
struct FZKMapDataHeader
{
    DWORD Flags;
    DWORD SceneNo;
    FLOAT StartX, StartY, EndX, EndY;
};
struct FZKMapLinkFile
{
    DWORD Mark;
    WORD Name[ZKMAP_LinkNameUnits];
};
#pragma pack(pop)
static_assert(sizeof(FZKMapDataHeader) == 24);
static_assert(sizeof(FZKMapLinkFile) == 516);

// Writes into Out (at least 256 bytes) the engine's base folder (8-bit, at
// most 255 characters) followed by "Data\MapData".
ENGINE_API void GetZKMapDataDir(char* Out);

// The map data folder, a backslash and File. File names built from map and
// terrain names must stay inside the folder: false (Out empty) when one of
// them holds a path separator, a drive colon or "..".
ENGINE_API bool ZKMapDataFilePath(const std::string& File, std::string& Out);
// The map data file of a terrain for a map base name: "<base>-<terrain>.mgd".
ENGINE_API bool ZKMapDataFileOf(const std::string& MapBase, const ATerrainInfo* Terrain, std::string& Out);
// The scene file of a scene number: "<scene>.dyo".
ENGINE_API std::string ZKSceneFileOf(DWORD SceneNo);

// Writes a link file naming First; false when it cannot be created.
ENGINE_API bool SaveZKMapLinkFile(const char* Path, const ATerrainInfo* First);

// Loads the map data of every terrain of a level from the files of the map
// at MapPath, following link files. For the editor; nothing in the client
// calls it.
ENGINE_API void LoadZKMapData(const ULevel* Level, const TCHAR* MapPath);
