// The client version gate: which installed versions the operator's accepted
// versions let in, the four version strings it fills, and the opening map
// that the engine's URL defaults take from [URL] of the main ini.
#include "TestEnv.h"
#include "Url.h"
#include "game/startup/ClientVersionGate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace VersionGateTestLocal
{
// The names by which the configuration cache is asked for the files; DataPath gives their place on
// the disk. Forget needs the first form, writing and removing the second.
const TCHAR* const VersionFile = TEXT("..//DATA//VersionInfo.ini");
const TCHAR* const OfficialFile = TEXT("..//DATA//OfficialSetting.ini");

std::string DataPath(const char* Name)
{
    return ZkTest::InstallRoot() + "/Data/" + Name;
}

std::string Utf8(const FString& Text)
{
    return appToUtf8(*Text);
}

// Each case works on real files in the install's Data folder, read through the cache. Whoever
// changes a file must also call Forget, or the gate may see the older copy; Install does so
// itself.
class VersionGateTest : public ::testing::Test
{
protected:
    void SetUp() override { Forget(); }
    void TearDown() override
    {
        // Removing a file that does not exist is no error, so this also serves cases that wrote
        // only one of the two.
        std::filesystem::remove(DataPath("VersionInfo.ini"));
        std::filesystem::remove(DataPath("OfficialSetting.ini"));
        // Comes after the removal, so that nothing can be cached again from files about to go.
        Forget();
        // The opening cases write to this section of the main ini, which is not one of the two
        // files and needs its own clearing.
        GConfig->EmptySection(TEXT("URL"), TEXT("Main"));
    }
    // The files are read through the configuration cache: a test's files
    // must not meet a copy cached by the one before.
    static void Forget()
    {
        GConfig->UnloadFile(VersionFile);
        GConfig->UnloadFile(OfficialFile);
    }
    // Writes the two files; a missing optional leaves that file out.
    static void Install(std::optional<std::string> Version, std::optional<std::string> Official)
    {
        // A missing optional only skips the writing and does not delete a file already there. To
        // test an absent file, remove the old one before calling Install.
        if (Version)
            ZkTest::WriteFile(DataPath("VersionInfo.ini"), "[VersionInfo]\r\n" + *Version);
        if (Official)
            ZkTest::WriteFile(DataPath("OfficialSetting.ini"), "[OfficialSetting]\r\n" + *Official);
        // The files on the disk are new now, so any cached copy has to go before the gate reads
        // them.
        Forget();
    }
};

TEST_F(VersionGateTest, AcceptedVersions)
{
    struct FCase
    {
        const char* Name;
        std::optional<std::string> Version;
        std::optional<std::string> Official;
        // Matches the gate's result directly: LimitVersionCheckFail returns true when the client
        // is refused.
        bool bRefused;
    };
    // The list is read from AcceptVersion0 upwards and ends at the first empty or missing entry.
    // With entries 0 and 2 only, the "All" at 2 is not reached and version 9 is refused.
    const FCase Cases[] = {
        {"the local version is listed", "Version=1.05\r\n", "AcceptVersion0=1.04\r\nAcceptVersion1=1.05\r\n",
         false},
        {"letter case is ignored", "Version=v1.05a\r\n", "AcceptVersion0=V1.05A\r\n", false},
        {"All accepts any version", "Version=9\r\n", "AcceptVersion0=1.04\r\nAcceptVersion1=All\r\n", false},
        {"an empty entry ends the list", "Version=9\r\n", "AcceptVersion0=\r\nAcceptVersion1=All\r\n", true},
        {"a gap ends the list", "Version=9\r\n", "AcceptVersion0=1\r\nAcceptVersion2=All\r\n", true},
        {"the last of twenty is read", "Version=9\r\n",
         []
         {
             std::string Lines;
             // Fills entries 0 to 18 with a version that does not match, so that only entry 19,
             // the twentieth, can let version 9 in.
             for (int i = 0; i < 19; i++)
                 Lines += "AcceptVersion" + std::to_string(i) + "=old\r\n";
             return Lines + "AcceptVersion19=9\r\n";
         }(),
         false},
        {"a twenty-first is never read", "Version=9\r\n",
         []
         {
             std::string Lines;
             // Fills all twenty places, 0 to 19. Entry 20 says "All" and would admit any version
             // if it were read, so the refusal proves the limit.
             for (int i = 0; i < 20; i++)
                 Lines += "AcceptVersion" + std::to_string(i) + "=old\r\n";
             return Lines + "AcceptVersion20=All\r\n";
         }(),
         true},
        {"not listed", "Version=1.06\r\n", "AcceptVersion0=1.05\r\n", true},
        {"no local version", "DisplayPackedVersion=1.0.5\r\n", "AcceptVersion0=All\r\n", true},
        {"an empty local version", "Version=\r\n", "AcceptVersion0=All\r\n", true},
        {"no version file", std::nullopt, "AcceptVersion0=All\r\n", true},
        {"no official file", "Version=1.05\r\n", std::nullopt, true},
        {"neither file", std::nullopt, std::nullopt, true},
    };
    for (const FCase& C : Cases)
    {
        // Files of the case before must not stay behind, since Install leaves them alone when an
        // optional is empty.
        std::filesystem::remove(DataPath("VersionInfo.ini"));
        std::filesystem::remove(DataPath("OfficialSetting.ini"));
        Install(C.Version, C.Official);
        EXPECT_EQ(LimitVersionCheckFail(), C.bRefused) << C.Name;
    }
}

TEST_F(VersionGateTest, VersionStringsAndTheirFallbacks)
{
    // Both files have a Version key with different values, so a string filled from the wrong file
    // would show.
    Install("Version=1.05\r\nDisplayPackedVersion=1.0.5\r\n",
            "DisplayLimitVersion=1.0.4\r\nVersion=1.04\r\nOfficialWebSite=http://dl.example/\r\n");
    // The result is ignored: neither file lists an accepted version here, and the strings are
    // filled all the same.
    LimitVersionCheckFail();
    EXPECT_EQ(Utf8(Local_Version), "1.05");
    EXPECT_EQ(Utf8(Local_DisplayPackedVersion), "1.0.5");
    EXPECT_EQ(Utf8(Official_DisplayLimitVersion), "1.0.4");
    EXPECT_EQ(Utf8(Official_WebSite), "http://dl.example/");

    std::filesystem::remove(DataPath("VersionInfo.ini"));
    // Both display keys are left out now, so each string must take the Version of its own file:
    // 1.05 for the local one, 1.04 for the official one. The web site has no fallback and becomes
    // empty.
    Install("Version=1.05\r\n", "Version=1.04\r\n");
    LimitVersionCheckFail();
    EXPECT_EQ(Utf8(Local_DisplayPackedVersion), "1.05") << "falls back to Version";
    EXPECT_EQ(Utf8(Official_DisplayLimitVersion), "1.04") << "falls back to Version";
    EXPECT_EQ(Utf8(Official_WebSite), "");

    // Every call starts from empty strings.
    std::filesystem::remove(DataPath("VersionInfo.ini"));
    std::filesystem::remove(DataPath("OfficialSetting.ini"));
    Forget();
    // The strings still hold 1.05 and 1.04 from the call before; with no file to read, only a
    // reset at the start can make them empty.
    EXPECT_TRUE(LimitVersionCheckFail());
    EXPECT_EQ(Utf8(Local_Version), "");
    EXPECT_EQ(Utf8(Local_DisplayPackedVersion), "");
    EXPECT_EQ(Utf8(Official_DisplayLimitVersion), "");
}

TEST_F(VersionGateTest, OpeningMap)
{
    struct FCase
    {
        const char* Name;
        // An empty optional leaves the key out of the ini, which is a different case from a value
        // of 0.
        std::optional<INT> MovieVersion;
        std::optional<INT> Opening;
        bool bAccepted;
        // The value the ini holds after the call, not only the choice made: the gate writes its
        // correction back.
        INT ExpectedOpening;
        const char* Map;
    };
    // A stored opening is kept only when the stored set is 3 and the number fits it: set 3 with
    // opening 1 stays 1, while set 2 with the same opening moves to 3. Openings 7 and -1 also
    // become 3. A refused client gets 0 whatever is stored.
    const FCase Cases[] = {
        {"a kept choice", 3, 1, true, 1, "Qiv_Open.lvl"},
        {"the plain opening", 3, 0, true, 0, "ZkMatinee.lvl"},
        {"an old opening set starts at the newest", 2, 1, true, 3, "Tiwen_Open.lvl"},
        {"no opening set yet", std::nullopt, 2, true, 3, "Tiwen_Open.lvl"},
        {"an opening beyond the set", 3, 7, true, 3, "Tiwen_Open.lvl"},
        {"a negative opening", 3, -1, true, 3, "Tiwen_Open.lvl"},
        {"no opening", 3, std::nullopt, true, 3, "Tiwen_Open.lvl"},
        {"a refused client sees the plain opening", 3, 2, false, 0, "ZkMatinee.lvl"},
    };
    for (const FCase& C : Cases)
    {
        std::filesystem::remove(DataPath("VersionInfo.ini"));
        std::filesystem::remove(DataPath("OfficialSetting.ini"));
        // The local version is 1 throughout; listing 1 or 2 is what accepts or refuses the client.
        Install("Version=1\r\n", C.bAccepted ? "AcceptVersion0=1\r\n" : "AcceptVersion0=2\r\n");
        GConfig->EmptySection(TEXT("URL"), TEXT("Main"));
        if (C.MovieVersion)
            GConfig->SetInt(TEXT("URL"), TEXT("LastestMovieVer"), *C.MovieVersion, TEXT("Main"));
        if (C.Opening)
            GConfig->SetInt(TEXT("URL"), TEXT("Opening"), *C.Opening, TEXT("Main"));

        FString Map, Ext;
        InitOpeningMap(Map, Ext);
        EXPECT_EQ(Utf8(Map), C.Map) << C.Name;
        EXPECT_EQ(Utf8(Ext), "lvl") << C.Name;
        // Neither -99 is an expected value, so a key that was not written fails the checks.
        INT Opening = -99, MovieVersion = -99;
        GConfig->GetInt(TEXT("URL"), TEXT("Opening"), Opening, TEXT("Main"));
        GConfig->GetInt(TEXT("URL"), TEXT("LastestMovieVer"), MovieVersion, TEXT("Main"));
        EXPECT_EQ(Opening, C.ExpectedOpening) << C.Name;
        // The set number ends at 3 in every case, also where the key was missing or the client
        // refused.
        EXPECT_EQ(MovieVersion, 3) << C.Name;
    }
}

TEST_F(VersionGateTest, TheEnginesUrlDefaultsTakeTheOpeningMap)
{
    Install("Version=1\r\n", "AcceptVersion0=1\r\n");
    // A LocalMap in the ini must have no effect: the default has to come from the opening, here
    // number 2.
    GConfig->SetString(TEXT("URL"), TEXT("LocalMap"), TEXT("Entry.unr"), TEXT("Main"));
    GConfig->SetInt(TEXT("URL"), TEXT("LastestMovieVer"), 3, TEXT("Main"));
    GConfig->SetInt(TEXT("URL"), TEXT("Opening"), 2, TEXT("Main"));
    FURL::StaticInit();
    EXPECT_EQ(Utf8(FURL::DefaultLocalMap()), "Morsa_Open.lvl");
    EXPECT_EQ(Utf8(FURL::DefaultMapExt()), "lvl");

    // A refused client starts with the plain opening, whatever the ini says.
    Install("Version=1\r\n", "AcceptVersion0=2\r\n");
    // The defaults are worked out in StaticInit, so the changed files show only after a second
    // call.
    FURL::StaticInit();
    EXPECT_EQ(Utf8(FURL::DefaultLocalMap()), "ZkMatinee.lvl");
}
} // namespace VersionGateTestLocal
