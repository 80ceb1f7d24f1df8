// The engine's content catalogue, System/Content.txt: the levels of the
// login scene with the two matinees of the start-up ("StartMat", then
// "1001_mat") and the login's ("login_mat"), the role lobby's level, the levels of the sample scenes, the
// objects the game manager loads at start-up, and the players' bodies.
#include "InstallWriters.h"
#include "SampleAchievements.h"
#include "SampleCutScene.h"
#include "SampleActivity.h"
#include "SampleEffectContent.h"
#include "SampleFonts.h"
#include "SampleFightEffects.h"
#include "SampleGroundItem.h"
#include "SampleAttributeContent.h"
#include "SampleHitContent.h"
#include "SampleItems.h"
#include "SampleNpcs.h"
#include "SamplePlayerContent.h"
#include "SampleQuests.h"
#include "SampleSceneRender.h"
#include "SampleScenes.h"
#include "SampleDevices.h"
#include "SampleDuelContent.h"
#include "SampleTexts.h"
#include "SampleTotems.h"
#include "SamplePets.h"
#include "SampleTrainingDummy.h"
#include "SampleWater.h"

#include <cstdio>
#include <sstream>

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
        if (Scene.SceneNo == ZkSampleScenes::FieldScene)
            Text += ZkSampleCutScene::Lines(Scene.MapFile, Scene.StartX, Scene.StartY, Scene.StartZ);
    }
    return Text;
}
// The UI data model's materials, rooted at its construction (by package),
// and the icon packages' stand-in icon.
std::string UiMaterials()
{
    const char* const Packages[][2] = {
        {"UI01", "Bloo_007b"},
        {"UI01_RQ", "backup_001b boss_blood_001b syn_fin_001b l02f log_logo_002b"},
        {"UI02", "Bloo_fb_001b"},
        {"UI02_RQ", "door_pic_001b door_pic_001c door_pic_002b door_pic_002c door_pic_003b door_pic_003c "
                    "sys_talk_001b sys_talk_002b"},
        {"UI04_RQ", "door_pic_004b door_pic_004c war_fb_01x"},
        {"UI06_RQ", "h01f h02f h03f h04f h05f h06f h07f h08f"},
        {"UI08_RQ", "door_pic_005b door_pic_005c"},
        {"UI09_RQ", "h09f h10f boss_blood_002b"},
        {"RLFS1", "HitWater02"},
        {"Effect_Textures", "FX_0002"},
        {"HI_ParticleTest_t", "HotBolt01aw"},
        {"PI01", "65535"},
    };
    std::string Text = "\n; The UI's materials.\n";
    for (const auto& [Package, Names] : Packages)
    {
        std::istringstream List(Names);
        for (std::string Name; List >> Name;)
            Text += std::string("Texture ") + Package + "." + Name + " USize=64 VSize=64\n";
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
    Text += ZkSampleWater::CatalogueText();       // the first scene's water
    Text += ZkSampleSceneRender::CatalogueText(); // the weapon trails, the first scene's scene object
    Text += "\n; The left-click mark's sound.\n"
            "Sound effect_s2.157z Duration=0.5\n";
    Text += UiMaterials();
    Text += SampleNpcContent();
    Text += SampleQuestContent();
    Text += ZkSampleTrainingDummy::CatalogueText();
    Text += ZkSamplePets::CatalogueText();
    Text += ZkSampleDevices::CatalogueText();
    Text += ZkSampleGroundItem::CatalogueText();
    Text += ZkSampleItems::CatalogueText();
    Text += ZkSampleHitContent::CatalogueText();
    Text += ZkSampleAttributeContent::CatalogueText();
    Text += ZkSamplePlayerContent::CatalogueText();
    Text += CastBarContent();
    Text += ZkSampleFightEffects::CatalogueText();
    Text += ZkSampleEffectContent::CatalogueText();
    Text += ZkSampleTotems::CatalogueText();
    Text += ZkSampleFonts::CatalogueText();
    Text += ZkSampleTexts::CatalogueText();
    Text += ZkSampleDuelContent::CatalogueText();  // the duel's flag and sounds, the sects' dubbing
    Text += ZkSampleActivity::CatalogueText();     // the activity pages' pictures
    Text += ZkSampleAchievements::CatalogueText(); // the completion's effect and sound
    WriteWholeFile(System / "Content.txt", Text);
}
