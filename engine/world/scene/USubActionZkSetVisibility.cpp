#include "world/scene/USubActionZkSetVisibility.h"

#include "Level.h"
#include "SceneManager.h"
#include "world/scene/SubActionSteps.h"

INT USubActionZkSetVisibility::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    // The viewport's show flags (ShowFlagSwitch) have no counterpart in this
    // engine's renderer yet: only the meshes are switched.
    if (Scene && Scene->XLevel)
        ZkSetTaggedStaticMeshes(*Scene->XLevel, Tag, bHide);
    Status = SASTATUS_Ending;
    return 1;
}
