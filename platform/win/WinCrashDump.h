// Crash dumps. Once the program names its dump file, a fatal signal
// (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS) writes it: the signal, the
// faulting address and a backtrace; then the program ends with code 1.
#pragma once

#include "CoreTypes.h"

// Names the dump file (relative to the working folder) and installs the
// signal handlers; a null or empty name turns the dumps off again.
CORE_API void appSetCrashDumpFile(const TCHAR* Filename);
// Writes the dump file now, with Reason in place of a signal (for an error
// the program caught itself); false when there is no file named or it
// can't be written.
CORE_API UBOOL appWriteCrashDump(const TCHAR* Reason);
