// The splash bitmap choice and its fallback.
#include "SplashScreen.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
struct FSplashCase
{
    const char* Name;
    const TCHAR* CmdLine;
    const char* Existing; // a bitmap that exists, or null
    const char* ModPath;
    const char* Chosen;
};

// Existing is the one bitmap on disk for the case. A missing user logo goes directly to the Help
// bitmap, even though ZkLogo.bmp exists, and so does a mod without a logo.
const FSplashCase SplashCases[] = {
    {"the game's logo", TEXT("NewWindow"), "../Textures/ZkLogo.bmp", "", "..\\Textures\\ZkLogo.bmp"},
    {"a user logo", TEXT("NewWindow -USERLOGO=Other.bmp"), "../Textures/Other.bmp", "",
     "..\\Textures\\Other.bmp"},
    {"a user logo that is missing", TEXT("NewWindow -USERLOGO=Gone.bmp"), "../Textures/ZkLogo.bmp", "",
     "..\\Help\\mainLogo.bmp"},
    {"no logo at all", TEXT("NewWindow"), nullptr, "", "..\\Help\\mainLogo.bmp"},
    {"a mod's logo", TEXT("NewWindow"), "../MyMod/Help/MyModLogo.bmp", "..\\MyMod",
     "..\\MyMod\\Help\\MyModLogo.bmp"},
    {"a mod without a logo", TEXT("NewWindow"), "../Textures/ZkLogo.bmp", "..\\NoMod",
     "..\\Help\\mainLogo.bmp"},
};
} // namespace

TEST(SplashScreenTest, ChoiceAndFallback)
{
    for (const FSplashCase& C : SplashCases)
    {
        // The choice depends on which files exist, so bitmaps written by earlier cases must go
        // first.
        for (const char* File :
             {"../Textures/ZkLogo.bmp", "../Textures/Other.bmp", "../MyMod/Help/MyModLogo.bmp"})
            std::remove(File);
        if (C.Existing)
            ZkTest::WriteFile(C.Existing, "BM");
        appStrcpy(GModPath, appFromAnsi(C.ModPath).c_str());
        // The name is MyMod for any nonempty path, so the "..\\NoMod" case differs from the mod
        // with a logo by its folder.
        appStrcpy(GModName, C.ModPath[0] ? TEXT("MyMod") : TEXT(""));
        EXPECT_EQ(ChooseSplashFile(C.CmdLine).ToAnsi(), C.Chosen) << C.Name;
    }
    // Both globals outlive the test; emptying them keeps later tests from running as a mod.
    GModPath[0] = GModName[0] = 0;
}
