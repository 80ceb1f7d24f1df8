// Output devices: where log lines, warnings and fatal errors go.
#pragma once

#include "FName.h"

class CORE_API FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;
    // Writes one line tagged with its category.
    virtual void Serialize(const TCHAR* Text, EName Event) = 0;
    virtual void Flush() {}

    // The log entry points: the plain forms write with NAME_Log; the forms
    // with a category follow the category's suppression flag.
    void Log(const TCHAR* Text);
    void Log(const FString& Text);
    void Log(EName Event, const TCHAR* Text);
    void Log(EName Event, const FString& Text);
    void Logf(const TCHAR* Fmt, ...);
    void Logf(EName Event, const TCHAR* Fmt, ...);
};

// The fatal-error device: Serialize records the message and throws FFatalError.
class CORE_API FOutputDeviceError : public FOutputDevice
{
public:
    // Logs the message and the guard history after a fatal error reached the
    // outermost frame.
    virtual void HandleError() = 0;
};

// Warnings and progress during long operations.
class CORE_API FFeedbackContext : public FOutputDevice
{
public:
    INT WarningCount = 0;
    INT ErrorCount = 0;

    // A long operation: its title, then progress lines with a position of a
    // count, then its end. Nothing is drawn here: the titles begun and the
    // progress lines are kept (a bounded number, oldest first) so tests can
    // read them.
    virtual void BeginSlowTask(const TCHAR* Task, UBOOL StatusWindow, UBOOL Cancelable = 0);
    virtual void EndSlowTask();
    virtual UBOOL StatusUpdatef(INT Numerator, INT Denominator, const TCHAR* Fmt, ...);
    INT SlowTaskDepth = 0;
    TArray<FString> SlowTasks;
    TArray<FString> StatusLines;
};

// The standard devices: GLog writes "main.log" beside the program (and the
// console with the LOG switch), GNull discards, GWarn logs warnings, GError is
// fatal.
extern CORE_API FOutputDevice* GLog;
extern CORE_API FOutputDevice* GNull;
extern CORE_API FFeedbackContext* GWarn;
extern CORE_API FOutputDeviceError* GError;

// Ready-made devices that appInit installs by default. They exist from the
// program's start and are never destroyed, so any code may log at any time.
CORE_API FOutputDevice* appLogFileDevice(); // "main.log" (+ console with LOG)
CORE_API FOutputDevice* appNullDevice();
CORE_API FFeedbackContext* appWarnDevice();
CORE_API FOutputDeviceError* appErrorDevice();
// The log file device writes nothing until appInit opens its file (emptied
// then) and nothing to the file after appExit closes it. Lines are UTF-8,
// "Category: text", written through at once; with Echo also to the console.
CORE_API void appOpenLogFile(const TCHAR* Filename, UBOOL Echo);
CORE_API void appCloseLogFile();

// The engine's logging macro: a line of category Log to GLog.
#define debugf GLog->Logf

// Debug message boxes, never modal here: logged as warnings, shown on the
// console (appShowOnConsole) and kept so tests can read them. appMsgf returns
// 1 (the "OK"/"Yes" answer).
CORE_API void appDebugMessagef(const TCHAR* Fmt, ...);
CORE_API INT appMsgf(INT Type, const TCHAR* Fmt, ...);
// The kinds of question appMsgf asks.
enum EAppMsgType
{
    AMT_OK,
    AMT_YesNo,
    AMT_OKCancel,
    AMT_YesNoCancel,
};
// The answer appMsgf gives from now on (1 "OK"/"Yes", 0 "Cancel"/"No"), so
// tests can answer the questions; 1 at the start.
CORE_API void appSetMsgAnswer(INT Answer);
// The last messages shown by the two (oldest first, a bounded number).
CORE_API const TArray<FString>& appShownMessages();
CORE_API void appClearShownMessages();
// A message box as a person at the console sees it, so that a start-up that
// stops at one says why there too: "Title: Text" (the text alone without a
// title) on standard error, in UTF-8, one line for each of the box's lines.
// Only while the launcher runs the program (GIsStarted): the tests and other
// hosts of the core keep their own output.
CORE_API void appShowOnConsole(const TCHAR* Title, const TCHAR* Text);
