// The scenes: their map packs (where the client's map data manager opens
// them, System/Data/MapData), built by the map editor from the scenes'
// plans (EditorScenes.cpp), their records of "SceneAttr.dat" and the NPC
// map hints of "EventData/EventMark.dat". The levels are in the content
// catalogue (ContentCatalogue.cpp).
//
// Scene 1201, "洛陽城郊": 512 x 512 cells of open ground from (-4096, -4096),
// flat but for a hill in its north-east corner, with four blocks, one
// switchable gate and a north-south wall (cells x 254..257) whose only gap is
// at cells y 248..263. Behind the gap a comb (x 258..289, y 244..268) with
// three teeth makes the way east wind. A closed ring of blocked cells (x
// 60..80, y 420..440) encloses free ground that no route can reach: its
// middle cell (70, 430) is at world (-2968, 2792), grid offset (1128, 6888).
//
// Scene 1202, "渭水橋": 128 x 128 flat cells from (-1024, -1024), cut from
// north to south by a river (blocked cells x 52..60); one floor, a bridge of
// 33 x 8 cells rising to 128 units, crosses it and touches the terrain
// through contacts at each end (terrain cells x 40 and 71..72, y 48..55).
#include "BinaryWriter.h"
#include "EditorScenes.h"
#include "InstallWriters.h"
#include "SampleScenes.h"

#include "world/SceneAttrRecord.h"
#include "world/SceneMapRecords.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace SceneFilesLocal
{
using namespace ZkSampleScenes;

void CopyText(char* Field, std::size_t Width, const char* Text)
{
    std::memset(Field, 0, Width);
    std::memcpy(Field, Text, std::min(std::strlen(Text), Width));
}

SceneAttrRecord SceneRecord(const FSampleScene& Scene)
{
    SceneAttrRecord R{};
    R.ID = Scene.SceneNo;
    CopyText(R.Name, sizeof(R.Name) - 1, Scene.Name);
    R.RealSceneNo = Scene.SceneNo;
    CopyText(R.MapFile, sizeof(R.MapFile), Scene.MapFile);
    CopyText(R.MapTexture, sizeof(R.MapTexture), Scene.MapTexture);
    R.MapTextureWidth = R.MapTextureHeight = Scene.TextureSize;
    R.MapWorldWidth = R.MapWorldHeight = Scene.WorldSize;
    for (int i = 0; i < 5; i++)
        CopyText(R.MapMusic[i], sizeof(R.MapMusic[i]), Scene.Music[i]);
    CopyText(R.EnvMusic, sizeof(R.EnvMusic), Scene.EnvMusic);
    R.FightMusic = Scene.FightMusic;
    return R;
}

// The strongholds' scene: a name and its own number, no map or music.
SceneAttrRecord StrongholdRecord()
{
    SceneAttrRecord R{};
    R.ID = StrongholdScene;
    CopyText(R.Name, sizeof(R.Name) - 1, StrongholdSceneName);
    R.RealSceneNo = StrongholdScene;
    return R;
}

// In ascending scene numbers.
std::string SceneAttrFile()
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Scenes().size() + 1));
    Out.Record(StrongholdRecord());
    for (const FSampleScene& Scene : Scenes())
        Out.Record(SceneRecord(Scene));
    return Out.Data();
}

// A hint of the world map: an NPC of the scene at a point of the map page.
struct FSampleHint
{
    WORD SceneNo, X, Y;
    BYTE Kind;
    WORD NpcID;
};
const FSampleHint Hints[] = {
    {FieldScene, 120, 200, 1, 101},
    {FieldScene, 300, 260, 7, 102},
    {FieldScene, 420, 90, 55, 103}, // listed only with the server's flag
    {BridgeScene, 60, 140, 1, 201},
};

std::string EventMarkFile()
{
    std::vector<_ZK_NPCMapHintIndex> Index;
    for (WORD i = 0; i < std::size(Hints); i++)
        if (Index.empty() || Index.back().SceneNo != Hints[i].SceneNo)
            Index.push_back({Hints[i].SceneNo, i, 1});
        else
            Index.back().Count++;
    FBinaryWriter Out;
    Out.U16(static_cast<std::uint16_t>(Index.size()));
    for (const _ZK_NPCMapHintIndex& Entry : Index)
        Out.Record(Entry);
    Out.U16(0);
    for (const FSampleHint& H : Hints)
    {
        FZkNPCMapHintRecord R{};
        R.X = H.X, R.Y = H.Y, R.Kind = H.Kind, R.NpcID = H.NpcID;
        Out.Record(R);
    }
    return Out.Data();
}

// Packs name a scene's entries by its number in decimal.
std::string EntryName(WORD SceneNo)
{
    return std::to_string(SceneNo);
}

// The packs from the map editor's data of each scene; only the field has
// static and dynamic obstacles of its own.
void WriteMapPacks(const fs::path& Target)
{
    using namespace ZkMapPack;
    const fs::path Scratch = Target / "MapEditor";
    const FMapSceneSpec Field = BuildGroundInEditor(FieldScene, Scenes()[0].MapFile, FieldPlan(), Scratch);
    const FMapSceneSpec Bridge = BuildGroundInEditor(BridgeScene, Scenes()[1].MapFile, BridgePlan(), Scratch);
    fs::remove_all(Scratch);
    const fs::path MapData = Target / "System" / "Data" / "MapData";
    WriteWholeFile(MapData / "CLI_ZKMAP.cli", BuildPack({{EntryName(FieldScene), BuildSceneEntry(Field)},
                                                         {EntryName(BridgeScene), BuildSceneEntry(Bridge)}}));
    WriteWholeFile(MapData / "MapObstacle.mos",
                   BuildPack({{EntryName(FieldScene), BuildStaticObstacleEntry(Field.Obstacles)}}));
    WriteWholeFile(MapData / "MapDynObstacle.mdo",
                   BuildPack({{EntryName(FieldScene), BuildDynamicObstacleEntry(Field.DynObstacles)}}));
}
} // namespace SceneFilesLocal

void WriteScenes(const fs::path& Target)
{
    SceneFilesLocal::WriteMapPacks(Target);
    WriteWholeFile(Target / "Data" / "SceneAttr.dat", SceneFilesLocal::SceneAttrFile());
    WriteWholeFile(Target / "Data" / "EventData" / "EventMark.dat", SceneFilesLocal::EventMarkFile());
}
