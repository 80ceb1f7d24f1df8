// The configuration cache: Windows profile lookups, write-back that keeps
// every other line of the file as it was, detached files and the naming of
// the game's ini files. Each test runs in its own installation folder with a
// cache of its own.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Makes a new folder tree for each test and works from its System folder, so relative names such
// as "main.ini" and "../Data" lead into that tree. gtest builds a new fixture object for each
// test, which gives each one an empty cache.
class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = ZkTest::NewScratchDir("config");
        std::filesystem::create_directories(Root + "/System");
        std::filesystem::create_directories(Root + "/Data");
        // Read before the change of folder, because TearDown has to go back there.
        ASSERT_NE(getcwd(Saved, sizeof(Saved)), nullptr);
        ASSERT_EQ(chdir((Root + "/System").c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(Saved), 0); }

    // Files relative to System/, the working folder.
    void Write(const std::string& Name, const std::string& Bytes)
    {
        ZkTest::WriteFile(Root + "/System/" + Name, Bytes);
    }
    // Gives the bytes as they are on disk, so line ends can be compared.
    std::string Read(const std::string& Name) { return ZkTest::ReadFile(Root + "/System/" + Name); }
    bool Exists(const std::string& Name) { return std::filesystem::exists(Root + "/System/" + Name); }

    std::string Root;
    char Saved[4096] = {};
    // Constructed before SetUp changes the folder; files are named later, in the calls.
    FConfigCacheIni Config;
};

// The start-up pattern of the game: a missing key is written back with its
// default and flushed at once. The new key joins the end of its section; the
// comments, the blank line, the malformed line, the duplicate key and the
// line ends stay exactly as they were.
TEST_F(ConfigTest, AMissingKeyIsWrittenBackAndEverythingElseIsKept)
{
    // Windows line ends throughout, and none after the last line. Both have to survive the
    // rewrite.
    const std::string Before = "; settings of the game\r\n"
                               "[Engine.Engine]\r\n"
                               "DetectedVideoMemory=64\r\n"
                               "\r\n"
                               "[ZKGameSetting]\r\n"
                               "GraphicProc = Some Card  \r\n"
                               "this line is not a key\r\n"
                               "GraphicProc=second\r\n"
                               "; trailing comment\r\n"
                               "[URL]\r\n"
                               "Opening=3";
    Write("main.ini", Before);

    // Serves as the default: GetInt returns false and leaves it alone, and the same variable is
    // then written back.
    INT Dist = 500;
    EXPECT_FALSE(Config.GetInt(TEXT("ZKGameSetting"), TEXT("SpeechCullDist"), Dist, TEXT("main.ini")));
    EXPECT_EQ(Dist, 500);
    Config.SetInt(TEXT("ZKGameSetting"), TEXT("SpeechCullDist"), Dist, TEXT("main.ini"));
    // The set call changes the cached copy, and Flush brings it to disk. With 0 as the first
    // argument the cached copy is kept.
    Config.Flush(0, TEXT("main.ini"));

    // The end of a section means after its last key line, so the new key stands before the
    // trailing comment and not after it.
    EXPECT_EQ(Read("main.ini"), "; settings of the game\r\n"
                                "[Engine.Engine]\r\n"
                                "DetectedVideoMemory=64\r\n"
                                "\r\n"
                                "[ZKGameSetting]\r\n"
                                "GraphicProc = Some Card  \r\n"
                                "this line is not a key\r\n"
                                "GraphicProc=second\r\n"
                                "SpeechCullDist=500\r\n"
                                "; trailing comment\r\n"
                                "[URL]\r\n"
                                "Opening=3");

    // A fresh cache reads what was written.
    FConfigCacheIni Fresh;
    // Starts at 0 so that 500 must come from the file.
    INT Stored = 0;
    EXPECT_TRUE(Fresh.GetInt(TEXT("ZKGameSetting"), TEXT("SpeechCullDist"), Stored, TEXT("main.ini")));
    EXPECT_EQ(Stored, 500);
}

TEST_F(ConfigTest, ChangingAKeyRewritesOnlyItsLine)
{
    // This file has plain line feeds, and its ";x=1" is a comment, not a key.
    Write("main.ini", "[URL]\nLastestMovieVer=2\n;x=1\nOpening = 7\n");
    // Section and key are found whatever their case. A rewritten line loses the spaces around its
    // equals sign, so "Opening = 7" becomes "Opening=3".
    Config.SetInt(TEXT("url"), TEXT("LASTESTMOVIEVER"), 3, TEXT("main.ini"));
    Config.SetInt(TEXT("URL"), TEXT("opening"), 3, TEXT("main.ini"));
    Config.Flush(0, TEXT("main.ini"));
    // The key keeps the spelling of the file; the line end is the file's.
    EXPECT_EQ(Read("main.ini"), "[URL]\nLastestMovieVer=3\n;x=1\nOpening=3\n");
}

TEST_F(ConfigTest, ANewSectionGoesToTheEndOfTheFile)
{
    // The last line has no line end. One must be added before the new section, or its header would
    // be joined to "x=1".
    Write("main.ini", "[A]\nx=1");
    Config.SetBool(TEXT("FirstRun"), TEXT("FirstRun"), 1, TEXT("main.ini"));
    Config.SetFloat(TEXT("FirstRun"), TEXT("Brightness"), 0.5f, TEXT("main.ini"));
    Config.Flush(0, TEXT("main.ini"));
    // A bool is written as True and a float with six decimals. The second key joins the section
    // that the first one made.
    EXPECT_EQ(Read("main.ini"), "[A]\nx=1\n[FirstRun]\nFirstRun=True\nBrightness=0.500000\n");
}

TEST_F(ConfigTest, AMissingFileReadsEmptyAndIsMadeOnTheFirstFlushAfterASet)
{
    FString Value(TEXT("untouched"));
    EXPECT_FALSE(Config.GetString(TEXT("ZKGameSetting"), TEXT("Performance"), Value, TEXT("UserSetting")));
    EXPECT_TRUE(Value == TEXT("untouched"));
    // The failed lookup above must not count as a change, so this flush has nothing to write.
    Config.Flush(0);
    EXPECT_FALSE(Exists("UserSetting.ini")) << "nothing was set";

    Config.SetInt(TEXT("ZKGameSetting"), TEXT("Performance"), 2, TEXT("UserSetting"));
    Config.Flush(0);
    // A file made from nothing gets Windows line ends, as there are no existing ones to follow.
    EXPECT_EQ(Read("UserSetting.ini"), "[ZKGameSetting]\r\nPerformance=2\r\n");
}

TEST_F(ConfigTest, TheFirstSectionAndTheFirstKeyWin)
{
    // Holds two sections named S apart from case, and two keys named k in the first of them.
    Write("dup.ini", "[S]\nk=first\nK=second\n[other]\nk=o\n[s]\nk=third\nonly=later\n");
    FString Value;
    ASSERT_TRUE(Config.GetString(TEXT("S"), TEXT("K"), Value, TEXT("dup.ini")));
    EXPECT_TRUE(Value == TEXT("first"));
    // A key only in a later section of the same name is not seen.
    EXPECT_FALSE(Config.GetString(TEXT("s"), TEXT("only"), Value, TEXT("dup.ini")));

    Config.SetString(TEXT("s"), TEXT("k"), TEXT("changed"), TEXT("dup.ini"));
    // The later section has this key, but the lookup does not see it there, so it is added as a
    // new key to the first section.
    Config.SetString(TEXT("S"), TEXT("only"), TEXT("new"), TEXT("dup.ini"));
    Config.Flush(0);
    EXPECT_EQ(Read("dup.ini"),
              "[S]\nk=changed\nK=second\nonly=new\n[other]\nk=o\n[s]\nk=third\nonly=later\n");

    TArray<FString> Lines;
    // Gives one "key=value" line for each key line of the first matching section, duplicates
    // included, in file order and with the file's spelling.
    ASSERT_TRUE(Config.GetSection(TEXT("s"), Lines, TEXT("dup.ini")));
    ASSERT_EQ(Lines.Num(), 3);
    EXPECT_TRUE(Lines(0) == TEXT("k=changed"));
    EXPECT_TRUE(Lines(1) == TEXT("K=second"));
    EXPECT_TRUE(Lines(2) == TEXT("only=new"));
    EXPECT_FALSE(Config.GetSection(TEXT("none"), Lines, TEXT("dup.ini")));
    // A failed call also clears the array, which held three lines before.
    EXPECT_EQ(Lines.Num(), 0);
}

TEST_F(ConfigTest, ValuesAreTrimmedAndUnquotedAndTypedGettersParseThem)
{
    // Spaces around a value are dropped, and then one pair of quotes. "Quoted" keeps its inner
    // spaces because they stand inside the quotes.
    Write("values.ini", "[V]\n"
                        "Text =  two words  \n"
                        "Quoted=\"  kept  \"\n"
                        "Single='x'\n"
                        "Empty=\n"
                        "Int= 42abc\n"
                        "Negative=-7\n"
                        "Float=0.57\n"
                        "B1=TRUE\nB2=1\nB3=Yes\nB4=on\nB5=false\nB6=0\nB7=2\nB8=\n");
    FString Text;
    ASSERT_TRUE(Config.GetString(TEXT("v"), TEXT("text"), Text, TEXT("values")));
    EXPECT_EQ(Text.GetCharArray(), std::u16string(TEXT("two words")));
    ASSERT_TRUE(Config.GetString(TEXT("V"), TEXT("Quoted"), Text, TEXT("values")));
    EXPECT_EQ(Text.GetCharArray(), std::u16string(TEXT("  kept  ")));
    ASSERT_TRUE(Config.GetString(TEXT("V"), TEXT("Single"), Text, TEXT("values")));
    EXPECT_EQ(Text.GetCharArray(), std::u16string(TEXT("x")));
    // A key with nothing after the equals sign counts as found and gives an empty text, unlike a
    // missing key.
    EXPECT_TRUE(Config.GetString(TEXT("V"), TEXT("Empty"), Text, TEXT("values")));
    EXPECT_TRUE(Text.IsEmpty());

    // Holds three characters and the terminator, so "two words" is cut to "two".
    TCHAR Buffer[4] = {};
    ASSERT_TRUE(Config.GetString(TEXT("V"), TEXT("Text"), Buffer, 4, TEXT("values")));
    EXPECT_EQ(std::u16string(Buffer), std::u16string(TEXT("two")));

    INT Int = 0;
    ASSERT_TRUE(Config.GetInt(TEXT("V"), TEXT("Int"), Int, TEXT("values")));
    // Parsing stops at the first character that is not a digit, so "42abc" gives 42.
    EXPECT_EQ(Int, 42);
    ASSERT_TRUE(Config.GetInt(TEXT("V"), TEXT("Negative"), Int, TEXT("values")));
    EXPECT_EQ(Int, -7);
    FLOAT Float = 0;
    ASSERT_TRUE(Config.GetFloat(TEXT("V"), TEXT("Float"), Float, TEXT("values")));
    EXPECT_FLOAT_EQ(Float, 0.57f);

    // True, 1, yes and on count as true in any case shown here. Other values give 0, also "2" and
    // an empty one.
    const struct
    {
        const TCHAR* Key;
        UBOOL Expected;
    } Bools[] = {{TEXT("B1"), 1}, {TEXT("B2"), 1}, {TEXT("B3"), 1}, {TEXT("B4"), 1},
                 {TEXT("B5"), 0}, {TEXT("B6"), 0}, {TEXT("B7"), 0}, {TEXT("B8"), 0}};
    for (const auto& Case : Bools)
    {
        // Neither 0 nor 1, so it shows that the call wrote a value. The return value tells whether
        // the key was found, not what it holds.
        UBOOL Value = 77;
        EXPECT_TRUE(Config.GetBool(TEXT("V"), Case.Key, Value, TEXT("values")));
        EXPECT_EQ(Value, Case.Expected) << appToAnsi(Case.Key);
    }

    // Missing keys leave every kind of value alone.
    UBOOL Bool = 77;
    // Set to values that the file does not contain, so that a write by the failed lookups would
    // show.
    Int = 77;
    Float = 7.5f;
    EXPECT_FALSE(Config.GetBool(TEXT("V"), TEXT("Nope"), Bool, TEXT("values")));
    EXPECT_FALSE(Config.GetInt(TEXT("Nope"), TEXT("Int"), Int, TEXT("values")));
    EXPECT_FALSE(Config.GetFloat(TEXT("V"), TEXT("Nope"), Float, TEXT("values")));
    EXPECT_EQ(Bool, 77u);
    EXPECT_EQ(Int, 77);
    EXPECT_EQ(Float, 7.5f);
}

// Ini files are in the game's code page: values are decoded from Big5 and
// written back as Big5; lines that are not valid Big5 are kept as they were.
TEST_F(ConfigTest, Big5TextsAreDecodedAndWrittenBack)
{
    // 0xFF cannot begin a Big5 character, so decoding and encoding this line again would damage
    // it. It can survive only if the cache keeps the original bytes of lines it does not change.
    const std::string Broken = "bad=\xFF\x80\xFE";
    Write("big5.ini", "[伺服器]\r\n名稱=中文\r\n" + Broken + "\r\n");
    FString Value;
    ASSERT_TRUE(Config.GetString(TEXT("伺服器"), TEXT("名稱"), Value, TEXT("big5")));
    EXPECT_EQ(Value.GetCharArray(), std::u16string(TEXT("中文")));

    Config.SetString(TEXT("伺服器"), TEXT("新"), TEXT("繪圖"), TEXT("big5"));
    Config.Flush(0);
    // The broken line has an equals sign and counts as a key line, so the new key goes after it.
    EXPECT_EQ(Read("big5.ini"), "[伺服器]\r\n名稱=中文\r\n" + Broken + "\r\n新=繪圖\r\n");
}

TEST_F(ConfigTest, OnlyChangedFilesAreWritten)
{
    Write("a.ini", "[A]\nk=1\n");
    Write("b.ini", "[B]\nk=1\n");
    INT Value = 0;
    // Both reads are there to bring the files into the cache; the values are not used.
    Config.GetInt(TEXT("A"), TEXT("k"), Value, TEXT("a"));
    Config.GetInt(TEXT("B"), TEXT("k"), Value, TEXT("b"));
    // Setting a value it already has changes nothing either.
    Config.SetInt(TEXT("A"), TEXT("k"), 1, TEXT("a"));
    Config.SetInt(TEXT("B"), TEXT("k"), 2, TEXT("b"));
    // Edited behind the cache's back: a file that is written would lose this.
    Write("a.ini", "edited elsewhere");
    // Without a name, Flush goes through all cached files. The first file has no change pending
    // and keeps the edit made outside.
    Config.Flush(0);
    EXPECT_EQ(Read("a.ini"), "edited elsewhere");
    EXPECT_EQ(Read("b.ini"), "[B]\nk=2\n");

    // A second flush has nothing left to write.
    Write("b.ini", "edited elsewhere");
    // Writing a file must clear its mark as changed, or this call would overwrite the new text.
    Config.Flush(0);
    EXPECT_EQ(Read("b.ini"), "edited elsewhere");
}

TEST_F(ConfigTest, ADetachedFileIsNeverWritten)
{
    Write("Running.ini", "[Run]\nx=1\n");
    // Detached before its first use and without ".ini". The calls below use both spellings and
    // must reach the same detached file.
    Config.Detach(TEXT("Running"));
    Config.SetInt(TEXT("Run"), TEXT("x"), 2, TEXT("Running"));
    Config.SetInt(TEXT("New"), TEXT("y"), 3, TEXT("Running.ini"));
    INT Value = 0;
    ASSERT_TRUE(Config.GetInt(TEXT("Run"), TEXT("x"), Value, TEXT("Running")));
    EXPECT_EQ(Value, 2) << "the cache still holds the change";
    Config.Flush(0);
    // Naming the file, or asking for it to be read again, does not get around the detachment
    // either.
    Config.Flush(1, TEXT("Running"));
    EXPECT_EQ(Read("Running.ini"), "[Run]\nx=1\n");

    // A file that does not exist can be detached too; the later set and flush must then not create
    // it.
    Config.Detach(TEXT("Never.ini"));
    Config.SetInt(TEXT("S"), TEXT("k"), 1, TEXT("Never"));
    Config.Flush(0);
    EXPECT_FALSE(Exists("Never.ini"));
}

TEST_F(ConfigTest, FlushWithReadAndUnloadForgetTheCachedCopy)
{
    Write("f.ini", "[S]\nk=1\n");
    INT Value = 0;
    // The first access reads the file, and later ones use that copy.
    Config.GetInt(TEXT("S"), TEXT("k"), Value, TEXT("f"));
    Write("f.ini", "[S]\nk=2\n");
    Config.GetInt(TEXT("S"), TEXT("k"), Value, TEXT("f"));
    EXPECT_EQ(Value, 1) << "read once and cached";

    // With 1 as the first argument the cached copy is dropped, so the next lookup reads the disk
    // again. The name matches in another case.
    Config.Flush(1, TEXT("F.INI"));
    Config.GetInt(TEXT("S"), TEXT("k"), Value, TEXT("f"));
    EXPECT_EQ(Value, 2);

    Config.SetInt(TEXT("S"), TEXT("k"), 9, TEXT("f"));
    // Drops the copy together with its unsaved 9, so the lookup after it reads 2 from the disk.
    Config.UnloadFile(TEXT("f"));
    Config.GetInt(TEXT("S"), TEXT("k"), Value, TEXT("f"));
    EXPECT_EQ(Value, 2) << "the change went with the copy";
    // The reloaded copy has no changes, so the lost value cannot reach the file here.
    Config.Flush(0);
    EXPECT_EQ(Read("f.ini"), "[S]\nk=2\n");
}

TEST_F(ConfigTest, EmptySectionRemovesItsKeysOnly)
{
    Write("e.ini", "[S]\na=1\n;note\nb=2\n[T]\nc=3\n");
    // Takes out the key lines a and b, while the header and the note stay.
    Config.EmptySection(TEXT("s"), TEXT("e"));
    Config.SetInt(TEXT("S"), TEXT("z"), 4, TEXT("e"));
    Config.Flush(0);
    // With no key left in the section, the new one goes directly under the header and so before
    // the note.
    EXPECT_EQ(Read("e.ini"), "[S]\nz=4\n;note\n[T]\nc=3\n");
}

// The names the game gives its files: null and "Main" are the main ini,
// "User" the user ini, a bare name gets ".ini", and a path finds the file on
// disk whatever its spelling.
TEST_F(ConfigTest, NamesFollowTheGamesRules)
{
    // On disk the name is in lower case, while the lookups below spell it with capitals, which
    // matters where file names depend on case.
    ZkTest::WriteFile(Root + "/Data/versioninfo.ini", "[VersionInfo]\r\nVersion=1.0.3\r\n");
    // The expected names come from the globals, so the test does not rely on what the two files
    // are called.
    const std::string MainIni = appToUtf8(GIni);
    const std::string UserIni = appToUtf8(GUserIni);
    // The paths show the steps: doubled slashes become one, backslashes become slashes, and each
    // part takes the spelling found on disk. "..\\Data\\Server" has no file to match, so its last
    // part keeps its spelling and gets ".ini".
    const struct
    {
        const TCHAR* Name;
        std::string Expected;
    } Cases[] = {
        {nullptr, MainIni},
        {TEXT("Main"), MainIni},
        {TEXT("MAIN"), MainIni},
        {TEXT("User"), UserIni},
        {TEXT("user.ini"), UserIni},
        {TEXT("UserSetting"), "UserSetting.ini"},
        {TEXT("UserSetting.ini"), "UserSetting.ini"},
        {TEXT("..//DATA//VersionInfo.ini"), "../Data/versioninfo.ini"},
        {TEXT("..\\Data\\Server"), "../Data/Server.ini"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Config.ResolveName(Case.Name).ToUtf8(), Case.Expected) << appToUtf8(Case.Name);

    FString Version;
    // Goes through a real lookup, so the resolved path must also open the file.
    ASSERT_TRUE(
        Config.GetString(TEXT("VersionInfo"), TEXT("Version"), Version, TEXT("..//DATA//VersionInfo.ini")));
    EXPECT_TRUE(Version == TEXT("1.0.3"));
}

TEST_F(ConfigTest, EveryNameOfAFileSharesOneCachedCopy)
{
    // Each pair below sets a value under one name and reads it under another before any flush, so
    // the value can come only from a shared copy.
    Config.SetInt(TEXT("CosoleMode"), TEXT("PawnMountID"), 5, TEXT("User"));
    INT Value = 0;
    EXPECT_TRUE(Config.GetInt(TEXT("CosoleMode"), TEXT("PawnMountID"), Value, TEXT("User.ini")));
    EXPECT_EQ(Value, 5);

    // Null stands for the main file here, and "main" must find the same copy.
    Config.SetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), 101, nullptr);
    EXPECT_TRUE(Config.GetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), Value, TEXT("main")));
    EXPECT_EQ(Value, 101);

    Config.SetInt(TEXT("AutoMin"), TEXT("Time"), 30, TEXT("UserSetting"));
    EXPECT_TRUE(Config.GetInt(TEXT("AutoMin"), TEXT("Time"), Value, TEXT("usersetting.INI")));
    EXPECT_EQ(Value, 30);

    // One flush writes all three files, and each must hold just its own section. Two copies of one
    // file would risk one overwriting the other.
    Config.Flush(0);
    EXPECT_EQ(Read(appToUtf8(GUserIni)), "[CosoleMode]\r\nPawnMountID=5\r\n");
    EXPECT_EQ(Read(appToUtf8(GIni)), "[ZKGameSetting]\r\nSelectServer=101\r\n");
    EXPECT_EQ(Read("UserSetting.ini"), "[AutoMin]\r\nTime=30\r\n");
}
} // namespace
