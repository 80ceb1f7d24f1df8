// Mouse-over picking: the engine object refreshes the actor under the mouse
// at most ten times a second, or clears it while the mouse is over the
// user interface. The pick itself comes with the picking code.
#include "GameEngine.h"

#include "Client.h"
#include "game/FZkGameMgr.h"

namespace
{
const FLOAT HitUpdatePeriod = 0.1f;
} // namespace

void UGameEngine::UpdateHitActor(FLOAT DeltaSeconds)
{
    HitActorTime += DeltaSeconds;
    if (HitActorTime < HitUpdatePeriod)
        return;
    HitActorTime = 0.f;
    if (!GameMgr)
        return;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    GameMgr->UpdateHitActor(Viewport ? Viewport->Actor : nullptr);
}

void UGameEngine::ClearHitActor(FLOAT DeltaSeconds)
{
    // The timer stays due, so that leaving the user interface picks at once.
    if (HitActorTime <= HitUpdatePeriod)
        HitActorTime += DeltaSeconds;
    if (GameMgr)
        GameMgr->ClearHitActor();
}

void FZkGameMgr::UpdateHitActor(APlayerController*) {}

void FZkGameMgr::ClearHitActor()
{
    HitActor = nullptr;
    HitActorType = 0;
}
