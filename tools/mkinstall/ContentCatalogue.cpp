// The engine's content catalogue, System/Content.txt: the levels of the
// login scene with the two matinees of the start-up ("StartMat", then
// "1001_mat"), and the objects the game manager loads at start-up.
#include "InstallWriters.h"

namespace
{
// The opening maps (by [URL] "Opening" 0..3) and the entry level all carry
// the login scene's matinees; the current level when the start-up runs them
// is the opening map.
const char* const LoginLevels[] = {"ZkMatinee", "Qiv_Open", "Morsa_Open", "Tiwen_Open"};

std::string LoginScene(const std::string& Level)
{
    return "SceneManager " + Level + ".StartMat TotalTime=2\n" + "SceneManager " + Level +
           ".1001_mat TotalTime=30 Loop=1\n";
}
} // namespace

void WriteContentCatalogue(const fs::path& System)
{
    std::string Text = "; The content of the sample installation: <Class> <Package.Name> [Key=Value ...]\n"
                       "\n"
                       "; The entry level.\n" +
                       LoginScene("Entry");
    for (const char* Level : LoginLevels)
        Text += std::string("\n; The opening map ") + Level + ".\n" + "Level " + Level +
                ".MyLevel DefaultGameType=ZkGame.ZkGameInfo\n" + "PlayerStart " + Level +
                ".PlayerStart0 Location=0,0,100\n" + LoginScene(Level);
    Text += "\n; The left-click mark's sound.\n"
            "Sound effect_s2.157z Duration=0.5\n";
    WriteWholeFile(System / "Content.txt", Text);
}
