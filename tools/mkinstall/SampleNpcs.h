// The NPCs of the sample installation: a villager who walks and talks and a
// monster, their types, names, layouts and the villager's talk, with the
// meshes and variant skins they name in the content catalogue. The local
// server places them by the same definitions.
#pragma once

#include "InstallWriters.h"

#include "Core.h"

#include <string>

namespace ZkSampleNpcs
{
// NPC types (records of "NPC_CLIENT.DAT") and layouts ("NPC_EventDat.dat").
constexpr WORD VillagerType = 1;
constexpr WORD MonsterType = 2;
constexpr WORD VillagerLayout = 1;
constexpr WORD MonsterLayout = 2;
// The villager's common talk and its title's string.
constexpr DWORD VillagerTalk = 101;
constexpr WORD VillagerTitle = 201;

// Big5 texts.
inline const char* VillagerName()
{
    return "村民阿福";
}
inline const char* MonsterName()
{
    return "山賊";
}
inline const char* VillagerTitleText()
{
    return "雜貨商人";
}
inline const char* VillagerLine(int i)
{
    return i == 0 ? "今天天氣真好。" : "客官，要買點什麼嗎？";
}
} // namespace ZkSampleNpcs

// Data/: "NPC_CLIENT.DAT", "NPC_NAME_Clinet.DAT" and the event data's NPC
// and text files of "EventData/".
void WriteNpcData(const fs::path& Data);
// The content catalogue's lines of the NPCs' meshes and skins.
std::string SampleNpcContent();
