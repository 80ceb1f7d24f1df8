// The three hardware checks over the Windows stand-in, whose hardware comes
// from [StandIn.Hardware] of the main ini.
#include "HardwareDetection.h"
#include "LauncherIniFixture.h"
#include "game/manager/GameGlobals.h"

#include <cstring>
#include <utility>

namespace HardwareDetectionTestLocal
{
using FHardwareKeys = std::vector<std::pair<const char*, const char*>>;

// Each TEST_F starts with both ini files unloaded and deleted, through the inherited SetUp. That
// happens once per test, not once per table row, so the tests that loop over cases reset the files
// again themselves.
class HardwareDetectionTest : public LauncherIniTest
{
protected:
    // Adds the pairs to the main ini and clears nothing: a key the case leaves out stays missing
    // after a reset, but would keep its old value without one.
    static void SetHardware(const FHardwareKeys& Keys)
    {
        for (auto [Key, Value] : Keys)
            GConfig->SetString(TEXT("StandIn.Hardware"), appFromAnsi(Key).c_str(), appFromAnsi(Value).c_str(),
                               GIni);
    }
};

struct FVideoCase
{
    const char* Name;
    FHardwareKeys Hardware;
    std::vector<FIniExpect> Expects;
};

TEST_F(HardwareDetectionTest, FirstRunMeasuresTheVideoMemory)
{
    // VideoMemoryMB counts MiB while AdapterRAM counts bytes: 67108864 is 64 MiB, so the first
    // case must record 64 although DirectDraw offers 128. An AdapterRAM of 0 stands for no answer
    // and leaves the DirectDraw figure alone.
    const FVideoCase Cases[] = {
        {"the adapter limits DirectDraw",
         {{"VideoMemoryMB", "128"}, {"AdapterRAM", "67108864"}},
         {{"Engine.Engine", "DetectedVideoMemory", "64"},
          {"WinDrv.WindowsClient", "TextureDetailPlayerSkin", "Lower"}}},
        {"no adapter answer",
         {{"VideoMemoryMB", "256"}, {"AdapterRAM", "0"}},
         {{"Engine.Engine", "DetectedVideoMemory", "256"}}},
        {"no DXT3",
         {{"VideoMemoryMB", "64"}, {"AdapterRAM", "0"}, {"DXT3", "False"}},
         {{"Engine.Engine", "DetectedVideoMemory", "64"},
          {"WinDrv.WindowsClient", "TextureDetailTerrain", "Lower"}}},
        {"neither DirectDraw nor WMI answer",
         {{"DirectDraw", "False"}, {"WMI", "False"}},
         {{"Engine.Engine", "DetectedVideoMemory", "0"},
          {"WinDrv.WindowsClient", "FullScreenViewportX", "320"}}},
        {"two texture units",
         {{"VideoMemoryMB", "256"}, {"AdapterRAM", "0"}, {"MaxSimultaneousTextures", "2"}},
         {{"D3DDrv.D3DRenderDevice", "DetailTextures", "False"}}},
    };
    for (const FVideoCase& C : Cases)
    {
        // The reset has to come before SetHardware, because the hardware keys live in the same
        // main ini that it deletes. It also drops the presets of the previous case.
        ResetIniFiles();
        SetHardware(C.Hardware);
        SetInitialConfiguration();
        ExpectIni(C.Expects, C.Name);
    }
}

TEST_F(HardwareDetectionTest, FirstRunWithoutDirect3DIsFatal)
{
    // The statement runs in a child process, so the fatal error cannot disturb the other tests.
    // The empty pattern accepts whatever the child prints; the exit code carries the result.
    EXPECT_EXIT(
        {
            SetHardware({{"Direct3D", "False"}});
            try
            {
                SetInitialConfiguration();
            }
            catch (const FFatalError& Error)
            {
                // 0 means the expected message was thrown, 1 a fatal error with another text, and
                // 2 further down that nothing was thrown.
                std::_Exit(strstr(Error.what(), "Please install DirectX 8.1b or later") ? 0 : 1);
            }
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HardwareDetectionTest, CardChangeResetsTheFirstRun)
{
    // Recorded is the GraphicProc value before the check; FirstRun and GraphicProc are what must
    // stand in the ini after it.
    struct FCase
    {
        const char* Name;
        FHardwareKeys Hardware;
        const char* Recorded;
        const char* FirstRun;
        const char* GraphicProc;
    };
    // A recorded "RADEON 9600 SE" still counts as the same card when the adapter reports "RADEON
    // 9600", so both keys stay. Without Direct3D a differing name changes nothing either.
    const FCase Cases[] = {
        {"a new card", {{"Description", "RADEON 9600"}}, "GeForce4 MX", "0", "RADEON 9600"},
        {"the same card", {{"Description", "RADEON 9600"}}, "RADEON 9600", "3323", "RADEON 9600"},
        {"a longer recorded text",
         {{"Description", "RADEON 9600"}},
         "RADEON 9600 SE",
         "3323",
         "RADEON 9600 SE"},
        {"no Direct3D",
         {{"Description", "RADEON 9600"}, {"Direct3D", "False"}},
         "GeForce4 MX",
         "3323",
         "GeForce4 MX"},
    };
    for (const FCase& C : Cases)
    {
        ResetIniFiles();
        SetHardware(C.Hardware);
        // Sets the mark of a finished first run, so that a reset to "0" can be told from a key
        // nobody touched.
        GConfig->SetString(TEXT("FirstRun"), TEXT("FirstRun"), TEXT("3323"), GIni);
        GConfig->SetString(TEXT("ZKGameSetting"), TEXT("GraphicProc"), appFromAnsi(C.Recorded).c_str(), GIni);
        CheckGraphicsCardChange();
        ExpectIni({{"FirstRun", "FirstRun", C.FirstRun}, {"ZKGameSetting", "GraphicProc", C.GraphicProc}},
                  C.Name);
    }
}

TEST_F(HardwareDetectionTest, WeakChipFlagsReachTheGlobalRecord)
{
    struct FCase
    {
        FHardwareKeys Hardware;
        BYTE bWeak, bSiS;
    };
    const FCase Cases[] = {
        {{{"Description", "SiS 661FX"}}, 1, 1},
        {{{"Description", "Intel(R) 82852/82855 GM/GME Graphics Controller"}}, 1, 0},
        {{{"Description", "SiS 661FX"}, {"Direct3D", "False"}}, 0, 0},
    };
    for (const FCase& C : Cases)
    {
        ResetIniFiles();
        SetHardware(C.Hardware);
        // 7 is neither expected value, so a flag that DetectWeakGraphicsChip leaves unwritten
        // fails the case. The row without Direct3D needs this: both flags must be actively set to
        // 0.
        GZK_GlobalData.bWeakChip = GZK_GlobalData.bSiSChip = 7;
        DetectWeakGraphicsChip();
        // The failure text takes the first pair as the chip's name, so Description must stay first
        // in each row.
        EXPECT_EQ(GZK_GlobalData.bWeakChip, C.bWeak) << C.Hardware[0].second;
        EXPECT_EQ(GZK_GlobalData.bSiSChip, C.bSiS) << C.Hardware[0].second;
    }
}
} // namespace HardwareDetectionTestLocal
