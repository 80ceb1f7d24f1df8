// Scene travel paths: scene numbers to scene path IDs, the exit points of
// "ScenePath.dat" by their byte offsets, and a travel request: saved and
// named, refused with a message, or done with a click in the same scene.
#include "../ManagerTables.h"

#include "Engine.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"
#include "world/VORN_ScenePathMgr.h"

#include <cstring>

namespace ScenePathTestLocal
{
// The HUD lines of the check-latest kind, as Big5.
class UScenePathTestGUI : public UBaseGUIController
{
    DECLARE_CLASS(UScenePathTestGUI, UBaseGUIController, ZkTest)
public:
    std::vector<std::string> Lines;
    // Keeps only the text, in Big5, so that tests compare it with plain string literals; colour
    // and time are dropped.
    void AddHUDMsg_CheckLatestMsg(FColor, FLOAT, FString Text) override
    {
        Lines.push_back(appStringToBig5(*Text));
    }
};
IMPLEMENT_CLASS(UScenePathTestGUI)

void PutShort(std::string& Bytes, size_t Offset, SWORD Value)
{
    // Overwrites two bytes in place, in the machine's byte order. The string must already reach
    // past Offset + 1, as it is not grown.
    std::memcpy(&Bytes[Offset], &Value, sizeof(Value));
}

// Scene 5's record: exits towards path ID 43 (scene 2060) at bytes 170-173
// and towards scene 20 at bytes 78-81; scene 20's record is empty.
void WriteScenePaths()
{
    std::string Bytes("\0\0\2\0", 4);
    // The records are built as bytes and not through the struct's fields, so the tests pin the
    // file's layout itself.
    std::string Five(sizeof(ScenePathRecord), '\0'), Twenty(sizeof(ScenePathRecord), '\0');
    PutShort(Five, 0, 5);
    // The exit towards path ID n has its X at byte 2 + 4 * (n - 1) and its Y two bytes later: for
    // 43 that is 170 and 172.
    PutShort(Five, 170, 300);
    PutShort(Five, 172, -20);
    PutShort(Five, 2 + 4 * 19, 1200);
    PutShort(Five, 4 + 4 * 19, 640);
    // Only the number is set. An exit left at (0, 0) counts as no way, so nothing can be reached
    // from scene 20.
    PutShort(Twenty, 0, 20);
    ZkTest::WriteFile(ManagerTables::DataPath("ScenePath.dat"), Bytes + Five + Twenty);
}

// Scenes 5, 20 (named "洛陽城"), 72 and 2060.
void WriteScenes()
{
    SceneAttrRecord Scenes[4]{};
    Scenes[0].ID = 5;
    Scenes[1].ID = 20;
    std::strcpy(Scenes[1].Name, "洛陽城");
    // Scene 72 has a record but no path ID, so travel there fails for want of a way and not of a
    // scene.
    Scenes[2].ID = 72;
    Scenes[3].ID = 2060;
    std::string Bytes("\0\0\4\0", 4);
    Bytes.append(reinterpret_cast<const char*>(Scenes), sizeof(Scenes));
    ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Bytes);
}

class ScenePath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both files have to be in place before the game manager is made, as no test asks for a
        // load afterwards.
        WriteScenePaths();
        WriteScenes();
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        GGameEngine = Engine;
        GUI = ConstructObject<UScenePathTestGUI>();
        GUI->AddToRoot();
        GGUIController = GUI;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Paths = Mgr->m_VORN_ScenePathMgr;
        // Clicks are allowed off line; the current scene is 5.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Offline;
        // A copy, so that a test can turn the current scene into another one without changing the
        // loaded table.
        Here = *Mgr->m_CI_ZkSceneMgr->GetSceneAttr(5);
        Mgr->m_SceneAttr = &Here;
    }
    void TearDown() override
    {
        // Here belongs to the fixture, so the manager is detached from it before being deleted.
        Mgr->m_SceneAttr = nullptr;
        delete Mgr;
        GZkGameMgr = nullptr;
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        GGameEngine = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        // The GUI object is no longer rooted or reachable through the global, so this collection
        // frees it.
        UObject::CollectGarbage(RF_Native);
        // Removed so that later tests do not find these tables.
        ManagerTables::RemoveFile("ScenePath.dat");
        ManagerTables::RemoveFile("SceneAttr.dat");
    }

    UGameEngine* Engine = nullptr;
    UScenePathTestGUI* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
    VORN_ScenePathMgr* Paths = nullptr;
    SceneAttrRecord Here{};
};

TEST_F(ScenePath, SceneNumbersToScenePathIDs)
{
    // Numbers and path IDs agree at 1 and 42. From 43 on the low scenes are shifted, 43 to 51 and
    // 71 to 83, because IDs in between, such as 43, 50 and 61, belong to scenes numbered above
    // 2000. 0 stands for no path ID.
    const struct
    {
        WORD Scene, PathID;
    } Cases[] = {{0, 0},  {1, 1},     {42, 42},   {43, 51},   {48, 59},   {50, 62},   {71, 83},
                 {72, 0}, {2060, 43}, {2073, 50}, {2102, 57}, {2103, 56}, {2122, 61}, {2000, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(VORN_ScenePathMgr::GetScenePathIDBySceneID(C.Scene), C.PathID) << C.Scene;
}

TEST_F(ScenePath, ExitPointsFromTheTable)
{
    ASSERT_TRUE(Paths->bHaveStaticPath(5, 2060, 0, 0));
    // A successful bHaveStaticPath leaves the exit in the manager, where the getters read it, so
    // the call has to come first. Scene 2060 is path ID 43, whose pair is (300, -20); the values
    // are signed.
    EXPECT_EQ(Paths->GetExitX(), 300);
    EXPECT_EQ(Paths->GetExitY(), -20);
    EXPECT_FALSE(Paths->bHaveStaticPath(5, 72, 0, 0)) << "unmapped target";
    EXPECT_FALSE(Paths->bHaveStaticPath(20, 5, 0, 0)) << "no way known";
    EXPECT_FALSE(Paths->bHaveStaticPath(7, 5, 0, 0)) << "no record";
}

TEST_F(ScenePath, TravelIsSavedAndNamedAfterTheScene)
{
    EXPECT_TRUE(Paths->PerformScenePathMove(20, 300, 450, FVector(), 0, false, true, FString()));
    EXPECT_TRUE(Paths->IsScenePathMoving());
    const ScenePathMoveData& Saved = Paths->GetSavedMove();
    EXPECT_EQ(Saved.TargetScene, 20);
    EXPECT_EQ(Saved.X, 300);
    EXPECT_EQ(Saved.Y, 450);
    // No name was passed in, so one is made from the target scene's name and the target point.
    EXPECT_EQ(appStringToBig5(*Saved.Name), "洛陽城( 300 , 450 )");
    // The exit is where to leave the current scene 5, from its own record; 300 and 450 above are
    // the target point in scene 20.
    EXPECT_EQ(Paths->GetExitX(), 1200);
    EXPECT_EQ(Paths->GetExitY(), 640);

    Paths->Reset();
    EXPECT_FALSE(Paths->IsScenePathMoving());
    EXPECT_EQ(Paths->GetSavedMove().TargetScene, 0);
}

TEST_F(ScenePath, NoWayShowsAMessage)
{
    EXPECT_FALSE(Paths->PerformScenePathMove(72, 10, 10, FVector(), 0, false, true, FString()));
    EXPECT_FALSE(Paths->IsScenePathMoving());
    EXPECT_EQ(GUI->Lines, std::vector<std::string>{"無法移動至目標"});
}

TEST_F(ScenePath, TargetInThisSceneIsClickedAtOnce)
{
    // The target is the current scene, so the move succeeds with a click and no travel is saved.
    // The click depends on the offline stage set in SetUp.
    EXPECT_TRUE(Paths->PerformScenePathMove(5, 10, 10, FVector(), 0, false, true, FString()));
    EXPECT_FALSE(Paths->IsScenePathMoving());
    EXPECT_TRUE(GUI->Lines.empty());
}

// A copy of scene 5 travels as scene 5 does.
TEST_F(ScenePath, CopySceneUsesItsRealScene)
{
    // The manager points at Here, so these changes take effect at once. Scene 900 has no path
    // record, so the exit X of 300 can only come from the record of scene 5, named by RealSceneNo.
    Here.ID = 900;
    Here.SceneKind = 4;
    Here.RealSceneNo = 5;
    EXPECT_TRUE(Paths->PerformScenePathMove(2060, 10, 10, FVector(), 0, false, false, FString("Gate")));
    EXPECT_EQ(Paths->GetExitX(), 300);
    // A name given by the caller is kept as it is, without the target point added.
    EXPECT_EQ(Paths->GetSavedMove().Name.ToAnsi(), "Gate");
}
} // namespace ScenePathTestLocal
