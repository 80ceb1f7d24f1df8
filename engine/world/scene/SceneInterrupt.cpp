// Skipping the running cut scenes that allow it (a left click).
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "world/scene/SceneFlags.h"

void CI_ZkSceneMgr::InterruptMatinee()
{
    guard(CI_ZkSceneMgr::InterruptMatinee);
    ULevel* Level = ZkGame::Level();
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
    {
        ASceneManager* Scene = Cast<ASceneManager>(Actor);
        if (!Scene || !(Scene->SceneFlags & ZKSCENE_Skippable) || Scene->CurrentTime == 0.f)
            continue;
        // The engine ends it on its next tick, without its following scene.
        Scene->CurrentTime = Scene->TotalSceneTime;
        Scene->SceneFlags |= ZKSCENE_NoNextScene;
    }
    unguard;
}
