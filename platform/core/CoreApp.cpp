// The core's globals, start-up and shut-down.
#include "CoreApp.h"
#include "ExitStatus.h"
#include "USystem.h"

#include "Config.h"
#include "CoreString.h"
#include "FileManager.h"
#include "UObject.h"

#include <cstdlib>
#include <fstream>
#include <string>

UBOOL GIsClient = 1;
UBOOL GIsServer = 0;
UBOOL GIsEditor = 0;
UBOOL GIsRunning = 0;
UBOOL GIsRequestingExit = 0;
UBOOL GIsGarbageCollecting = 0;
TCHAR GPackage[64] = u"main";
TCHAR GIni[256] = u"main.ini";
TCHAR GUserIni[256] = u"User.ini";
TCHAR GMachineCPU[256] = {0};
void* GSys = nullptr;
UBOOL GIsStarted = 0;
UBOOL GIsGuarded = 0;
UBOOL GIsScriptable = 0;
UBOOL GLazyLoad = 0;
UBOOL GIsBenchmarking = 0;
UBOOL GIsRecordingMovie = 0;
UBOOL GUseFixedTimeStep = 0;
FLOAT GFixedTimeStep = 0.f;
TCHAR GModPath[256] = {0};
TCHAR GModName[64] = {0};

namespace
{
bool PreExited = false;

// The processor's name as the system reports it.
std::u16string ProcessorName()
{
    std::ifstream CpuInfo("/proc/cpuinfo");
    std::string Line;
    while (std::getline(CpuInfo, Line))
    {
        if (Line.rfind("model name", 0) != 0)
            continue;
        const size_t Colon = Line.find(':');
        if (Colon != std::string::npos && Colon + 2 <= Line.size())
            return appFromUtf8(Line.c_str() + Colon + 2);
    }
    return u"Unknown processor";
}

void SetProgramName(const TCHAR* InPackage)
{
    appStrncpy(GPackage, InPackage && *InPackage ? InPackage : TEXT("main"), ARRAY_COUNT(GPackage));
    appStrncpy(GIni, GPackage, ARRAY_COUNT(GIni));
    appStrncat(GIni, TEXT(".ini"), ARRAY_COUNT(GIni));
}

void InstallDevices(FOutputDevice* InLog, FOutputDeviceError* InError, FFeedbackContext* InWarn)
{
    GLog = InLog ? InLog : appLogFileDevice();
    GError = InError ? InError : appErrorDevice();
    GWarn = InWarn ? InWarn : appWarnDevice();
    GNull = appNullDevice();
    const FString LogName = FString(GPackage) + TEXT(".log");
    appOpenLogFile(*LogName, ParseParam(appCmdLine(), TEXT("LOG")));
}
} // namespace

void appInit(const TCHAR* InPackage, const TCHAR* InCmdLine, FOutputDevice* InLog,
             FOutputDeviceError* InError, FFeedbackContext* InWarn, FFileManager* InFileManager,
             FConfigCacheIni* (*ConfigFactory)())
{
    SetProgramName(InPackage);
    appSetCmdLine(InCmdLine);
    InstallDevices(InLog, InError, InWarn);
    GFileManager = InFileManager ? InFileManager : appFileManager();
    GConfig = ConfigFactory ? ConfigFactory() : FConfigCacheIni::Factory();
    appStrncpy(GMachineCPU, ProcessorName().c_str(), ARRAY_COUNT(GMachineCPU));
    PreExited = false;
    appPlatformInit();
    if (!GSys)
    {
        UObject* System = StaticConstructObject(USystem::StaticClass(), nullptr, FName(TEXT("System")));
        System->AddToRoot();
        GSys = System;
    }
}

void appPreExit()
{
    if (PreExited)
        return;
    PreExited = true;
    GSys = nullptr;
    UObject::StaticExit();
}

void appExit()
{
    if (GConfig)
    {
        GConfig->Flush(0);
        delete GConfig;
        GConfig = nullptr;
    }
    GLog->Flush();
    appCloseLogFile();
}

void appRequestExit(UBOOL Force)
{
    if (Force)
        std::_Exit(1);
    GIsRequestingExit = 1;
}

namespace
{
INT GExitStatus = 0;
} // namespace

void appSetExitStatus(INT Status)
{
    GExitStatus = Status;
}

INT appExitStatus()
{
    return GExitStatus;
}
