/*
 * Locates the map data folder under the program's base directory, and writes packs there or clears
 * them away.
 */
#include "MapPackBuilder.h"

#include <filesystem>

#include "TestEnv.h"

namespace ZkTest
{
std::string MapDataDir()
{
    std::string Base;
    for (const TCHAR* P = appBaseDir(); *P; P++)
        Base += static_cast<char>(*P);
    return Base + "Data/MapData";
}

void WritePack(const char* FileName, const std::string& Bytes)
{
    WriteFile(MapDataDir() + "/" + FileName, Bytes);
}

void RemovePacks()
{
    // Removes the folder itself too; with the error code, a failure does not throw.
    std::error_code Ignored;
    std::filesystem::remove_all(MapDataDir(), Ignored);
}
} // namespace ZkTest
