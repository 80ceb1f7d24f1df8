// fuzz_write_seeds <corpus folder>: the seed corpora of the fuzz targets,
// small valid inputs written by the writers the project already has: the
// sample installation's (its data tables, EventMark.dat and ini files, from
// tools/mkinstall), the tests' map pack builder, the bitmap layout and the
// local server's messages. Each seed is
// <corpus folder>/<target>/seed-<decoder>[-<n>]; what the run writes
// replaces the seeds of the same name and leaves the reproducers alone.
#include "DecoderFamily.h"
#include "FuzzInstall.h"
#include "LightSeeds.h"
#include "ReceiveSeeds.h"

#include "EventPlotWriters.h"
#include "InstallWriters.h"
#include "SampleNpcs.h"
#include "EditorFloorRecord.h"
#include "MapDataFile.h"
#include "MapObjDataFile.h"
#include "MapPackBuilder.h"

#include "data/TableCatalog.h"
#include "game/hooks/ImageHelpers.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
fs::path GCorpus;
fs::path GSample; // the sample installation the writers write

std::string ReadWhole(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// Writes <corpus>/<target>/seed-<name>[-<n>] holding Bytes as they are.
void RawSeed(const char* Target, const std::string& Name, const std::string& Bytes, int Number = 0)
{
    const fs::path Dir = GCorpus / Target;
    fs::create_directories(Dir);
    std::string File = "seed-" + Name + (Number ? "-" + std::to_string(Number) : "");
    for (char& C : File)
        if (C == '/' || C == '\\' || C == ' ')
            C = '_';
    std::ofstream(Dir / File, std::ios::binary | std::ios::trunc) << Bytes;
}

// A seed of a decoder family's target: the decoder's name, then its input.
void Seed(const char* Target, const std::string& Decoder, const std::string& Bytes, int Number = 0)
{
    RawSeed(Target, Decoder, ZkFuzz::FDecoderFamily::Input(Decoder, Bytes), Number);
}

void WriteSampleInstallation()
{
    GSample = ZkFuzz::InstallRoot() + "/sample";
    fs::create_directories(GSample / "System");
    fs::create_directories(GSample / "Data");
    WriteMainIni(GSample / "System", FInstallOptions());
    WriteUserIni(GSample / "System");
    WriteUserSettingIni(GSample / "System");
    WriteServerIni(GSample / "Data", FInstallOptions().ServerAddress);
    WriteVersionInfo(GSample / "Data");
    WriteDataTables(GSample / "Data");
    WriteItemFiles(GSample / "Data");
    WriteTreasureFiles(GSample / "Data");
    WriteCombatFiles(GSample / "Data");
    WriteUiDataFiles(GSample / "Data");
    WriteGuideFiles(GSample / "Data");
    WriteScenes(GSample);
    WriteNpcData(GSample / "Data");
}

// A table file of one zero record with ID 1, for the tables the sample
// installation does not write.
std::string OneRecordTable(size_t RecordBytes)
{
    std::string Bytes("\0\0\1\0", 4);
    std::string Record(RecordBytes, '\0');
    Record[0] = 1;
    return Bytes + Record;
}

void TableSeeds(){
#define ZK_SEED_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    {                                                                                                        \
        const fs::path Sample = GSample / "Data" / File;                                                     \
        Seed("tables", File, fs::exists(Sample) ? ReadWhole(Sample) : OneRecordTable(Bytes));                \
    }
    ZK_DATA_TABLES(ZK_SEED_TABLE)
#undef ZK_SEED_TABLE
}

// A scene of 8 x 8 cells with every block: heights that rise along X, a
// blocked cell, block 4, a floor of 4 x 4 vertices touching the terrain at
// two corners, and two switchable obstacles.
ZkTest::FMapSceneSpec FullScene()
{
    auto Scene = ZkTest::FMapSceneSpec::Grid(0.f, 0.f, 8, 8, [](int i, int) { return i * 4; });
    Scene.Obstacles.Block(5, 5);
    Scene.bBlock4 = true;
    Scene.Block4 = {1, 2, 3};
    Scene.bFloors = true;
    auto Floor = ZkTest::FMapFloorSpec::Flat(1, 2, 2, 4, 4, 40);
    Floor.Contacts = {{1, 1, 0, 0, 0, 2, 2}, {1, 1, 0, 3, 3, 5, 5}};
    Scene.Floors = {Floor};
    Scene.bDynObstacles = true;
    Scene.DynObstacles = {{1, 1, 1, 1, 2, 2}, {2, 1, 6, 0, 7, 1}};
    return Scene;
}

// The map packs' seeds, small ones from the tests' pack builder: scene
// entries (every block; the bare grid; the header alone), a static and a
// dynamic obstacle entry, and whole packs of them.
void MapSeeds()
{
    using namespace ZkTest;
    FMapSceneSpec Header;
    Header.EndX = Header.EndY = 64.f;
    const std::string Scenes[] = {
        BuildSceneEntry(FullScene()),
        BuildSceneEntry(FMapSceneSpec::Grid(-64.f, 32.f, 4, 4, [](int, int j) { return -j; })),
        BuildSceneEntry(Header)};
    FMapBits Static(8, 8);
    Static.BlockRect(2, 2, 3, 4);
    const std::string StaticEntry = BuildStaticObstacleEntry(Static);
    const std::string DynamicEntry = BuildDynamicObstacleEntry({{1, 1, 0, 0, 1, 1}, {3, 2, 4, 4, 6, 5}});
    int Number = 0;
    for (const std::string& Scene : Scenes)
        Seed("maps", "scene", Scene, ++Number);
    Seed("maps", "static", StaticEntry, 1);
    Seed("maps", "dynamic", DynamicEntry, 1);
    // An editor scene file has the bytes of a dynamic-obstacle entry.
    Seed("maps", "editordyo", DynamicEntry, 1);
    Seed("maps", "editordyo", BuildDynamicObstacleEntry({{4, 4, 0, 0, 2, 1}, {5, 4, 3, 3, 40, 40}}), 2);
    Seed("maps", "pack", BuildPack({{"100", Scenes[0]}, {"0120", Scenes[1]}, {"101", Scenes[2]}}), 1);
    Seed("maps", "pack", BuildPack({{"100", StaticEntry}}), 2);
    Seed("maps", "pack", BuildPack({{"100", DynamicEntry}, {"7", DynamicEntry}}), 3);
    FEditorFloorRecord Floor = FEditorFloorRecord::Flat(2, 3, 4, 5, 4, 12.f);
    Floor.Obstacles[5] = 1;
    Floor.Contacts = {{1, 2, 0, 1, 1, 4, 5}, {2, 2, 3, 0, 2, 1, 1}};
    Seed("maps", "editorfloor", Floor.Bytes(), 1);
    Seed("maps", "editorfloor", FEditorFloorRecord().Bytes(), 2);
    FMapObjDataFile ObjData;
    ObjData.AX = 0, ObjData.AY = 0, ObjData.BX = 40, ObjData.BY = 20;
    ObjData.Heights = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ObjData.Obstacles = {0, 1, 0, 1, 0, 1};
    Seed("maps", "mapobjdata", ObjData.Bytes(), 1);
    ObjData.Obstacles.resize(2);
    Seed("maps", "mapobjdata", ObjData.Bytes(), 2);
    FMapDataFile MapData = FMapDataFile::Fresh(100, 0, 0, 100, 60, 4.f);
    MapData.Obstacles[2] = 1;
    MapData.Properties[0] = 3;
    MapData.Flags |= 8;
    MapData.Floors = {Floor.Bytes()};
    Seed("maps", "mapdata", MapData.Bytes(), 1);
    Seed("maps", "mapdata", FMapDataFile::Fresh(0, -40, -40, 20, 20).Bytes(), 2);
    Seed("maps", "terrainfile", MapLinkFileBytes(u"TerrainA"), 1);
    Seed("maps", "terrainfile", FMapDataFile::Fresh(100, 64, 0, 128, 64).Bytes(), 2);
}

// A 24-bit bitmap of 3 x 2 pixels, bottom-up, or top-down with a negative
// height.
std::string Bitmap(bool bTopDown)
{
    const INT Width = 3, Height = 2, Stride = (Width * 3 + 3) & ~3;
    FBmpFileHeader File{};
    File.Type = 0x4D42;
    File.PixelOffset = sizeof(FBmpFileHeader) + sizeof(FBmpInfoHeader);
    File.FileSize = File.PixelOffset + Stride * Height;
    FBmpInfoHeader Info{};
    Info.HeaderSize = sizeof(Info);
    Info.Width = Width;
    Info.Height = bTopDown ? -Height : Height;
    Info.Planes = 1;
    Info.BitCount = 24;
    std::string Bytes(reinterpret_cast<const char*>(&File), sizeof(File));
    Bytes.append(reinterpret_cast<const char*>(&Info), sizeof(Info));
    for (INT i = 0; i < Stride * Height; i++)
        Bytes += static_cast<char>(i * 37);
    return Bytes;
}

// The plot books' files from their writers: a placeholder and two books of
// one plot ID, a cut step file, the 300-count share list.
void PlotSeeds()
{
    using namespace ZkEventFiles;
    Seed(
        "files", "Plot_DBook.dat",
        PlotBooksFile({{}, {7, "T", "S", 1, 10, 2, 3, 4, 5, 1, 2}, {7, "twin", "", 0, 0, 0, 0, 0, 0, 0, 0}}));
    Seed("files", "Plot_DStep.dat", PlotStepsFile({{}, {"H", 3, 1, "K"}, {"H2", 4, 2, "K2"}}));
    Seed("files", "Plot_DStep.dat", PlotStepsFile({{}, {"H", 3, 1, "K"}}, 300), 2);
    Seed("files", "Plot_DNPC.dat", PlotSearchNPCsFile({{7, 1, {{"N", 5, 6}, {"M", 7, 8}}}}));
    Seed("files", "Plot_DPrize.dat", PlotPrizesFile({{9, "P"}, {9, "Q"}}));
    Seed("files", "ShareEvent.dat", ShareEventFile({{1, 7}, {2, 8}}));
    Seed("files", "ShareEvent.dat", ShareEventFile({{1, 7}, {2, 8}}, 300), 2);
    Seed("files", "ResetFB.dat", ResetFBFile({100, 200, 300}));
}

void FileSeeds()
{
    Seed("files", "EventMark.dat", ReadWhole(GSample / "Data" / "EventData" / "EventMark.dat"));
    Seed("files", "ScenePath.dat", ReadWhole(GSample / "Data" / "ScenePath.dat"));
    Seed("files", "Tz_Book.dat", ReadWhole(GSample / "Data" / "Tz_Book.dat"));
    for (const char* File : {"Bonus.dat", "Mission.DAT", "RQGleaf.dat", "UIPos.dat", "SuitTheme2.dat",
                             "npcteacher.dat", "Trainer.dat"})
        Seed("files", File, ReadWhole(GSample / "Data" / File));
    Seed("files", "RookieGuide", ReadWhole(GSample / "Data" / "RandomTips.dat"));
    Seed("files", "RookieGuideLesson.dat", ReadWhole(GSample / "Data" / "RookieGuideLesson.dat"));
    Seed("files", "NCLF", std::string("\x03\x00\x02\x00\x01\x00\x07\x00", 8));
    for (const char* File : {"Object.dat", "ItemEff.dat", "ItemInfo.dat"})
        Seed("files", File, ReadWhole(GSample / "Data" / File));
    for (const char* File : {"NPC_CLIENT.DAT", "NPC_NAME_Clinet.DAT"})
        Seed("files", File, ReadWhole(GSample / "Data" / File));
    for (const char* File :
         {"NPC_SingleDat.dat", "NPC_CrowdDat.dat", "NPC_EventDat.dat", "NPC_RoamDat.dat",
          "NPC_DeviceDatClient.dat", "ZEV_K9.dat", "Talk1.dat", "Talk2.dat", "Str1.dat", "StrAll.dat"})
        Seed("files", File, ReadWhole(GSample / "Data" / "EventData" / File));
    PlotSeeds();
    int LightNumber = 0;
    for (const auto& [Decoder, Bytes] : ZkFuzz::LightDataSeeds())
        Seed("files", Decoder, Bytes, ++LightNumber);
    Seed("files", "TransStr", "%N, %B %AC %A1101/5% %Z7% %XY1,2% %AI1101% %S%V", 1);
    Seed("files", "TransStr", "%AA%AB%AE%AF%AG%AJ%X1/9%Y2%U%W%C%I%", 2);
    Seed("files", "f_PraseString", "%rRed%wWhite*gGo%%y*x01101*x00000%q", 1);
    Seed("files", "f_PraseString", std::string(600, '%') + "r*x", 2);
    Seed("files", "bmp", Bitmap(false), 1);
    Seed("files", "bmp", Bitmap(true), 2);
    int Number = 0;
    for (const fs::path& Ini : {GSample / "System" / "main.ini", GSample / "System" / "User.ini",
                                GSample / "System" / "UserSetting.ini", GSample / "Data" / "Server.ini",
                                GSample / "Data" / "VersionInfo.ini"})
        Seed("files", "ini", ReadWhole(Ini), ++Number);
}

void ReceiveSeeds()
{
    int Number = 0;
    for (const std::string& Message : ZkFuzz::ReceiveSeedMessages())
        RawSeed("receive", "message", Message, ++Number);
    Number = 0;
    for (const std::string& Message : ZkFuzz::ReceivePlayerSeedMessages())
        RawSeed("receive", "players", Message, ++Number);
    Number = 0;
    for (const std::string& Message : ZkFuzz::ReceiveNpcSeedMessages())
        RawSeed("receive", "npcs", Message, ++Number);
    Number = 0;
    for (const std::string& Message : ZkFuzz::ReceivePetSeedMessages())
        RawSeed("receive", "pets", Message, ++Number);
    Number = 0;
    for (const std::string& Message : ZkFuzz::ReceiveCoMountSeedMessages())
        RawSeed("receive", "comount", Message, ++Number);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_write_seeds <corpus folder>\n");
        return 2;
    }
    GCorpus = fs::absolute(argv[1]);
    ZkFuzz::StartInstallation();
    WriteSampleInstallation();
    TableSeeds();
    MapSeeds();
    FileSeeds();
    ReceiveSeeds();
    std::printf("seeds written to %s\n", GCorpus.c_str());
    return 0;
}
