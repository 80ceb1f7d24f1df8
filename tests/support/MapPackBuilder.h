// Map packs for the map tests and the load benchmarks: the sample
// installation's pack writer (the entries and records of the documented
// layouts), and the installation's map data folder to write them into.
#pragma once

#include "MapPackWriter.h"

#include <string>

namespace ZkTest
{
using ZkMapPack::BuildDynamicObstacleEntry;
using ZkMapPack::BuildFloorRecord;
using ZkMapPack::BuildPack;
using ZkMapPack::BuildSceneEntry;
using ZkMapPack::BuildStaticObstacleEntry;
using ZkMapPack::FMapBits;
using ZkMapPack::FMapContact;
using ZkMapPack::FMapDynObstacle;
using ZkMapPack::FMapFloorSpec;
using ZkMapPack::FMapSceneSpec;
using ZkMapPack::PutDword;
using ZkMapPack::PutFloat;
using ZkMapPack::PutWord;

// The installation's map data folder, and a pack written into it.
std::string MapDataDir();
void WritePack(const char* FileName, const std::string& Bytes);
// Removes every pack from the map data folder.
void RemovePacks();
} // namespace ZkTest
