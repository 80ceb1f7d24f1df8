// The engine switches of the command line: ini writes, modes and the
// fullscreen size.
#include "CommandLineSwitches.h"
#include "LauncherIniFixture.h"

#include <cstdlib>

namespace CommandLineSwitchesTestLocal
{
// Runs ApplyCommandLineSwitches on whole command lines and checks its three kinds of result: ini
// keys, the returned resolution choice and the global mode flags. The flags and the ini contents
// survive a call, so the fixture clears the flags around each test and the loops reset state
// before each row. A resolution reaches the ini only through a separate call to
// WriteResolutionChoice. Switches that stop ini writing are tried in child processes.
class CommandLineSwitchesTest : public LauncherIniTest
{
protected:
    void SetUp() override
    {
        LauncherIniTest::SetUp();
        GIsBenchmarking = GIsRecordingMovie = GUseFixedTimeStep = 0;
        GFixedTimeStep = 0.f;
    }
    void TearDown() override { GIsBenchmarking = GIsRecordingMovie = GUseFixedTimeStep = 0; }
};

// One command line with the ini values it must leave behind. A null value expects the key to be
// absent.
struct FSwitchCase
{
    const TCHAR* CmdLine;
    std::vector<FIniExpect> Expects;
};

TEST_F(CommandLineSwitchesTest, RenderDeviceSwitchesWriteTheirKeys)
{
    // Switches match as whole words, in either case and with or without a dash: "-OPENGL" and
    // "d3d8" count, "SOFTWAREX" writes nothing.
    const FSwitchCase Cases[] = {
        {TEXT("NewWindow SOFTWARE"),
         {{"Engine.Engine", "RenderDevice", "SoftDrv.SoftRenderDevice"},
          {"WinDrv.WindowsClient", "Decals", "False"},
          {"WinDrv.WindowsClient", "DecoLayers", "False"},
          {"WinDrv.WindowsClient", "Coronas", "False"},
          {"WinDrv.WindowsClient", "Projectors", "False"},
          {"WinDrv.WindowsClient", "NoFractalAnim", "True"},
          {"WinDrv.WindowsClient", "NoDynamicLights", "True"},
          {"Engine.Vehicle", "bVehicleShadows", "False", true},
          {"Engine.Vehicle", "bVehicleShadows", nullptr}}},
        {TEXT("NewWindow -OPENGL"), {{"Engine.Engine", "RenderDevice", "OpenGLDrv.OpenGLRenderDevice"}}},
        {TEXT("NewWindow D3D"), {{"Engine.Engine", "RenderDevice", "D3DDrv.D3DRenderDevice"}}},
        {TEXT("NewWindow d3d8"), {{"Engine.Engine", "RenderDevice", "D3DDrv.D3DRenderDevice"}}},
        {TEXT("NewWindow D3D9"), {{"Engine.Engine", "RenderDevice", "D3D9Drv.D3D9RenderDevice"}}},
        {TEXT("NewWindow NULLRENDER"), {{"Engine.Engine", "RenderDevice", "Engine.NullRenderDevice"}}},
        // Later rows of the table win.
        {TEXT("NULLRENDER SOFTWARE OPENGL"), {{"Engine.Engine", "RenderDevice", "Engine.NullRenderDevice"}}},
        {TEXT("NewWindow SOFTWAREX"),
         {{"Engine.Engine", "RenderDevice", nullptr}, {"WinDrv.WindowsClient", "Decals", nullptr}}},
    };
    for (const FSwitchCase& C : Cases)
    {
        // Without the reset, Decals=False from the SOFTWARE row would still be there when the
        // SOFTWAREX row expects no such key.
        ResetIniFiles();
        FResolutionChoice Choice = ApplyCommandLineSwitches(C.CmdLine);
        // A render device switch alone must not report a resolution.
        EXPECT_FALSE(Choice.bGiven);
        ExpectIni(C.Expects, appToUtf8(C.CmdLine));
    }
}

TEST_F(CommandLineSwitchesTest, TheLastResolutionSwitchWins)
{
    struct FCase
    {
        const TCHAR* CmdLine;
        bool bGiven;
        INT X, Y;
    };
    // Position on the command line does not decide: 1600x1200 comes first and still beats 640x480.
    // Nor does the greater width, as 1280x1024 beats 1440x900. "1024x7680" is no match for a
    // switch that is merely its beginning.
    const FCase Cases[] = {
        {TEXT("NewWindow"), false, 0, 0},
        {TEXT("NewWindow 800x600"), true, 800, 600},
        {TEXT("1600x1200 NewWindow 640x480"), true, 1600, 1200},
        {TEXT("1440x900 1280x1024"), true, 1280, 1024},
        {TEXT("320x240 512x384"), true, 512, 384},
        {TEXT("1024x7680"), false, 0, 0},
    };
    for (const FCase& C : Cases)
    {
        ResetIniFiles();
        FResolutionChoice Choice = ApplyCommandLineSwitches(C.CmdLine);
        EXPECT_EQ(Choice.bGiven, C.bGiven) << appToUtf8(C.CmdLine);
        EXPECT_EQ(Choice.X, C.X) << appToUtf8(C.CmdLine);
        EXPECT_EQ(Choice.Y, C.Y) << appToUtf8(C.CmdLine);
        WriteResolutionChoice(Choice);
        // When no resolution was given, WriteResolutionChoice must leave the key unwritten rather
        // than store a 0.
        std::string X = C.bGiven ? std::to_string(C.X) : "(missing)";
        EXPECT_EQ(IniValue("WinDrv.WindowsClient", "FullscreenViewportX"), X);
    }
}

TEST_F(CommandLineSwitchesTest, BenchmarkingAndFixedTimeSteps)
{
    struct FCase
    {
        const TCHAR* CmdLine;
        UBOOL bBenchmarking, bRecording, bFixed;
        FLOAT Step;
    };
    // FIXEDFPS=20 gives a step of 1/20 = 0.05 seconds, while a rate of 0 leaves fixed stepping
    // off. RECORDMOVIE turns it on at 1/30 by itself, and an explicit FIXEDFPS=60 replaces that
    // with 1/60.
    const FCase Cases[] = {
        {TEXT("NewWindow"), 0, 0, 0, 0.f},
        {TEXT("FIXEDFPS=20"), 0, 0, 1, 1.f / 20},
        {TEXT("FIXEDFPS=0"), 0, 0, 0, 0.f},
        {TEXT("RECORDMOVIE"), 0, 1, 1, 1.f / 30},
        {TEXT("RECORDMOVIE FIXEDFPS=60"), 0, 1, 1, 1.f / 60},
    };
    for (const FCase& C : Cases)
    {
        // The flags stick between rows: FIXEDFPS=20 leaves GUseFixedTimeStep at 1, which would
        // fail the FIXEDFPS=0 row that follows.
        SetUp();
        ApplyCommandLineSwitches(C.CmdLine);
        EXPECT_EQ(GIsBenchmarking, C.bBenchmarking) << appToUtf8(C.CmdLine);
        EXPECT_EQ(GIsRecordingMovie, C.bRecording) << appToUtf8(C.CmdLine);
        EXPECT_EQ(GUseFixedTimeStep, C.bFixed) << appToUtf8(C.CmdLine);
        EXPECT_FLOAT_EQ(GFixedTimeStep, C.Step) << appToUtf8(C.CmdLine);
    }
}

// Detaching lasts for the process, so each case runs in a child.
TEST_F(CommandLineSwitchesTest, BenchmarkAndNoIniWriteNothingBack)
{
    for (const TCHAR* CmdLine : {TEXT("BENCHMARK"), TEXT("NOINI"), TEXT("EXITAFTERDEMO")})
    {
        // The child exits with 0 only if neither ini file can be opened after the flush and
        // GIsBenchmarking is set for BENCHMARK alone, recognised by its first letter. The files
        // must therefore be absent when the child starts.
        EXPECT_EXIT(
            {
                ApplyCommandLineSwitches(CmdLine);
                GConfig->SetString(TEXT("Probe"), TEXT("Key"), TEXT("1"), GIni);
                GConfig->SetString(TEXT("Probe"), TEXT("Key"), TEXT("1"), GUserIni);
                GConfig->Flush(0);
                FILE* Main = fopen(appToAnsi(GIni).c_str(), "rb");
                FILE* User = fopen(appToAnsi(GUserIni).c_str(), "rb");
                std::_Exit(!Main && !User && (GIsBenchmarking != 0) == (CmdLine[0] == 'B') ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << appToUtf8(CmdLine);
    }
}
} // namespace CommandLineSwitchesTestLocal
