// The bytes of the event data's other files, built from their documented
// layouts for the sample installation and the tests' fixtures: the map
// blocks ("Block_Client.dat"), the texts and talks ("Talk1.dat",
// "Talk2.dat", "Str1.dat", "StrAll.dat") and the NPC layouts with their
// records ("NPC_*.dat", "ZEV_K9.dat"). Records are given field by field (no
// client record type is used), so a layout fault in a reader shows against
// these bytes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZkEventFiles
{
// --- map blocks ---
// A 29-byte block record.
struct FBlock
{
    std::uint32_t ID = 0;
    std::int32_t EventIndex = -1; // negative: no event
    std::uint8_t Floor = 0;
    std::uint8_t EffectScale = 0; // hundredths; 0: no event
    std::uint8_t Kind = 0;
    std::uint16_t TextID = 0;
    std::uint16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint16_t Region = 0;
    std::uint8_t ConditionCode = 0; // 0: triggers on entering
    std::int16_t ConditionValue = 0;
};
// A map entry: its number and its blocks (at most 255).
struct FBlockMap
{
    std::uint16_t MapNo = 0;
    std::vector<FBlock> Blocks;
};
// The version word, the map count (Count, or the entries' own when
// negative) and the entries.
std::string BlocksFile(const std::vector<FBlockMap>& Maps, std::uint16_t Version = 1, int Count = -1);

// --- texts and talks ---
// The four text files over one run of Big5 units: strings by ID and talks
// of sentences by speaker kind.
class FTextFiles
{
public:
    // Appends the bytes as units (an odd length gets a zero byte) and
    // returns the run: its first unit (from 1) and its length in units.
    std::pair<std::int32_t, std::uint8_t> AddRun(const std::string& Big5);
    // A string entry of that ID over a new run.
    void AddString(std::int32_t ID, const std::string& Big5);
    // An entry whose text run is given as it is (start 0 or less: none).
    void AddEntry(std::int32_t ID, std::int32_t Start, std::uint8_t Units);
    // A talk: a head and its sentences, each (speaker kind, text); an empty
    // text gives a sentence without text.
    void AddTalk(std::uint32_t TalkNo, const std::vector<std::pair<std::uint8_t, std::string>>& Lines);
    // A head as it is (its first sentence position and count).
    void AddHead(std::int32_t First, std::uint8_t Count);

    std::string HeadsFile() const { return Heads; }
    std::string SentencesFile() const { return Sentences; }
    std::string EntriesFile() const { return Entries; }
    std::string UnitsFile() const { return Units; }
    // Writes the four files into Folder (made when missing).
    void Write(const std::string& Folder) const;

private:
    std::string Heads, Sentences, Entries, Units;
    std::int32_t SentenceCount = 0;
};

// --- NPC layouts ---
// "NPC_EventDat.dat": a 27-byte layout.
struct FLayout
{
    std::int32_t EventIndex = -1;
    std::uint32_t EventID = 0;
    std::uint8_t Kind = 1; // 1 single, 2 crowd, 3 roaming, 4 device
    std::int32_t RecordNo = 0;
};
// "NPC_SingleDat.dat": a 32-byte single NPC.
struct FSingle
{
    std::uint8_t TalkMode = 0;
    std::uint32_t CmnTalkNo = 0;
    std::uint32_t CmbtTalkNo = 0;
    std::uint16_t NpcNo = 0;
    std::uint16_t NameID = 0;
    std::uint8_t AttackKind = 0;
    std::uint8_t NpcMode = 0;
    std::uint16_t CollisionRadius = 0;
    std::uint8_t CollisionHeight = 0;
    std::uint16_t ModelScale = 0;
    std::uint16_t TitleID = 0;
};
// One of a crowd's five 9-byte member slots.
struct FCrowdMember
{
    std::uint16_t NpcNo = 0;
    std::int32_t SingleNo = 0;
    std::uint8_t AttackKind = 0;
    std::uint8_t NpcMode = 0;
};
// "NPC_CrowdDat.dat": a 47-byte crowd.
struct FCrowd
{
    std::uint16_t Head = 0;
    FCrowdMember Members[5];
};
// "NPC_RoamDat.dat": a 30-byte roaming NPC.
struct FRoam
{
    std::uint16_t NpcNo = 0;
    std::uint16_t NameID = 0;
    std::uint8_t AttackKind = 0;
    std::uint8_t NpcMode = 0;
    std::uint16_t CollisionRadius = 0;
    std::uint8_t CollisionHeight = 0;
    std::uint16_t ModelScale = 0;
};
// "NPC_DeviceDatClient.dat": a 47-byte scene device (its placement bytes,
// read by the device code, given whole).
struct FDevice
{
    std::uint16_t NpcNo = 0;
    std::uint8_t DynBlockID = 0;
    std::uint16_t NameID = 0;
    std::string Placement; // bytes 5 to 42, zero-padded to 38
    std::uint16_t CollisionRadius = 0;
    std::uint8_t CollisionHeight = 0;
    std::uint8_t NpcMode = 0;
};
// "ZEV_K9.dat": an 8-byte run of a scene's layouts.
struct FSceneRange
{
    std::uint32_t SceneNo = 0;
    std::uint16_t First = 0;
    std::uint16_t Count = 0;
};

std::string LayoutsFile(const std::vector<FLayout>& Records, std::uint16_t Version = 2);
std::string SinglesFile(const std::vector<FSingle>& Records, std::uint16_t Version = 2);
std::string CrowdsFile(const std::vector<FCrowd>& Records, std::uint16_t Version = 2);
std::string RoamsFile(const std::vector<FRoam>& Records, std::uint16_t Version = 2);
std::string DevicesFile(const std::vector<FDevice>& Records, std::uint16_t Version = 2);
std::string SceneRangesFile(const std::vector<FSceneRange>& Records);

// The six NPC files of an event folder.
struct FNpcFiles
{
    std::vector<FSingle> Singles;
    std::vector<FCrowd> Crowds;
    std::vector<FLayout> Layouts;
    std::vector<FRoam> Roams;
    std::vector<FDevice> Devices;
    std::vector<FSceneRange> Scenes;
    // Writes them into Folder (made when missing).
    void Write(const std::string& Folder) const;
};
} // namespace ZkEventFiles
