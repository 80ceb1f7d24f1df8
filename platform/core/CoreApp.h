// Start-up, command line, parsing, time and chance.
#pragma once

#include "OutputDevice.h"

class FFileManager;
class FConfigCacheIni;

extern CORE_API UBOOL GIsClient;
extern CORE_API UBOOL GIsServer;
extern CORE_API UBOOL GIsEditor;
extern CORE_API UBOOL GIsRunning;
extern CORE_API UBOOL GIsRequestingExit;
extern CORE_API UBOOL GIsGarbageCollecting;
extern CORE_API TCHAR GPackage[64];     // program name, "main"
extern CORE_API TCHAR GIni[256];        // main ini, "main.ini"
extern CORE_API TCHAR GUserIni[256];    // "User.ini"
extern CORE_API TCHAR GMachineCPU[256]; // the machine description
extern CORE_API void* GSys;             // the engine's system object, once it exists

// Sets the core up: devices (null ones take the defaults), the file manager
// and the configuration cache, the name table and the object system.
CORE_API void appInit(const TCHAR* InPackage, const TCHAR* InCmdLine, FOutputDevice* InLog,
                      FOutputDeviceError* InError, FFeedbackContext* InWarn, FFileManager* InFileManager,
                      FConfigCacheIni* (*ConfigFactory)());
// The platform's start-up, called by appInit (the game's memory detection
// lives in it).
CORE_API void appPlatformInit();
CORE_API void appPreExit();
// Writes the configuration back and closes the log.
CORE_API void appExit();
CORE_API void appRequestExit(UBOOL Force);
CORE_API const TCHAR* appCmdLine();
CORE_API void appSetCmdLine(const TCHAR* CmdLine);
// The folder of the program (ending in '/'); packages are looked for there.
CORE_API const TCHAR* appBaseDir();
CORE_API void appSetBaseDir(const TCHAR* Dir);

// Command-line and text parsing, with the engine's rules.
CORE_API UBOOL ParseParam(const TCHAR* Stream, const TCHAR* Param);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, INT MaxLen);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, WORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, BYTE& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FName& Value);
CORE_API UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff);
// Skips blanks; when the next word is Match (ignoring case) followed by a
// blank or the end, consumes it and returns true.
CORE_API UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match);
// The next blank-separated token (or a "quoted" one).
CORE_API UBOOL ParseToken(const TCHAR*& Str, FString& Arg, UBOOL UseEscape);
CORE_API UBOOL ParseToken(const TCHAR*& Str, TCHAR* Result, INT MaxLen, UBOOL UseEscape);
CORE_API UBOOL ParseLine(const TCHAR** Stream, FString& Result);

// Time. With the test clock on, every clock reads it and appSleep advances it.
CORE_API DOUBLE appSeconds();
CORE_API void appSleep(FLOAT Seconds);
CORE_API DWORD appTimeGetTime(); // milliseconds, wrapping at 2^32
CORE_API void appSystemTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec,
                            INT& MSec);
// The test clock: seconds since an arbitrary start, and a settable date.
CORE_API void appUseTestClock(UBOOL bOn);
CORE_API UBOOL appIsTestClock();
CORE_API void appSetTestClock(DOUBLE Seconds);
CORE_API void appAdvanceTestClock(DOUBLE Seconds);
CORE_API void appSetTestSystemTime(INT Year, INT Month, INT DayOfWeek, INT Day, INT Hour, INT Min, INT Sec);

// Chance: the C run time's generator of the original platform (0..32767).
CORE_API void appSRand(DWORD Seed);
CORE_API INT appRand();
CORE_API FLOAT appFrand(); // 0..1
