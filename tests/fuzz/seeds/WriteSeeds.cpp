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
#include "ReceiveInput.h"
#include "ReceiveSeeds.h"

#include "EventPlotWriters.h"
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleNpcs.h"
#include "EditorFloorRecord.h"
#include "MapDataFile.h"
#include "MapObjDataFile.h"
#include "MapPackBuilder.h"

#include "TableCatalog.h"
#include "net/NetCodes.h"
#include "net/NetDispatch.h"
#include "game/hooks/ImageHelpers.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace WriteSeedsLocal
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

// The input of a fault mended in a decoder, kept beside the seeds
// ("mended-<what>") so that the replay notices if it comes back.
void Mended(const char* Target, const std::string& Decoder, const std::string& What, const std::string& Bytes)
{
    const fs::path Dir = GCorpus / Target;
    fs::create_directories(Dir);
    std::ofstream(Dir / ("mended-" + What), std::ios::binary | std::ios::trunc)
        << ZkFuzz::FDecoderFamily::Input(Decoder, Bytes);
}

// The map decoders' mended faults: an editor floor's height that no int
// holds (float-to-int overflow) and a refused floor whose start from the
// file overflowed its overlap's sums; a scene whose side, start or grid no
// int, number or entry can hold, and a floor start at the end of int; a
// pack entry whose offset lies past the file.
void MendedMapInputs()
{
    using namespace ZkTest;
    FEditorFloorRecord High = FEditorFloorRecord::Flat(2, 3, 4, 5, 4, 12.f);
    High.Heights[0] = 3e38f;
    Mended("maps", "editorfloor", "editor-floor-height-beyond-int", High.Bytes());
    FEditorFloorRecord Refused;
    Refused.StartY = INT32_MIN;
    Mended("maps", "editorfloor", "editor-floor-start-overflow", Refused.Bytes());
    FMapSceneSpec Wide = FMapSceneSpec::Grid(0.f, 0.f, 4, 4, [](int, int) { return 0; });
    Wide.EndX = 3e9f;
    Mended("maps", "scene", "scene-side-beyond-int", BuildSceneEntry(Wide));
    FMapSceneSpec NoNumber = FMapSceneSpec::Grid(0.f, 0.f, 4, 4, [](int, int) { return 0; });
    NoNumber.StartX = std::numeric_limits<FLOAT>::quiet_NaN();
    Mended("maps", "scene", "scene-start-not-a-number", BuildSceneEntry(NoNumber));
    FMapSceneSpec Huge = FMapSceneSpec::Grid(0.f, 0.f, 4, 4, [](int, int) { return 0; });
    Huge.EndX = Huge.EndY = 1e6f;
    Mended("maps", "scene", "scene-grid-beyond-entry", BuildSceneEntry(Huge));
    FMapSceneSpec Floored = FMapSceneSpec::Grid(0.f, 0.f, 4, 4, [](int, int) { return 0; });
    Floored.bFloors = true;
    Floored.Floors = {FMapFloorSpec::Flat(1, 0x7FFFFFFF, 0, 2, 2, 5)};
    Mended("maps", "scene", "scene-floor-start-overflow", BuildSceneEntry(Floored));
    std::string Pack = BuildPack({{"100", BuildSceneEntry(Wide)}});
    const DWORD Past = 0xFFFFFFF0u;
    Pack.replace(8, 4, reinterpret_cast<const char*>(&Past), 4);
    Mended("maps", "pack", "pack-offset-past-file", Pack);
}

// The other files' mended faults: a repeated StoneID leaked the earlier
// stone; an event text, a talk, an event's touches and a touch's result
// rows whose first entry lies at the end of int overflowed the sum with
// their count.
void MendedFileInputs()
{
    FBinaryWriter Stones;
    Stones.U16(0), Stones.U16(2);
    for (int i = 0; i < 2; i++)
        Stones.U16(1), Stones.U16(52001), Stones.Zeros(32);
    Mended("files", "Mosan.dat", "Mosan-repeated-stone", Stones.Data());
    FBinaryWriter Text;
    Text.U32(1), Text.U32(0x7FFFFFF0), Text.U8(200);
    Mended("files", "Str1.dat", "Str1-start-overflow", Text.Data());
    FBinaryWriter Talk;
    Talk.U32(0x7FFFFFFF), Talk.U8(3);
    Mended("files", "Talk1.dat", "Talk1-first-overflow", Talk.Data());
    FBinaryWriter Event;
    Event.U32(1), Event.Zeros(25), Event.U32(0x7FFFFFFF), Event.U8(2);
    Mended("files", "Evt.dat", "Evt-first-touch-overflow", Event.Data());
    FBinaryWriter Touch;
    Touch.U8(0), Touch.U16(0), Touch.U32(0), Touch.U8(0), Touch.U32(0x7FFFFFFF), Touch.U8(2), Touch.U32(0),
        Touch.U8(0), Touch.Zeros(4), Touch.U8(1), Touch.U8(0);
    Mended("files", "Evt_Trig.dat", "Evt_Trig-first-pass-overflow", Touch.Data() + Touch.Data());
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

// The receive target's seeds: each message alone in the world, the login's
// messages in the lobby, each group's messages as one stream, all of them
// as one stream with every page open, and for every family streams of all
// its sub ids.
void ReceiveSeeds()
{
    using ZkFuzz::ReceiveInput;
    const std::pair<const char*, std::vector<std::string>> Groups[] = {
        {"message", ZkFuzz::ReceiveSeedMessages()},
        {"players", ZkFuzz::ReceivePlayerSeedMessages()},
        {"npcs", ZkFuzz::ReceiveNpcSeedMessages()},
        {"pets", ZkFuzz::ReceivePetSeedMessages()},
        {"comount", ZkFuzz::ReceiveCoMountSeedMessages()}};
    std::vector<std::string> All;
    for (const auto& [Name, Messages] : Groups)
    {
        int Number = 0;
        for (const std::string& Message : Messages)
            RawSeed("receive", Name, ReceiveInput(0, {Message}), ++Number);
        RawSeed("receive", std::string("sequence-") + Name, ReceiveInput(0, Messages));
        All.insert(All.end(), Messages.begin(), Messages.end());
    }
    RawSeed("receive", "sequence-all-pages-open", ReceiveInput(ZkFuzz::RECEIVE_EveryPageOpen, All));
    int Number = 0;
    for (const std::string& Message : ZkFuzz::ReceiveSeedMessages())
        if (Message[0] == ZKMSG_Login)
            RawSeed("receive", "lobby", ReceiveInput(ZkFuzz::RECEIVE_Lobby, {Message}), ++Number);
    // Every sub id of every family, 64 a stream: with payloads of zeros in
    // the world, and with payloads of ones (a form, a status or a count of
    // 1, where the handlers' first branches are) with every page open.
    for (int Main = 0; Main < 256; Main++)
    {
        if (!ZkNetHandles(static_cast<BYTE>(Main)))
            continue;
        for (int First = 0; First < 256; First += 64)
            for (const char Fill : {'\0', '\1'})
            {
                std::vector<std::string> Subs;
                for (int Sub = First; Sub < First + 64; Sub++)
                    Subs.push_back(std::string{static_cast<char>(Main), static_cast<char>(Sub)} +
                                   std::string(16, Fill));
                const std::string Name = std::string(Fill ? "subs-ones-" : "subs-") + std::to_string(Main) +
                                         (First ? "-" + std::to_string(First) : "");
                RawSeed("receive", Name, ReceiveInput(Fill ? ZkFuzz::RECEIVE_EveryPageOpen : 0, Subs));
            }
    }
}
} // namespace WriteSeedsLocal

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_write_seeds <corpus folder>\n");
        return 2;
    }
    WriteSeedsLocal::GCorpus = fs::absolute(argv[1]);
    ZkFuzz::StartInstallation();
    WriteSeedsLocal::WriteSampleInstallation();
    WriteSeedsLocal::TableSeeds();
    WriteSeedsLocal::MapSeeds();
    WriteSeedsLocal::FileSeeds();
    WriteSeedsLocal::ReceiveSeeds();
    WriteSeedsLocal::MendedMapInputs();
    WriteSeedsLocal::MendedFileInputs();
    std::printf("seeds written to %s\n", WriteSeedsLocal::GCorpus.c_str());
    return 0;
}
