// The one path mapping: the game's Windows paths (either slash, doubled
// slashes, any letter case) against a small installation laid out on disk.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{
// An installation with System/ as the working folder and Data/ beside it.
class PathMappingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = ZkTest::NewScratchDir("paths");
        ZkTest::WriteFile(Root + "/Data/npc_name_clinet.dat", "npc");
        ZkTest::WriteFile(Root + "/Data/versioninfo.ini", "[VersionInfo]\n");
        ZkTest::WriteFile(Root + "/Data/EventData/Plot.dat", "plot");
        ZkTest::WriteFile(Root + "/System/main.ini", "");
        ASSERT_NE(getcwd(Saved, sizeof(Saved)), nullptr);
        ASSERT_EQ(chdir((Root + "/System").c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(Saved), 0); }

    std::string Root;
    char Saved[4096] = {};
};

TEST_F(PathMappingTest, MapsGamePathsToWhatExists)
{
    const struct
    {
        const char* GamePath;
        const char* Expected;
    } Cases[] = {
        {"..\\Data\\NPC_NAME_Clinet.DAT", "../Data/npc_name_clinet.dat"},
        {"..//DATA//VersionInfo.ini", "../Data/versioninfo.ini"},
        {"..\\\\data\\\\eventdata\\\\PLOT.dat", "../Data/EventData/Plot.dat"},
        {".\\MAIN.ini", "./main.ini"},
        {"Main.Ini", "main.ini"},
        // Missing components are kept as written, and so is all after them.
        {"..\\Data\\NewFile.TXT", "../Data/NewFile.TXT"},
        {"..\\Save\\Acc01\\Data\\x.Blst", "../Save/Acc01/Data/x.Blst"},
        // A trailing separator stays a single one.
        {"..\\DATA\\\\", "../Data/"},
        {"", ""},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(appMapPath(Case.GamePath), Case.Expected) << Case.GamePath;
        EXPECT_EQ(appMapPath(FString(Case.GamePath).GetCharArray().c_str()), Case.Expected) << Case.GamePath;
    }
}

TEST_F(PathMappingTest, AbsolutePathsAreMatchedToo)
{
    std::string Game = Root + "\\DATA\\\\VersionInfo.INI";
    EXPECT_EQ(appMapPath(Game.c_str()), Root + "/Data/versioninfo.ini");
}

TEST_F(PathMappingTest, AnExactNameWinsOverACaseVariant)
{
    ZkTest::WriteFile(Root + "/Data/Mixed.dat", "upper");
    ZkTest::WriteFile(Root + "/Data/mixed.dat", "lower");
    EXPECT_EQ(appMapPath("..\\Data\\mixed.dat"), "../Data/mixed.dat");
    EXPECT_EQ(appMapPath("..\\Data\\Mixed.dat"), "../Data/Mixed.dat");
}

// "許" is B3 5C in Big5: its trail byte is a backslash and must not split the
// name. The 8-bit (Big5) and the 16-bit forms find the same UTF-8 name.
TEST_F(PathMappingTest, Big5NamesAreDecodedBeforeTheSlashes)
{
    const std::string OnDisk = reinterpret_cast<const char*>(u8"許可.txt");
    ZkTest::WriteFile(Root + "/Data/" + OnDisk, "ok");
    EXPECT_EQ(appMapPath("..\\DATA\\許可.TXT"), "../Data/" + OnDisk);
    EXPECT_EQ(appMapPath(TEXT("..\\DATA\\許可.TXT")), "../Data/" + OnDisk);
}

// A save folder named in Big5 whose characters end in 0x5C ("許功" is B3 5C
// A5 5C): the folder made from the 16-bit name takes the file the 8-bit
// path writes, and nothing is split at the trail bytes.
TEST_F(PathMappingTest, AnEightBitSavePathKeepsBig5TrailBackslashes)
{
    ASSERT_STREQ("\xB3\x5C\xA5\x5C", "許功");
    ASSERT_TRUE(GFileManager->MakeDirectory(TEXT("..\\Save\\許功"), 1));
    FILE* Out = appFopen("..\\Save\\許功\\1001.Blst", "wb");
    ASSERT_NE(Out, nullptr);
    fputs("1\n", Out);
    fclose(Out);
    const std::string Utf8Name = reinterpret_cast<const char*>(u8"許功");
    EXPECT_TRUE(std::filesystem::exists(Root + "/Save/" + Utf8Name + "/1001.Blst"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Root + "/Save"), {}), 1) << "one folder only";
    EXPECT_EQ(appMapPath("..\\SAVE\\許功\\1001.blst"), "../Save/" + Utf8Name + "/1001.Blst");
}

TEST_F(PathMappingTest, FopenMapsThePathAndDropsTextMode)
{
    FILE* Out = appFopen("..\\DATA\\Written.txt", "wt");
    ASSERT_NE(Out, nullptr);
    fputs("a\r\nb\n", Out);
    fclose(Out);

    FILE* In = appFopen(TEXT("..\\data\\WRITTEN.TXT"), "rt");
    ASSERT_NE(In, nullptr);
    char Buffer[16] = {};
    const size_t Read = fread(Buffer, 1, sizeof(Buffer), In);
    fclose(In);
    // Read back byte for byte: no line-end translation either way.
    EXPECT_EQ(std::string(Buffer, Read), "a\r\nb\n");
    EXPECT_TRUE(std::filesystem::exists(Root + "/Data/Written.txt"));

    EXPECT_EQ(appFopen("..\\Data\\Missing.txt", "rt"), nullptr);
}
} // namespace
