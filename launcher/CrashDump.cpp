#include "CrashDump.h"

#include "EngineStartup.h"
#include "WinCrashDump.h"

FCrashDumpName BuildCrashDumpName()
{
    TCHAR Name[64];
    appSnprintf(Name, ARRAY_COUNT(Name), TEXT("minidump-v%i.dmp"), ENGINE_VERSION);
    return {Name, appToAnsi(Name)};
}

// This platform's files take the wide name; the 8-bit copy serves systems
// without the Unicode file calls.
void InstallCrashDump(const FCrashDumpName& Name)
{
    appSetCrashDumpFile(Name.Wide.c_str());
}

INT WriteCrashMinidump(const char* Reason)
{
    appWriteCrashDump(appFromUtf8(Reason).c_str());
    return 1;
}
