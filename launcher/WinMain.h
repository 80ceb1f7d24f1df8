// The program's entry: refuses to run without "NewWindow", then runs the
// launcher inside its crash frame.
#pragma once

#include "Core.h"

enum ELauncherExit
{
    LAUNCHER_Refused = -1,
    LAUNCHER_Done = 0,
    LAUNCHER_Crashed = 1,
    // Beyond those: the program was not started in an installation (its
    // System folder, beside the Data folder); the console says so.
    LAUNCHER_NoInstallation = 3,
};

// CmdLine is the process's wide command line without the program's name.
INT WinMain(void* hInInstance, void* hPrevInstance, const TCHAR* CmdLine, INT nCmdShow);
