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
// The launcher's state and the engine's modes that it sets from the command
// line.
extern CORE_API UBOOL GIsStarted;        // the launcher has started the program
extern CORE_API UBOOL GIsGuarded;        // the launcher's body runs inside its error frame
extern CORE_API UBOOL GIsScriptable;     // script events may run
extern CORE_API UBOOL GLazyLoad;         // packages load their objects on demand
extern CORE_API UBOOL GIsBenchmarking;   // the "BENCHMARK" switch
extern CORE_API UBOOL GIsRecordingMovie; // the "RECORDMOVIE" switch
extern CORE_API UBOOL GUseFixedTimeStep; // frames advance by GFixedTimeStep seconds
extern CORE_API FLOAT GFixedTimeStep;
extern CORE_API TCHAR GModPath[256]; // the mod's folder; empty without a mod
extern CORE_API TCHAR GModName[64];

// Sets the core up: the program's name (GPackage, and GIni named after it),
// the command line, the devices (null ones take the defaults), the log file
// "<package>.log" in the working folder (also the console with the LOG
// switch), the file manager and the configuration cache (ConfigFactory, or
// FConfigCacheIni::Factory when null); then appPlatformInit.
CORE_API void appInit(const TCHAR* InPackage, const TCHAR* InCmdLine, FOutputDevice* InLog,
                      FOutputDeviceError* InError, FFeedbackContext* InWarn, FFileManager* InFileManager,
                      FConfigCacheIni* (*ConfigFactory)());
// The platform's start-up, called by appInit (the game's memory detection
// lives in it).
CORE_API void appPlatformInit();
// Shuts the object system down (every object is destroyed).
CORE_API void appPreExit();
// Writes the configuration back, deletes it and closes the log.
CORE_API void appExit();
// Asks the main loop to end (GIsRequestingExit); Force ends the process at
// once with code 1.
CORE_API void appRequestExit(UBOOL Force);
// The command line without the program's name.
CORE_API const TCHAR* appCmdLine();
CORE_API void appSetCmdLine(const TCHAR* CmdLine);
// The folder of the program (ending in '/'); packages are looked for there.
// A folder set with appSetBaseDir (tests) replaces it.
CORE_API const TCHAR* appBaseDir();
CORE_API void appSetBaseDir(const TCHAR* Dir);

// Command-line and text parsing, with the engine's rules. Blanks are spaces,
// tabs and line breaks.
// Whether a blank-separated word of Stream is Param, ignoring case; one
// leading '-' or '/' of the word is ignored ("-log" and "/LOG" are "LOG").
CORE_API UBOOL ParseParam(const TCHAR* Stream, const TCHAR* Param);
// Match ("KEY=") is looked for as a word (appStrfind: ignoring case, not
// glued to a letter or digit before it); the value is what follows, up to a
// blank, or the text between quotes when it starts with '"'. False, with
// Value untouched, when Match is absent; the numeric forms also when no
// number follows.
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, INT MaxLen);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, WORD& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, BYTE& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value);
CORE_API UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FName& Value);
// OnOff: whether the value is "True", "On", "Yes" or "1" (ignoring case).
CORE_API UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff);
// Skips spaces and tabs; when the next word is Match (ignoring case) and is
// not followed by a letter or a digit, consumes it and the spaces and tabs
// after it and returns true (the stream then points at the arguments).
CORE_API UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match);
// Skips spaces and tabs and takes the next token: up to a space or tab, or
// the text between quotes (with UseEscape a backslash takes the next
// character as it is). False when the token is empty. The bounded form keeps
// at most MaxLen-1 characters but consumes the whole token.
CORE_API UBOOL ParseToken(const TCHAR*& Str, FString& Arg, UBOOL UseEscape);
CORE_API UBOOL ParseToken(const TCHAR*& Str, TCHAR* Result, INT MaxLen, UBOOL UseEscape);
// Takes the text up to the end of the line and steps over the line break
// (CR, LF or CR LF); false when the stream was already at its end.
CORE_API UBOOL ParseLine(const TCHAR** Stream, FString& Result);

// Time. With the test clock on, every clock reads it and appSleep advances it.
// Seconds of a monotonic clock, counted from its first use.
CORE_API DOUBLE appSeconds();
CORE_API void appSleep(FLOAT Seconds);
CORE_API DWORD appTimeGetTime(); // milliseconds, wrapping at 2^32
CORE_API void appSystemTime(INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour, INT& Min, INT& Sec,
                            INT& MSec);
// Calendar day numbers: days counted from 30 December 1899, the fraction
// the time of day (before that day the whole part counts back and the
// fraction still counts forward). Years 100 to 9999; a date outside them, or
// a field out of its range, gives -1 (and appDateToTime all zeros).
CORE_API DOUBLE appSystemDay(INT Year, INT Month, INT Day, INT Hour, INT Min, INT Sec);
// The day of the week of a date, 0 Sunday to 6 Saturday; -1 as above.
CORE_API INT appSystemWeek(INT Year, INT Month, INT Day, INT Hour, INT Min, INT Sec);
// A day number back to its date, to the nearest second (MSec is always 0).
CORE_API void appDateToTime(DOUBLE DayNumber, INT& Year, INT& Month, INT& DayOfWeek, INT& Day, INT& Hour,
                            INT& Min, INT& Sec, INT& MSec);
// The test clock: seconds (kept to the microsecond) from 0 when it is turned
// on, and a settable date that appSystemTime gives as it is.
CORE_API void appUseTestClock(UBOOL bOn);
CORE_API UBOOL appIsTestClock();
CORE_API void appSetTestClock(DOUBLE Seconds);
CORE_API void appAdvanceTestClock(DOUBLE Seconds);
CORE_API void appSetTestSystemTime(INT Year, INT Month, INT DayOfWeek, INT Day, INT Hour, INT Min, INT Sec);

// Chance: the C run time's generator of the original platform (0..32767;
// seed 1 until appSRand, as there).
CORE_API void appSRand(DWORD Seed);
CORE_API INT appRand();
CORE_API FLOAT appFrand(); // 0..1, both ends included

// Sorting: the C run time's quick sort of Num items of Width bytes from
// Base, ordered by Compare (negative, zero, positive); not stable.
typedef INT (*QSORT_COMPARE)(const void* A, const void* B);
CORE_API void appQsort(void* Base, INT Num, INT Width, QSORT_COMPARE Compare);
