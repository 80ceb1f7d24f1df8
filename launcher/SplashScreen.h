// The splash bitmap shown while the engine starts: the game's logo, another
// one named on the command line, or the package's own.
#pragma once

#include "Core.h"

// The bitmap to show: "-USERLOGO=" or "ZkLogo.bmp" under "..\Textures"
// (under the mod's "Help" folder for a mod); the package's logo under
// "..\Help" when the chosen file does not exist.
FString ChooseSplashFile(const TCHAR* CmdLine);

// The splash window. This platform has no screen to draw it on.
void InitSplash(const TCHAR* File);
void ExitSplash();
