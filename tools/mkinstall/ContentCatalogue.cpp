// The engine's content catalogue, System/Content.txt: the levels of the
// login scene with the two matinees of the start-up ("StartMat", then
// "1001_mat") and the login's ("login_mat"), the role lobby's level, the levels of the sample scenes, and the
// objects the game manager loads at start-up.
#include "InstallWriters.h"
#include "SampleScenes.h"

#include <cstdio>

namespace
{
// The opening maps (by [URL] "Opening" 0..3) and the entry level all carry
// the login scene's matinees; the current level when the start-up runs them
// is the opening map.
const char* const LoginLevels[] = {"ZkMatinee", "Qiv_Open", "Morsa_Open", "Tiwen_Open"};

std::string LoginScene(const std::string& Level)
{
    return "SceneManager " + Level + ".StartMat TotalTime=2\n" + "SceneManager " + Level +
           ".1001_mat TotalTime=30 Loop=1\n" + "SceneManager " + Level + ".login_mat TotalTime=0.5\n";
}
// The levels of the sample scenes, named by their records' map files. Their
// ground is the scene's map data, so the level has no ground plane of its
// own.
std::string SceneLevels()
{
    std::string Text;
    for (const ZkSampleScenes::FSampleScene& Scene : ZkSampleScenes::Scenes())
    {
        char Start[96];
        std::snprintf(Start, sizeof(Start), "%g,%g,%g", Scene.StartX, Scene.StartY, Scene.StartZ);
        Text += std::string("\n; The level of scene ") + std::to_string(Scene.SceneNo) + ".\n" + "Level " +
                Scene.MapFile + ".MyLevel DefaultGameType=ZkGame.ZkGameInfo Ground=0\n" + "PlayerStart " +
                Scene.MapFile + ".PlayerStart0 Location=" + Start + "\n";
    }
    return Text;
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
    // The role lobby's map, which the login's matinee travels to.
    Text += "\n; The role lobby.\n"
            "Level Lobby_Map.MyLevel DefaultGameType=ZkGame.ZkGameInfo\n"
            "PlayerStart Lobby_Map.PlayerStart0 Location=0,0,100\n";
    Text += SceneLevels();
    Text += "\n; The left-click mark's sound.\n"
            "Sound effect_s2.157z Duration=0.5\n";
    WriteWholeFile(System / "Content.txt", Text);
}
