// A cut scene from its start to its end as the game plays it: the matinee
// flags of the game manager, the interface hidden and shown, the player's
// doubles dressed in the player's looks while the real player is hidden,
// and everything back (with the end callback) when the scene ends.
#include "../../GameRig.h"

#include "Controller.h"
#include "RecordingGUI.h"
#include "SceneManager.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/scene/SceneFlags.h"
#include "world/scene/USubActionZkSetVisibility.h"

#include <string>
#include <vector>

namespace
{
INT EndCalls = 0;
void OnEnd()
{
    EndCalls++;
}

class MatineePlaybackTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Player.Pawn = Spawn<APawn>();
        Player.Pawn->SetMesh(ConstructObject<USkeletalMesh>());
        Player.Pawn->Skins.AddItem(nullptr);
        Player.Pawn->ShowName = TEXT("Hero");
        Mgr->SetMyPlayer(&Player);
        Mgr->SetMyPawn(Player.Pawn);
        EndCalls = 0;
    }
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        Mgr->SetMyPawn(nullptr);
        Player.Pawn = nullptr;
        GameRig::TearDown();
    }
    ASceneManager* AddScene(const TCHAR* Name, DWORD Flags)
    {
        ASceneManager* Scene = Spawn<ASceneManager>(FVector(0, 0, 0), FName(Name));
        Scene->TotalSceneTime = 1.f;
        Scene->SceneFlags = Flags;
        return Scene;
    }
    AZkMatineePlayerPawn* AddDouble(const TCHAR* SceneName)
    {
        AZkMatineePlayerPawn* Double = Spawn<AZkMatineePlayerPawn>();
        Double->MatineeSceneName = SceneName;
        Double->bHidden = 1;
        return Double;
    }
    static void Play(ASceneManager* Scene, INT Ticks)
    {
        for (INT i = 0; i < Ticks; i++)
            Scene->Tick(0.5f);
    }
    std::vector<bool> Flags() const
    {
        return {Mgr->IsInMatinee(), Mgr->GetbHideGUIInMatinee(), Mgr->GetbHideOtherPlayerInMatinee(),
                Mgr->GetbHideNPCInMatinee()};
    }
    std::vector<std::string> VisibleCalls() const
    {
        std::vector<std::string> Calls;
        for (const std::string& Entry : GUI->Log)
            if (Entry.rfind("visible ", 0) == 0)
                Calls.push_back(Entry);
        return Calls;
    }
    CI_ZkSceneMgr& Scenes() { return *Mgr->m_CI_ZkSceneMgr; }

    URecordingGUI* GUI = nullptr;
    FZkPlayer Player;
};

TEST_F(MatineePlaybackTest, TheSceneSwitchesSetTheFlagsAndTheInterfaceForItsRun)
{
    const struct
    {
        DWORD SceneFlags;
        std::vector<bool> Started;
        std::vector<std::string> Visible;
    } Cases[] = {
        {ZKSCENE_HideInterface | ZKSCENE_HidePlayers | ZKSCENE_HideNpcs,
         {true, true, true, true},
         {"visible 0", "visible 1"}},
        {ZKSCENE_HidePlayers, {true, false, true, false}, {"visible 1"}},
        // Without the switch the interface is still made visible at the end.
        {0, {true, false, false, false}, {"visible 1"}},
    };
    ASceneManager* Scene = AddScene(TEXT("StartMat"), 0);
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Scene->SceneFlags = C.SceneFlags;
        Scenes().ExecuteMatinee(TEXT("startmat"), &OnEnd);
        Play(Scene, 1);
        EXPECT_EQ(Flags(), C.Started) << C.SceneFlags;
        Play(Scene, 2);
        EXPECT_FALSE(Scene->bIsRunning);
        EXPECT_EQ(Flags(), std::vector<bool>(4, false)) << C.SceneFlags;
        EXPECT_EQ(VisibleCalls(), C.Visible) << C.SceneFlags;
    }
    EXPECT_EQ(EndCalls, 3);
}

TEST_F(MatineePlaybackTest, DoublesOfTheSceneWearThePlayersLooksWhileThePlayerIsHidden)
{
    AActor* Sword = Spawn<AActor>();
    Player.Pawn->Attached.AddItem(Sword);
    ASceneManager* Scene = AddScene(TEXT("1001_mat"), 0);
    AZkMatineePlayerPawn* Double = AddDouble(TEXT("1001_MAT"));
    AZkMatineePlayerPawn* OtherScene = AddDouble(TEXT("StartMat"));
    OtherScene->bHidden = 0;
    AZkBasePawn* OwnLook = Spawn<AZkBasePawn>();
    OwnLook->MatineeSceneName = TEXT("1001_mat");
    OwnLook->bKeepOwnLook = 1;
    OwnLook->bHidden = 1;

    Scenes().ExecuteMatinee(TEXT("1001_mat"), nullptr);
    Play(Scene, 1);
    EXPECT_FALSE(Double->bHidden);
    EXPECT_EQ(Double->Mesh, Player.Pawn->Mesh);
    EXPECT_EQ(Double->Skins.Num(), 1);
    ASSERT_EQ(Double->Attached.Num(), 1);
    EXPECT_EQ(Double->Attached(0), Sword);
    EXPECT_EQ(Double->ShowName, TEXT("Hero"));
    EXPECT_TRUE(OtherScene->bHidden);
    EXPECT_FALSE(OwnLook->bHidden);
    EXPECT_EQ(OwnLook->Mesh, nullptr) << "it keeps its own looks";
    EXPECT_TRUE(Player.Pawn->bHidden);

    Sword->bHidden = 1;
    Play(Scene, 2);
    EXPECT_TRUE(Double->bHidden);
    EXPECT_TRUE(OwnLook->bHidden);
    EXPECT_FALSE(Player.Pawn->bHidden);
    EXPECT_FALSE(Sword->bHidden) << "what the player's pawn carries comes back too";
}

TEST_F(MatineePlaybackTest, InTheRoleLobbyTheEndDoesNotShowThePlayerAgain)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    ASceneManager* Scene = AddScene(TEXT("login_mat"), 0);
    AddDouble(TEXT("login_mat"));
    Scenes().ExecuteMatinee(TEXT("login_mat"), nullptr);
    Play(Scene, 1);
    ASSERT_TRUE(Player.Pawn->bHidden);
    Play(Scene, 2);
    EXPECT_TRUE(Player.Pawn->bHidden);
}

TEST_F(MatineePlaybackTest, StartingAnotherSceneStopsTheRunningOneWithoutItsEnd)
{
    ASceneManager* First = AddScene(TEXT("StartMat"), ZKSCENE_HideInterface);
    ASceneManager* Second = AddScene(TEXT("1001_mat"), 0);
    Scenes().ExecuteMatinee(TEXT("StartMat"), &OnEnd);
    Play(First, 1);
    GUI->Log.clear();

    Scenes().ExecuteMatinee(TEXT("1001_mat"), nullptr);
    EXPECT_FALSE(First->bIsRunning);
    EXPECT_TRUE(Second->bIsRunning);
    EXPECT_TRUE(VisibleCalls().empty()) << "the first scene's end steps do not run";
    Play(Second, 3);
    Play(First, 3);
    EXPECT_EQ(EndCalls, 0) << "the first scene's callback is lost";
}

TEST_F(MatineePlaybackTest, ACallbackThatRestartsItsSceneIsCalledAtTheNextEnd)
{
    ASceneManager* Scene = AddScene(TEXT("StartMat"), 0);
    static CI_ZkSceneMgr* Restarter;
    Restarter = &Scenes();
    Scenes().ExecuteMatinee(TEXT("StartMat"), [] { Restarter->ExecuteMatinee(TEXT("StartMat"), &OnEnd); });
    Play(Scene, 3);
    EXPECT_TRUE(Scene->bIsRunning);
    EXPECT_EQ(EndCalls, 0);
    Play(Scene, 3);
    EXPECT_EQ(EndCalls, 1);
}

TEST_F(MatineePlaybackTest, SetVisibilitySwitchesTheViewportsShowFlag)
{
    AddViewport();
    ASceneManager* Scene = AddScene(TEXT("StartMat"), 0);
    for (BYTE Switch : {0, 1})
    {
        Controller->ShowFlags = Switch ? 0x40001 : 0x1;
        auto* Action = ConstructObject<USubActionZkSetVisibility>(USubActionZkSetVisibility::StaticClass());
        Action->PctEnding = 1.f;
        Action->ShowFlagSwitch = Switch;
        Action->Update(0.5f, Scene);
        EXPECT_EQ(Controller->ShowFlags, Switch ? 0x1u : 0x40001u) << INT(Switch);
    }
}
} // namespace
