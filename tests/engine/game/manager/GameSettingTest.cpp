// The game settings: the user record's defaults by the machine's
// performance, what is written back, the ranges and special rules, the
// engine sections that mirror it, the default record, and the supported
// window sizes.
#include "Client.h"
#include "GameEngine.h"
#include "PhysicalMemory.h"
#include "TestEnv.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameSetting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

namespace GameSettingTestLocal
{
// The ini file name handed to GConfig for the user's own settings. Calls without a file name go to
// the main ini, so leaving this argument out reads or writes a different file.
const TCHAR* const UserIni = TEXT("UserSetting");
const TCHAR* const Game = TEXT("ZKGameSetting");

// The ini contents, the memory size and the global data outlive a test, so the fixture resets them
// both before and after each one.
class GameSettingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before ResetIni, which overwrites the memory size with 512.
        SavedMemory = GTotalPhyMemory;
        ResetIni();
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
    }
    void TearDown() override
    {
        ResetIni();
        // Has to come after ResetIni for the same reason: in the other order the real size would
        // be lost and 512 would stay for later tests.
        GTotalPhyMemory = SavedMemory;
        Engine->ConditionalDestroy();
    }
    // Every ini section the settings read or write, emptied, and a machine
    // with 512 MB and an ordinary graphics chip.
    void ResetIni()
    {
        for (const TCHAR* Section : {TEXT("ZKGameSetting"), TEXT("ViewportManager"), TEXT("WinDrv"),
                                     TEXT("ALAudio"), TEXT("AutoMin")})
            GConfig->EmptySection(Section, UserIni);
        // From here on the sections are in the main ini. Engine.Engine supplies the detected video
        // memory, and the others receive the values that the settings pass on to the engine.
        GConfig->EmptySection(TEXT("Engine.Engine"));
        GConfig->EmptySection(TEXT("WinDrv.WindowsClient"));
        GConfig->EmptySection(TEXT("D3DDrv.D3DRenderDevice"));
        GConfig->EmptySection(TEXT("D3D9Drv.D3D9RenderDevice"));
        GConfig->EmptySection(TEXT("ALAudio.ALAudioSubsystem"));
        GTotalPhyMemory = 512;
        GZK_GlobalData.bSiSChip = 0;
        GZK_GlobalData.bWeakChip = 0;
        // With an empty list CheckRes has nothing to compare with and leaves the window size
        // alone.
        GZK_GlobalData.DisplayModes.Empty();
    }
    // Without a value the key stays missing, which is how a machine with no detected video memory
    // looks to the settings.
    void SetVideoMemory(std::optional<INT> Megabytes)
    {
        GConfig->EmptySection(TEXT("Engine.Engine"));
        if (Megabytes)
            GConfig->SetInt(TEXT("Engine.Engine"), TEXT("DetectedVideoMemory"), *Megabytes);
    }
    _GameSetting ReadUser()
    {
        _GameSetting Setting{};
        Engine->f_InitUserSetting(Setting);
        return Setting;
    }
    _GameSetting ReadDefault()
    {
        _GameSetting Setting;
        // Filled with a pattern that is not zero, so a field reads as 0 afterwards only if
        // f_InitDefaultSetting cleared it. With a zeroed record the checks for 0 would pass
        // without proving anything.
        memset(&Setting, 0x5A, sizeof(Setting));
        Engine->f_InitDefaultSetting(Setting);
        return Setting;
    }
    static FString Text(const TCHAR* Section, const TCHAR* Key, const TCHAR* File = nullptr)
    {
        // Stays in place if the key does not exist, so a missing key can be told from one stored
        // with an empty text.
        FString Value = TEXT("<missing>");
        GConfig->GetString(Section, Key, Value, File);
        return Value;
    }
    static std::string Utf8(const FString& S) { return appToUtf8(*S); }

    UGameEngine* Engine = nullptr;
    INT SavedMemory = 0;
};

TEST_F(GameSettingTest, DefaultsFollowThePerformanceLevel)
{
    struct FCase
    {
        const char* Name;
        std::optional<INT> Video;
        INT Memory;
        bool bSiS, bWeak;
        // Performance counts downwards: 1 is the strong machine and 3 the weakest.
        INT Performance, SceneDetail, DetailRange, TextureDetail, PlayerShadows, ShowPlayer;
        UBOOL LightBloom, LightEffect, Ribbon;
    };
    // Video and physical memory can each force the weakest level alone: 32 MB of video memory does
    // so beside 512 MB of memory, and 128 MB of memory does so beside 256 MB of video. The chip
    // flags leave the level at 1 and only change single settings: SiS lowers the texture detail
    // from 2 to 1 and turns off shadows, bloom, light effects and ribbons, while the weak chip
    // loses just the ribbons. DetailRange does not follow the level in one direction: it is 4, 2
    // and 4 for levels 1, 2 and 3.
    const FCase Cases[] = {
        {"64 MB video, 512 MB memory", 64, 512, false, false, 2, 2, 2, 1, 1, 2, 1, 1, 1},
        {"no video memory detected", std::nullopt, 512, false, false, 3, 0, 4, 0, 0, 1, 0, 1, 1},
        {"32 MB video is the weakest", 32, 512, false, false, 3, 0, 4, 0, 0, 1, 0, 1, 1},
        {"128 MB memory is the weakest", 256, 128, false, false, 3, 0, 4, 0, 0, 1, 0, 1, 1},
        {"a strong machine", 256, 512, false, false, 1, 4, 4, 2, 2, 2, 1, 1, 1},
        {"a SiS chip", 256, 512, true, false, 1, 4, 4, 1, 0, 2, 0, 0, 0},
        {"a low-end chip has no ribbons", 256, 512, false, true, 1, 4, 4, 2, 2, 2, 1, 1, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Each read writes its defaults into the user ini, and a stored value takes precedence
        // over a default. Without the reset the second case would therefore get the results of the
        // first. It must also precede the lines below, since it clears the video memory, the
        // memory size and the chip flags.
        ResetIni();
        SetVideoMemory(C.Video);
        GTotalPhyMemory = C.Memory;
        GZK_GlobalData.bSiSChip = C.bSiS;
        GZK_GlobalData.bWeakChip = C.bWeak;
        const _GameSetting S = ReadUser();
        EXPECT_EQ(S.Performance, C.Performance);
        EXPECT_EQ(S.SceneDetail, C.SceneDetail);
        EXPECT_EQ(S.DetailRange, C.DetailRange);
        EXPECT_EQ(S.TextureDetail, C.TextureDetail);
        EXPECT_EQ(S.PlayerShadows, C.PlayerShadows);
        EXPECT_EQ(S.ShowPlayer, C.ShowPlayer);
        EXPECT_EQ(S.LightBloom, C.LightBloom);
        EXPECT_EQ(S.LightEffect, C.LightEffect);
        EXPECT_EQ(S.Ribbon, C.Ribbon);
    }
}

TEST_F(GameSettingTest, MissingKeysAreWrittenBackToTheUserIni)
{
    // With the 512 MB from the fixture this gives performance level 2 and texture detail 1, the
    // numbers looked for in the file below.
    SetVideoMemory(64);
    const _GameSetting S = ReadUser();
    EXPECT_EQ(S.ViewRange, 2);
    EXPECT_EQ(S.PetFX, 73);
    EXPECT_EQ(S.TeamLevelUpperBound, 999);
    EXPECT_FLOAT_EQ(S.Contrast, 0.57f);
    EXPECT_FLOAT_EQ(S.MusicVolume, 0.3f);
    EXPECT_EQ(S.UpgradeCueState, 1);
    EXPECT_EQ(S.bAutoMinTime, 0u);

    // Flushed at once: the file on disk has them, each in its section.
    const std::string File = ZkTest::ReadFile(appToUtf8(*GConfig->ResolveName(UserIni)));
    // Switches are stored as the words True and False, numbers as plain digits.
    for (const char* Line :
         {"[ZKGameSetting]", "Performance=2", "PetFX=73", "ShowNPCName=True", "TABOrder=False",
          "UpgradeCueState=1", "[ViewportManager]", "TextureDetail=1", "[WinDrv]", "[ALAudio]"})
        EXPECT_NE(File.find(Line), std::string::npos) << Line;
    EXPECT_EQ(File.find("bAutoReconnecting"), std::string::npos) << "never stored";
    EXPECT_EQ(File.find("Reserved50"), std::string::npos) << "never stored";
}

TEST_F(GameSettingTest, StoredValuesAreKeptWithinTheirRanges)
{
    struct FCase
    {
        const TCHAR* Section;
        const TCHAR* Key;
        const TCHAR* Stored;
        // The position of the field in the record, so that one loop can check fields of different
        // names and types. bFloat must match the type of the field, because it decides how the
        // bytes there are read.
        size_t Offset;
        bool bFloat;
        double Expected;
    };
    const TCHAR* const WinDrv = TEXT("WinDrv");
    // Unlike the opening type of the game manager, a value out of range moves to the nearest
    // bound: 9 becomes 4 for SceneDetail, 1.7 becomes 1.0 for Brightness, -2 becomes 0 for
    // Performance. TextureDetail and CallPet are not limited, so 7 and 12345 come through
    // unchanged.
    const FCase Cases[] = {
        {Game, TEXT("Performance"), TEXT("-2"), offsetof(_GameSetting, Performance), false, 0},
        {Game, TEXT("SceneDetail"), TEXT("9"), offsetof(_GameSetting, SceneDetail), false, 4},
        {Game, TEXT("PlayerShadows"), TEXT("3"), offsetof(_GameSetting, PlayerShadows), false, 2},
        {Game, TEXT("ShowPlayer"), TEXT("1"), offsetof(_GameSetting, ShowPlayer), false, 1},
        {TEXT("ViewportManager"), TEXT("TextureDetail"), TEXT("7"), offsetof(_GameSetting, TextureDetail),
         false, 7},
        {WinDrv, TEXT("Brightness"), TEXT("1.7"), offsetof(_GameSetting, Brightness), true, 1.0},
        {WinDrv, TEXT("Contrast"), TEXT("-0.5"), offsetof(_GameSetting, Contrast), true, 0.0},
        {Game, TEXT("CameraSpeed"), TEXT("0.5"), offsetof(_GameSetting, CameraSpeed), true, 0.5},
        {Game, TEXT("CallPet"), TEXT("12345"), offsetof(_GameSetting, CallPet), false, 12345},
        {Game, TEXT("ShowNPCName"), TEXT("False"), offsetof(_GameSetting, ShowNPCName), false, 0},
    };
    for (const FCase& C : Cases)
        GConfig->SetString(C.Section, C.Key, C.Stored, UserIni);
    SetVideoMemory(256);
    _GameSetting S = ReadUser();
    // Seen as bytes, since offsetof counts in bytes.
    const BYTE* Raw = reinterpret_cast<const BYTE*>(&S);
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(Utf8(C.Key));
        if (C.bFloat)
            EXPECT_FLOAT_EQ(*reinterpret_cast<const FLOAT*>(Raw + C.Offset), static_cast<FLOAT>(C.Expected));
        else
            EXPECT_EQ(*reinterpret_cast<const INT*>(Raw + C.Offset), static_cast<INT>(C.Expected));
        // The limit applies to the record only. The stored text stays as it was, so 9 is still in
        // the ini although the game runs with 4.
        EXPECT_EQ(Utf8(Text(C.Section, C.Key, UserIni)), Utf8(C.Stored))
            << "the ini keeps what the user chose";
    }
    // A texture detail the game does not know writes empty detail texts.
    EXPECT_EQ(Utf8(Text(TEXT("WinDrv.WindowsClient"), TEXT("TextureDetailWorld"))), "");
}

TEST_F(GameSettingTest, RulesOfTheirOwn)
{
    // A lower bound above the upper one makes the pair meaningless. Both then return to the full
    // range of 0 to 999; they are not swapped, and neither of the two is kept.
    GConfig->SetInt(Game, TEXT("TeamLevelLowerBound"), 50, UserIni);
    GConfig->SetInt(Game, TEXT("TeamLevelUpperBound"), 20, UserIni);
    // A state the game does not accept becomes 1 and, unlike the limited values of the test
    // before, is also replaced in the ini.
    GConfig->SetInt(Game, TEXT("UpgradeCueState"), 3, UserIni);
    GConfig->SetBool(Game, TEXT("Ribbon"), 1, UserIni);
    // One stored number fills two fields: the switch bAutoMinTime turns on because a time is
    // there, and AutoMinTime takes the 30.
    GConfig->SetInt(TEXT("AutoMin"), TEXT("Time"), 30, UserIni);
    GZK_GlobalData.bSiSChip = 1;
    SetVideoMemory(256);
    const _GameSetting S = ReadUser();
    EXPECT_EQ(S.TeamLevelLowerBound, 0);
    EXPECT_EQ(S.TeamLevelUpperBound, 999);
    EXPECT_EQ(S.UpgradeCueState, 1);
    EXPECT_EQ(Utf8(Text(Game, TEXT("UpgradeCueState"), UserIni)), "1") << "written back";
    EXPECT_EQ(S.Ribbon, 0u) << "a SiS chip has no ribbons, whatever is stored";
    EXPECT_EQ(S.bAutoMinTime, 1u);
    EXPECT_EQ(S.AutoMinTime, 30);

    // Starts over without the SiS chip to show that 2 is an accepted state and is not turned into
    // 1 as 3 was.
    ResetIni();
    GConfig->SetInt(Game, TEXT("UpgradeCueState"), 2, UserIni);
    EXPECT_EQ(ReadUser().UpgradeCueState, 2);
}

TEST_F(GameSettingTest, EngineSectionsMirrorTheChoices)
{
    struct FCase
    {
        INT TextureDetail;
        const char* Text;
        const char* HighDetail;
        const char* SuperHighDetail;
    };
    // The text for 1 is Lower, although it ranks above 0 with Low. The high detail of the actors
    // starts at 1, the super high detail only at 2.
    const FCase Cases[] = {
        {0, "Low", "False", "False"},
        {1, "Lower", "True", "False"},
        {2, "UltraHigh", "True", "True"},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Text);
        ResetIni();
        // Stored explicitly, because after ResetIni no video memory is detected and the default
        // would be 0 in every row.
        GConfig->SetInt(TEXT("ViewportManager"), TEXT("TextureDetail"), C.TextureDetail, UserIni);
        // Differs from the default of 0.3, so the check below can only pass if the stored volume
        // was carried over.
        GConfig->SetFloat(TEXT("ALAudio"), TEXT("MusicVolume"), 0.25f, UserIni);
        // The returned record is not needed here; the read is made for what it writes into the
        // engine sections.
        ReadUser();
        const TCHAR* const Client = TEXT("WinDrv.WindowsClient");
        for (const TCHAR* Key : {TEXT("TextureDetailTerrain"), TEXT("TextureDetailWorld"),
                                 TEXT("TextureDetailRenderMap"), TEXT("TextureDetailLightmap"),
                                 TEXT("TextureDetailWeaponSkin"), TEXT("TextureDetailPlayerSkin")})
            EXPECT_EQ(Utf8(Text(Client, Key)), C.Text);
        EXPECT_EQ(Utf8(Text(TEXT("D3DDrv.D3DRenderDevice"), TEXT("HighDetailActors"))), C.HighDetail);
        EXPECT_EQ(Utf8(Text(TEXT("D3DDrv.D3DRenderDevice"), TEXT("SuperHighDetailActors"))),
                  C.SuperHighDetail);
        // This and the 16-bit switch below are the same for all three texture details.
        EXPECT_EQ(Utf8(Text(Client, TEXT("DecoLayers"))), "True");
        EXPECT_EQ(Utf8(Text(TEXT("D3D9Drv.D3D9RenderDevice"), TEXT("Use16bitTextures"))), "False");
        FLOAT Volume = 0;
        GConfig->GetFloat(TEXT("ALAudio.ALAudioSubsystem"), TEXT("MusicVolume"), Volume);
        EXPECT_FLOAT_EQ(Volume, 0.25f);
        // No contrast was stored in this test, so this shows that a default reaches the engine
        // section just as a stored value does.
        FLOAT Contrast = 0;
        GConfig->GetFloat(Client, TEXT("Contrast"), Contrast);
        EXPECT_FLOAT_EQ(Contrast, 0.57f);
    }
}

TEST_F(GameSettingTest, DefaultRecord)
{
    struct FCase
    {
        const char* Name;
        std::optional<INT> Video;
        INT Memory;
        INT TextureDetail, ViewRange;
    };
    // The limits differ from those of the user record: 32 MB of video memory gives texture detail
    // 1 here but 0 there. Little physical memory raises the detail: 32 MB of video with 64 MB of
    // memory gives 2, while 63 MB of video with 128 MB of memory gives 1. Only video memory that
    // is missing or below 32 MB brings the view range down to 0.
    const FCase Cases[] = {
        {"no video memory detected", std::nullopt, 512, 0, 0},
        {"below 32 MB", 31, 512, 0, 0},
        {"32 MB is not below 32", 32, 512, 1, 2},
        {"medium", 63, 128, 1, 2},
        {"little physical memory gets the high detail", 32, 64, 2, 2},
        {"64 MB and more", 64, 512, 2, 2},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        SetVideoMemory(C.Video);
        GTotalPhyMemory = C.Memory;
        const _GameSetting S = ReadDefault();
        EXPECT_EQ(S.TextureDetail, C.TextureDetail);
        EXPECT_EQ(S.ViewRange, C.ViewRange);
        // The light effect and the shadows do not depend on the machine and are 1 in every row.
        EXPECT_EQ(S.LightEffect, 1);
        EXPECT_EQ(S.PlayerShadows, 1);
        EXPECT_EQ(S.Performance, 0) << "the rest starts zeroed";
        EXPECT_EQ(S.PetFX, 0);
    }
}

TEST_F(GameSettingTest, SupportedWindowSizes)
{
    struct FCase
    {
        const char* Name;
        bool bModes;
        INT X, Y;
        bool bFullscreen;
        INT ExpectedX, ExpectedY;
    };
    // A window may be 50 pixels lower than the largest mode to leave room for the task bar: 1024 -
    // 50 = 974 is kept at a width of 1280. The same gap below a smaller mode, 768 - 50 = 718, does
    // not count, and neither does it in full screen. A refused size becomes 1024 x 768.
    const FCase Cases[] = {
        {"a listed size", true, 1024, 768, false, 1024, 768},
        {"listed in full screen", true, 800, 600, true, 800, 600},
        {"room for the task bar below the largest", true, 1280, 974, false, 1280, 974},
        {"no task bar room in full screen", true, 1280, 974, true, 1024, 768},
        {"only below the largest", true, 1024, 718, false, 1024, 768},
        {"an unknown size", true, 1000, 700, false, 1024, 768},
        {"without a list the user's size stays", false, 1000, 700, false, 1000, 700},
    };
    const TCHAR* const Client = TEXT("WinDrv.WindowsClient");
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Emptied for each case, since AddItem would otherwise pile up the modes and the last case
        // needs a list without any.
        GZK_GlobalData.DisplayModes.Empty();
        if (C.bModes)
            for (FZkDisplayMode Mode :
                 {FZkDisplayMode{800, 600}, FZkDisplayMode{1024, 768}, FZkDisplayMode{1280, 1024}})
                GZK_GlobalData.DisplayModes.AddItem(Mode);
        GConfig->SetInt(Client, TEXT("WindowedViewportX"), C.X);
        GConfig->SetInt(Client, TEXT("WindowedViewportY"), C.Y);
        // Set to the same width as the window, so both widths are expected to come out equal,
        // whether the size is kept or reset.
        GConfig->SetInt(Client, TEXT("FullscreenViewportX"), C.X);
        GConfig->SetBool(Client, TEXT("StartupFullscreen"), C.bFullscreen);
        Engine->CheckRes();
        INT X = 0, Y = 0, FullX = 0;
        GConfig->GetInt(Client, TEXT("WindowedViewportX"), X);
        GConfig->GetInt(Client, TEXT("WindowedViewportY"), Y);
        GConfig->GetInt(Client, TEXT("FullscreenViewportX"), FullX);
        EXPECT_EQ(X, C.ExpectedX);
        EXPECT_EQ(Y, C.ExpectedY);
        EXPECT_EQ(FullX, C.ExpectedX);
    }
}

TEST_F(GameSettingTest, AResetSizeReachesTheClient)
{
    GZK_GlobalData.DisplayModes.AddItem(FZkDisplayMode{1024, 768});
    // No mode in the list is 640 wide, so the size is refused whatever the height.
    GConfig->SetInt(TEXT("WinDrv.WindowsClient"), TEXT("WindowedViewportX"), 640);
    Engine->Client = static_cast<UClient*>(StaticConstructObject(UClient::StaticClass(), Engine));
    // This width and the full-screen height below start with values other than the expected ones,
    // so the checks show that CheckRes overwrites them in the live client and not only in the ini.
    Engine->Client->WindowedViewportX = 640;
    Engine->Client->FullscreenViewportY = 480;
    Engine->CheckRes();
    EXPECT_EQ(Engine->Client->WindowedViewportX, 1024);
    EXPECT_EQ(Engine->Client->WindowedViewportY, 768);
    EXPECT_EQ(Engine->Client->FullscreenViewportX, 1024);
    EXPECT_EQ(Engine->Client->FullscreenViewportY, 768);
    // Detached before TearDown destroys the engine, so that the engine no longer refers to the
    // client at that point.
    Engine->Client = nullptr;
}
} // namespace GameSettingTestLocal
