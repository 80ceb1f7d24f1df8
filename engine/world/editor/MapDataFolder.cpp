// The map data folder and the names of the files in it.
#include <cstring>

#include "InfoActors.h"
#include "world/editor/MapDataFiles.h"
#include "world/editor/MapFileIO.h"

namespace
{
// A name that would leave the folder: a separator, a drive colon or "..".
bool LeavesFolder(const std::string& File)
{
    return File.empty() || File.find_first_of("\\/:") != std::string::npos ||
           File.find("..") != std::string::npos;
}

std::string Ansi(const TCHAR* Text)
{
    ANSICHAR Buffer[512] = {};
    winToANSI(Buffer, Text, sizeof(Buffer));
    return Buffer;
}
} // namespace

void GetZKMapDataDir(char* Out)
{
    ANSICHAR Base[256] = {};
    winToANSI(Base, appBaseDir(), sizeof(Base));
    std::strcpy(Out, Base);
    std::strcat(Out, "Data\\MapData");
}

bool ZKMapDataFilePath(const std::string& File, std::string& Out)
{
    Out.clear();
    if (LeavesFolder(File))
        return false;
    char Dir[512];
    GetZKMapDataDir(Dir);
    Out = std::string(Dir) + "\\" + File;
    return true;
}

bool ZKMapDataFileOf(const std::string& MapBase, const ATerrainInfo* Terrain, std::string& Out)
{
    Out.clear();
    return Terrain && ZKMapDataFilePath(MapBase + "-" + Ansi(Terrain->GetName()) + ".mgd", Out);
}

std::string ZKSceneFileOf(DWORD SceneNo)
{
    std::string Path;
    ZKMapDataFilePath(std::to_string(SceneNo) + ".dyo", Path);
    return Path;
}

bool SaveZKMapLinkFile(const char* Path, const ATerrainInfo* First)
{
    guard(SaveZKMapLinkFile);
    FZKMapLinkFile Link{};
    Link.Mark = ZKMAP_LinkFileMark;
    const TCHAR* Name = First ? First->GetName() : TEXT("");
    for (int i = 0; Name[i] && i < ZKMAP_LinkNameUnits - 1; i++)
        Link.Name[i] = static_cast<WORD>(Name[i]);
    FILE* File = appFopen(Path, "wb");
    if (!File)
        return false;
    FMapFileWriter Out(File);
    Out.Put(Link);
    // A file that could not be written whole is a failed save too.
    return std::fclose(File) == 0 && Out.Ok();
    unguard;
}
