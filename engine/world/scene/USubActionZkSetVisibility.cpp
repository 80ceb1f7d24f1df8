/*
 * Applies the visibility switch once and ends in the same update. It has two independent effects:
 * a show flag on the first viewport's controller, and the hiding or showing of tagged meshes in
 * the scene's level. Either is skipped when its target is missing, and the sub-action still ends.
 */
#include "world/scene/USubActionZkSetVisibility.h"

#include "Client.h"
#include "Controller.h"
#include "GameEngine.h"
#include "Level.h"
#include "SceneManager.h"
#include "game/manager/GameGlobals.h"
#include "world/scene/SubActionSteps.h"

namespace
{
// The first viewport's show flag that the switch turns off (it is on while
// the switch is 0).
constexpr DWORD SHOW_FlagOfSwitch = 0x40000;

// Null when any link from the engine to the viewport is missing; the count is tested before index
// 0 is read.
APlayerController* FirstViewportController()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() && Client->Viewports(0) ? Client->Viewports(0)->Actor : nullptr;
}
} // namespace

INT USubActionZkSetVisibility::Update(FLOAT ScenePct, ASceneManager* Scene)
{
    if (!UMatSubAction::Update(ScenePct, Scene))
        return 0;
    if (!IsRunning())
        return 1;
    // A switch of 0 sets the flag, any other value clears it, whatever Tag and bHide say.
    if (APlayerController* Controller = FirstViewportController())
        ZkSetShowFlag(*Controller, SHOW_FlagOfSwitch, ShowFlagSwitch == 0);
    if (Scene && Scene->XLevel)
        ZkSetTaggedStaticMeshes(*Scene->XLevel, Tag, bHide);
    Status = SASTATUS_Ending;
    return 1;
}
