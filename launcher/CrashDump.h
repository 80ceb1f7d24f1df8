// The crash dump of the launcher: "minidump-v3323.dmp" in the current folder,
// written by the platform when the program crashes or an exception ends the
// launcher's body.
#pragma once

#include "Core.h"

#include <string>

// The dump's name, built once at start-up (a wide and an 8-bit copy).
struct FCrashDumpName
{
    std::u16string Wide;
    std::string Ansi;
};
FCrashDumpName BuildCrashDumpName();

// Names the dump for the platform's crash handler.
void InstallCrashDump(const FCrashDumpName& Name);
// Writes the dump now (an exception reached the launcher's frame); 1, as an
// exception filter that runs its handler.
INT WriteCrashMinidump(const char* Reason);
