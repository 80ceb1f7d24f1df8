// Each terrain's map data file: the first terrain of a manager saves the
// manager's data, every other terrain of it a link file naming the first;
// the level-wide loader follows the links so that the terrains share one
// manager again.
#include <cstdio>

#include "InfoActors.h"
#include "Level.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/MapDataFiles.h"
#include "world/editor/MapFileIO.h"
#include "world/editor/TerrainMapData.h"

namespace
{
std::string AnsiOf(const FString& Text)
{
    ANSICHAR Buffer[512] = {};
    winToANSI(Buffer, *Text, sizeof(Buffer));
    return Buffer;
}

bool FileExists(const std::string& Path)
{
    FILE* File = appFopen(Path.c_str(), "rb");
    if (File)
        std::fclose(File);
    return File != nullptr;
}

// A new manager for the terrain, loaded from its file; none when loading
// fails.
void LoadNewManager(ATerrainInfo* Terrain, const std::string& Path)
{
    Terrain->MapDataManager = new CI_ZKMapDataManager(Terrain);
    if (!Terrain->MapDataManager->Load(Terrain, Path.c_str()))
    {
        delete Terrain->MapDataManager;
        Terrain->MapDataManager = nullptr;
    }
}

// The first word of a file and, for a link file, the name it links to.
// False when the file cannot be opened.
bool ReadFirstWord(const std::string& Path, DWORD& Word, FString& LinkedName)
{
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
        return false;
    FMapFileReader In(File);
    FZKMapLinkFile Link{};
    Word = In.Get(Link.Mark) ? Link.Mark : 0;
    // A short name reads as far as it goes; the last unit always ends it.
    std::fread(Link.Name, sizeof(WORD), ZKMAP_LinkNameUnits - 1, File);
    std::fclose(File);
    TCHAR Name[ZKMAP_LinkNameUnits] = {};
    for (int i = 0; i < ZKMAP_LinkNameUnits; i++)
        Name[i] = static_cast<TCHAR>(Link.Name[i]);
    LinkedName = Name;
    return true;
}

// Terrain T's file links to the terrain named Name: that terrain's manager
// (loaded from its own file when it has none yet) becomes T's too. False
// when a linked terrain without a manager has no file: the load stops.
bool FollowLink(ATerrainInfo* T, const FString& Name, const std::vector<ATerrainInfo*>& Terrains,
                const std::string& Prefix)
{
    for (ATerrainInfo* F : Terrains)
    {
        if (appStricmp(F->GetName(), *Name) != 0)
            continue;
        if (!F->MapDataManager)
        {
            std::string Path;
            if (!ZKMapDataFileOf(Prefix, F, Path) || !FileExists(Path))
                return false;
            LoadNewManager(F, Path);
        }
        T->MapDataManager = F->MapDataManager;
        if (CI_ZKMapDataManager* Manager = T->MapDataManager)
        {
            Manager->AddTerrainInfo(F);
            Manager->AddTerrainInfo(T);
        }
    }
    return true;
}
} // namespace

bool ATerrainInfo::SaveZKMapData()
{
    guard(ATerrainInfo::SaveZKMapData);
    if (!MapDataManager)
        return false;
    std::string Path;
    if (!ZKMapDataFileOf(AnsiOf(appFileName(GTerrainTools.GetMapFilename())), this, Path))
        return false;
    if (MapDataManager->GetTerrainInfoIdx(this) <= 0)
        return MapDataManager->Save(Path.c_str());
    return SaveZKMapLinkFile(Path.c_str(), MapDataManager->GetTerrainInfo(0));
    unguard;
}

void ATerrainInfo::LoadZKMapData()
{
    guard(ATerrainInfo::LoadZKMapData);
    std::string Path;
    const bool bNamed = ZKMapDataFileOf(AnsiOf(appFileName(GTerrainTools.GetMapFilename())), this, Path);
    if (!bNamed || !FileExists(Path))
    {
        DeleteMapDataManager(XLevel, MapDataManager);
        MapDataManager = nullptr;
        return;
    }
    if (!MapDataManager)
        MapDataManager = new CI_ZKMapDataManager(this);
    if (!MapDataManager->Load(this, Path.c_str()))
    {
        DeleteMapDataManager(XLevel, MapDataManager);
        MapDataManager = nullptr;
    }
    unguard;
}

void LoadZKMapData(const ULevel* Level, const TCHAR* MapPath)
{
    guard(LoadZKMapData);
    if (!Level || Level->Actors.Num() == 0)
        return;
    // The map's base name: a file name, whichever slash its folders use.
    const std::string Prefix = AnsiOf(appFileName(MapPath));
    const std::vector<ATerrainInfo*> Terrains = GetLevelTerrains(Level);
    if (Terrains.empty())
        return;
    for (ATerrainInfo* Terrain : Terrains)
        DeleteMapDataManager(Level, Terrain->MapDataManager);

    std::string Path;
    if (Terrains.size() == 1)
    {
        if (ZKMapDataFileOf(Prefix, Terrains[0], Path) && FileExists(Path))
            LoadNewManager(Terrains[0], Path);
        return;
    }
    for (ATerrainInfo* T : Terrains)
    {
        DWORD Word = 0;
        FString Linked;
        if (!ZKMapDataFileOf(Prefix, T, Path) || !ReadFirstWord(Path, Word, Linked))
            continue;
        if (Word == ZKMAP_LinkFileMark)
        {
            if (!FollowLink(T, Linked, Terrains, Prefix))
                return;
        }
        // A first terrain that a link before it has loaded already keeps
        // that manager: a second one would leave the linking terrain apart.
        else if (!T->MapDataManager)
            LoadNewManager(T, Path);
    }
    unguard;
}
