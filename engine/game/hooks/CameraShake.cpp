// The camera shake of heavy hits: the first viewport's controller gets its
// shake count, which its script turns into the shake.
#include "Client.h"
#include "Controller.h"
#include "GameEngine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

void FZkGameMgr::ZkSetShake()
{
    guard(FZkGameMgr::ZkSetShake);
    if (!UserSetting.Vibrate || !GGameEngine || !GGameEngine->Client || !GGameEngine->Client->Viewports.Num())
        return;
    if (APlayerController* Controller = Cast<APlayerController>(GGameEngine->Client->Viewports(0)->Actor))
        Controller->ShakeCount = 20;
    unguard;
}
