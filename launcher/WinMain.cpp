#include "WinMain.h"

#include "CrashDump.h"
#include "ProtectionCheck.h"
#include "RunLauncher.h"

namespace
{
// Runs the body; an exception that reaches this frame gets a dump and the
// engine's critical-error report.
INT RunGuarded()
{
    GIsGuarded = 1;
    INT ErrorLevel = LAUNCHER_Done;
    try
    {
        RunLauncher();
    }
    catch (const std::exception& Error)
    {
        WriteCrashMinidump(Error.what());
        ErrorLevel = LAUNCHER_Crashed;
    }
    catch (...)
    {
        WriteCrashMinidump("unknown exception");
        ErrorLevel = LAUNCHER_Crashed;
    }
    GIsGuarded = 0;
    if (ErrorLevel == LAUNCHER_Crashed && GError)
        GError->HandleError();
    return ErrorLevel;
}
} // namespace

INT WinMain(void* /*hInInstance*/, void* /*hPrevInstance*/, const TCHAR* CmdLine, INT /*nCmdShow*/)
{
    GIsStarted = 1;
    appSetCmdLine(CmdLine);
    appStrcpy(GPackage, TEXT("main"));
    InstallCrashDump(BuildCrashDumpName());

    if (RunProtectionCheck() || !appStrfind(CmdLine, TEXT("NewWindow")))
    {
        GIsStarted = 0;
        return LAUNCHER_Refused;
    }

    INT ErrorLevel = RunGuarded();
    appExit();
    GIsStarted = 0;
    return ErrorLevel;
}
