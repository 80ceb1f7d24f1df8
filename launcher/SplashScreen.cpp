/*
 * Picks the bitmap's path in steps, each able to replace the one before; the window functions do
 * nothing.
 */
#include "SplashScreen.h"

namespace
{
constexpr INT SplashNameChars = 1024;
} // namespace

FString ChooseSplashFile(const TCHAR* CmdLine)
{
    TCHAR Logo[SplashNameChars] = TEXT("");
    if (!Parse(CmdLine, TEXT("-USERLOGO="), Logo, SplashNameChars))
        appStrcpy(Logo, TEXT("ZkLogo.bmp"));
    FString File = FString(TEXT("..\\Textures\\")) + Logo;
    // A mod's logo replaces even one named on the command line.
    if (GModPath[0])
        File = FString(GModPath) + TEXT("\\Help\\") + GModName + TEXT("Logo.bmp");
    // A negative size means the file is missing. The fallback itself is not checked, so the
    // returned path may not exist.
    if (GFileManager->FileSize(*File) < 0)
        File = FString(TEXT("..\\Help\\")) + GPackage + TEXT("Logo.bmp");
    return File;
}

void InitSplash(const TCHAR* /*File*/) {}

void ExitSplash() {}
