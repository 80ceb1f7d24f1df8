// The sky boxes of the world scene: its world-fast zone shows one of three
// sky zones, found by their tags after each level load.
#include "world/CI_ZkSceneMgr.h"

#include "GameEngine.h"
#include "InfoActors.h"
#include "Level.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

namespace
{
// The sky zones' class, by name: the level's content makes them.
bool IsSkyZone(const AActor* Actor)
{
    for (UClass* Class = Actor->GetClass(); Class; Class = Class->GetSuperClass())
        if (appStricmp(Class->GetName(), TEXT("SkyZoneInfo")) == 0)
            return true;
    return false;
}

// The tags of the sky slots 1 to 3.
const TCHAR* const SkySlotTags[3] = {TEXT("WORLDFAST3"), TEXT("WORLDFAST1"), TEXT("WORLDFAST2")};
} // namespace

void CI_ZkSceneMgr::CheckWorldFastSkyBox()
{
    guard(CI_ZkSceneMgr::CheckWorldFastSkyBox);
    if (!ZkGame::Root() || ZkGame::SceneNo() != WORLD_SCENE)
        return;
    WorldFastZone = nullptr;
    for (AZoneInfo*& Zone : SkyZones)
        Zone = nullptr;
    ULevel* Level = ZkGame::Level();
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
    {
        AZoneInfo* Zone = Cast<AZoneInfo>(Actor);
        if (!Zone)
            continue;
        const FString Tag = FString(*Zone->Tag).Caps();
        if (Tag == TEXT("WORLDFAST"))
            WorldFastZone = Zone;
        for (INT Slot = 0; Slot < 3; Slot++)
            if (Tag == SkySlotTags[Slot])
                SkyZones[Slot] = IsSkyZone(Zone) ? Zone : nullptr;
    }
    unguard;
}

void CI_ZkSceneMgr::SetWorldFastSkyBox(INT Index)
{
    if (Index < 1 || Index > 3 || !WorldFastZone || !SkyZones[Index - 1])
        return;
    WorldFastZone->SkyZone = SkyZones[Index - 1];
}
