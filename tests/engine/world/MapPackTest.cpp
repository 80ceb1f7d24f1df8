// Map packs: entry lookup by exact name, reads kept within an entry, the
// search order of the patch packs, the obstacle packs replacing the scene's
// obstacles, and entries whose counts or sizes do not fit the pack.
#include "MapFixture.h"
#include "ReferenceMergeFile.h"

#include "world/CI_MergeFile.h"

#include <random>

using namespace ZkTest;

namespace
{
std::string PackPath(const char* Name)
{
    return MapDataDir() + "/" + Name;
}

// A pack whose table is given as it stands: any offsets, in any order, over
// one data area, and a name block written as given.
std::string RawPack(const std::vector<DWORD>& Offsets, const std::string& NameBlock, const std::string& Data)
{
    std::string Out;
    PutDword(Out, static_cast<DWORD>(Offsets.size()));
    PutDword(Out, static_cast<DWORD>(NameBlock.size()));
    for (DWORD Offset : Offsets)
        ZkMapPack::PutRecord(Out, FMergeFileEntry{Offset, 0, 0, 0});
    return Out + NameBlock + Data;
}
} // namespace

TEST_F(MapFixture, PackFindsEntriesByExactName)
{
    WritePack("CLI_ZKMAP.cli", BuildPack({{"0120", "a"}, {"1201", "bc"}, {"120", "def"}}));
    CI_MergeFile Pack(PackPath("CLI_ZKMAP.cli").c_str());
    const struct
    {
        const TCHAR* Name;
        int Index;
    } Cases[] = {{TEXT("1201"), 1}, {TEXT("120"), 2}, {TEXT("0120"), 0}, {TEXT("12"), -1}, {TEXT(""), -1}};
    for (const auto& C : Cases)
        EXPECT_EQ(Pack.FindEntry(C.Name), C.Index);
}

TEST_F(MapFixture, FirstEntryOfADuplicatedNameWins)
{
    auto Scene = [](FLOAT StartX)
    {
        FMapSceneSpec S;
        S.StartX = StartX, S.EndX = StartX + 64, S.EndY = 64;
        return BuildSceneEntry(S);
    };
    WritePack("CLI_ZKMAP.cli",
              BuildPack({{"8", Scene(8)}, {"7", Scene(1)}, {"9", Scene(9)}, {"7", Scene(2)}}));
    CI_MergeFile Pack(PackPath("CLI_ZKMAP.cli").c_str());
    EXPECT_EQ(Pack.FindEntry(TEXT("7")), 1);
    CI_ZKGameMapDataManager Manager;
    ASSERT_TRUE(Manager.Load(7));
    FVector Start, End;
    Manager.GetStartEnd(Start, End);
    EXPECT_EQ(Start.X, 1.f);
}

// A pack of many entries with every irregularity the table allows: repeated
// and empty names, names cut to their slot (so that two become one), fewer
// names than entries, offsets out of order, shared, past the end of the file
// and near 4 GB. Every lookup and every entry's bytes must be those of the
// scan of all entries.
TEST_F(MapFixture, IndexedLookupsMatchTheScanOfEveryEntry)
{
    std::mt19937 Rng(7);
    const std::string Data = [&]
    {
        std::string D(5000, '\0');
        for (char& C : D)
            C = static_cast<char>(Rng());
        return D;
    }();
    const std::vector<std::string> Pool = {
        "100", "101", "0100", "", std::string(19, '4'), std::string(19, '4') + "55", "1201", "9", "\xA4\xA4"};
    std::vector<DWORD> Offsets;
    std::string Names;
    const int Count = 400;
    for (int i = 0; i < Count; i++)
    {
        const unsigned Kind = Rng() % 10;
        Offsets.push_back(Kind == 0   ? Offsets.empty() ? 0 : Offsets[Rng() % Offsets.size()]
                            : Kind == 1 ? static_cast<DWORD>(Data.size() + Rng() % 100)
                          : Kind == 2 ? 0xFFFFFFF0u - Rng() % 16
                                      : static_cast<DWORD>(Rng() % Data.size()));
        // The last few entries have no name of their own.
        if (i < Count - 5)
            Names += (Rng() % 3 ? Pool[Rng() % Pool.size()] : std::to_string(Rng() % 60)) + '\n';
    }
    // Characters after the last '\n' belong to no name.
    const std::string File = RawPack(Offsets, Names + "77", Data);
    WritePack("CLI_ZKMAP.cli", File);
    const std::string Path = PackPath("CLI_ZKMAP.cli");
    CI_MergeFile Pack(Path.c_str());
    const FReferenceMergeFile Reference(Path);
    ASSERT_EQ(Pack.GetCount(), Count);
    ASSERT_EQ(Reference.GetCount(), Count);

    std::vector<std::u16string> Queries = {u"77", u"12", u"100 ", std::u16string(25, u'4')};
    for (int i = 0; i < Count; i++)
        Queries.emplace_back(Pack.GetName(i));
    for (size_t q = 0; q < Queries.size(); q++)
        EXPECT_EQ(Pack.FindEntry(Queries[q].c_str()), Reference.FindEntry(Queries[q].c_str())) << q;

    for (int i = 0; i < Count; i++)
    {
        const unsigned long long Begin = Reference.Begin(i), End = Reference.End(i);
        const std::string Expected = End > Begin ? File.substr(Begin, End - Begin) : "";
        Pack.Seek(i, 0);
        ASSERT_EQ(Pack.Remaining(i), Expected.size()) << i;
        std::string Bytes(Expected.size(), '\0');
        EXPECT_EQ(Pack.Read(i, Bytes.data(), static_cast<int>(Bytes.size())), 1);
        EXPECT_EQ(Bytes, Expected) << i;
        EXPECT_EQ(Pack.Read(i, Bytes.data(), 1), 0);
    }
}

TEST_F(MapFixture, ReadsStayWithinTheEntry)
{
    WritePack("CLI_ZKMAP.cli", BuildPack({{"1", "ABCD"}, {"2", "EFGH"}}));
    CI_MergeFile Pack(PackPath("CLI_ZKMAP.cli").c_str());
    char Buffer[8] = {};
    Pack.Seek(0, 1);
    EXPECT_EQ(Pack.Read(0, Buffer, 3), 1);
    EXPECT_EQ(std::string(Buffer, 3), "BCD");
    // The next entry's bytes are not the first entry's.
    Pack.Seek(0, 2);
    EXPECT_EQ(Pack.Read(0, Buffer, 4), 0);
    Pack.Seek(1, 0);
    EXPECT_EQ(Pack.Read(1, Buffer, 4), 1);
    EXPECT_EQ(std::string(Buffer, 4), "EFGH");
    EXPECT_EQ(Pack.Read(1, Buffer, 1), 0);
    EXPECT_EQ(Pack.Read(5, Buffer, 1), 0);
}

TEST_F(MapFixture, MissingOrDamagedPackIsEmpty)
{
    CI_MergeFile Missing(PackPath("CLI_ZKMAP.cli").c_str());
    EXPECT_EQ(Missing.GetCount(), 0);
    EXPECT_EQ(Missing.FindEntry(TEXT("1")), -1);
    char Byte;
    Missing.Seek(0, 0);
    EXPECT_EQ(Missing.Read(0, &Byte, 1), 0);

    // A table claiming more entries than the file holds.
    std::string Bytes = BuildPack({{"1", "x"}});
    Bytes[0] = 9;
    WritePack("CLI_ZKMAP.cli", Bytes);
    CI_MergeFile Damaged(PackPath("CLI_ZKMAP.cli").c_str());
    EXPECT_EQ(Damaged.GetCount(), 0);
}

TEST_F(MapFixture, OverlongNamesAreCutToTheirSlot)
{
    WritePack("CLI_ZKMAP.cli", BuildPack({{std::string(30, '7'), "x"}, {"5", "y"}}));
    CI_MergeFile Pack(PackPath("CLI_ZKMAP.cli").c_str());
    EXPECT_EQ(Pack.FindEntry(TEXT("5")), 1);
    EXPECT_EQ(appStrlen(Pack.GetName(0)), 19);
}

// Which pack a scene is read from, told by the scene's start X.
TEST_F(MapFixture, NewestPatchPackHidesOlderOnes)
{
    auto Scene = [](FLOAT StartX)
    {
        FMapSceneSpec S;
        S.StartX = StartX, S.EndX = StartX + 64, S.EndY = 64;
        return BuildPack({{"7", BuildSceneEntry(S)}});
    };
    const struct
    {
        std::vector<std::pair<const char*, FLOAT>> Packs;
        FLOAT Expected;
    } Cases[] = {
        {{{"CLI_ZKMAP03.cli", 3}, {"CLI_ZKMAP.cli", 100}}, 3},
        {{{"CLI_ZKMAP08.cli", 8}, {"CLI_ZKMAP03.cli", 3}}, 8},
        {{{"CLI_ZKMAP.cli", 100}}, 100},
        {{{"CLI_ZKMAP01.cli", 1}, {"CLI_ZKMAP02.cli", 2}}, 2},
    };
    for (const auto& C : Cases)
    {
        RemovePacks();
        for (const auto& [Name, StartX] : C.Packs)
            WritePack(Name, Scene(StartX));
        CI_ZKGameMapDataManager Manager;
        ASSERT_TRUE(Manager.CheckFileExists(7));
        ASSERT_TRUE(Manager.Load(7));
        FVector Start, End;
        Manager.GetStartEnd(Start, End);
        EXPECT_EQ(Start.X, C.Expected);
    }
}

TEST_F(MapFixture, SceneMissingFromEveryTerrainPackFails)
{
    WritePack("CLI_ZKMAP.cli", BuildPack({{"1201", BuildSceneEntry(FlatScene())}}));
    CI_ZKGameMapDataManager Manager;
    EXPECT_FALSE(Manager.CheckFileExists(120));
    EXPECT_FALSE(Manager.Load(120));
    EXPECT_TRUE(ShownMessage(TEXT("無 120 的地表檔!")));
    EXPECT_EQ(Manager.GetSceneNo(), 120);
}

TEST_F(MapFixture, SceneWithoutBlocksHasOnlyItsRectangle)
{
    FMapSceneSpec S;
    S.StartX = 10, S.StartY = 20, S.EndX = 330, S.EndY = 420;
    CI_ZKGameMapDataManager& M = LoadScene(S);
    EXPECT_EQ(M.GetTerrain(), nullptr);
    EXPECT_EQ(M.GetFloorCount(), 0);
    EXPECT_EQ(M.GetDynamicObstacleCount(), 0);
    EXPECT_EQ(M.GetEnd(), FVector(330, 420, 0));
    EXPECT_TRUE(M.IsObstacle(FVector(100, 100, 0)));
}

TEST_F(MapFixture, ObstaclePacksReplaceTheScenesObstacles)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.Block(1, 1);
    S.bDynObstacles = true;
    S.DynObstacles = {{1, 0, 0, 0, 0, 0}};
    WritePack("CLI_ZKMAP.cli", BuildPack({{"100", BuildSceneEntry(S)}}));
    CI_ZKGameMapDataManager M;
    ASSERT_TRUE(M.Load(100));

    // No obstacle entries: the scene's own stay.
    EXPECT_FALSE(M.LoadStaticObsData(100));
    EXPECT_FALSE(M.LoadDynamicObsData(100));
    EXPECT_TRUE(M.IsObstacle(1, 1));
    EXPECT_EQ(M.GetDynamicObstacleCount(), 1);

    FMapBits Base(40, 30), Patch(40, 30);
    Base.Block(2, 2);
    Patch.Block(3, 3);
    WritePack("MapObstacle.mos", BuildPack({{"100", BuildStaticObstacleEntry(Base)}}));
    WritePack("MapObstacle01.mos", BuildPack({{"100", BuildStaticObstacleEntry(Patch)}}));
    WritePack("MapDynObstacle.mdo", BuildPack({{"100", BuildDynamicObstacleEntry({{5, 6, 0, 0, 1, 1}})}}));
    WritePack("MapDynObstacle01.mdo",
              BuildPack({{"100", BuildDynamicObstacleEntry({{7, 0, 1, 1, 2, 2}, {8, 0, 3, 3, 3, 3}})}}));
    CI_ZKGameMapDataManager Patched;
    ASSERT_TRUE(Patched.Load(100));
    ASSERT_TRUE(Patched.LoadStaticObsData(100));
    ASSERT_TRUE(Patched.LoadDynamicObsData(100));
    EXPECT_FALSE(Patched.IsObstacle(1, 1));
    EXPECT_FALSE(Patched.IsObstacle(2, 2));
    EXPECT_TRUE(Patched.IsObstacle(3, 3));
    ASSERT_EQ(Patched.GetDynamicObstacleCount(), 2);
    EXPECT_EQ(Patched.GetDynamicObstacle(0).ID, 7);
    EXPECT_EQ(Patched.GetDynamicObstacleIndex(8), 1);
    EXPECT_TRUE(Patched.GetDynamicObstacle(1).bOpened);
}

// A scene with every block, cut short at each block in turn, or with a count
// that claims more than the pack holds: refused with a message, and nothing
// of the scene is kept.
TEST_F(MapFixture, SceneEntryThatDoesNotFitThePackIsRefused)
{
    FMapSceneSpec S = FlatScene(8, 8);
    S.bBlock4 = true;
    S.Block4 = {1, 2, 3};
    S.bFloors = true;
    S.Floors = {FMapFloorSpec::Flat(1, 2, 2, 3, 3, 40)};
    S.Floors[0].Contacts = {{1, 1, 0, 0, 0, 2, 2}};
    S.bDynObstacles = true;
    S.DynObstacles = {{1, 0, 0, 0, 1, 1}};
    const std::string Whole = BuildSceneEntry(S);

    std::vector<std::pair<const char*, std::string>> Cases;
    for (size_t Cut :
         {size_t(10), size_t(26), size_t(40), size_t(60), size_t(120), Whole.size() - 30, Whole.size() - 1})
        Cases.push_back({"cut short", Whole.substr(0, Cut)});
    FMapSceneSpec Huge = S;
    Huge.Heights.resize(3);
    std::string HugeHeights = BuildSceneEntry(Huge);
    // The height count of block 1 sits after the bitmap and block 4.
    const size_t HeightCount = 20 + 12 + 8 + 12 + 12 + 8;
    HugeHeights[HeightCount + 3] = 0x7F;
    Cases.push_back({"height count", HugeHeights});
    FMapSceneSpec SmallBits = S;
    SmallBits.Obstacles.Bytes.resize(4);
    Cases.push_back({"bitmap smaller than its rows", BuildSceneEntry(SmallBits)});
    FMapSceneSpec BadFloor = S;
    BadFloor.Floors[0].Heights.resize(5);
    Cases.push_back({"floor vertex count", BuildSceneEntry(BadFloor)});

    for (const auto& [What, Entry] : Cases)
    {
        SCOPED_TRACE(What);
        appClearShownMessages();
        // A second entry after it: its bytes must not be read as the first's.
        WritePack("CLI_ZKMAP.cli", BuildPack({{"100", Entry}, {"101", Whole}}));
        CI_ZKGameMapDataManager M;
        EXPECT_FALSE(M.Load(100));
        EXPECT_TRUE(ShownMessage(TEXT("100 的地圖資料長度不符!")));
        EXPECT_EQ(M.GetTerrain(), nullptr);
        EXPECT_EQ(M.GetFloorCount(), 0);
        EXPECT_EQ(M.GetDynamicObstacleCount(), 0);
        EXPECT_EQ(M.GetObstacleBits(), nullptr);
        EXPECT_TRUE(M.Load(101));
    }
}

TEST_F(MapFixture, ObstacleEntriesThatDoNotFitAreRefusedAndTheOldKept)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.Block(1, 1);
    S.bDynObstacles = true;
    S.DynObstacles = {{1, 0, 0, 0, 0, 0}};
    WritePack("CLI_ZKMAP.cli", BuildPack({{"100", BuildSceneEntry(S)}}));
    std::string Static = BuildStaticObstacleEntry(FMapBits(40, 30));
    std::string Dynamic = BuildDynamicObstacleEntry({{5, 0, 0, 0, 1, 1}, {6, 0, 0, 0, 1, 1}});
    WritePack("MapObstacle.mos", BuildPack({{"100", Static.substr(0, Static.size() - 1)}}));
    WritePack("MapDynObstacle.mdo", BuildPack({{"100", Dynamic.substr(0, Dynamic.size() - 4)}}));
    CI_ZKGameMapDataManager M;
    ASSERT_TRUE(M.Load(100));
    EXPECT_FALSE(M.LoadStaticObsData(100));
    EXPECT_FALSE(M.LoadDynamicObsData(100));
    EXPECT_TRUE(ShownMessage(TEXT("100 的地圖資料長度不符!")));
    EXPECT_TRUE(M.IsObstacle(1, 1));
    ASSERT_EQ(M.GetDynamicObstacleCount(), 1);
    EXPECT_EQ(M.GetDynamicObstacle(0).ID, 1);
}
