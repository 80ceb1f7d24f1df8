#include "RunLauncher.h"

#include "ClientChecksum.h"
#include "CommandLineSwitches.h"
#include "Engine.h"
#include "EngineStartup.h"
#include "ExitStatus.h"
#include "GateMessage.h"
#include "HardwareDetection.h"
#include "LogWindow.h"
#include "MainIniCheck.h"
#include "MainLoop.h"
#include "SplashScreen.h"
#include "WinMain.h"
#include "game/startup/ClientVersionGate.h"

#include <filesystem>

namespace
{
void InitCore()
{
    GIsClient = 1;
    appInit(GPackage, appCmdLine(), nullptr, nullptr, nullptr, nullptr, nullptr);
    GIsServer = 1;
    GIsClient = !ParseParam(appCmdLine(), TEXT("SERVER"));
    GIsEditor = 0;
    GIsScriptable = 1;
    GLazyLoad = !GIsClient || ParseParam(appCmdLine(), TEXT("LAZY"));
}

bool WantsSplash(bool bShowLog)
{
    const TCHAR* CmdLine = appCmdLine();
    return !bShowLog && !ParseParam(CmdLine, TEXT("server")) && !appStrfind(CmdLine, TEXT("TestRenDev"));
}

// The three hardware checks; the detection decision uses the first-run
// value read before the card check.
void RunHardwareChecks()
{
    INT FirstRun = 0;
    GConfig->GetInt(TEXT("FirstRun"), TEXT("FirstRun"), FirstRun, GIni);
    CheckGraphicsCardChange();
    if (GIsClient && FirstRun == 0 && !ParseParam(appCmdLine(), TEXT("BENCHMARK")))
        SetInitialConfiguration();
    DetectWeakGraphicsChip();
}

// The working folder is an installation's System folder: its data folder
// is beside it. Without it the version gate refuses the client, and the
// console says why beside the gate's message.
void CheckInstallation()
{
    std::error_code Error;
    if (std::filesystem::is_directory(appMapPath(TEXT("..\\Data")), Error))
        return;
    appShowOnConsole(TEXT("main"), *(FString(TEXT("no installation here: the data folder ..\\Data is missing "
                                                  "beside ")) +
                                     GFileManager->GetDefaultDirectory() +
                                     TEXT("; start the client in the System folder of its installation")));
    appSetExitStatus(LAUNCHER_NoInstallation);
}

// An end before the engine object exists.
void EndEarly()
{
    ExitSplash();
    appPreExit();
}

void ExecStartupFile(UEngine* Engine, FLogWindow& LogWindow)
{
    FString ExecFile;
    if (Parse(appCmdLine(), TEXT("EXEC="), ExecFile))
        ExecOnFirstViewport(Engine, *(FString(TEXT("exec ")) + ExecFile), LogWindow);
}

// The engine's localised launcher texts; this client has no localisation
// files, so each text is its key.
void LogLauncherText(const TCHAR* Key)
{
    GLog->Log(Key);
}

// From the log window to the end of the main loop; the log window closes
// before the engine's pre-exit.
void RunEngine(const FChecksumFiles& ChecksumFiles, bool bShowLog)
{
    FLogWindow LogWindow(TEXT("GameLog"));
    LogWindow.Open(bShowLog);
    LogLauncherText(TEXT("Start"));

    FResolutionChoice Resolution = ApplyCommandLineSwitches(appCmdLine());
    StoreClientChecksum(ComputeClientFileChecksum(ChecksumFiles));
    WriteResolutionChoice(Resolution);

    if (UEngine* Engine = appInitEngine())
    {
        LogLauncherText(TEXT("Run"));
        ExitSplash();
        ExecStartupFile(Engine, LogWindow);
        if (!GIsRequestingExit)
            RunMainLoop(Engine);
    }

    GFileManager->Delete(TEXT("Running.ini"));
    LogLauncherText(TEXT("Exit"));
}
} // namespace

void RunLauncher()
{
    InitCore();
    ReportMainIni();
    bool bShowLog = ParseParam(appCmdLine(), TEXT("LOG"));
    FString Splash = ChooseSplashFile(appCmdLine());
    appStrcpy(GPackage, TEXT("main"));
    if (WantsSplash(bShowLog))
        InitSplash(*Splash);

    RunHardwareChecks();
    FChecksumFiles ChecksumFiles = PrepareChecksumFileNames();
    if (ParseParam(appCmdLine(), TEXT("TIMELOAD")))
        GIsRequestingExit = 1;

    if (LimitVersionCheckFail())
    {
        CheckInstallation();
        ShowGateMessage();
        EndEarly();
        return;
    }
    if (GIsRequestingExit)
    {
        EndEarly();
        return;
    }

    RunEngine(ChecksumFiles, bShowLog);
    appPreExit();
}
